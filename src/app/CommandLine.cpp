/*
 * Turns the argument list into a CommandLine result: Run by default, or Exit with an exit code and
 * text for standard output or standard error. readCommandLine gives one QCommandLineParser both
 * the program's own options and Qt's options, so that a Qt option is accepted and left alone while
 * an unknown option or any positional argument becomes a usage error with code 2. Help and version
 * end the run with code 0 and text built from ProgramFacts. The help text is put together here
 * from programOptions rather than by the parser, with its columns measured by spelledOut.
 */
#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <algorithm>

namespace app {
namespace {

const QString kDescription = "Word and knowledge games and household tools for the whole family.";

// Quillora's own options, in the order the help lists them.
QList<QCommandLineOption> programOptions() {
  // Each entry is a list of names plus a description; only display-size takes a value, shown in
  // the help as "<percent>". The parser only accepts that option here, while chooseDisplaySize
  // reads its value.
  return {
      {{"h", "help"}, "Show this help and exit."},
      {{"v", "version"}, "Show the version and the folders in use, and exit."},
      QCommandLineOption(QString("display-size"),
                         "Start once at this display size (100, 125, 150, 175 or 200 %), without saving it.", "percent"),
  };
}

// The options every Qt program takes (QGuiApplication, QApplication and the
// X11 platform), so that they reach the application object untouched.
QList<QCommandLineOption> qtOptions() {
  QList<QCommandLineOption> options;
  for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
                           "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display", "geometry",
                           "style", "stylesheet", "title", "name", "visual"}) {
    // Giving a value name makes the parser take the next word as the option's value, so "-style
    // fusion" does not leave "fusion" behind as a positional argument, which readCommandLine would
    // reject.
    options.append(QCommandLineOption(QString(name), QString(), "value"));
  }
  for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
    // These are plain switches with no value.
    options.append(QCommandLineOption(QString(name)));
  }
  for (auto& option : options) option.setFlags(QCommandLineOption::HiddenFromHelp);
  return options;
}

QString spelledOut(const QCommandLineOption& option) {
  QStringList names;
  // A one-letter name gets one dash and a longer one gets two, so {"h", "help"} gives "-h,
  // --help", and a value name is appended as " <percent>".
  for (const auto& name : option.names()) names << (name.size() == 1 ? "-" : "--") + name;
  QString text = names.join(", ");
  if (!option.valueName().isEmpty()) text += " <" + option.valueName() + ">";
  return text;
}

QString helpText(const ProgramFacts& facts) {
  const auto options = programOptions();
  qsizetype width = 0;
  // The widest form is "--display-size <percent>" (24 characters), so with the two-space gap every
  // description starts in the same column, 28 characters in.
  for (const auto& option : options) width = std::max(width, spelledOut(option).size());
  QString text = "Usage: quillora [options]\n" + kDescription + "\n\nOptions:\n";
  for (const auto& option : options) {
    text += "  " + spelledOut(option).leftJustified(width + 2) + option.description() + "\n";
  }
  text +=
      "\nQt's standard options (-platform, -style, -qwindowgeometry and the like) are accepted too.\n"
      "\nData folder: " +
      facts.dataFolder +
      "\n  Everything Quillora reads or writes lives there: $QUILLORA_DATA_DIR if set, else\n"
      "  $XDG_DATA_HOME/quillora (normally ~/.local/share/quillora). Quillora creates it at\n"
      "  start-up and copies in any shipped file it lacks; it never overwrites a file there.\n"
      "Shipped content: " +
      facts.contentFolder + "\n";
  return text;
}

QString versionText(const ProgramFacts& facts) {
  return "Quillora " + facts.version + "\nData folder: " + facts.dataFolder +
         "\nShipped content: " + facts.contentFolder + "\n";
}

CommandLine exitWith(int code, const QString& output, const QString& error = {}) {
  CommandLine result;
  result.action = CommandLine::Action::Exit;
  result.exitCode = code;
  result.output = output;
  result.error = error;
  return result;
}

CommandLine usageError(const QString& problem) {
  // Exit code 2 marks a usage error, and the text goes to standard error with nothing on standard
  // output.
  return exitWith(2, {}, "quillora: " + problem + "\nTry 'quillora --help' for the options.\n");
}

}  // namespace

CommandLine readCommandLine(const QStringList& arguments, const ProgramFacts& facts) {
  QCommandLineParser parser;
  // -platform and the other Qt options are single-dash words.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addOptions(programOptions());
  parser.addOptions(qtOptions());
  // Fails on an unknown option or on a value option given no value; the parser's own error text is
  // passed on.
  if (!parser.parse(arguments)) return usageError(parser.errorText());
  if (!parser.positionalArguments().isEmpty()) {
    return usageError("unexpected argument '" + parser.positionalArguments().first() + "'.");
  }
  // Help is checked first, so "--help --version" prints only the help.
  if (parser.isSet("help")) return exitWith(0, helpText(facts));
  if (parser.isSet("version")) return exitWith(0, versionText(facts));
  // A default CommandLine means Run with exit code 0.
  return {};
}

QStringList argumentList(int argc, char** argv) {
  QStringList arguments;
  // argv[0] is kept, because readCommandLine expects the program name first.
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

}  // namespace app
