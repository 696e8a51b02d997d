/*
 * Turns recorded drawing steps, or direct wire lines, into entries at the tail of the model's
 * display list. Each step ends in AddDisplayVertex, which either appends an entry or refills the
 * one appended last. The pen position and the last entry carry over from step to step, so steps
 * must be played in edge order.
 */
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

EntryWriter::EntryWriter() : model_(model()), build_(displayBuild()) {
    const ViewState& v = view();
    largest_ = v.DisplayCoordinateMax;
    least_ = v.DisplayCoordinateMin;
    // Limiting twice gives the same as once while the least magnitude is at
    // most the largest: the entries are then appended as filled.
    limitedOnce_ = least_ <= largest_;
}

bool EntryWriter::MoveTo(const Vector2& p, int32_t width) {
    // With the pen at (10, 5), a move to (10.0005, 5) adds nothing, and the next line continues
    // from the entry already there. The pen starts at 1e30, so the first ordinary move is
    // appended. The pen itself is not updated here; the line that follows does that.
    if (fabsl(pen_.x - p.x) <= PenTolerance && fabsl(pen_.y - p.y) <= PenTolerance) return true;
    return AddDisplayVertex(true, p, 0, width, StyleVisible);
}

bool EntryWriter::LineTo(const Vector2& p, int32_t width, uint8_t style) {
    if (!AddDisplayVertex(true, p, 1, width, style)) return false;
    pen_ = p;
    return true;
}

bool EntryWriter::Line(const Vector2& a, const Vector2& b, int32_t width) {
    return MoveTo(a, width) && LineTo(b, width, StyleVisible);
}

bool EntryWriter::Play(const EntryStep& step) {
    switch (step.kind) {
        case EntryStep::MoveTo: return MoveTo(step.p, step.width);
        case EntryStep::LineTo: return LineTo(step.p, step.width, step.style);
        case EntryStep::Piece: break;
    }
    const bool ok = AddDisplayVertex(step.newEntry, step.p, step.penDown, step.width, step.style);
    pen_ = step.p;
    return ok;
}

bool EntryWriter::AddDisplayVertex(bool newEntry, const Vector2& p, uint8_t penDown, int32_t width, uint8_t style) {
    // Refilling moves the end of the last line further on, so consecutive pieces of equal
    // visibility become one entry.
    if (!newEntry && last_) {
        Fill(last_, p, penDown, width, style);
        return true;
    }
    if (memoryLeft_ == 0) {
        if (!EnoughMemory(EntryBytes * EntriesPerMemoryCheck)) return false;
        // One successful check covers 4096 entries of 48 bytes, 196608 bytes in all; refilled
        // entries use none of it.
        memoryLeft_ = EntriesPerMemoryCheck;
    }
    --memoryLeft_;
    DisplayListEntry* entry = NewNode<DisplayListEntry>();
    Fill(entry, p, penDown, width, style);
    if (limitedOnce_) Append(entry, model_.DisplayListHead, model_.DisplayListTail);
    else AppendDisplayListEntry(entry, model_.DisplayListHead, model_.DisplayListTail);
    ++build_.DisplayEntriesAdded;
    last_ = entry;
    return true;
}

void EntryWriter::Fill(DisplayListEntry* entry, const Vector2& p, uint8_t penDown, int32_t width,
                       uint8_t style) const {
    // Only the stored coordinates are limited; the pen keeps the unlimited point, which later
    // moves are compared with.
    entry->x = LimitCoordinate(p.x, largest_, least_);
    entry->y = LimitCoordinate(p.y, largest_, least_);
    entry->penDown = penDown;
    // Widths outside 1 to 5 are stored as 1, so 0 and 6 both give 1.
    entry->lineWidth = (width >= 1 && width <= 5) ? width : 1;
    entry->style = style;
    entry->colour = colour_;
}

}  // namespace kiv
