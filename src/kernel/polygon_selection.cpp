/*
 * Splits the selected curves into closed polygons and open ones, appends plain copies of curves to
 * the project, and doubles self-crossing curves. The split and the doubling walk the shared
 * model's selection list, while copying takes an object list such as the split returns. Doubling
 * also extends that selection and uses an object's transparency as the mark that it has been
 * handled.
 */
#include "kernel/polygon_selection.h"

#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "geometry/curve_chains.h"
#include "geometry/object_kinds.h"
#include "kernel/object_registration.h"
#include "kernel/polygon_crossings.h"
#include "kernel/transform_lines.h"

namespace kiv {

namespace {

void GiveFace(Objektdaten* object) {
    if (object->firstFace) return;
    Plane plane;
    int32_t failed = 1;
    PlaneOfPointList({object->firstPoint, object->lastPoint}, plane, failed);
    if (failed == 0) AddPolygonFace(object, plane);
}

Objektdaten* UnmarkedSelfCrossing() {
    const ModelState& m = model();
    for (SelectionEntry* entry : Walk(m.SelectionHead, m.SelectionTail))
        if (entry->object->transparency != DoubledCrossingsMarker && SelfCrossing(entry->object))
            return entry->object;
    return nullptr;
}

}  // namespace

bool IsClosedPolygon(const Objektdaten* object) {
    // A closed square has 4 points and 4 edges; an open chain of 4 points has 3 edges.
    return IsSortedPolyline(object) && object->edgeCount == object->pointCount;
}

void SplitPolygonSelection(std::vector<Objektdaten*>& closed, std::vector<Objektdaten*>& open) {
    const ModelState& m = model();
    for (SelectionEntry* entry : Walk(m.SelectionHead, m.SelectionTail)) {
        Objektdaten* object = entry->object;
        if (!IsClosedPolygon(object)) {
            open.push_back(object);
            continue;
        }
        GiveFace(object);
        closed.push_back(object);
    }
}

bool CopyCurvesToList(const std::vector<Objektdaten*>& objects, std::vector<Texte*>& copies) {
    for (const Objektdaten* object : objects) {
        Texte* line = AppendChainedCopies(*object, "", "", 1);
        // Stops at the first failure; lines of copies already made stay in the list.
        if (!line || !ObjectWithFirstLine(line)) return false;
        copies.push_back(line);
    }
    return true;
}

void DoubleSelfCrossingPolygons() {
    ModelState& m = model();
    for (Objektdaten* object = UnmarkedSelfCrossing(); object; object = UnmarkedSelfCrossing()) {
        const Objektdaten* last = m.ObjectListTail;
        Texte* line = AppendTransformedCopies(*object, "", "", 1, {});
        // Marked before the copy is checked, so an object whose copy fails is not found again and
        // the loop can end.
        object->transparency = DoubledCrossingsMarker;
        Objektdaten* copy = ObjectWithFirstLine(line);
        // Finding the old tail means no new object was added.
        if (!copy || copy == last) continue;
        // Without the marker the copy, once selected, would itself be found and doubled.
        copy->transparency = DoubledCrossingsMarker;
        AppendSelectionEntry(copy, m.SelectionHead, m.SelectionTail);
    }
}

}  // namespace kiv
