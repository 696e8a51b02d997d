#pragma once
// The views of the associated-view layout shown, for the routines that draw
// over the finished drawing in every view: each with its angles and its shift
// within the layout.

#include <cstdint>
#include <vector>

#include "core/vectors.h"

namespace kiv {

struct LayoutView {
    int32_t kind = 0;  // LayoutViewKind
    Extended longitude = 0, latitude = 0;
    Vector2 shift;     // image units, added to the view's images
};

// Plan and front; side and front; side, front and plan. Empty outside the layouts.
std::vector<LayoutView> LayoutViewsInDrawingOrder();

// Keeps the view angles; show() projects for a view of the layout, and the
// angles and the projection are put back when the keeper goes.
class KeptViewAngles {
public:
    KeptViewAngles();
    ~KeptViewAngles();
    KeptViewAngles(const KeptViewAngles&) = delete;
    KeptViewAngles& operator=(const KeptViewAngles&) = delete;

    void show(const LayoutView& layoutView);

private:
    Extended longitude_, latitude_;
    bool changed_ = false;
};

// The images of the space points in every view of the layout, shifted into
// place, or with the current projection outside the layouts. A view in which
// a point has no image is left out. ErrorCode stays as it was.
inline constexpr int32_t SingleView = -1;
struct ViewImages {
    int32_t kind = SingleView;  // LayoutViewKind in a layout
    std::vector<Vector2> images;
};
std::vector<ViewImages> ImagesInAllViews(const std::vector<Vector3>& points);

}  // namespace kiv
