// The launch table's rows: each bar picture is built in, wherever its folder
// keeps it, and the rows that open one window in two ways pass the way to the
// window: each opens its own level or kind, never the other row's.
#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <filesystem>
#include <string>

#include "FakeServices.h"
#include "ModalWindow.h"
#include "TempDataDir.h"
#include "app/DataFolder.h"
#include "app/LaunchTable.h"

namespace {

const app::LaunchRow* rowCaptioned(std::string_view caption) {
  for (const app::LaunchRow& row : app::launchTable()) {
    if (row.caption == caption) return &row;
  }
  return nullptr;
}

TEST(LaunchTableTest, EveryRowsBarPictureIsBuiltIn) {
  for (const app::LaunchRow& row : app::launchTable()) {
    const QImage picture(QString::fromUtf8(row.picture));
    EXPECT_FALSE(picture.isNull()) << row.caption << ": " << row.picture;
    EXPECT_EQ(picture.size(), QSize(32, 32)) << row.caption;
  }
}

TEST(LaunchTableTest, RowsOfOneWindowOpenItWithTheirOwnLevelOrKind) {
  testing_support::TempDataDir dir;
  namespace fs = std::filesystem;
  for (const auto& entry : fs::directory_iterator(app::shippedContentFolder().toStdString())) {
    if (entry.is_regular_file()) fs::copy_file(entry.path(), dir.path() / entry.path().filename());
  }
  testing_support::FakeServices services;
  core::ProgramState state;
  shell::WindowContext context{services, state, nullptr};

  struct Case {
    std::string_view caption;
    std::string title;
  };
  // Opened in the order that would show a level or kind left over from the row before.
  for (const Case& c : {Case{"Matching Game Level 2", "Matching Game - Level 2"},
                        Case{"Matching Game Level 1", "Matching Game - Level 1"},
                        Case{"Humorous Thoughts", "Humorous Thoughts"}, Case{"General Thoughts", "General Thoughts"},
                        Case{"Humorous Thoughts", "Humorous Thoughts"}}) {
    const app::LaunchRow* row = rowCaptioned(c.caption);
    ASSERT_NE(row, nullptr) << c.caption;
    ASSERT_TRUE(row->opener) << c.caption;
    std::string title;
    const bool appeared = testing_support::useModalWindow<QDialog>([&] { row->opener(context); }, [&](QDialog& w) {
      title = w.windowTitle().toStdString();
      w.close();
    });
    EXPECT_TRUE(appeared) << c.caption;
    EXPECT_EQ(title, c.title) << c.caption;
  }
}

}  // namespace
