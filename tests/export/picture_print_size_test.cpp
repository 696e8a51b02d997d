// The drawing printed as a picture fills the printable area on the side it
// reaches first, its proportions kept.

#include "export/picture_print_size.h"

#include <gtest/gtest.h>

namespace kiv {
namespace {

TEST(PicturePrintSize, TheSideReachedFirstDecidesTheScale) {
    struct Case {
        int32_t w, h, pageWidth, pageHeight;
        PrintedPictureSize printed;
    };
    const Case cases[] = {
        {800, 600, 4800, 6800, {4800, 3600}},  // 6800/4800 > 600/800: six times
        {600, 800, 4800, 6800, {4800, 6400}},
        {100, 1000, 4800, 6800, {680, 6800}},  // too tall for the width: the height decides
        {800, 600, 6800, 4800, {6400, 4800}},  // a landscape page
        {0, 600, 4800, 6800, {0, 0}},
        {800, 600, 0, 6800, {0, 0}},
    };
    for (const Case& c : cases) {
        const PrintedPictureSize printed = PicturePrintSize(c.w, c.h, c.pageWidth, c.pageHeight);
        EXPECT_EQ(printed.width, c.printed.width) << c.w << " x " << c.h;
        EXPECT_EQ(printed.height, c.printed.height) << c.w << " x " << c.h;
    }
}

}  // namespace
}  // namespace kiv
