// The desktop's clipboard as the windows use it: plain text with LF line
// breaks and no stray control characters goes on; only plain text comes off.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "shell/SystemClipboard.h"

namespace {

TEST(SystemClipboardTest, PutsPlainTextWithLfBreaksInPlaceOfWhatWasThere) {
  auto* picture = new QMimeData;
  picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
  QGuiApplication::clipboard()->setMimeData(picture);

  shell::SystemClipboard clipboard;
  clipboard.putText("Day\r\n9:00 AM\tVet\rNoon\x1b" "bell\x07");
  const QMimeData* now = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(now, nullptr);
  EXPECT_FALSE(now->hasImage());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Day\n9:00 AM\tVet\nNoon bell ");
  EXPECT_EQ(clipboard.text(), "Day\n9:00 AM\tVet\nNoon bell ");
}

TEST(SystemClipboardTest, AClipboardWithoutTextGivesNoText) {
  shell::SystemClipboard clipboard;
  auto* picture = new QMimeData;
  picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
  QGuiApplication::clipboard()->setMimeData(picture);
  EXPECT_EQ(clipboard.text(), "");
  QGuiApplication::clipboard()->clear();
  EXPECT_EQ(clipboard.text(), "");
}

}  // namespace
