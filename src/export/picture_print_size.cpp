/*
 * Scales a picture to the largest size that fits a page with its proportions kept, enlarging small
 * pictures too.
 */
#include "export/picture_print_size.h"

#include <cmath>

namespace kiv {

PrintedPictureSize PicturePrintSize(int32_t pictureWidth, int32_t pictureHeight, int32_t pageWidth,
                                    int32_t pageHeight) {
    // Also keeps the divisions below from dividing by zero.
    if (pictureWidth <= 0 || pictureHeight <= 0 || pageWidth <= 0 || pageHeight <= 0) return {};
    const float w = static_cast<float>(pictureWidth), h = static_cast<float>(pictureHeight);
    const float pw = static_cast<float>(pageWidth), ph = static_cast<float>(pageHeight);
    // The page's side that the picture reaches first decides the scale.
    const float scale = ph / pw > h / w ? pw / w : ph / h;
    // A 200 by 100 picture on a 1000 by 1000 page has scale 5 and prints as 1000 by 500.
    return {static_cast<int32_t>(std::nearbyint(w * scale)), static_cast<int32_t>(std::nearbyint(h * scale))};
}

}  // namespace kiv
