/*
 * Gathers curves into the model's selection list by clicks and turns each one so that it starts at
 * the end the user clicked nearer to. SelectSupportCurves empties the list and then either runs
 * the pick loop or takes a lone visible object without a click. In the loop, TakePick sorts a
 * click into deselecting, a grid mesh or a curve, and TakeCurve sorts and reverses the curve
 * before Choose appends it. SupportPicking carries the texts and the count, which Choose and
 * Deselect change together with the list. Enter on an empty list selects the suitable objects at
 * once, and Esc empties the list.
 */
#include <string>

#include "commands/command_framework.h"
#include "commands/object_selection.h"
#include "commands/visible_objects.h"
#include "core/grid_sizes.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "core/text_case.h"
#include "core/text_object_flags.h"
#include "core/vectors.h"
#include "display/regenerate.h"
#include "geometry/object_kinds.h"
#include "kernel/curve_reversal.h"
#include "kernel/edges_at_point.h"
#include "kernel/object_registration.h"
#include "picking/pick_wait.h"
#include "picking/pickers.h"
#include "platform/display_services.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "protocol/polygon_normalisation.h"
#include "protocol/project_file_format.h"

namespace kiv {

namespace {

constexpr TextPair NotAllowedText = {"not allowed! ", "ungültig! "};
constexpr TextPair NoOrientationText = {"Orientation not possible!", "Orientierung nicht eindeutig möglich!"};
constexpr int SupportPolygonsMessage = 281;

ListEnds<SelectionEntry> Selection() { return {model().SelectionHead, model().SelectionTail}; }
ListEnds<Objektdaten> Objects() { return {model().ObjectListHead, model().ObjectListTail}; }

struct SupportPicking {
    std::string prompt;
    std::string suffix;  // ":" and what follows the prompt's first ":"
    // Above zero it permits deselecting, bars meshes and turns on 2D picking.
    int n = 0;
};

// The line is put in capitals before the search, so the word must be given in capitals. A null
// line gives false.
bool LineContains(const Texte* line, const char* word) {
    return line && UpperCase(line->line).find(word) != std::string::npos;
}

// The end the user meant: the picked vertex, or the free end of the hit edge.
Vector3 OrientationPoint(const Objektdaten* object) {
    // Starts from the picked vertex, or the first point without one; a hit edge can then override
    // it.
    const PickState& p = pick();
    Vector3 point = p.PickedPoint ? p.PickedPoint->position : object->firstPoint->position;
    const EdgeNode* edge = p.PickedEdge;
    if (!edge) return point;
    // A free end is a position where a single edge end of the object lies, so a closed curve keeps
    // the starting choice here.
    if (object->pointCount > 2)
        for (const PointNode* end : {edge->startPoint, edge->endPoint})
            if (end && CountEdgeEndsAtPoint(end->position, object) == 1) {
                point = end->position;
                break;
            }
    // With two edges the hit edge settles the end by itself, whatever the search above found.
    if (object->edgeCount == 2 && edge == object->lastEdge) point = object->lastPoint->position;
    if (object->edgeCount == 2 && edge == object->firstEdge) point = object->firstPoint->position;
    return point;
}

// Open means one point more than edges, for example 9 points on 8 edges. The word is looked for in
// the second protocol line, so an object with a single line gives false.
bool IsOpenParametricCurve(const Objektdaten* object) {
    const Texte* second = object->firstLine != object->lastLine && object->firstLine ? object->firstLine->next : nullptr;
    return LineContains(second, "DEF") && object->pointCount == object->edgeCount + 1;
}

bool IsSingleSegment(const Objektdaten* object) { return object->pointCount == 2 && object->edgeCount == 1; }

// A polyline whose points do not run along its edges is stored and sorted.
bool MadeSortedPolyline(Objektdaten* object) {
    // An object of several protocol lines is converted first; one with a header line alone goes
    // straight to the sorting. Without a header the result is false, as the file name is built
    // from it.
    if (object->firstLine && object->firstLine != object->lastLine) ConvertToStoredObjectShown(1, object);
    return object->firstLine && NormalizePolygonShown(object, HeaderNamePart(object->firstLine->line) + ".dat");
}

// With 7 points the middle is the one with 3 before it, since 3 + 1 = (7 + 1) / 2. An even count
// has no middle vertex.
bool IsMiddlePoint(const Vector3& point, const Objektdaten* object) {
    return IsSortedPolyline(object) && object->pointCount % 2 == 1 &&
           PointsBefore(point, object) + 1 == (object->pointCount + 1) / 2;
}

void Refuse(const std::string& text, const SupportPicking& s) { SetStatusText(text + s.suffix); }

void ShowProgress(const SupportPicking& s) {
    SetStatusText(s.n <= 0 ? s.prompt : MessageText(SupportPolygonsMessage) + s.suffix);
}

void Choose(Objektdaten* object, SupportPicking& s) {
    ModelState& m = model();
    AppendSelectionEntry(object, m.SelectionHead, m.SelectionTail);
    displayServices().highlightObject(object);
    ++s.n;
    ShowProgress(s);
}

void Deselect(Objektdaten* object, SupportPicking& s) {
    DeselectObject(object);
    --s.n;
    ShowProgress(s);
}

// Sorting or reversing frees the picked nodes.
void ForgetPickedNodes() {
    pick().PickedPoint = nullptr;
    pick().PickedEdge = nullptr;
}

void TakeCurve(Objektdaten* object, SupportPicking& s) {
    // Taken as a copied position before anything else, because the sorting below frees the nodes
    // it is read from.
    const Vector3 end = OrientationPoint(object);
    // These two kinds keep their stored point order and skip the sorting, as do single segments
    // and polylines already in order.
    const bool unchanged = LineContains(object->firstLine, "KURVE") || IsOpenParametricCurve(object);
    if (!unchanged && !IsSingleSegment(object) && !IsSortedPolyline(object)) {
        ForgetPickedNodes();
        if (!MadeSortedPolyline(object)) return Refuse(CurrentText(NotAllowedText), s);
    }
    // From the middle vertex both ends are equally far, so no direction can be derived.
    if (IsMiddlePoint(end, object))
        return Refuse(CurrentText(NoOrientationText) + " " + CurrentText(NotAllowedText), s);
    // After a sorting the picked edge is null, so this is false and the point counts alone decide.
    const bool lastEdgeHit = pick().PickedEdge && pick().PickedEdge == object->lastEdge && object->pointCount > 2;
    // In a curve of 5 points, a click on the fourth has 3 before and 1 after; 1 < 3, so the curve
    // is reversed and the near end becomes its start.
    if (PointsAfter(end, object) < PointsBefore(end, object) || lastEdgeHit) {
        ForgetPickedNodes();
        ReverseCurveObject(object->faceCount > 0 ? -1 : 0, object);
    }
    if (object) Choose(object, s);
}

void TakePick(Objektdaten* object, SupportPicking& s, uint16_t& key) {
    // A second click on a chosen object takes it out again.
    if (s.n > 0 && SelectionListContains(object, Selection())) return Deselect(object, s);
    int32_t columns = 0, rows = 0;
    MeshGridSize(object, columns, rows);
    if (columns <= 0) return TakeCurve(object, s);
    // A mesh must be the sole choice, so it is refused once something is chosen.
    if (s.n > 0) return Refuse(CurrentText(NotAllowedText), s);
    Choose(object, s);
    // Pretends Enter was pressed, which ends the loop in PickSupports right after the mesh.
    key = PickEnterKey;
}

void PickSupports(SupportPicking& s, uint8_t& ok, uint16_t& key) {
    SetStatusText(s.prompt);
    BeginPickMode();
    model().ErrorText.clear();
    do {
        // Cleared before each click so that OrientationPoint does not see the edge of an earlier
        // one.
        pick().PickedEdge = nullptr;
        if (s.n > 0) prefs().Pick2DOnly = 1;
        Objektdaten* object = nullptr;
        ok = PickObjectAtClick(true, object, key) ? 1 : 0;
        if (ok && object) TakePick(object, s, key);
    } while (key != PickEnterKey && key != PickEscKey);
    EndPickMode();
}

// Takes visible objects of at most one face that are not headed PUNKT; texts pass only while the
// preference makes them pickable.
bool ChoosableWhenAll(const Objektdaten* object) {
    if (object->visible != 1 || object->faceCount > 1 || LineContains(object->firstLine, "PUNKT")) return false;
    return !object->textData || prefs().TextObjectsPickable;
}

uint8_t SelectAllCurves() {
    ModelState& m = model();
    for (Objektdaten* object : Objects())
        if (ChoosableWhenAll(object)) AppendSelectionEntry(object, m.SelectionHead, m.SelectionTail);
    // An empty selection gives 0 as well.
    return m.SelectionHead && AllSelectedAreChains() ? 1 : 0;
}

}  // namespace

void SelectSupportCurves(const std::string& prompt, uint8_t& ok, uint16_t& key) {
    ModelState& m = model();
    FreeList(m.SelectionHead, m.SelectionTail);
    const std::string saved = GetStatusText();
    UpdateTextObjectFlags();
    ok = 0;
    key = 0;
    SupportPicking s;
    s.prompt = prompt;
    const size_t colon = prompt.find(':');
    // The prompt "Curves: pick" has its colon at index 6, so the suffix is ": pick"; without a
    // colon it is ":" alone.
    s.suffix = ":" + (colon == std::string::npos ? std::string() : prompt.substr(colon + 1));
    if (VisibleObjectCount() > 1 || m.VisibleTextObjectExists) {
        // A lone object needs no click. Key stays 0 on that path, so neither the Enter nor the Esc
        // branch below applies.
        PickSupports(s, ok, key);
    } else if (Objektdaten* lone = FirstObjectWithState(1, Objects())) {
        AppendSelectionEntry(lone, m.SelectionHead, m.SelectionTail);
        ok = 1;
    }
    // The loop may have left this set, so it is cleared before the function can return.
    prefs().Pick2DOnly = 0;
    // Enter after a mesh does not get here, because the mesh is already in the list.
    if (key == PickEnterKey && !m.SelectionHead) ok = SelectAllCurves();
    if (key == PickEscKey) {
        FreeList(m.SelectionHead, m.SelectionTail);
        EndPickAndRedraw();
        EndPickMode();
        return;
    }
    SetStatusText(saved);
}

}  // namespace kiv
