#pragma once
// The size of the drawing printed as a picture: as large as the printable area
// allows, its proportions kept, at the area's top-left corner.

#include <cstdint>

namespace kiv {

struct PrintedPictureSize {
    int32_t width = 0, height = 0;  // printer pixels
};

// A picture of pictureWidth x pictureHeight pixels on a printable area of
// pageWidth x pageHeight printer pixels. Nothing (0 x 0) when a size is not
// positive.
PrintedPictureSize PicturePrintSize(int32_t pictureWidth, int32_t pictureHeight, int32_t pageWidth,
                                    int32_t pageHeight);

}  // namespace kiv
