// main() for the window tests at a display size: the size comes from
// QUILLORA_TEST_DISPLAY_SIZE and is set as the program sets it, before the
// application object exists.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>

#include "app/DisplaySizeStart.h"

int main(int argc, char** argv) {
  // Offscreen, on a screen large enough for 200 %.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUILLORA_TEST_SCREEN);
  }
  ::testing::InitGoogleTest(&argc, argv);
  // Without one (listing the tests), 100 %.
  QString wanted = qEnvironmentVariable("QUILLORA_TEST_DISPLAY_SIZE", "100");
  app::DisplaySizeChoice size = app::chooseDisplaySize({argv[0], "--display-size", wanted}, "");
  if (!size.error.isEmpty()) {
    fprintf(stderr, "%s", size.error.toLocal8Bit().constData());
    return 2;
  }
  app::beginDisplaySize({argv[0]}, size.percent);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
