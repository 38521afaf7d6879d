#include "shell/QtServices.h"

#include <QApplication>
#include <QColorDialog>
#include <QDateTime>
#include <QEventLoop>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>

#include "core/AnswerSound.h"
#include "shell/QtBridge.h"
#include "shell/SoundModule.h"
#include "shell/WavFileCheck.h"

namespace shell {
namespace {

// A wait never lasts longer than this, whatever the clock does (a clock set
// back by the user must not freeze the program).
constexpr qint64 kLongestWaitMs = 3000;
// A sound longer than this is cut off rather than blocking the window.
constexpr int kLongestSoundMs = 10000;
// How long a sound may take beyond its own length to start and finish.
constexpr int kPlaybackSlackMs = 1500;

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

}  // namespace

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
  QMessageBox box(toQtIcon(icon), QString::fromStdString(title), displayText(text), QMessageBox::NoButton,
                  parentForDialogs());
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
  auto wav = inspectWavFile(QFile::encodeName(path).toStdString());
  if (!wav) return false;
  // The wait never outlasts the sound itself by much, whatever the player does.
  auto limit = std::min<long long>(wav->durationMs + kPlaybackSlackMs, kLongestSoundMs);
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
