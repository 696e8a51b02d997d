#include "display/hidden_line_entries.h"

#include <cmath>

#include "core/list.h"
#include "core/model_state.h"
#include "display/display_list.h"
#include "display/view_state.h"

namespace kiv {

namespace {

constexpr Extended PenTolerance = 0.001L;
constexpr int32_t EntryBytes = 48;
// Entries whose memory is asked for at once: the question reads the system's
// memory figures, far too slow to ask for every entry.
constexpr int32_t EntriesPerMemoryCheck = 4096;

}  // namespace

EntryWriter::EntryWriter() {
    const ViewState& v = view();
    largest_ = v.DisplayCoordinateMax;
    least_ = v.DisplayCoordinateMin;
}

bool EntryWriter::Play(const EntryStep& step) {
    switch (step.kind) {
        case EntryStep::MoveTo:
            if (fabsl(pen_.x - step.p.x) <= PenTolerance && fabsl(pen_.y - step.p.y) <= PenTolerance) return true;
            return AddDisplayVertex(true, step.p, 0, step.width, StyleVisible);
        case EntryStep::LineTo:
            if (!AddDisplayVertex(true, step.p, 1, step.width, step.style)) return false;
            pen_ = step.p;
            return true;
        case EntryStep::Piece:
            break;
    }
    const bool ok = AddDisplayVertex(step.newEntry, step.p, step.penDown, step.width, step.style);
    pen_ = step.p;
    return ok;
}

bool EntryWriter::AddDisplayVertex(bool newEntry, const Vector2& p, uint8_t penDown, int32_t width, uint8_t style) {
    if (!newEntry && last_) {
        Fill(last_, p, penDown, width, style);
        return true;
    }
    if (memoryLeft_ == 0) {
        if (!EnoughMemory(EntryBytes * EntriesPerMemoryCheck)) return false;
        memoryLeft_ = EntriesPerMemoryCheck;
    }
    --memoryLeft_;
    DisplayListEntry* entry = NewNode<DisplayListEntry>();
    Fill(entry, p, penDown, width, style);
    ModelState& m = model();
    AppendLimitedDisplayListEntry(entry, m.DisplayListHead, m.DisplayListTail);
    ++displayBuild().DisplayEntriesAdded;
    last_ = entry;
    return true;
}

void EntryWriter::Fill(DisplayListEntry* entry, const Vector2& p, uint8_t penDown, int32_t width,
                       uint8_t style) const {
    entry->x = LimitCoordinate(p.x, largest_, least_);
    entry->y = LimitCoordinate(p.y, largest_, least_);
    entry->penDown = penDown;
    entry->lineWidth = (width >= 1 && width <= 5) ? width : 1;
    entry->style = style;
    entry->colour = colour_;
}

}  // namespace kiv
