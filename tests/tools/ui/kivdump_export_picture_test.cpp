// kivdump --export bmp, jpg and png: the drawing of a view as a picture that
// Qt's image readers read back, of the fixed size, and showing what was drawn.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/qt_test_environment.h"
#include "tools/kivdump_run.h"

namespace kiv::test {
namespace {

namespace fs = std::filesystem;

// kivdump must choose the off-screen platform itself.
class WithoutPlatformChoice {
public:
    WithoutPlatformChoice() : saved_(qgetenv("QT_QPA_PLATFORM")) { qunsetenv("QT_QPA_PLATFORM"); }
    ~WithoutPlatformChoice() { qputenv("QT_QPA_PLATFORM", saved_); }

private:
    QByteArray saved_;
};

// A pixel of the drawing, not of the background: far from it in some channel,
// beyond what JPEG's ringing does near a line.
bool IsInk(QRgb pixel, QRgb background) {
    return std::max({std::abs(qRed(pixel) - qRed(background)), std::abs(qGreen(pixel) - qGreen(background)),
                     std::abs(qBlue(pixel) - qBlue(background))}) > 48;
}

struct Ink {
    int left = -1, right = -1, top = -1, bottom = -1;
    int onMiddleRow = 0;
};

Ink InkOf(const QImage& image) {
    const QRgb background = image.pixel(0, 0);
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!IsInk(image.pixel(x, y), background)) continue;
            if (ink.left < 0 || x < ink.left) ink.left = x;
            if (x > ink.right) ink.right = x;
            if (ink.top < 0) ink.top = y;
            ink.bottom = y;
            if (y == image.height() / 2) ++ink.onMiddleRow;
        }
    }
    return ink;
}

// From above, the unit cube is a square outline, drawn large.
TEST(KivdumpExportPicture, TheCubeFromAboveIsASquareOutlineInEachFormat) {
    struct Row {
        std::string format, file, magic;
    };
    const std::vector<Row> rows = {{"bmp", "cube.bmp", "BM"},
                                   {"jpg", "cube.jpg", std::string("\xFF\xD8\xFF", 3)},
                                   // The format is the option's, whatever the name.
                                   {"png", "cube.picture", "\x89PNG\r\n\x1a\n"}};
    const WithoutPlatformChoice unset;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.format);
        const std::string out = ::testing::TempDir() + "kiv_export_" + row.file;
        std::remove(out.c_str());
        const KivdumpRun run = RunKivdumpOn("unit_cube.txt", "--view plan --mode 3 --export " + row.format + " '" +
                                                                 out + "'");
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(FileBytes(out).substr(0, row.magic.size()), row.magic);
        const QImage image(QString::fromStdString(out));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), 1024);
        EXPECT_EQ(image.height(), 768);
        const Ink ink = InkOf(image);
        ASSERT_GE(ink.left, 0) << "the picture is blank";
        const int width = ink.right - ink.left + 1, height = ink.bottom - ink.top + 1;
        EXPECT_GT(height, 768 / 2);
        EXPECT_NEAR(width, height, 4);
        // Two sides cross the middle row, a line of a few pixels each.
        EXPECT_GE(ink.onMiddleRow, 2);
        EXPECT_LE(ink.onMiddleRow, 8);
        std::remove(out.c_str());
    }
}

TEST(KivdumpExportPicture, NothingIsWrittenAndTheReasonIsGiven) {
    const std::string empty = ::testing::TempDir() + "kiv_empty_picture_project.txt";
    WriteFileBytes(empty, "");
    struct Row {
        std::string project, out, reason;
    };
    const std::vector<Row> rows = {
        {empty, ::testing::TempDir() + "kiv_empty_drawing.png", "the drawing is empty"},
        {FixturePath("unit_cube.txt"), ::testing::TempDir() + "kiv_no_picture_folder/cube.png", "cannot write"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.out);
        const KivdumpRun run = RunKivdumpWith("'" + row.project + "' --export png '" + row.out + "'");
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.errors.find(row.reason), std::string::npos) << run.errors;
        EXPECT_NE(run.errors.find(row.out), std::string::npos) << run.errors;
        EXPECT_FALSE(fs::exists(row.out));
    }
    EXPECT_FALSE(fs::exists(::testing::TempDir() + "kiv_no_picture_folder"));
    std::remove(empty.c_str());
}

}  // namespace
}  // namespace kiv::test
