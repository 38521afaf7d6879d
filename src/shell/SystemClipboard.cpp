#include "shell/SystemClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace shell {

std::string SystemClipboard::text() { return QGuiApplication::clipboard()->text().toStdString(); }

void SystemClipboard::replaceWithPlainText(const std::string& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Emptied first, so nothing another program offered in other formats stays.
  clipboard->clear();
  clipboard->setText(QString::fromStdString(text));
}

}  // namespace shell
