#include "export/text_print_layout.h"

#include <cmath>

namespace kiv {

std::vector<TextLinePlace> TextLinePlaces(int32_t count, int32_t height, int32_t printHeight) {
    std::vector<TextLinePlace> places;
    const int32_t advance = static_cast<int32_t>(std::nearbyint(1.2 * height));
    const int64_t bottom = int64_t{10} * printHeight - 80;
    int32_t page = 0;
    int64_t y = 80;
    for (int32_t i = 0; i < count; ++i) {
        // A page begins only for a line that follows, so no blank page ends the print.
        if (y > bottom && i > 0) {
            ++page;
            y = 80;
        }
        places.push_back({page, static_cast<int32_t>(y)});
        y += advance;
    }
    return places;
}

}  // namespace kiv
