#include "display/display_segments.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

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

int32_t ValidWidth(int32_t lineWidth) { return lineWidth >= 1 && lineWidth <= 5 ? lineWidth : 1; }

Vector2 PagePoint(const DisplayListEntry* entry) {
    Vector2 page;
    ImageToPagePoint({entry->x, entry->y}, page);
    return page;
}

Vector2 DevicePoint(const DisplayListEntry* entry) {
    const Vector2 page = PagePoint(entry);
    return {static_cast<Extended>(WorldToDeviceX(page.x)), static_cast<Extended>(WorldToDeviceY(page.y))};
}

bool Fitted(int32_t width, int32_t height) {
    return model().DisplayListHead && FitDrawingToDevice(width, height);
}

// Calls take(previous, entry) for every entry after the head that draws a line.
template <class Take> void ForEachDrawnEntry(Take take) {
    const ModelState& m = model();
    const DisplayListEntry* previous = m.DisplayListHead;
    while (previous && previous != m.DisplayListTail) {
        const DisplayListEntry* entry = previous->next;
        if (!entry) break;
        if (entry->penDown == 1) take(previous, entry);
        previous = entry;
    }
}

// Whether an object without faces draws a visible line.
bool AnyFacelessLine() {
    const ModelState& m = model();
    for (const DisplayListEntry* entry = m.DisplayListHead; entry && entry != m.DisplayListTail;) {
        entry = entry->next;
        if (entry && entry->penDown == 1 && entry->style == StyleVisible && entry->colour < 0) return true;
    }
    return false;
}

// The page point of ImageToPagePoint taken to the device as WorldToDeviceXF and
// WorldToDeviceYF take it, with the view's numbers read once: the same
// operations in the same order, so the same bits.
class DeviceMappingF {
public:
    DeviceMappingF() {
        const ViewState& v = view();
        factor_ = PageFactor(v);
        minX_ = v.ImageMinX;
        minY_ = v.ImageMinY;
        scaleX_ = v.PlotScaleX;
        scaleY_ = v.PlotScaleY;
        originX_ = v.DeviceOriginX;
        originY_ = v.DeviceOriginY;
        zoomX_ = v.ZoomOffsetX;
        zoomY_ = v.ZoomOffsetY;
        panX_ = v.PanOffsetX;
        panY_ = v.PanOffsetY;
    }
    Vector2 operator()(const DisplayListEntry* entry) const {
        const Extended pageX = (entry->x - minX_) * factor_;
        const Extended pageY = (entry->y - minY_) * factor_;
        return {pageX * scaleX_ + originX_ + zoomX_ + panX_, originY_ - pageY * scaleY_ + zoomY_ + panY_};
    }

private:
    Extended factor_ = 0, minX_ = 0, minY_ = 0, scaleX_ = 0, scaleY_ = 0;
    int32_t originX_ = 0, originY_ = 0, zoomX_ = 0, zoomY_ = 0, panX_ = 0, panY_ = 0;
};

DeviceSegment VisibleSegment(const Vector2& from, const Vector2& to, const DisplayListEntry* entry, bool faced,
                             const SegmentOptions& options, bool allThin) {
    DeviceSegment s;
    s.from = from;
    s.to = to;
    s.colour = faced && options.shadingRequested ? Black : Magnitude(entry->colour);
    s.lineWidth = ValidWidth(entry->lineWidth);
    s.style = entry->style;
    const bool thin = (s.lineWidth == 1 && !options.shadingRequested && !options.faceColoursChanged) || allThin;
    s.thick = !thin;
    return s;
}

// The faced lines held back until the walk is done, as the entries they start
// from: a pointer is written where a whole segment would be. The memory is kept
// from one drawing to the next, unless the drawing has become much smaller.
struct WaitingEntries {
    WaitingEntries() : starts(std::move(spare())) { starts.clear(); }
    ~WaitingEntries() {
        if (starts.capacity() <= 4 * starts.size() + 1024) spare() = std::move(starts);
    }
    WaitingEntries(const WaitingEntries&) = delete;
    WaitingEntries& operator=(const WaitingEntries&) = delete;

    static std::vector<const DisplayListEntry*>& spare() {
        thread_local std::vector<const DisplayListEntry*> kept;
        return kept;
    }
    std::vector<const DisplayListEntry*> starts;
};

}  // namespace

bool VisitVisibleDisplaySegments(int32_t width, int32_t height, const SegmentOptions& options,
                                 const std::function<void(const DeviceSegment&)>& visit) {
    if (!Fitted(width, height)) return false;
    const bool allThin = prefs().CurrentLineWidth == -1;
    const DeviceMappingF device;
    // One walk: the face-less objects' lines go at once, the faced ones after
    // them, or at once too when there are none of the others.
    const bool holdFaced = AnyFacelessLine();
    WaitingEntries faced;
    const ModelState& m = model();
    const DisplayListEntry* previous = m.DisplayListHead;
    Vector2 from = device(previous);
    while (previous != m.DisplayListTail) {
        const DisplayListEntry* entry = previous->next;
        if (!entry) break;
        const Vector2 to = device(entry);
        if (entry->penDown == 1 && entry->style == StyleVisible) {
            const bool facedEntry = entry->colour >= 0;
            if (facedEntry && holdFaced) faced.starts.push_back(previous);
            else visit(VisibleSegment(from, to, entry, facedEntry, options, allThin));
        }
        from = to;
        previous = entry;
    }
    // The mapping gives the same points again, bit for bit.
    for (const DisplayListEntry* start : faced.starts)
        visit(VisibleSegment(device(start), device(start->next), start->next, true, options, allThin));
    return true;
}

std::vector<DeviceSegment> VisibleDisplaySegments(int32_t width, int32_t height, const SegmentOptions& options) {
    std::vector<DeviceSegment> segments;
    VisitVisibleDisplaySegments(width, height, options, [&](const DeviceSegment& s) { segments.push_back(s); });
    return segments;
}

std::vector<DeviceSegment> HiddenDisplaySegments(int32_t width, int32_t height, const SegmentOptions& options) {
    std::vector<DeviceSegment> segments;
    if (!Fitted(width, height)) return segments;
    const DeviceMappingF device;
    ForEachDrawnEntry([&](const DisplayListEntry* previous, const DisplayListEntry* entry) {
        if (entry->style == StyleVisible) return;
        DeviceSegment s;
        s.from = device(previous);
        s.to = device(entry);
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
