#pragma once
// A click in the layout of associated views searched view by view: front,
// then plan, then side, each projected on its own with the click moved into
// that view's own frame.

#include <cstdint>
#include <functional>

namespace kiv {

// search(x, y) looks at the pixel in the view just projected and tells
// whether it hit. The views are tried until one hits; x and y come back in
// the frame of the view tried last, the projection left at that view and the
// image extents of the layout put back. False when no view hit.
using ViewSearch = std::function<bool(int32_t& x, int32_t& y)>;
bool SearchLayoutViews(int32_t& x, int32_t& y, const ViewSearch& search);

}  // namespace kiv
