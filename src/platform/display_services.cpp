/*
 * Holds the pointer to the installed display and routes highlighting through it, falling back on a
 * silent display while none is set. The Highlight functions walk model lists and ask for the
 * current display at each call, so callers need not check whether one exists.
 */
#include "platform/display_services.h"

#include <cstdlib>

#include "core/model_state.h"
#include "core/object_lists.h"

namespace kiv {

namespace {
// Only the pure virtual methods need a body; the rest keep the base defaults, so
// drawingPixelsPerInch still answers 96.
struct SilentDisplay : DisplayServices {
    void highlightObject(Objektdaten*) override {}
    void drawMarkedSegments() override {}
    void drawPointMarkers(ListEnds<PointNode>) override {}
};

SilentDisplay& fallback() {
    static SilentDisplay instance;
    return instance;
}
DisplayServices* current = nullptr;
}  // namespace

void AddOverlayCross(PickOverlay& overlay, int32_t x, int32_t y, int32_t n, int32_t colour) {
    // For n = 8 at (100, 50) the lines run from x 92 to 108 and from y 42 to 58.
    overlay.lines.push_back({x - n, y, x + n, y, colour});
    overlay.lines.push_back({x, y - n, x, y + n, colour});
}

DisplayServices& displayServices() { return current ? *current : fallback(); }

// Only the pointer is kept, so an implementation must be replaced or reset with nullptr before it
// is destroyed.
void setDisplayServices(DisplayServices* implementation) { current = implementation; }

void HighlightObjects(ListEnds<SelectionEntry> selection) {
    for (SelectionEntry* entry : selection) displayServices().highlightObject(entry->object);
}

void HighlightSelection() {
    ModelState& m = model();
    HighlightObjects({m.SelectionHead, m.SelectionTail});
    displayServices().drawPointMarkers({m.MarkedPointsHead, m.MarkedPointsTail});
    displayServices().drawMarkedSegments();
}

void HighlightGroupObjects(int group) {
    SelectionEntry* head = nullptr;
    SelectionEntry* tail = nullptr;
    ModelState& m = model();
    // The sign of an object's group is ignored: group 3 takes objects with 3 and -3, while a
    // negative argument matches none.
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail))
        if (object->visible == 1 && std::abs(object->group) == group) AppendSelectionEntry(object, head, tail);
    if (head) HighlightObjects({head, tail});
    // The list was built for this call alone; its entries are freed after drawing.
    FreeList(head, tail);
}

}  // namespace kiv
