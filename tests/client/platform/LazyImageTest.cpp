// A picture named by its file is decoded when first used, from what the file holds then.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "platform/LazyImage.h"

namespace {

QImage filled(QColor colour) {
  QImage image(4, 3, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

// A picture named by a red PNG file in dir.
struct RedPicture {
  explicit RedPicture(const QTemporaryDir& dir) : path(dir.filePath("atlas")) {
    EXPECT_TRUE(filled(Qt::red).save(path, "PNG"));
    picture.setFile(path);
  }
  QString path;
  LazyImage picture;
};

}  // namespace

TEST(LazyImage, decodesTheFileAsItIsAtFirstUse) {
  QTemporaryDir dir;
  RedPicture red(dir);
  ASSERT_TRUE(filled(Qt::blue).save(red.path, "PNG"));  // replaced before anything drew it
  const QImage& image = red.picture;
  EXPECT_EQ(image.size(), QSize(4, 3));
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::blue));
}

TEST(LazyImage, namingAFileAgainDropsTheDecodedPicture) {
  QTemporaryDir dir;
  RedPicture red(dir);
  const QString& path = red.path;
  LazyImage& picture = red.picture;
  EXPECT_EQ(picture.image().pixelColor(0, 0), QColor(Qt::red));
  ASSERT_TRUE(filled(Qt::green).save(path, "PNG"));
  EXPECT_EQ(picture.image().pixelColor(0, 0), QColor(Qt::red));  // decoded once
  picture.setFile(path);
  EXPECT_EQ(picture.image().pixelColor(0, 0), QColor(Qt::green));
  picture.clear();
  EXPECT_TRUE(picture.isNull());
}

TEST(LazyImage, aMissingFileOrOneThatIsNotAPngIsANullPicture) {
  QTemporaryDir dir;
  LazyImage never;
  EXPECT_TRUE(never.isNull());
  LazyImage missing;
  missing.setFile(dir.filePath("absent"));
  EXPECT_TRUE(missing.isNull());
  QFile text(dir.filePath("text"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("this is not a PNG");
  text.close();
  LazyImage notPng;
  notPng.setFile(text.fileName());
  EXPECT_TRUE(notPng.isNull());
}
