// The drawing saved as BMP, JPEG and PNG: read back alike, other extensions
// refused, and a failed write leaving the old file.

#include "ui/display/picture_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#include "app/qt_test_environment.h"
#include "core/safe_file_write.h"

// The address sanitizer's runtime misreads the thread-local storage of
// libraries loaded while the program runs (Qt's image plugins among them) when
// it looks for leaks at the end, and then aborts a program whose tests all
// passed; leaks are still looked for everywhere else.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

namespace kiv {
namespace {

QImage Drawing() {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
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
        const QImage back = reader.read().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(back.size(), QSize(64, 48)) << name;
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
    EXPECT_FALSE(SaveDrawingPicture(QImage(), folder.filePath("bild.png")));
    EXPECT_FALSE(QFile::exists(folder.filePath("bild.png")));
    EXPECT_FALSE(SaveDrawingPicture(Drawing(), folder.filePath("missing/bild.png")));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).size(), 0);
}

QByteArray BytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A disk that fills up at any step of the write: the old picture stays whole.
TEST(PictureFiles, AFullDiskKeepsTheOldPictureAndSaysWhy) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QImage other = Drawing();
    other.fill(QColor(0, 0, 255));
    for (const char* name : {"bild.png", "bild.jpg", "bild.bmp"}) {
        const QString path = folder.filePath(name);
        ASSERT_TRUE(SaveDrawingPicture(Drawing(), path));
        const QByteArray old = BytesOf(path);
        for (SafeWriteStep failing : {SafeWriteStep::Create, SafeWriteStep::Write, SafeWriteStep::Flush,
                                      SafeWriteStep::Close, SafeWriteStep::Rename}) {
            SetSafeWriteFault([failing](SafeWriteStep step) { return step == failing ? ENOSPC : 0; });
            std::string cause;
            EXPECT_FALSE(SaveDrawingPicture(other, path, &cause)) << name;
            EXPECT_EQ(cause, std::strerror(ENOSPC));
            EXPECT_EQ(BytesOf(path), old) << name;
        }
        SetSafeWriteFault(nullptr);
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).size(), 3);
}

}  // namespace
}  // namespace kiv
