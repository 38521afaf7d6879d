// The 27 shipped card pictures, read through the reader the cards use.
#include <gtest/gtest.h>

#include <QImage>

#include "activities/matching/CardPicture.h"

TEST(CardPictureTest, All27PicturesLoadLargeAndNoTwoAreAlike) {
  std::vector<QImage> pictures;
  for (int n = 1; n <= 27; ++n) {
    QImage image = matching::readCardPicture(QString(QUILLORA_SOURCE_DATA_DIR) + "/" + QString::number(n) + ".ico");
    ASSERT_FALSE(image.isNull()) << n << ".ico";
    EXPECT_EQ(image.size(), QSize(64, 64)) << n << ".ico: the larger of its two images";
    pictures.push_back(image.convertToFormat(QImage::Format_ARGB32));
  }
  for (int a = 0; a < 27; ++a) {
    for (int b = a + 1; b < 27; ++b) {
      // Alike means more than nine in ten pixels the same.
      int same = 0;
      for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) same += pictures[a].pixel(x, y) == pictures[b].pixel(x, y);
      EXPECT_LT(same, 64 * 64 * 9 / 10) << a + 1 << ".ico and " << b + 1 << ".ico";
    }
  }
}

TEST(CardPictureTest, AMissingOrDamagedFileGivesNoPicture) {
  EXPECT_TRUE(matching::readCardPicture(QString("no-such-picture.ico")).isNull());
  EXPECT_TRUE(matching::cardPixmap(QImage(), 32, 2.0).isNull());
  QPixmap sharp = matching::cardPixmap(QImage(64, 64, QImage::Format_ARGB32), 32, 2.0);
  EXPECT_EQ(sharp.size(), QSize(64, 64));
  EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(32, 32));
}
