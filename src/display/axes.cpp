/*
 * Computes the world axes as polylines and labels in image coordinates. The model's bounds give
 * the axis lengths, a fixed set of 3D points is built from them, and those points are projected
 * once for a single view or once per view of a layout, shifted to that view's place. Projection
 * works on the shared view state and reports through the shared error code, so the layout loop
 * changes the view angles and puts them back, and the error code is restored last.
 */
#include "display/axes.h"

#include "core/model_bounds.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "display/projection.h"
#include "display/view_state.h"

namespace kiv {

namespace {

struct AxesView {
    Extended longitude = 0, latitude = 0;
    Vector2 shift;
    std::string suffix;
};

struct AxisLengths {
    Extended x = 1.1L, y = 1.1L, z = 1.1L;
};

AxisLengths AxisLengthsOfModel() {
    BoundingBox box;
    Extended diagonal = 0;
    GetModelBounds(box, diagonal);
    AxisLengths a;
    if (box.xMax < box.xMin) return a;  // nothing visible
    // The floor of 0.1 keeps an axis on its positive side: xMax 50 gives 55, while xMax -5 would
    // give -5.5 and becomes 0.1.
    a.x = Larger(1.1L * box.xMax, 0.1L);
    a.y = Larger(1.1L * box.yMax, 0.1L);
    a.z = Larger(1.1L * box.zMax, 0.1L);
    return a;
}

// Expects a layout to be on: with neither of the two tested flags set it returns all three views,
// even when no layout is shown.
std::vector<AxesView> LayoutViews() {
    const ViewState& v = view();
    const AxesView plan{0, 90, {0, v.PlanViewOffsetY}, "'"};
    const AxesView front{0, 0, {0, 0}, "\""};
    // The side view is seen from the other side in the DIN 6 arrangement, as the layout draws it.
    const AxesView side{v.DinArrangement ? -90.0L : 90.0L, 0, {v.SideViewOffsetX, 0}, "\"'"};
    if (v.ViewPlanFront) return {plan, front};
    if (v.ViewFrontSide) return {side, front};
    return {side, front, plan};
}

// Projects the points with the current projection; false at the first point without image.
bool ProjectAll(const std::vector<Vector3>& points, const Vector2& shift, std::vector<Vector2>& images) {
    images.clear();
    for (const Vector3& p : points) {
        Vector2 image;
        ProjectPoint(p, image);
        if (model().ErrorCode > 0) return false;
        images.push_back({image.x + shift.x, image.y + shift.y});
    }
    return true;
}

// The axis model: O, X, Y, Z, the plane corners and the arrow points.
enum AxisPoint { O, X, Y, Z, CornerXZ, CornerXY, CornerYZ, Tip, BarbUp, BarbDown, BarbBack, BarbFront, PointCount };

std::vector<Vector3> AxisModel(const AxisLengths& a) {
    // With an x axis of 55 the barbs lie 1.1 off the axis and the tip at 56.1; the y and z lengths
    // do not affect the arrow.
    const Extended b = 0.02L * a.x;
    std::vector<Vector3> p(PointCount);
    p[O] = {0, 0, 0};
    p[X] = {a.x, 0, 0};
    p[Y] = {0, a.y, 0};
    p[Z] = {0, 0, a.z};
    p[CornerXZ] = {a.x, 0, a.z};
    p[CornerXY] = {a.x, a.y, 0};
    p[CornerYZ] = {0, a.y, a.z};
    p[Tip] = {1.02L * a.x, 0, 0};
    p[BarbUp] = {a.x, 0, b};
    p[BarbDown] = {a.x, 0, -b};
    p[BarbBack] = {a.x, -b, 0};
    p[BarbFront] = {a.x, b, 0};
    return p;
}

std::vector<Vector2> Polyline(const std::vector<Vector2>& images, std::initializer_list<AxisPoint> order) {
    std::vector<Vector2> line;
    for (AxisPoint i : order) line.push_back(images[i]);
    return line;
}

// Needs all PointCount images, indexed by AxisPoint. The axes are drawn whatever the mode; mode 1
// adds the arrow, 2 the labels, 3 outline and arrow, 4 outline and labels.
void AddView(const std::vector<Vector2>& im, const std::string& suffix, int32_t mode, AxesPicture& picture) {
    picture.lines.push_back(Polyline(im, {Z, O, Y}));
    picture.lines.push_back(Polyline(im, {O, X}));
    if (mode == 3 || mode == 4)
        picture.lines.push_back(Polyline(im, {Z, CornerYZ, Y, CornerXY, X, CornerXZ, Z}));
    if (mode == 1 || mode == 3)
        picture.lines.push_back(Polyline(im, {Tip, BarbUp, BarbDown, Tip, BarbBack, BarbFront, Tip}));
    if (mode == 2 || mode == 4) {
        const bool primed = !suffix.empty();
        picture.labels.push_back({"x" + suffix, im[X], -8, 1});
        picture.labels.push_back({"y" + suffix, im[Y], 0, 1});
        picture.labels.push_back({"z" + suffix, im[Z], primed ? -16 : -10, primed ? -4 : -24});
    }
}

// An index outside the colour table falls back to entry 0.
int32_t AxesColour() {
    const int32_t i = view().AxesColourIndex;
    return prefs().ColourValues[i >= 0 && i < ColourTableSize ? i : 0];
}

}  // namespace

bool IsMultiViewLayout() {
    const ViewState& v = view();
    return v.ViewPlanFront || v.ViewFrontSide || v.ViewPlanFrontSide;
}

AxesPicture CoordinateAxesGeometry() {
    AxesPicture picture;
    ViewState& v = view();
    if (v.AxesMode == 0 || v.ViewPerspective) return picture;
    picture.colour = AxesColour();
    picture.fontSize = static_cast<int32_t>(RoundHalfEven(10 * v.ZoomFactor));
    const std::vector<Vector3> model3 = AxisModel(AxisLengthsOfModel());
    const Extended longitude = v.ViewLongitude, latitude = v.ViewLatitude;
    const int32_t errorCode = model().ErrorCode;
    std::vector<Vector2> images;
    if (!IsMultiViewLayout()) {
        if (ProjectAll(model3, {0, 0}, images)) AddView(images, "", v.AxesMode, picture);
    } else {
        for (const AxesView& layoutView : LayoutViews()) {
            v.ViewLongitude = layoutView.longitude;
            v.ViewLatitude = layoutView.latitude;
            // Rebuilds the projection from the angles just set, before any point goes through it.
            SetUpProjection();
            if (ProjectAll(model3, layoutView.shift, images)) AddView(images, layoutView.suffix, v.AxesMode, picture);
        }
        v.ViewLongitude = longitude;
        v.ViewLatitude = latitude;
        SetUpProjection();
    }
    // A point without an image leaves its code behind, which must not reach the caller as an error
    // of its own.
    model().ErrorCode = errorCode;
    return picture;
}

}  // namespace kiv
