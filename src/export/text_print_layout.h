#pragma once
// Where the lines of a printed text (the protocol) stand: 8 mm from the left
// and top edges of the printable area, 1.2 line heights apart, a new page
// when the next line would start too low.

#include <cstdint>
#include <vector>

namespace kiv {

struct TextLinePlace {
    int32_t page = 0;  // from 0
    int32_t top = 0;   // 0.1 mm below the printable area's top edge
};
inline constexpr int32_t TextLineLeft = 80;  // 0.1 mm

// The places of count lines of height (0.1 mm) on pages printHeight mm high.
std::vector<TextLinePlace> TextLinePlaces(int32_t count, int32_t height, int32_t printHeight);

}  // namespace kiv
