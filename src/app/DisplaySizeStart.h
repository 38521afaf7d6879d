#pragma once
// The display size of one run. Qt reads its scale factor when the application
// object starts, so the size is chosen before that (the command line, else
// the saved setting) and checked against the screen once the screen is
// known. A size the screen cannot hold starts the program anew at the
// largest size that fits. The desktop's own scaling stays in effect: the
// chosen size multiplies it.
#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

class QRect;

namespace app {

inline constexpr const char* kDisplaySizeOption = "--display-size";
// Set for a process started at a smaller size than the one asked for: the
// size that did not fit, for the one message about it.
inline constexpr const char* kDisplaySizeNoteVariable = "QUILLORA_DISPLAY_SIZE_NOT_FITTING";

struct DisplaySizeChoice {
  int percent = 100;
  bool fromCommandLine = false;  // --display-size: this run only, never saved
  QString error;                 // a bad --display-size: the program ends with it on standard error
};

// `--display-size N` or `--display-size=N` (the last one counts), else the
// saved setting's text.
DisplaySizeChoice chooseDisplaySize(const QStringList& arguments, const std::string& savedRecordText);

// The arguments (program name first) without any --display-size and its value.
QStringList withoutDisplaySizeOption(const QStringList& arguments);

// Qt's scale factor for `percent` on top of the desktop's own factor (the
// QT_SCALE_FACTOR the program was started with; empty or bad means 1).
QByteArray scaleFactorFor(int percent, const QByteArray& desktopFactor);

// The saved setting's text, read from the data folder this start will use
// without creating anything there.
std::string savedDisplaySizeText();

// Remembers what a restart needs (the arguments, the desktop's own scale
// factor) and sets Qt's scale factor for `percent`. Call once, before the
// application object is created.
void beginDisplaySize(const QStringList& arguments, int percent);
// The size this process runs at (100 before beginDisplaySize).
int runningDisplaySize();
// The size asked for that did not fit this screen, when this process was
// started at a smaller one instead; taken once.
std::optional<int> takeDisplaySizeNote();

// How a new process of the program is started: the same program, data
// folder and arguments (less --display-size, plus `extraArguments`), the
// desktop's own scale factor restored.
struct ProcessLaunch {
  QString program;
  QStringList arguments;  // without the program name
  QString workingDirectory;
  QProcessEnvironment environment;
};
ProcessLaunch restartLaunch(const QStringList& startArguments, const std::optional<QByteArray>& desktopFactor,
                            const QString& dataFolder, QProcessEnvironment environment,
                            const QStringList& extraArguments = {});

// Starts the program anew in the current data folder (the working
// directory); false when the new process could not be started.
bool restartProgram(const QStringList& extraArguments = {}, std::optional<int> notFittingSize = {});

// The largest size the available screen area can hold, given as it
// measures at the running size.
int largestDisplaySizeFor(const QRect& availableArea, int runningPercent, int wanted);

}  // namespace app
