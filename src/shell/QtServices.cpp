#include "shell/QtServices.h"

#include <QApplication>
#include <QColorDialog>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "core/AnswerSound.h"
#include "core/WavFileCheck.h"
#include "shell/FixedWindow.h"
#include "shell/LongText.h"
#include "shell/QtBridge.h"
#include "shell/SoundModule.h"
#include "shell/ShellControlNames.h"

namespace shell {
namespace {

// A wait never lasts longer than this, whatever the clock does (a clock set
// back by the user must not freeze the program).
constexpr qint64 kLongestWaitMs = 3000;

QMessageBox::Icon toQtIcon(core::MessageIcon icon) {
  switch (icon) {
    case core::MessageIcon::Stop: return QMessageBox::Critical;
    case core::MessageIcon::Question: return QMessageBox::Question;
    case core::MessageIcon::Exclamation: return QMessageBox::Warning;
    case core::MessageIcon::Information: return QMessageBox::Information;
    case core::MessageIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButton toQtButton(core::Answer answer) {
  switch (answer) {
    case core::Answer::Yes: return QMessageBox::Yes;
    case core::Answer::No: return QMessageBox::No;
    case core::Answer::Cancel: return QMessageBox::Cancel;
    case core::Answer::Ok: break;
  }
  return QMessageBox::Ok;
}

// Room a message box takes beyond its text: title bar, frame, margins and
// the row of buttons, with some to spare.
constexpr int kMessageBoxChromePx = 200;
// A message box never makes its text narrower than this much less than its
// preferred width (half the screen, at most 500 pixels), icon included.
constexpr int kMessageBoxIconAndMarginsPx = 120;
const QChar kEllipsis(0x2026);

QRect screenAreaFor(const QWidget* widget) {
  QScreen* screen = widget != nullptr ? widget->screen() : nullptr;
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 640, 480);
}

// The room a message box in a font gives its text on a screen.
class MessageBoxRoom {
 public:
  MessageBoxRoom(const QFont& font, const QRect& screenArea)
      : metrics_(font),
        width_(std::max(100, std::min(screenArea.width() / 2, 500) - kMessageBoxIconAndMarginsPx)),
        lineHeight_(std::max(1, metrics_.lineSpacing())),
        maxHeight_(std::max(3 * lineHeight_, screenArea.height() - kMessageBoxChromePx)) {}

  bool holds(const QString& text) const {
    return metrics_.boundingRect(QRect(0, 0, width_, 1 << 24), Qt::TextWordWrap, text).height() <= maxHeight_;
  }

  // No more of `text` can fit than this many of its first characters: as
  // many lines of the narrowest characters as the height takes, and no more
  // line breaks than lines. Measuring only that much lets a text of
  // megabytes cost no more than a short one.
  qsizetype mostThatCanFit(const QString& text) const {
    const qsizetype maxLines = maxHeight_ / lineHeight_;
    int narrowest = metrics_.horizontalAdvance(QLatin1Char('i'));
    for (QChar c : {QLatin1Char(' '), QLatin1Char('.'), QLatin1Char('l'), QLatin1Char('\'')}) {
      narrowest = std::min(narrowest, metrics_.horizontalAdvance(c));
    }
    const qsizetype perLine = width_ / std::max(1, narrowest) + 1;
    qsizetype limit = std::min(text.size(), maxLines * perLine);
    qsizetype lineBreaks = 0;
    for (qsizetype i = 0; i < limit; ++i) {
      if (text[i] == QLatin1Char('\n') && ++lineBreaks > maxLines) limit = i;
    }
    return limit;
  }

 private:
  QFontMetrics metrics_;
  int width_;
  int lineHeight_;
  int maxHeight_;
};

}  // namespace

bool fitsMessageBox(const QString& text, const QFont& font, const QRect& screenArea) {
  const MessageBoxRoom room(font, screenArea);
  return room.mostThatCanFit(text) == text.size() && room.holds(text);
}

QString textFittingMessageBox(const QString& text, const QFont& font, const QRect& screenArea) {
  const MessageBoxRoom room(font, screenArea);
  auto fits = [&room](const QString& candidate) { return room.holds(candidate); };
  qsizetype limit = room.mostThatCanFit(text);
  if (limit == text.size() && fits(text)) return text;

  // The longest beginning that fits with the "…" behind it.
  qsizetype low = 0;
  qsizetype high = limit;
  while (low < high) {
    qsizetype middle = (low + high + 1) / 2;
    if (fits(text.left(middle) + kEllipsis)) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  // End at a word rather than inside one, unless the word is very long.
  qsizetype cut = low;
  for (qsizetype i = std::min(low, text.size() - 1); i > 0 && i >= low - 40; --i) {
    if (text[i].isSpace()) {
      cut = i;
      break;
    }
  }
  QString shown = text.left(cut);
  while (!shown.isEmpty() && shown.back().isSpace()) shown.chop(1);
  return shown + kEllipsis;
}

void showScrollableText(QWidget* parent, const QString& title, const QString& text, bool cut) {
  QDialog window(parent, kFixedWindowFlags);
  window.setObjectName(names::kLongTextWindow);
  window.setWindowTitle(title);
  window.setAccessibleName(title);
  auto* layout = new QVBoxLayout(&window);
  // A text of megabytes in one paragraph would take seconds to lay out: the
  // window shows its beginning and says so.
  const QString shown = beginningForReading(text, kLongestScrollingText, kLongestScrollingParagraph);
  if (cut || shown.size() != text.size()) {
    auto* note = new QLabel(kShortenedNote, &window);
    note->setObjectName(names::kShortenedNote);
    note->setWordWrap(true);
    layout->addWidget(note);
  }
  auto* view = new QPlainTextEdit(&window);
  view->setObjectName(names::kLongText);
  view->setAccessibleName(title);
  view->setReadOnly(true);
  view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  view->setPlainText(shown);
  layout->addWidget(view);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &window);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &window, &QDialog::accept);
  layout->addWidget(buttons);
  // About a page wide and as tall as the screen allows, frame included.
  const QRect area = screenAreaFor(parent);
  const int width = std::min(area.width() * 9 / 10, view->fontMetrics().averageCharWidth() * 80 + 60);
  const int height = std::max(200, area.height() * 8 / 10);
  window.setFixedSize(width, std::min(height, area.height() - 80));
  window.move(area.center() - window.rect().center());
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  buttons->button(QDialogButtonBox::Ok)->setFocus();
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  window.exec();
  QApplication::restoreOverrideCursor();
}

void waitWithInputDeferred(int milliseconds) {
  if (milliseconds <= 0) return;
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

QtServices::QtServices() { reseedRandomFromClock(); }
QtServices::~QtServices() = default;

QWidget* QtServices::parentForDialogs() const {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (QWidget* active = QApplication::activeWindow()) return active;
  return dialogParent_.data();
}

core::Answer QtServices::ask(core::MessageIcon icon, core::MessageButtons buttons, const std::string& title,
                             const std::string& text, core::Answer defaultButton) {
  QWidget* parent = parentForDialogs();
  QMessageBox box(toQtIcon(icon), QString::fromStdString(title), QString(), QMessageBox::NoButton, parent);
  // Texts are plain; one that would grow the box past the screen (the OK
  // button out of reach) is cut to what fits.
  box.setTextFormat(Qt::PlainText);
  box.setText(textFittingMessageBox(displayText(text), box.font(), screenAreaFor(parent)));
  switch (buttons) {
    case core::MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case core::MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case core::MessageButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  if (buttons != core::MessageButtons::Ok) box.setDefaultButton(toQtButton(defaultButton));
  // The message box is modal: the pointer inside it is the normal one.
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  int result = box.exec();
  QApplication::restoreOverrideCursor();
  switch (result) {
    case QMessageBox::Yes: return core::Answer::Yes;
    case QMessageBox::No: return core::Answer::No;
    case QMessageBox::Cancel: return core::Answer::Cancel;
    default: break;
  }
  // Closing a Yes/No/Cancel box by Esc or its close box is a Cancel.
  return buttons == core::MessageButtons::Ok ? core::Answer::Ok : core::Answer::Cancel;
}

void QtServices::showLongText(const std::string& title, const std::string& text, bool cut) {
  QWidget* parent = parentForDialogs();
  QString shown = displayText(text);
  // Only a text that is whole can go in a message box: the scrolling window
  // is the one that says a text was cut.
  if (!cut && fitsMessageBox(shown, QApplication::font("QMessageBox"), screenAreaFor(parent))) {
    ask(core::MessageIcon::Information, core::MessageButtons::Ok, title, text, core::Answer::Ok);
    return;
  }
  showScrollableText(parent, QString::fromStdString(title), shown, cut);
}

std::optional<std::string> QtServices::inputBox(const std::string& prompt, const std::string& title,
                                                const std::string& initial) {
  bool ok = false;
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  QString answer = QInputDialog::getText(parentForDialogs(), QString::fromStdString(title), displayText(prompt),
                                         QLineEdit::Normal, QString::fromStdString(initial), &ok);
  QApplication::restoreOverrideCursor();
  if (!ok) return std::nullopt;
  return answer.toStdString();
}

std::optional<core::Color> QtServices::chooseColor(core::Color initial) {
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  QColor chosen = QColorDialog::getColor(toQColor(initial), parentForDialogs());
  QApplication::restoreOverrideCursor();
  if (!chosen.isValid()) return std::nullopt;
  return fromQColor(chosen);
}

core::Color QtServices::buttonFaceColor() {
  return fromQColor(QApplication::palette().color(QPalette::Active, QPalette::Button));
}

void QtServices::beep() { QApplication::beep(); }

bool QtServices::playWavAndWait(const std::string& fileName) {
  if (!core::isBareFileName(fileName)) return false;
  QString path = QFileInfo(QString::fromStdString(fileName)).absoluteFilePath();
  // Only a complete WAV file goes to the player: anything else would leave
  // it waiting for data that never comes, so the caller beeps at once instead.
  auto wav = core::inspectWavFile(QFile::encodeName(path).toStdString());
  if (!wav) return false;
  // The sound plays to its end; the wait never outlasts it by much, whatever
  // the player does.
  long long limit = std::min<long long>(core::playbackWaitLimitMs(*wav), std::numeric_limits<int>::max());
  return playThroughSoundModule(path, static_cast<int>(limit));
}

void QtServices::setPointer(core::Pointer shape) {
  pointer_ = shape;
  while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
  if (shape == core::Pointer::Busy) QApplication::setOverrideCursor(Qt::WaitCursor);
  if (shape == core::Pointer::NoDrop) QApplication::setOverrideCursor(Qt::ForbiddenCursor);
  if (shape == core::Pointer::TextCursor) QApplication::setOverrideCursor(Qt::IBeamCursor);
}

core::ClockTime QtServices::now() {
  QDateTime t = QDateTime::currentDateTime();
  return {t.date().year(), t.date().month(), t.date().day(), t.time().hour(),
          t.time().minute(), t.time().second(), t.time().msec()};
}

void QtServices::waitUntil(const core::ClockTime& moment) {
  qint64 remaining = moment.totalMilliseconds() - now().totalMilliseconds();
  waitWithInputDeferred(static_cast<int>(std::clamp<qint64>(remaining, 0, kLongestWaitMs)));
}

double QtServices::random() { return std::uniform_real_distribution<double>(0.0, 1.0)(generator_); }

void QtServices::reseedRandomFromClock() {
  generator_.seed(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
}

}  // namespace shell
