// The crossword window at the display size this run was started with: the
// lines of its grid and the frames of its clue boxes are drawn whole. At
// 125 %, 150 % and 175 % a pixel of the design is not a whole number of
// screen pixels, and a line one design pixel wide can fall between them. The
// window is grabbed with its panel moved by 0 to 3 pixels, which puts the
// grid on every fraction of a screen pixel these ratios give, and the lines
// are counted in the grab.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <functional>
#include <memory>

#include "FakeServices.h"
#include "TempDataDir.h"
#include "activities/crossword/CrosswordControlNames.h"
#include "activities/crossword/CrosswordPuzzle.h"
#include "activities/crossword/CrosswordWindow.h"
#include "app/DataFolder.h"
#include "app/MainWindow.h"
#include "core/DataDirectory.h"

using testing_support::FakeServices;
using testing_support::TempDataDir;

namespace {

namespace names = crossword::names;

// Darker than the cells' and boxes' white and the panel's light grey (192):
// a grid line or a box's frame, whoever draws it.
bool isLine(QRgb pixel) { return qGray(pixel) < 188; }

// How many separate lines a straight path of pixels crosses.
int linesCrossed(const QImage& image, QPoint from, QPoint step, int length) {
  int lines = 0;
  bool onLine = false;
  for (int k = 0; k < length; ++k) {
    const bool line = isLine(image.pixel(from + k * step));
    if (line && !onLine) ++lines;
    onLine = line;
  }
  return lines;
}

class CrosswordLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto seeded = core::prepareDataDirectory(dir.path(), app::shippedContentFolder().toStdString());
    ASSERT_TRUE(seeded.ready) << seeded.problem;
    main = std::make_unique<app::MainWindow>(context);
    main->show();
    window = std::make_unique<crossword::CrosswordWindow>(context);
    window->show();
    QApplication::processEvents();
    panel = window->findChild<QWidget*>(names::kMainPanel);
    ASSERT_NE(panel, nullptr);
  }

  // Grabs the window once with its panel at each of four places a pixel
  // apart, and hands each grab on.
  void forEachPlace(const std::function<void(const QImage&, int shift)>& check) {
    const QPoint designed = panel->pos();
    for (int shift = 0; shift < 4; ++shift) {
      panel->move(designed + QPoint(shift, shift));
      QApplication::processEvents();
      check(window->grab().toImage(), shift);
    }
    panel->move(designed);
  }

  // Where `w` lies in a grab of the window, in screen pixels.
  QRect inGrab(const QWidget& w) const {
    const qreal ratio = window->devicePixelRatioF();
    const QRectF logical(w.mapTo(window.get(), QPoint(0, 0)), w.size());
    return QRectF(logical.topLeft() * ratio, logical.size() * ratio).toAlignedRect();
  }

  TempDataDir dir;
  FakeServices services;
  core::ProgramState state;
  shell::WindowContext context{services, state, nullptr};
  std::unique_ptr<app::MainWindow> main;
  std::unique_ptr<crossword::CrosswordWindow> window;
  QWidget* panel = nullptr;
};

TEST_F(CrosswordLinesTest, GridShowsALineBeforeEveryColumnAndRow) {
  const crossword::LevelGrid grid = crossword::gridOf(crossword::Level::One);
  auto* gridPanel = window->findChild<QWidget*>(names::kGrid);
  ASSERT_NE(gridPanel, nullptr);
  forEachPlace([&](const QImage& shot, int shift) {
    const QRect area = inGrab(*gridPanel);
    const int cellWidth = area.width() / grid.columns;
    const int cellHeight = area.height() / grid.rows;
    // Across the first row, low in its cells (clear of their numbers), and
    // down the first column, right of its left line.
    EXPECT_EQ(linesCrossed(shot, QPoint(area.left(), area.top() + cellHeight * 3 / 4), QPoint(1, 0), area.width()),
              grid.columns)
        << "lines between columns, panel moved by " << shift;
    EXPECT_EQ(linesCrossed(shot, QPoint(area.left() + cellWidth / 2, area.top()), QPoint(0, 1), area.height()),
              grid.rows)
        << "lines between rows, panel moved by " << shift;
  });
}

// Along each side of a clue box, from just outside to just inside its edge,
// one row or column of pixels is frame from end to end.
TEST_F(CrosswordLinesTest, ClueBoxesKeepAllFourSidesOfTheirFrame) {
  constexpr int kReach = 3;  // screen pixels either side of the edge
  for (const char* name : {names::kAcrossList, names::kDownList}) {
    auto* list = window->findChild<QListWidget*>(name);
    ASSERT_NE(list, nullptr) << name;
    forEachPlace([&](const QImage& shot, int shift) {
      const QRect box = inGrab(*list);
      // The side from `start` along `along` for `length` pixels, its ends
      // (the corners) left out, looked for `across` it.
      auto wholeSide = [&](QPoint start, QPoint along, QPoint across, int length) {
        for (int k = -kReach; k <= kReach; ++k) {
          bool whole = true;
          for (int j = kReach; j < length - kReach && whole; ++j) {
            whole = isLine(shot.pixel(start + k * across + j * along));
          }
          if (whole) return true;
        }
        return false;
      };
      EXPECT_TRUE(wholeSide(box.topLeft(), {1, 0}, {0, 1}, box.width())) << name << " top, moved by " << shift;
      EXPECT_TRUE(wholeSide(box.bottomLeft(), {1, 0}, {0, 1}, box.width())) << name << " bottom, moved by " << shift;
      EXPECT_TRUE(wholeSide(box.topLeft(), {0, 1}, {1, 0}, box.height())) << name << " left, moved by " << shift;
      EXPECT_TRUE(wholeSide(box.topRight(), {0, 1}, {1, 0}, box.height())) << name << " right, moved by " << shift;
    });
  }
}

}  // namespace
