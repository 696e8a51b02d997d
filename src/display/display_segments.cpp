/*
 * Turns the display list into lines in device pixels, each with its colour, width and style. Every
 * gathering routine first fits the drawing into the device, then walks the list from head to tail,
 * where an entry with the pen down draws a line from the entry before it. Visible and hidden lines
 * go through one unrounded mapping, while the canvas borders take the rounded one. The sign of an
 * entry's colour tells faced objects (0 or more) from those without faces (negative).
 */
#include "display/display_segments.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/model_state.h"
#include "core/preferences.h"
#include "display/drawing_frame.h"
#include "display/plot_mapping.h"
#include "display/view_state.h"

namespace kiv {

namespace {

constexpr int32_t Black = 0;

// A colour read from a file may be any integer; its magnitude must not overflow.
int32_t Magnitude(int32_t colour) { return colour == INT32_MIN ? INT32_MAX : std::abs(colour); }

// Widths outside 1 to 5 fall back to 1, so 0 and 9 both come out as 1 and the result can serve as
// an index into a table of those five widths.
int32_t ValidWidth(int32_t lineWidth) { return lineWidth >= 1 && lineWidth <= 5 ? lineWidth : 1; }

Vector2 PagePoint(const DisplayListEntry* entry) {
    Vector2 page;
    ImageToPagePoint({entry->x, entry->y}, page);
    return page;
}

// Goes through the whole-pixel mapping. Two lines that share a list entry therefore get the very
// same pixel for it, which keeps a border closed at its corners.
Vector2 DevicePoint(const DisplayListEntry* entry) {
    const Vector2 page = PagePoint(entry);
    return {static_cast<Extended>(WorldToDeviceX(page.x)), static_cast<Extended>(WorldToDeviceY(page.y))};
}

// The head is tested first, so an empty list leaves the zoom offsets and the plot window as they
// were. Past this test the walks may rely on a head that is not null.
bool Fitted(int32_t width, int32_t height) {
    return model().DisplayListHead && FitDrawingToDevice(width, height);
}

// Calls take(previous, entry) for every entry after the head that draws a line.
template <class Take> void ForEachDrawnEntry(Take take) {
    const ModelState& m = model();
    const DisplayListEntry* previous = m.DisplayListHead;
    // Ends at the tail or at a missing successor, whichever comes first. Entries with the pen up
    // are passed over but still become previous, since they give the start of the next line.
    while (previous && previous != m.DisplayListTail) {
        const DisplayListEntry* entry = previous->next;
        if (!entry) break;
        if (entry->penDown == 1) take(previous, entry);
        previous = entry;
    }
}

// The page point of ImageToPagePoint taken to the device as WorldToDeviceXF and
// WorldToDeviceYF take it, with the view's numbers read once: in Extended the
// same operations in the same order, so the same bits.
template <class Real> class DeviceMapping {
public:
    // Build this only after Fitted has succeeded: fitting sets the zoom offsets and usually the
    // plot window, and the copies taken here do not follow later changes.
    DeviceMapping() {
        const ViewState& v = view();
        factor_ = static_cast<Real>(PageFactor(v));
        minX_ = static_cast<Real>(v.ImageMinX);
        minY_ = static_cast<Real>(v.ImageMinY);
        scaleX_ = static_cast<Real>(v.PlotScaleX);
        scaleY_ = static_cast<Real>(v.PlotScaleY);
        originX_ = v.DeviceOriginX;
        originY_ = v.DeviceOriginY;
        zoomX_ = v.ZoomOffsetX;
        zoomY_ = v.ZoomOffsetY;
        panX_ = v.PanOffsetX;
        panY_ = v.PanOffsetY;
    }
    void operator()(const DisplayListEntry* entry, Real& x, Real& y) const {
        const Real pageX = (static_cast<Real>(entry->x) - minX_) * factor_;
        const Real pageY = (static_cast<Real>(entry->y) - minY_) * factor_;
        x = pageX * scaleX_ + originX_ + zoomX_ + panX_;
        // The page's y is subtracted where x is added, so with a positive scale a point higher in
        // the image gets a smaller device y.
        y = originY_ - pageY * scaleY_ + zoomY_ + panY_;
    }

private:
    Real factor_ = 0, minX_ = 0, minY_ = 0, scaleX_ = 0, scaleY_ = 0;
    int32_t originX_ = 0, originY_ = 0, zoomX_ = 0, zoomY_ = 0, panX_ = 0, panY_ = 0;
};

// The pens of a visible line.
struct Pens {
    int32_t colour;
    int32_t lineWidth;
    bool thick;
};

// A line is thin when its width is 1 and neither shading nor changed face colours are in play, or
// when all lines are set thin. Width 1 under shading thus becomes thick, while a current line
// width of -1 makes even width 5 thin. The width itself is kept in both cases.
Pens VisiblePens(const DisplayListEntry* entry, bool faced, const SegmentOptions& options, bool allThin) {
    Pens pens{faced && options.shadingRequested ? Black : Magnitude(entry->colour), ValidWidth(entry->lineWidth),
              false};
    const bool thin = (pens.lineWidth == 1 && !options.shadingRequested && !options.faceColoursChanged) || allThin;
    pens.thick = !thin;
    return pens;
}

// One walk: make(x1, y1, x2, y2, pens) for every visible line, into faceless
// or faced by its object.
template <class Real, class Line, class Make>
bool WalkVisibleLines(int32_t width, int32_t height, const SegmentOptions& options, std::vector<Line>& faceless,
                      std::vector<Line>& faced, Make make) {
    // Cleared before the fit is tried, so a failed fit leaves both lists empty and not filled with
    // the lines of an earlier drawing.
    faceless.clear();
    faced.clear();
    if (!Fitted(width, height)) return false;
    const bool allThin = prefs().CurrentLineWidth == -1;
    const DeviceMapping<Real> device;
    const ModelState& m = model();
    const DisplayListEntry* previous = m.DisplayListHead;
    Real fromX = 0, fromY = 0, toX = 0, toY = 0;
    // The head only supplies the first start point; its own pen flag is not looked at.
    device(previous, fromX, fromY);
    while (previous != m.DisplayListTail) {
        const DisplayListEntry* entry = previous->next;
        if (!entry) break;
        device(entry, toX, toY);
        if (entry->penDown == 1 && entry->style == StyleVisible) {
            const bool facedEntry = entry->colour >= 0;
            (facedEntry ? faced : faceless)
                .push_back(make(fromX, fromY, toX, toY, VisiblePens(entry, facedEntry, options, allThin)));
        }
        // The end just mapped is the start of the next line, so each entry is mapped once. This
        // must happen for undrawn entries too, or the line after a pen move would start at the
        // wrong place.
        fromX = toX;
        fromY = toY;
        previous = entry;
    }
    return true;
}

}  // namespace

bool GatherVisibleLines(int32_t width, int32_t height, const SegmentOptions& options, VisibleLines& lines) {
    // The walk is instantiated in double here and in Extended for VisibleDisplaySegments; both
    // share the selection and pen rules, so a change to those reaches both.
    return WalkVisibleLines<double>(width, height, options, lines.faceless, lines.faced,
                                    [](double x1, double y1, double x2, double y2, const Pens& pens) {
                                        return DeviceLine{x1, y1, x2, y2, pens.colour, pens.lineWidth, pens.thick};
                                    });
}

std::vector<DeviceSegment> VisibleDisplaySegments(int32_t width, int32_t height, const SegmentOptions& options) {
    // Lines without faces go straight into the result, and the faced ones wait in their own list
    // until they can be appended behind them.
    std::vector<DeviceSegment> segments, faced;
    WalkVisibleLines<Extended>(width, height, options, segments, faced,
                               [](Extended x1, Extended y1, Extended x2, Extended y2, const Pens& pens) {
                                   DeviceSegment s;
                                   s.from = {x1, y1};
                                   s.to = {x2, y2};
                                   s.colour = pens.colour;
                                   s.lineWidth = pens.lineWidth;
                                   s.style = StyleVisible;
                                   s.thick = pens.thick;
                                   return s;
                               });
    segments.insert(segments.end(), faced.begin(), faced.end());
    return segments;
}

std::vector<DeviceSegment> HiddenDisplaySegments(int32_t width, int32_t height, const SegmentOptions& options) {
    std::vector<DeviceSegment> segments;
    if (!Fitted(width, height)) return segments;
    const DeviceMapping<Extended> device;
    ForEachDrawnEntry([&](const DisplayListEntry* previous, const DisplayListEntry* entry) {
        // Every style other than StyleVisible counts as hidden and is passed on unchanged. The
        // segment's thick flag is never set here, so hidden lines stay thin whatever their width.
        if (entry->style == StyleVisible) return;
        DeviceSegment s;
        device(previous, s.from.x, s.from.y);
        device(entry, s.to.x, s.to.y);
        // Like the visible lines: faced objects black under shading, the others in their colour.
        s.colour = options.shadingRequested && entry->colour >= 1 ? Black : Magnitude(entry->colour);
        s.lineWidth = ValidWidth(entry->lineWidth);
        s.style = entry->style;
        segments.push_back(s);
    });
    return segments;
}

std::vector<DeviceSegment> CanvasBorderSegments(int32_t width, int32_t height, const SegmentOptions& options) {
    std::vector<DeviceSegment> segments;
    if (!Fitted(width, height)) return segments;
    ForEachDrawnEntry([&](const DisplayListEntry* previous, const DisplayListEntry* entry) {
        // Objects without faces enclose nothing to fill, so their lines are left out. The colours
        // that remain are 0 or more and need no Magnitude.
        if (entry->style != StyleVisible || entry->colour < 0) return;
        DeviceSegment s;
        s.from = DevicePoint(previous);
        s.to = DevicePoint(entry);
        // A fill follows either request and stops only at the border colour.
        s.colour = options.shadingRequested || options.faceColoursChanged ? options.drawingColour : entry->colour;
        s.lineWidth = ValidWidth(entry->lineWidth);
        s.style = entry->style;
        segments.push_back(s);
    });
    return segments;
}

}  // namespace kiv
