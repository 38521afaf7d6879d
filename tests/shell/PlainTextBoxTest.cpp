// The text box that takes only plain text from a paste or a drop: data with
// no text is nothing to paste, formatting is left behind, and a paste limit
// never splits a character.
#include <gtest/gtest.h>

#include <QImage>
#include <QMimeData>
#include <memory>

#include "shell/widgets/PlainTextBox.h"

using shell::PlainTextBox;

namespace {

std::unique_ptr<QMimeData> mime(const QString& text, const QString& html = {}, bool picture = false) {
  auto data = std::make_unique<QMimeData>();
  if (!text.isNull()) data->setText(text);
  if (!html.isNull()) data->setHtml(html);
  if (picture) data->setImageData(QImage(4, 4, QImage::Format_RGB32));
  return data;
}

TEST(PlainTextBoxTest, DataWithoutTextIsNothingToPaste) {
  PlainTextBox box;
  box.setPlainText("kept");
  EXPECT_FALSE(box.canInsertFromMimeData(nullptr));
  box.insertFromMimeData(nullptr);
  const std::unique_ptr<QMimeData> nothing[] = {mime({}), mime(""), mime({}, {}, true), mime({}, "<b></b>")};
  for (const auto& data : nothing) {
    EXPECT_FALSE(box.canInsertFromMimeData(data.get())) << data->formats().join(",").toStdString();
    box.insertFromMimeData(data.get());
  }
  EXPECT_EQ(box.toPlainText(), "kept");
}

TEST(PlainTextBoxTest, PastesThePlainTextAndCutsItAtTheLimitBetweenCharacters) {
  PlainTextBox box;
  const auto formatted = mime("bold words", "<b>bold</b> <img src=x> words", true);
  ASSERT_TRUE(box.canInsertFromMimeData(formatted.get()));
  box.insertFromMimeData(formatted.get());
  EXPECT_EQ(box.toPlainText(), "bold words");
  EXPECT_FALSE(box.document()->toHtml().contains("<b>") || box.document()->toHtml().contains("font-weight:700"));

  box.clear();
  box.setPasteLimit(3);
  const auto emoji = mime(QString("ab") + QString::fromUtf8("\xF0\x9F\x98\x80") + "cd");  // a pair of UTF-16 units at 3-4
  box.insertFromMimeData(emoji.get());
  EXPECT_EQ(box.toPlainText(), "ab");
  box.setReadOnly(true);
  box.insertFromMimeData(mime("more").get());
  EXPECT_EQ(box.toPlainText(), "ab");
}

}  // namespace
