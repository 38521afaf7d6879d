// The command line: Quillora's own options, Qt's options passed through, and
// the messages for anything else.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

const app::ProgramFacts kFacts{"9.8", "/home/ann/.local/share/quillora", "/usr/share/quillora"};

app::CommandLine read(QStringList arguments) {
  arguments.prepend("quillora");
  return app::readCommandLine(arguments, kFacts);
}

TEST(CommandLineTest, NoOptionsOrQtsOwnOptionsStartTheProgram) {
  for (const QStringList& arguments : {QStringList{}, QStringList{"-platform", "offscreen"},
                                       QStringList{"--platform=xcb", "-style", "Fusion", "-reverse"},
                                       QStringList{"-qwindowgeometry", "800x600+0+0", "-session", "s1"}}) {
    auto commandLine = read(arguments);
    EXPECT_EQ(commandLine.action, app::CommandLine::Action::Run) << arguments.join(' ').toStdString();
    EXPECT_TRUE(commandLine.error.isEmpty()) << commandLine.error.toStdString();
  }
}

TEST(CommandLineTest, VersionNamesTheFoldersInUse) {
  for (const char* option : {"--version", "-v"}) {
    auto commandLine = read({option});
    EXPECT_EQ(commandLine.action, app::CommandLine::Action::Exit);
    EXPECT_EQ(commandLine.exitCode, 0);
    EXPECT_EQ(commandLine.output.toStdString(),
              "Quillora 9.8\nData folder: /home/ann/.local/share/quillora\nShipped content: /usr/share/quillora\n");
    EXPECT_TRUE(commandLine.error.isEmpty());
  }
}

TEST(CommandLineTest, HelpListsEveryOptionAndTheDataFolder) {
  for (const char* option : {"--help", "-h"}) {
    auto commandLine = read({option});
    EXPECT_EQ(commandLine.action, app::CommandLine::Action::Exit);
    EXPECT_EQ(commandLine.exitCode, 0);
    const std::string help = commandLine.output.toStdString();
    EXPECT_EQ(help.rfind("Usage: quillora [options]\n", 0), 0u) << help;
    for (const char* expected : {"  -h, --help                Show this help and exit.\n",
                                 "  -v, --version             Show the version and the folders in use, and exit.\n",
                                 "  --display-size <percent>  Start once at this display size",
                                 "Data folder: /home/ann/.local/share/quillora\n", "QUILLORA_DATA_DIR",
                                 "Shipped content: /usr/share/quillora\n"}) {
      EXPECT_NE(help.find(expected), std::string::npos) << expected << " missing from:\n" << help;
    }
    EXPECT_EQ(help.find("platform <"), std::string::npos) << "Qt's options are not listed one by one";
  }
}

TEST(CommandLineTest, AnythingElseIsAUsageErrorThatPointsToHelp) {
  struct Case {
    QStringList arguments;
    std::string problem;
  };
  for (const auto& c : {Case{{"--frobnicate"}, "Unknown option 'frobnicate'."},
                        Case{{"-platform"}, "Missing value after '-platform'."},
                        Case{{"notes.txt"}, "unexpected argument 'notes.txt'."},
                        Case{{"--version", "extra"}, "unexpected argument 'extra'."}}) {
    auto commandLine = read(c.arguments);
    EXPECT_EQ(commandLine.action, app::CommandLine::Action::Exit) << c.problem;
    EXPECT_EQ(commandLine.exitCode, 2) << c.problem;
    EXPECT_TRUE(commandLine.output.isEmpty()) << c.problem;
    EXPECT_EQ(commandLine.error.toStdString(),
              "quillora: " + c.problem + "\nTry 'quillora --help' for the options.\n");
  }
}

}  // namespace
