#include "shell/AccessKeyText.h"

#include "shell/QtBridge.h"
#include "shell/widgets/Controls3D.h"

namespace shell {

QString accessKeyRichText(const QString& text) {
  QString html = QStringLiteral("<div style=\"white-space:pre\">");
  for (qsizetype i = 0; i < text.size(); ++i) {
    QChar ch = text.at(i);
    if (ch == QLatin1Char('&') && i + 1 < text.size()) {
      QChar next = text.at(++i);
      if (next == QLatin1Char('&')) {
        html += QStringLiteral("&amp;");
      } else {
        html += QStringLiteral("<u>") + QString(next).toHtmlEscaped() + QStringLiteral("</u>");
      }
    } else if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
      if (ch == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
      html += QStringLiteral("<br>");
    } else {
      html += QString(ch).toHtmlEscaped();
    }
  }
  return html + QStringLiteral("</div>");
}

AccessKeyTextBox::AccessKeyTextBox(const std::string& text, QWidget* parent, const QString& objectName)
    : QLabel(parent), sourceText_(text) {
  setObjectName(objectName);
  QString shown = displayText(text);
  setTextFormat(Qt::RichText);
  setText(accessKeyRichText(shown));
  setAccessibleName(withoutAccessKeys(shown).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified());
  setFrameShape(QFrame::Box);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setMargin(2);
}

void AccessKeyTextBox::setBackColor(core::Color color) {
  QPalette p = palette();
  p.setColor(QPalette::Window, toQColor(color));
  p.setColor(QPalette::WindowText, Qt::black);
  setPalette(p);
  setAutoFillBackground(true);
}

}  // namespace shell
