// Every window the bar opens, taken from the launch table so that a new row
// is checked with no test edited: it opens modally through its row, its
// opener returns once it has closed, and opening and closing it again and
// again leaves nothing behind; a row that names a page of the shared
// instructions window names the one its window's Help opens. What each window does in a round, and its own
// Exit button, are tested beside the activity (ActivityWindowOpening).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QWidget>
#include <cctype>
#include <string>
#include <vector>

#include "FakeServices.h"
#include "ModalWindow.h"
#include "TempDataDir.h"
#include "WindowLifetime.h"
#include "app/DataFolder.h"
#include "app/LaunchTable.h"
#include "content/InstructionTexts.h"
#include "core/DataDirectory.h"
#include "core/ProgramState.h"
#include "shell/WindowContext.h"

using testing_support::FakeServices;
using testing_support::TempDataDir;

namespace {

// The bar positions of the rows that open a window (the others act in the
// main window itself).
std::vector<std::size_t> windowRows() {
  std::vector<std::size_t> positions;
  const auto& rows = app::launchTable();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].action == app::LaunchAction::OpenWindow) positions.push_back(i);
  }
  return positions;
}

class LaunchRowWindowTest : public ::testing::TestWithParam<std::size_t> {
 protected:
  void SetUp() override {
    auto seeded = core::prepareDataDirectory(dir.path(), app::shippedContentFolder().toStdString());
    ASSERT_TRUE(seeded.ready) << seeded.problem;
  }

  const app::LaunchRow& row() const { return app::launchTable()[GetParam()]; }

  // Opens the row's window and closes it as its close box does; whether it
  // appeared, modal.
  bool openAndClose(shell::WindowContext& context) {
    return testing_support::useModalWindow<QWidget>([&] { row().opener(context); },
                                                    [](QWidget& window) { window.close(); });
  }

  TempDataDir dir;
  FakeServices services;
  core::ProgramState state;
};

TEST_P(LaunchRowWindowTest, OpensModallyAndLeavesNothingBehindOnceClosed) {
  ASSERT_TRUE(row().opener) << row().caption << " is on the bar but opens no window";
  QWidget mainWindow;
  shell::WindowContext context{services, state, &mainWindow};
  int rounds = 0;
  int modalRounds = 0;
  testing_support::expectNothingLeftBehind(&mainWindow, [&] {
    ++rounds;
    if (openAndClose(context)) ++modalRounds;
  });
  EXPECT_EQ(modalRounds, rounds) << row().caption << ": every round opens the window modally";
  EXPECT_TRUE(services.messages.empty()) << row().caption << " said: " << services.messages.front().title;
}

// The rows that name a page of the shared instructions window (the others'
// windows give their instructions another way).
std::vector<std::size_t> instructionRows() {
  std::vector<std::size_t> positions;
  for (std::size_t i : windowRows()) {
    if (app::launchTable()[i].instructions != nullptr) positions.push_back(i);
  }
  return positions;
}

using LaunchRowInstructionsTest = LaunchRowWindowTest;

TEST_P(LaunchRowInstructionsTest, HelpOpensTheInstructionsPageTheRowNames) {
  std::vector<const content::InstructionPage*> opened;
  shell::SharedDialogTable dialogs;
  dialogs.instructions = [&](shell::WindowContext&, const content::InstructionPage& page) { opened.push_back(&page); };
  QWidget mainWindow;
  shell::WindowContext context{services, state, &mainWindow, &dialogs};
  testing_support::useModalWindow<QWidget>([&] { row().opener(context); }, [](QWidget& window) {
    if (auto* menuBar = window.findChild<QMenuBar*>()) {
      for (QAction* item : menuBar->actions()) {
        if (item->text() == "&Help") item->trigger();
      }
    }
    window.close();
  });
  EXPECT_EQ(opened, std::vector<const content::InstructionPage*>{row().instructions}) << row().caption;
}

// The test's name is the row's caption in letters and digits.
std::string rowName(const ::testing::TestParamInfo<std::size_t>& info) {
  std::string name;
  for (char c : app::launchTable()[info.param].caption) {
    if (std::isalnum(static_cast<unsigned char>(c)) != 0) name += c;
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryWindowRow, LaunchRowWindowTest, ::testing::ValuesIn(windowRows()), rowName);
INSTANTIATE_TEST_SUITE_P(EveryInstructionsRow, LaunchRowInstructionsTest, ::testing::ValuesIn(instructionRows()), rowName);

}  // namespace
