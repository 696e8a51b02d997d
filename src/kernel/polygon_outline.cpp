/*
 * Merges selected polygons into one working object and extracts a closed point chain from it,
 * either the outer outline or the boundary around a given point. The calls run in the order begin,
 * merge, find, record, end, with PolygonOutlineRun carrying the state between them. Merging works
 * on the global selection and object list, and the copies made for it are remembered by their
 * header lines because object pointers do not survive the merge. The end call must follow success
 * and failure alike, as it removes the working object or goes back to the earlier snapshot.
 */
#include "kernel/polygon_outline.h"

#include <string>

#include "core/list.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "geometry/curve_chains.h"
#include "kernel/boolean_engine.h"
#include "kernel/boolean_operation.h"
#include "kernel/boundary_chain.h"
#include "kernel/boundary_edges.h"
#include "kernel/extreme_edges.h"
#include "kernel/new_objects.h"
#include "kernel/polygon_crossings.h"
#include "kernel/polygon_selection.h"
#include "kernel/polyline_objects.h"
#include "protocol/object_store.h"
#include "protocol/polygon_normalisation.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

using Result = PolygonOutlineResult;

bool IsOutline(const PolygonOutlineRun& run) { return run.mode == PolygonOutlineMode::Outline; }

long SelectedCount() { return Length(model().SelectionHead, model().SelectionTail); }

bool IsCopy(const PolygonOutlineRun& run, const Objektdaten* object) {
    // Header lines are compared by address, not by text, so two objects with equal text stay
    // distinct.
    for (const std::vector<Texte*>* lines : {&run.closedCopies, &run.openCopies})
        for (const Texte* line : *lines)
            if (object->firstLine == line) return true;
    return false;
}

// The merge consumes its operands; a repaired result is built anew, so
// objects are found again by their lines.
Result Merge(PolygonOutlineRun& run) {
    ModelState& m = model();
    if (SelectedCount() == 1) {
        run.working = m.SelectionHead->object;
        return Result::Ready;
    }
    // Only an outline needs all polygons to hang together; around a point, an isolated one is let
    // through.
    if (IsOutline(run) && AnyPolygonIsolated({m.SelectionHead, m.SelectionTail})) return Result::NotSuccessful;
    const Objektdaten* first = m.SelectionHead->object;
    // Copied as a string, since the object it comes from is consumed by the run.
    const std::string colour = first->colourName;
    const Outcome<BooleanRecord> done =
        RunBooleanOnSelection({BooleanAllIntersections, colour, first->lineWidth, prefs().ActiveGroup}, *run.calls);
    // The result is expected at the tail of the object list. If the run added nothing, a copy may
    // still stand there, and IsCopy keeps it from being taken for the result.
    const bool merged =
        done && m.ErrorCode == 0 && m.LastKey == 0 && m.ObjectListTail && !IsCopy(run, m.ObjectListTail);
    // The clean-up comes before the test of merged, so a failed run also leaves no section lists,
    // Boolean mode or selection behind.
    FreeSectionLists();
    m.BooleanMode = 0;
    ClearSelection();
    if (!merged) return Result::MergeFailed;
    run.working = m.ObjectListTail;
    return Result::Ready;
}

Result CheckWorkingObject(PolygonOutlineRun& run) {
    Objektdaten* w = run.working;
    // Two straight edges cannot enclose an area.
    if (w->edgeCount <= 2) return Result::NoClosedArea;
    int32_t failed = 1;
    // The plane is kept in the run, since the search for extreme edges needs it later.
    PlaneOfPointList({w->firstPoint, w->lastPoint}, run.plane, failed);
    if (failed) return Result::NotInOnePlane;
    StoreUnderNewName(w, run.calls->tell);
    return RemoveDanglingEdges(w) ? Result::Ready : Result::NoClosedArea;
}

// The copies of the closed polygons as they now stand; one without a face masks nothing.
OwnedList<SelectionEntry> Masks(const PolygonOutlineRun& run) {
    OwnedList<SelectionEntry> masks;
    for (Texte* line : run.closedCopies)
        if (Objektdaten* copy = ObjectWithFirstLine(line))
            AppendSelectionEntry(copy, masks.ends().head, masks.ends().tail);
    return masks;
}

std::string FirstWord(const std::string& line) {
    const size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos) return {};
    // Without a blank after the word, find gives npos and substr takes the rest of the line. For "
    // T12 x" the start is 2 and the blank is at 5, which gives "T12".
    return line.substr(start, line.find(' ', start) - start);
}

// The working object is itself one closed polygon.
bool SinglePolygon(Objektdaten* w, const Tell& tell) {
    const std::string name = w->firstLine ? FirstWord(w->firstLine->line) : std::string();
    NormalizePolygon(w, name + ".dat", tell);
    return IsClosedPolygon(w);
}

// 1 the edges seen from the point are listed, -1 the point is not enclosed.
int EdgesSeenFromPoint(Objektdaten* w, const Vector3& point, OwnedList<EdgeRefEntry>& edges) {
    for (EdgeNode* edge : Walk(w->firstEdge, w->lastEdge)) {
        if (EdgeRefListContains(edge, edges)) continue;
        // One answer of -1 ends the search for the whole object. Edges that are merely not seen
        // are skipped, so the list can still be empty when 1 is returned.
        const int seen = EdgeVisibleFromPoint(edge, point, w);
        if (seen == -1) return -1;
        if (seen == 1) AppendEdgeRef(edge, edges.ends().head, edges.ends().tail);
    }
    return 1;
}

void AddNextEdges(Objektdaten* w, OwnedList<EdgeRefEntry>& edges, bool atEnd) {
    // Each edge found joins the list before the next search, so the chain grows until no edge
    // continues it at that end.
    for (EdgeNode* edge = NextChainEdge(edges, w, atEnd); edge; edge = NextChainEdge(edges, w, atEnd))
        AppendEdgeRef(edge, edges.ends().head, edges.ends().tail);
}

bool Rechain(const OwnedList<EdgeRefEntry>& edges, PointNode*& first, PointNode*& last) {
    // The chain is built anew from the edge list each time, so first and last must be null or hold
    // an earlier chain. An open chain stays in them for the next attempt or for BoundaryOf to
    // free.
    FreePointChain(first, last);
    ChainFromEdges(edges, first, last);
    return ChainClosed(first, last);
}

bool ChainEdges(const PolygonOutlineRun& run, Objektdaten* w, OwnedList<EdgeRefEntry>& edges, PointNode*& first,
                PointNode*& last) {
    // The steps go from mild to strong: the edges as collected, then extended at both ends, then,
    // for an outline only, with openings bridged. Each step runs only if the chain is still open.
    for (int pass = 0; pass < 2; ++pass) {
        if (Rechain(edges, first, last)) return true;
        AddNextEdges(w, edges, true);
        AddNextEdges(w, edges, false);
        if (Rechain(edges, first, last)) return true;
        if (!IsOutline(run)) return false;
        BridgeChainOpenings(w, edges.ends().head, edges.ends().tail);
        if (Rechain(edges, first, last)) return true;
        // Changes the edge list for the second pass, with 1 where BoundaryOf passed 0. After that
        // pass nothing would use another collection.
        if (pass == 0) CollectExtremeEdges(1, w, run.plane, edges.ends().head, edges.ends().tail);
    }
    return false;
}

// Masks, then the edges of one closed polygon around the point or outside.
Result BoundaryOf(const PolygonOutlineRun& run, Objektdaten* w, const Vector3& point, PointNode*& first,
                  PointNode*& last) {
    {
        OwnedList<SelectionEntry> masks = Masks(run);
        // Both calls cut w itself, which is why a search around a point is given a scratch copy.
        if (IsOutline(run)) RemoveInnerEdges(w, masks);
        else ClipByContainingPolygons(w, point, masks);
    }
    // The masks may have removed every edge; then the edge list below stays empty and the search
    // fails in the ordinary way.
    if (w->edgeCount > 0 && SinglePolygon(w, run.calls->tell)) {
        // The points are copied because w may be deleted before the caller uses the chain.
        CopyPointList(w->firstPoint, w->lastPoint, first, last);
        return Result::Ready;
    }
    UpdateObjectBounds(w);
    OwnedList<EdgeRefEntry> edges;
    if (!IsOutline(run) && EdgesSeenFromPoint(w, point, edges) == -1) return Result::PointNotEnclosed;
    if (IsOutline(run)) CollectExtremeEdges(0, w, run.plane, edges.ends().head, edges.ends().tail);
    if (!edges.empty() && ChainEdges(run, w, edges, first, last)) return Result::Ready;
    // A failure hands no points to the caller; after Ready, the chain stays in first and last.
    FreePointChain(first, last);
    return IsOutline(run) ? Result::NotSuccessful : Result::ChainOpen;
}

void DeleteCopies(const std::vector<Texte*>& lines) {
    for (Texte* line : lines) DeleteObject(1, ObjectWithFirstLine(line));
}

}  // namespace

void BeginPolygonOutline(PolygonOutlineRun& run, PolygonOutlineMode mode, const BooleanCalls& calls) {
    ModelState& m = model();
    run = PolygonOutlineRun();
    run.mode = mode;
    // Only the address is kept, so calls must live until EndPolygonOutline has returned.
    run.calls = &calls;
    run.projectModified = m.ProjectModified;
    run.before = calls.snapshotBefore ? calls.snapshotBefore() : m.CurrentSnapshot;
    // Remembers what followed the snapshot at the start; both are handed to dropSince at the end.
    run.ahead = run.before ? run.before->next : nullptr;
}

PolygonOutlineResult MergeSelectedPolygons(PolygonOutlineRun& run) {
    if (SelectedCount() == 0) return Result::NotSuccessful;
    std::vector<Objektdaten*> closed, open;
    // Set before the first copy is made, so that a failure halfway through copying is also undone.
    // With an empty selection it stays false and there is nothing to undo.
    run.changed = true;
    SplitPolygonSelection(closed, open);
    if (!CopyCurvesToList(closed, run.closedCopies) || !CopyCurvesToList(open, run.openCopies))
        return Result::NotSuccessful;
    DoubleSelfCrossingPolygons();
    const Result merged = Merge(run);
    return merged == Result::Ready ? CheckWorkingObject(run) : merged;
}

PolygonOutlineResult FindCommonBoundary(PolygonOutlineRun& run, const Vector3& point, PointNode*& first,
                                        PointNode*& last) {
    first = last = nullptr;
    // An outline is searched on the working object itself and leaves it cut; the point is not used
    // in this mode.
    if (IsOutline(run)) return BoundaryOf(run, run.working, point, first, last);
    // Each point of the area is tried on a copy: a point that fails must not
    // leave the merged curves cut for the next one.
    Objektdaten* scratch = CopyOfObject(*run.working);
    if (!scratch) return Result::NotSuccessful;
    StoreUnderNewName(scratch, run.calls->tell);  // its cleaning must not rewrite the merged curves' text
    const Result result = BoundaryOf(run, scratch, point, first, last);
    DeleteObject(1, scratch);
    return result;
}

Objektdaten* RecordCommonBoundary(PointNode* first, PointNode* last) {
    const Preferences& p = prefs();
    // A colour index outside the table falls back to the first colour.
    const bool known = p.CurrentColourIndex >= 0 && p.CurrentColourIndex < ColourTableSize;
    const std::string colour = p.ColourNames[known ? static_cast<size_t>(p.CurrentColourIndex) : 0];
    return CreatePolylineObject(-1, colour, p.CurrentLineWidth, "", true, first, last, {}, {}, {});
}

void EndPolygonOutline(PolygonOutlineRun& run, bool succeeded) {
    ModelState& m = model();
    ClearSelection();
    if (succeeded) {
        // Success therefore requires that the merge has set run.working.
        DeleteObject(1, run.working);
        if (run.before && run.calls->dropSince) run.calls->dropSince(run.before, run.ahead);
    } else if (run.changed && run.before) {
        if (run.calls->restore) run.calls->restore(run.before);
        if (run.calls->dropSince) run.calls->dropSince(run.before, run.ahead);
        // Put back after the restore, so the flag ends with the value it had at the start.
        // Clearing the pending request below keeps a failed command from leaving an undo step.
        m.ProjectModified = run.projectModified;
        m.UndoSnapshotPending = 0;
    } else if (run.changed) {
        // Without a history to go back to, what the command made goes.
        if (run.working) DeleteObject(1, run.working);
        else {
            // Without a working object the copies may still be in the object list, so they are
            // looked up by their lines.
            DeleteCopies(run.closedCopies);
            DeleteCopies(run.openCopies);
        }
    }
    run.working = nullptr;
    protocolComposition().NewObjectFirstLine = nullptr;
    ClearSelection();
}

}  // namespace kiv
