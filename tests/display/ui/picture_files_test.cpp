// The drawing saved as BMP, JPEG and PNG: read back alike, other extensions
// refused, and a failed write leaving the old file.

#include "display/ui/picture_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include "app/qt_test_environment.h"

namespace kiv {
namespace {

QImage Drawing() {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    // The band covers rows 16 to 25, so (30, 20) lies well inside it and (30, 5) in the grey
    // above; the JPEG checks below sample those two points, away from the edges where compression
    // blurs most.
    for (int y = 16; y < 26; ++y)
        for (int x = 0; x < 64; ++x) image.setPixel(x, y, qRgb(183, 0, 0));
    return image;
}

TEST(PictureFiles, EachFormatReadsBackAsTheDrawing) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"bild.bmp", "bild.PNG", "bild.jpg"}) {
        const QString path = folder.filePath(name);
        ASSERT_TRUE(SaveDrawingPicture(Drawing(), path)) << name;
        QImageReader reader(path);
        const QByteArray format = reader.format();
        // Equality of two QImages includes the pixel format, and a reader may deliver another one
        // than was written, so both sides are brought to RGB32 first.
        const QImage back = reader.read().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(back.size(), QSize(64, 48)) << name;
        // BMP and PNG are lossless and must match pixel for pixel, while JPEG only has to come
        // close. The name "bild.PNG" also shows that an upper-case extension is accepted.
        const bool exact = QString(name).endsWith("jpg") == false;
        if (exact) {
            EXPECT_EQ(back, Drawing()) << name;
        } else {
            EXPECT_EQ(format, "jpeg");
            EXPECT_NEAR(qRed(back.pixel(30, 20)), 183, 24);
            EXPECT_NEAR(qGreen(back.pixel(30, 5)), 192, 8);
        }
    }
}

TEST(PictureFiles, OtherExtensionsAndFailedWritesAreRefused) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_FALSE(SaveDrawingPicture(Drawing(), folder.filePath("bild.gif")));
    // A null image is refused although its extension is valid, and no empty file is left under the
    // name.
    EXPECT_FALSE(SaveDrawingPicture(QImage(), folder.filePath("bild.png")));
    EXPECT_FALSE(QFile::exists(folder.filePath("bild.png")));
    EXPECT_FALSE(SaveDrawingPicture(Drawing(), folder.filePath("missing/bild.png")));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 0);
}

}  // namespace
}  // namespace kiv
