/*
 * Fills the regions between border lines already drawn in a raster with the shaded colours of the
 * faces seen there. With fill points kept, ShadeScene floods from them again through Refill;
 * otherwise a ShadePass for each view casts rays to both sides of the visible edges, floods from a
 * seed between two edges and appends that seed as a fill point. FrontObjects supplies the pixel
 * filter that holds a flood on its own object. ForEachLayoutView switches the shared view state to
 * one layout view at a time and restores it afterwards. Esc ends the loops through
 * model().LastKey.
 */
#include "display/shading.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "core/colour_text.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "display/axes.h"
#include "display/drawing_frame.h"
#include "display/layout_views.h"
#include "display/plot_mapping.h"
#include "display/projection.h"
#include "display/regenerate.h"
#include "display/shade_faces.h"
#include "display/shade_gaps.h"
#include "display/shade_levels.h"
#include "display/shade_seeds.h"
#include "display/view_pixels.h"
#include "display/view_state.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "platform/ui.h"

namespace kiv {

namespace {

constexpr TextPair ShadingStatusText = {"shading... (cancel by <esc>)", "färben... (abbrechen mit <esc>)"};
constexpr int NotEnoughMemoryForColours = 182;
constexpr auto EventInterval = std::chrono::milliseconds(15);
// Column and row of the pixel whose value a pass takes for unfilled background. ShadeScene gives
// up early on a raster that does not contain it.
constexpr int32_t BackgroundProbe = 5;

struct DevicePixel {
    int32_t x = 0, y = 0;
};

// Hands back the page point as well as the pixel: fillAt tests and floods by the pixel but keeps
// the page point for later refills.
DevicePixel PixelOf(const Vector2& image, Vector2& page) {
    ImageToPagePoint(image, page);
    return {WorldToDeviceX(page.x), WorldToDeviceY(page.y)};
}

// Events are let through now and then; Esc is seen at once.
class EscapeWatch {
public:
    bool pressed() {
        Ui& u = ui();
        const auto now = std::chrono::steady_clock::now();
        // Event processing is limited to once per interval because this is asked for each edge and
        // each refilled point. The key itself is queried on each call, and once LastKey holds Esc
        // the answer stays true until something else changes LastKey.
        if (now - last_ >= EventInterval) {
            u.processEvents();
            last_ = now;
        }
        ModelState& m = model();
        if (u.escapePressed()) m.LastKey = EscKey;
        return m.LastKey == EscKey;
    }

private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

// The mouse of the drawing area rests while the faces are filled.
class PickModeBracket {
public:
    // The old value is taken before PickActive is overwritten, so the destructor can put it back
    // on any way out of the block. DrawingUpToDate is set here too but not put back.
    PickModeBracket() : kept_(pick().PickActive) {
        pick().PickActive = 1;
        regenerate().DrawingUpToDate = 1;
    }
    ~PickModeBracket() { pick().PickActive = kept_; }
    PickModeBracket(const PickModeBracket&) = delete;
    PickModeBracket& operator=(const PickModeBracket&) = delete;

private:
    uint8_t kept_;
};

void ReportMemoryShort() {
    ModelState& m = model();
    m.ErrorCode = MemoryErrorCode;
    m.ErrorText = MessageText(NotEnoughMemoryForColours);
}

// The seed is stored as a page point, not as a pixel, so Refill converts it with the mapping in
// force at that time. The level is stored beside the unshaded face colour because Refill computes
// the fill colour from the two.
void AppendFillPoint(const Vector2& page, int32_t faceColour, int32_t borderIndex, int32_t level) {
    ModelState& m = model();
    FillPoint* point = NewNode<FillPoint>();
    *point = FillPoint{page.x, page.y, faceColour, borderIndex, level, nullptr};
    Append(point, m.FillPointsHead, m.FillPointsTail);
}

// The object in front at each pixel, looked up once. A fill stays on the
// pixels where its object is in front: solids that run into each other meet
// without a drawn line, in one region.
class FrontObjects {
public:
    FrontObjects(const ShadeRaster& raster, const ShadeFaces& faces, const Vector2& shift)
        : raster_(raster), faces_(faces), shift_(shift) {}

    // Only pixels inside another object's image box are looked up: elsewhere
    // no other object can be in front, and the fill is as free as before.
    PixelFilter OwnPixels(const Objektdaten* owner) {
        if (!faces_.SeveralObjects() || !owner) return {};
        std::vector<PixelBox> others;
        for (const ImageBox& box : faces_.OthersOverlapping(owner)) others.push_back(PixelsOf(box));
        if (others.empty()) return {};
        return [this, owner, others = std::move(others)](int32_t x, int32_t y) {
            const auto holds = [x, y](const PixelBox& b) {
                return b.minX <= x && x <= b.maxX && b.minY <= y && y <= b.maxY;
            };
            // The box test comes first because it is cheap; only pixels inside another object's
            // box pay for a face lookup. A pixel with no object in front is let through as well.
            if (std::none_of(others.begin(), others.end(), holds)) return true;
            const Objektdaten* front = at(x, y);
            return !front || front == owner;
        };
    }

    // The pixel must lie inside the raster, since the index is not checked here. In a raster 100
    // wide, pixel (7, 2) has index 207.
    const Objektdaten* at(int32_t x, int32_t y) {
        const size_t pixels = static_cast<size_t>(raster_.width) * static_cast<size_t>(raster_.height);
        // The cache is allocated at the first lookup, so views without overlapping objects never
        // pay for it. A separate known flag is needed because a null owner is a valid result,
        // meaning that no object is there.
        if (known_.size() != pixels) {
            known_.assign(pixels, 0);
            owners_.assign(pixels, nullptr);
        }
        const size_t index = static_cast<size_t>(y) * static_cast<size_t>(raster_.width) + static_cast<size_t>(x);
        if (!known_[index]) {
            owners_[index] = faces_.ObjectUnder(ImageOf(x, y));
            known_[index] = 1;
        }
        return owners_[index];
    }

private:
    struct PixelBox {
        int32_t minX, minY, maxX, maxY;
    };

    // The pixels an image box covers, a pixel wider all round for the rounding.
    PixelBox PixelsOf(const ImageBox& box) const {
        Vector2 low, high;
        ImageToPagePoint({box.minX + shift_.x, box.minY + shift_.y}, low);
        ImageToPagePoint({box.maxX + shift_.x, box.maxY + shift_.y}, high);
        const int32_t x0 = WorldToDeviceX(low.x), x1 = WorldToDeviceX(high.x);
        const int32_t y0 = WorldToDeviceY(low.y), y1 = WorldToDeviceY(high.y);
        // The corners are sorted again in pixels, as a device axis may run against the page axis.
        // Corners at columns 40 and 10 give the range 9 to 41.
        return {std::min(x0, x1) - 1, std::min(y0, y1) - 1, std::max(x0, x1) + 1, std::max(y0, y1) + 1};
    }

    // The pixel's point in the view's own image.
    Vector2 ImageOf(int32_t x, int32_t y) const {
        Vector2 image;
        PageToImagePoint({DeviceToWorldX(x), DeviceToWorldY(y)}, image);
        // Raster pixels include the view's shift within the layout, while the faces are looked up
        // without it; PixelsOf adds the same shift in the other direction.
        return {image.x - shift_.x, image.y - shift_.y};
    }

    const ShadeRaster& raster_;
    const ShadeFaces& faces_;
    Vector2 shift_;
    std::vector<uint8_t> known_;  // the pixels whose front object was looked up
    std::vector<const Objektdaten*> owners_;
};

// One view's pass over its part of the display list.
class ShadePass {
public:
    ShadePass(ShadeRaster& raster, std::vector<uint8_t>& claimed, const Vector2& shift, Extended minimumDistance)
        : raster_(raster), claimed_(claimed), shift_(shift), minimum_(minimumDistance) {
        const int32_t border = prefs().DrawingColour;
        border_ = RasterColour(border);
        borderRgb_ = border;
        borderIndex_ = ColourTableIndex(border);
        // Read once, when the pass is created, and then compared with each seed pixel to tell
        // whether its region is still unfilled.
        background_ = raster.at(BackgroundProbe, BackgroundProbe);
    }

    void run(DisplayListEntry* head, int32_t count, EscapeWatch& escape) {
        const ShadeSegments segments(head, count);
        const ShadeFaces faces;
        // front_ keeps a reference to the faces, which are local to this call, so it may be used
        // only while run is active.
        front_.emplace(raster_, faces, shift_);
        const auto& list = segments.segments();
        for (size_t i = 0; i < list.size(); ++i) {
            if (escape.pressed()) return;
            shadeFromEdge(segments, faces, i);
        }
    }

private:
    void shadeFromEdge(const ShadeSegments& segments, const ShadeFaces& faces, size_t index) {
        const ShadeSegment& edge = segments.segments()[index];
        const Extended length = std::hypot(edge.b.x - edge.a.x, edge.b.y - edge.a.y);
        // The edge direction turned by a quarter and scaled to length 1, so that t is a distance
        // in the image. An edge from (0, 0) to (4, 0) has the middle (2, 0) and the directions (0,
        // -1) and (0, 1).
        const Vector2 normal{-(edge.b.y - edge.a.y) / length, (edge.b.x - edge.a.x) / length};
        const Vector2 middle{(edge.a.x + edge.b.x) / 2, (edge.a.y + edge.b.y) / 2};
        for (const int side : {-1, 1}) {
            const Vector2 direction{side * normal.x, side * normal.y};
            // Crossings nearer than one and a half minimum distances are passed over, and the edge
            // itself is left out by its index.
            const Extended t = segments.NearestCrossing(middle, direction, 1.5L * minimum_, index);
            if (t < 0) continue;
            // The seed lies just short of halfway to the crossing: from the middle (2, 0) in
            // direction (0, 1) with t = 10 it is (2, 4.9).
            const Vector2 seed{middle.x + 0.49L * t * direction.x, middle.y + 0.49L * t * direction.y};
            if (!fillAt(seed, middle, faces)) return;
        }
    }

    // False when memory is short: the edge is left then.
    bool fillAt(const Vector2& seed, const Vector2& middle, const ShadeFaces& faces) {
        Vector2 page, middlePage;
        const DevicePixel pixel = PixelOf(seed, page);
        const DevicePixel near = PixelOf(middle, middlePage);
        // A seed in the middle's own pixel or one of its eight neighbours is too close to the
        // border line to start a flood. With the middle at (100, 50), a seed at (101, 49) is
        // dropped and one at (102, 50) goes on.
        if (std::abs(pixel.x - near.x) <= 1 && std::abs(pixel.y - near.y) <= 1) return true;
        // A region is usually reached from several of its edges. The first seed fills it; later
        // ones find a pixel that is no longer background and stop here, so the region gets one
        // fill point.
        if (!raster_.contains(pixel.x, pixel.y) || raster_.at(pixel.x, pixel.y) != background_) return true;
        if (Claimed(raster_, pixel.x, pixel.y, claimed_)) return true;
        // The display list carries the view's shift in the layout, the faces do not, so it is
        // taken off before they are searched.
        const Vector2 own{seed.x - shift_.x, seed.y - shift_.y};  // in the view's own image
        Vector3 towardsViewer;
        FaceNode* face = faces.FaceUnderSeed(own, towardsViewer);
        if (!face) return true;
        const PixelFilter ownPixels = front_->OwnPixels(faces.ObjectUnder(own));
        int32_t red = 0, green = 0, blue = 0;
        if (!SplitRgb(face->colour, red, green, blue)) return true;
        const auto [level, colour] = ShadeOfFace(face, towardsViewer);
        // A face in the border colour stays unfilled, and its region is its own:
        // a later seed that finds a face behind it must not fill it.
        if (colour == borderRgb_) {
            ClaimRegion(raster_, pixel.x, pixel.y, border_, claimed_, ownPixels);
            return true;
        }
        FillToBorder(raster_, pixel.x, pixel.y, border_, RasterColour(colour), ownPixels);
        ModelState& m = model();
        ++m.FillPointCount;
        // Marks the points as unfinished business during the search; ShadeScene sets the final
        // value once the search has ended without Esc.
        regenerate().FillPointsStale = 1;
        if (!EnoughMemory(4)) {
            ReportMemoryShort();
            return false;
        }
        AppendFillPoint(page, face->colour, borderIndex_, level);
        return true;
    }

    ShadeRaster& raster_;
    std::vector<uint8_t>& claimed_;
    std::optional<FrontObjects> front_;
    Vector2 shift_;
    Extended minimum_;
    uint32_t border_ = 0, background_ = 0;
    int32_t borderRgb_ = 0, borderIndex_ = 0;
};

// Fills the kept points again; the same colour rule as when they were found.
// Outside a layout each fill stays on its object, as when it was found.
void Refill(ShadeRaster& raster, EscapeWatch& escape) {
    const ModelState& m = model();
    const uint32_t border = RasterColour(prefs().DrawingColour);
    const ShadeFaces faces;
    FrontObjects front(raster, faces, {0, 0});
    const bool layout = IsMultiViewLayout();
    for (const FillPoint* point : Walk(m.FillPointsHead, m.FillPointsTail)) {
        // The shade is computed anew from the stored level, so the face need not be searched for
        // again.
        const uint32_t colour = RasterColour(ShadeFillColour(point->shadeLevel, point->faceColour));
        const int32_t x = WorldToDeviceX(point->x), y = WorldToDeviceY(point->y);
        // The filter is left out in a layout, because front is built with a zero shift, which
        // suits a single view only. The raster test must come before front.at, which indexes
        // without checking.
        const PixelFilter ownPixels = layout || !raster.contains(x, y) ? PixelFilter{} : front.OwnPixels(front.at(x, y));
        FillToBorder(raster, x, y, border, colour, ownPixels);
        if (escape.pressed()) return;
    }
}

// Copies the four extents when constructed; restore only reads the copy, so it can be called again
// for each view.
struct KeptExtents {
    KeptExtents()
        : minX(view().ImageMinX), maxX(view().ImageMaxX), minY(view().ImageMinY), maxY(view().ImageMaxY) {}
    void restore() const {
        ViewState& v = view();
        v.ImageMinX = minX;
        v.ImageMaxX = maxX;
        v.ImageMinY = minY;
        v.ImageMaxY = maxY;
    }
    Extended minX, maxX, minY, maxY;
};

// Front first, then plan and side view, each projected as the layout shows it
// with the pixels of the whole layout; visit(view, head, count) for each, until
// Esc.
template <class Visit> void ForEachLayoutView(Visit visit) {
    ViewState& v = view();
    const KeptExtents layoutExtents;
    const int32_t keptType = v.ProjectionType;
    const Extended keptDistanceSquared = v.PrincipalDistanceSquared;
    KeptViewAngles kept;
    for (const int32_t kind : {FrontView, PlanView, SideView}) {
        // The outer loop sets the order of the kinds, whatever order the layout lists them in; the
        // inner one picks the views of that kind.
        for (const LayoutView& layoutView : LayoutViewsInDrawingOrder()) {
            if (layoutView.kind != kind) continue;
            v.ProjectionType = ProjectionAxonometric;
            v.PrincipalDistanceSquared = 0;
            kept.show(layoutView);
            ProjectAllObjects();
            // The extents of the whole layout have to be back before visit runs, because its
            // conversions between image, page and pixel must match the picture already in the
            // raster.
            layoutExtents.restore();
            DisplayListEntry* head = kind == FrontView ? v.FrontListHead : kind == PlanView ? v.PlanListHead : v.SideListHead;
            const int32_t count = kind == FrontView ? v.FrontListCount : kind == PlanView ? v.PlanListCount : v.SideListCount;
            visit(layoutView, head, count);
            // Both loops are left by break, not by return, so that the restoring lines at the end
            // still run after Esc.
            if (model().LastKey == EscKey) break;
        }
        if (model().LastKey == EscKey) break;
    }
    v.ProjectionType = keptType;
    v.PrincipalDistanceSquared = keptDistanceSquared;
    layoutExtents.restore();
}

void ShadeLayoutViews(ShadeRaster& raster, std::vector<uint8_t>& claimed, Extended minimum, EscapeWatch& escape) {
    ForEachLayoutView([&](const LayoutView& layoutView, DisplayListEntry* head, int32_t count) {
        // Each view gets its own pass with its own shift, but claimed is shared: a region left
        // unfilled in one view stays closed to seeds of the next.
        ShadePass(raster, claimed, layoutView.shift, minimum).run(head, count, escape);
    });
}

// Points found before Esc have to go, because ShadeScene takes a non-empty list for the complete
// picture and would only refill that part.
void ForgetShading() {
    RegenerateState& r = regenerate();
    ClearFillPoints();
    r.ShadingRequested = 0;
    r.FaceColoursChanged = 0;
    r.FillPointsStale = 0;
}

}  // namespace

void ClearFillPoints() {
    ModelState& m = model();
    // Either sign of content is enough to free the list, so a count and a head that disagree do
    // not keep nodes alive.
    if (m.FillPointCount > 0 || m.FillPointsHead) FreeList(m.FillPointsHead, m.FillPointsTail);
    m.FillPointCount = 0;
}

void CloseShadingGaps(ShadeRaster& raster) {
    const uint32_t background = RasterColour(prefs().BackgroundColour);
    if (!IsMultiViewLayout()) {
        FillShadingGaps(raster, background, {0, 0});
        return;
    }
    ForEachLayoutView([&](const LayoutView& layoutView, DisplayListEntry*, int32_t) {
        FillShadingGaps(raster, background, layoutView.shift);
    });
}

void ShadeScene(ShadeRaster& raster) {
    ModelState& m = model();
    m.ErrorCode = 0;
    m.ErrorText.clear();
    SetStatusText(CurrentText(ShadingStatusText));
    if (!raster.contains(BackgroundProbe, BackgroundProbe)) return;
    EscapeWatch escape;
    if (m.FillPointCount >= 1) {
        Refill(raster, escape);
        return;
    }
    if (!EnoughMemory(4)) {
        ReportMemoryShort();
        return;
    }
    ClearFillPoints();
    const ViewState& v = view();
    // The smallest gap worth searching, in image units, so it shrinks as the scale grows. With
    // factors 1, 1 and 100 it is 0.02, and shadeFromEdge then ignores crossings nearer than 0.03.
    const Extended minimum = 2 / (v.ScaleCorrection * v.PixelRatioY * v.PlotScale);
    {
        // The bracket covers just the search, during which EscapeWatch lets events through;
        // PickActive is back before the result is judged below.
        const PickModeBracket pickMode;
        std::vector<uint8_t> claimed;
        if (IsMultiViewLayout()) ShadeLayoutViews(raster, claimed, minimum, escape);
        else ShadePass(raster, claimed, {0, 0}, minimum).run(m.DisplayListHead, m.DisplayListCount, escape);
    }
    if (m.LastKey == EscKey) {
        ForgetShading();
        return;
    }
    regenerate().FillPointsStale = regenerate().ShadingRequested;
}

}  // namespace kiv
