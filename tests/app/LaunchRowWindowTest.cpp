// Every window the bar opens, taken from the launch table so that a new row
// is checked with no test edited: it opens modally through its row, its
// opener returns once it has closed, and opening and closing it again and
// again leaves nothing behind. What each window does in a round, and its own
// Exit button, are tested beside the activity (ActivityWindowOpening).
#include <gtest/gtest.h>

#include <QApplication>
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

INSTANTIATE_TEST_SUITE_P(EveryWindowRow, LaunchRowWindowTest, ::testing::ValuesIn(windowRows()),
                         [](const auto& info) {
                           std::string name;
                           for (char c : app::launchTable()[info.param].caption) {
                             if (std::isalnum(static_cast<unsigned char>(c)) != 0) name += c;
                           }
                           return name;
                         });

}  // namespace
