#pragma once
// The command line. It is read before the application object exists, so
// `--help` and `--version` work without a display and an option can still
// change how Qt starts. Adding an option: one entry in the option table of
// CommandLine.cpp and one field below.
#include <QString>
#include <QStringList>

namespace app {

// What `--version` and `--help` report.
struct ProgramFacts {
  QString version;
  QString dataFolder;     // the data folder this start would use
  QString contentFolder;  // where shipped content is copied from
};

struct CommandLine {
  enum class Action { Run, Exit };
  Action action = Action::Run;
  int exitCode = 0;  // with Exit
  QString output;    // with Exit: for standard output
  QString error;     // with Exit: for standard error
};

// `arguments` starts with the program name, as argv does. Qt's own options
// (-platform, -style, ...) are accepted and left for the application object.
CommandLine readCommandLine(const QStringList& arguments, const ProgramFacts& facts);

// argv as text, in the locale's encoding.
QStringList argumentList(int argc, char** argv);

}  // namespace app
