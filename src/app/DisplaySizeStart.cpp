/*
 * Chooses and applies the display size of one run before the Qt application object exists, and
 * builds the launch used to start the program anew. chooseDisplaySize and savedDisplaySizeText
 * decide the percent. beginDisplaySize then stores the arguments, the percent and the desktop's
 * original QT_SCALE_FACTOR in one process-wide StartFacts and sets Qt's factor.
 * runningDisplaySize, takeDisplaySizeNote and restartProgram read that stored state later.
 * restartLaunch restores the original factor for the new process, and largestDisplaySizeFor
 * converts the screen area back to its size at 100 % for the fit check.
 */
#include "app/DisplaySizeStart.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRect>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "core/DataDirectory.h"
#include "core/DisplaySize.h"
#include "core/RecordFile.h"
#include "core/ProgramSettings.h"
#include "shell/QtBridge.h"

namespace app {
namespace {

// What the process was started with, kept for a restart.
struct StartFacts {
  QStringList arguments;
  std::optional<QByteArray> desktopFactor;  // QT_SCALE_FACTOR before ours, if set
  int percent = core::kNormalDisplaySize;
  // The size that did not fit, taken from kDisplaySizeNoteVariable at start.
  std::optional<int> note;
};

StartFacts& startFacts() {
  // A function-local static is created on first use and shared by every function in this file.
  static StartFacts facts;
  return facts;
}

QString badSizeMessage(const QString& value) {
  return QString("quillora: %1 takes 100, 125, 150, 175 or 200 (per cent), not '%2'.\n")
      .arg(kDisplaySizeOption, value);
}

}  // namespace

DisplaySizeChoice chooseDisplaySize(const QStringList& arguments, const std::string& savedRecordText) {
  DisplaySizeChoice choice;
  // The saved size is the default, and any --display-size on the command line overrides it.
  choice.percent = core::savedDisplaySize(savedRecordText);
  const QString option(kDisplaySizeOption);
  // Starts at 1 to skip the program name.
  for (int i = 1; i < arguments.size(); ++i) {
    std::optional<QString> value;
    if (arguments[i] == option) {
      // When "--display-size" is the last argument, the value is empty and goes through the same
      // check as any other value.
      value = i + 1 < arguments.size() ? arguments[++i] : QString();
    } else if (arguments[i].startsWith(option + '=')) {
      // "--display-size=150" gives mid(15), which is "150".
      value = arguments[i].mid(option.size() + 1);
    }
    if (!value) continue;
    auto percent = core::displaySizeFromText(value->toStdString());
    if (!percent) {
      // The first bad value ends the scan and only the error counts.
      choice.error = badSizeMessage(*value);
      return choice;
    }
    // Later options overwrite earlier ones, so "--display-size 125 --display-size=150" gives 150.
    choice.percent = *percent;
    choice.fromCommandLine = true;
  }
  return choice;
}

QStringList withoutDisplaySizeOption(const QStringList& arguments) {
  QStringList kept;
  const QString option(kDisplaySizeOption);
  for (int i = 0; i < arguments.size(); ++i) {
    // Index 0 is the program name and is always kept; skipping one more word drops the option's
    // value, and when the option comes last the loop simply ends.
    if (i > 0 && arguments[i] == option) {
      ++i;  // and its value
      continue;
    }
    if (i > 0 && arguments[i].startsWith(option + '=')) continue;
    kept << arguments[i];
  }
  return kept;
}

QByteArray scaleFactorFor(int percent, const QByteArray& desktopFactor) {
  bool ok = false;
  double desktop = desktopFactor.toDouble(&ok);
  // A missing, unreadable or non-positive factor counts as 1.
  if (!ok || desktop <= 0) desktop = 1.0;
  // The two factors multiply: a desktop factor of "1.5" at 125 gives "1.875", and no desktop
  // factor at 150 gives "1.5".
  return QByteArray::number(desktop * percent / 100.0, 'g', 6);
}

std::string savedDisplaySizeText() {
  const core::SettingRecord& setting = core::kDisplaySizeSetting;
  auto dir = core::chooseDataDirectory(std::getenv("QUILLORA_DATA_DIR"), std::getenv("XDG_DATA_HOME"),
                                       std::getenv("HOME"));
  std::error_code error;
  auto file = dir / std::string(setting.file);
  // Opening creates a missing file, and the data folder is not prepared yet.
  if (!std::filesystem::is_regular_file(file, error)) return {};
  core::RecordFile records;
  records.open(file.string(), setting.recordLength);
  std::string text = records.readText(setting.record);
  core::closeAllFiles();
  return text;
}

void beginDisplaySize(const QStringList& arguments, int percent) {
  StartFacts& facts = startFacts();
  facts.arguments = arguments;
  facts.percent = percent;
  // The factor is captured before it is overwritten below, so that a restart can hand the
  // desktop's own value back.
  if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) facts.desktopFactor = qgetenv("QT_SCALE_FACTOR");
  if (qEnvironmentVariableIsSet(kDisplaySizeNoteVariable)) {
    bool ok = false;
    // A value that is not an integer leaves the note empty, but the variable is still removed.
    int wanted = qEnvironmentVariableIntValue(kDisplaySizeNoteVariable, &ok);
    if (ok) facts.note = wanted;
    // A later restart must not carry it on.
    qunsetenv(kDisplaySizeNoteVariable);
  }
  // At 100 % Qt starts exactly as it would without us.
  if (percent != core::kNormalDisplaySize) {
    // With no desktop factor, 200 % sets QT_SCALE_FACTOR to "2".
    qputenv("QT_SCALE_FACTOR", scaleFactorFor(percent, facts.desktopFactor.value_or(QByteArray())));
  }
}

int runningDisplaySize() { return startFacts().percent; }

// Returns the note and clears it, so a second call gets nothing.
std::optional<int> takeDisplaySizeNote() { return std::exchange(startFacts().note, std::nullopt); }

ProcessLaunch restartLaunch(const QStringList& startArguments, const std::optional<QByteArray>& desktopFactor,
                            const QString& dataFolder, QProcessEnvironment environment,
                            const QStringList& extraArguments) {
  ProcessLaunch launch;
  launch.program = QCoreApplication::applicationFilePath();
  // Dropping --display-size lets the new process read the saved size: "quillora --display-size 150
  // -style fusion" passes on "-style fusion".
  launch.arguments = withoutDisplaySizeOption(startArguments);
  if (!launch.arguments.isEmpty()) launch.arguments.removeFirst();  // the program name
  launch.arguments << extraArguments;
  launch.workingDirectory = dataFolder;
  // The data folder as this process found it, whatever told it where.
  environment.insert("QUILLORA_DATA_DIR", dataFolder);
  // restartProgram adds the note back only when it has one.
  environment.remove(kDisplaySizeNoteVariable);
  // The new process must find the desktop's factor, not the scaled one this process set; otherwise
  // its own beginDisplaySize would multiply the scaling twice.
  if (desktopFactor) {
    environment.insert("QT_SCALE_FACTOR", QString::fromLocal8Bit(*desktopFactor));
  } else {
    environment.remove("QT_SCALE_FACTOR");
  }
  launch.environment = environment;
  return launch;
}

bool restartProgram(const QStringList& extraArguments, std::optional<int> notFittingSize) {
  const StartFacts& facts = startFacts();
  // The working directory is the data folder once prepareDataFolder has run.
  ProcessLaunch launch = restartLaunch(facts.arguments, facts.desktopFactor, QDir::currentPath(),
                                       QProcessEnvironment::systemEnvironment(), extraArguments);
  if (notFittingSize) launch.environment.insert(kDisplaySizeNoteVariable, QString::number(*notFittingSize));
  QProcess process;
  process.setProgram(launch.program);
  process.setArguments(launch.arguments);
  process.setWorkingDirectory(launch.workingDirectory);
  process.setProcessEnvironment(launch.environment);
  // A detached process keeps running after this one closes; false means it could not be started.
  return process.startDetached();
}

int largestDisplaySizeFor(const QRect& availableArea, int runningPercent, int wanted) {
  // The area as it measures at 100 %, in twips.
  const long long width = static_cast<long long>(shell::twips(availableArea.width())) * runningPercent / 100;
  const long long height = static_cast<long long>(shell::twips(availableArea.height())) * runningPercent / 100;
  return core::largestFittingDisplaySize(wanted, static_cast<int>(width), static_cast<int>(height));
}

}  // namespace app
