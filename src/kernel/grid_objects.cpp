/*
 * Builds a wire grid object from rows of points, which come either from a chain handed in by the
 * caller or from the selected curves, one row each. The input is checked before an object is
 * started, so a null result leaves chain, selection and model alone. After that the points go in
 * row by row, the edges are laid by point position, and the finished object is registered. Source
 * curves are deleted last, once their points have been copied.
 */
#include "kernel/polyline_objects.h"

#include <algorithm>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/stretch.h"
#include "kernel/new_objects.h"
#include "platform/view_services.h"
#include "protocol/object_store.h"

namespace kiv {

namespace {

// The order of the selection becomes the order of the rows.
std::vector<Objektdaten*> SelectedObjects() {
    std::vector<Objektdaten*> objects;
    const ModelState& m = model();
    if (m.SelectionHead)
        for (const SelectionEntry* entry : Walk(m.SelectionHead, m.SelectionTail))
            if (entry->object) objects.push_back(entry->object);
    return objects;
}

// Rows read one curve each; a curve with another point count would not fill its row.
bool SameSizedCurves(const std::vector<Objektdaten*>& curves) {
    if (curves.empty() || curves.front()->pointCount < 1) return false;
    for (const Objektdaten* curve : curves)
        if (curve->pointCount != curves.front()->pointCount) return false;
    return true;
}

// Moves the caller's nodes into the object without copying them; head and tail are cleared because
// the object holds the nodes from then on.
void TakeChainPoints(Objektdaten* object, PointNode*& tail, PointNode*& head) {
    PointNode* point = head;
    while (point) {
        // Read before the node is handed over, so the walk does not depend on its links
        // afterwards; tail ends it whatever its next holds.
        PointNode* following = point == tail ? nullptr : point->next;
        point->number = object->pointCount + 1;
        viewServices().projectPoint(point->position, point->projected);
        AddPointToStretch(point, object);
        point = following;
    }
    head = tail = nullptr;
}

void CopyCurvePoints(Objektdaten* object, const std::vector<Objektdaten*>& curves) {
    for (const Objektdaten* curve : curves) {
        for (const PointNode* source : Walk(curve->firstPoint, curve->lastPoint)) {
            // The curves keep their own nodes. The whole record is copied, projection included, so
            // nothing is projected anew here.
            PointNode* point = NewNode<PointNode>();
            *point = *source;
            point->number = object->pointCount + 1;
            AddPointToStretch(point, object);
        }
    }
}

void AddGridEdges(Objektdaten* object, int32_t rows, int32_t columns) {
    std::vector<PointNode*> points;
    for (PointNode* p : Walk(object->firstPoint, object->lastPoint)) points.push_back(p);
    // Points lie row after row: with 4 columns, row 1 and column 2 give index 6. The object must
    // hold at least rows * columns points.
    const auto at = [&](int32_t row, int32_t column) { return points[static_cast<size_t>(row * columns + column)]; };
    for (int32_t row = 0; row < rows; ++row)
        for (int32_t column = 0; column + 1 < columns; ++column)
            AddNewEdge(object, at(row, column), at(row, column + 1));
    for (int32_t column = 0; column < columns; ++column)
        for (int32_t row = 0; row + 1 < rows; ++row) AddNewEdge(object, at(row, column), at(row + 1, column));
}

void DeleteSources(const std::vector<Objektdaten*>& sources) {
    for (Objektdaten* source : sources) DeleteObject(1, source);
    ModelState& m = model();
    // The entries refer to the objects just deleted, so the selection cannot outlive them.
    FreeList(m.SelectionHead, m.SelectionTail);
}

}  // namespace

Objektdaten* CreateGridObject(int32_t deleteSources, int32_t lineWidth, const std::string& group, int32_t& rows,
                              int32_t& columns, PointNode*& tail, PointNode*& head, const Tell& tell) {
    const std::vector<Objektdaten*> sources = head ? std::vector<Objektdaten*>{} : SelectedObjects();
    if (head) {
        if (rows < 1 || columns < 1 || Length(head, tail) != static_cast<long>(rows) * columns) return nullptr;
    } else {
        if (!SameSizedCurves(sources)) return nullptr;
        rows = static_cast<int32_t>(sources.size());
        columns = sources.front()->pointCount;
    }
    Objektdaten* object = StartNewObject(CurrentColourName(), lineWidth, group);
    if (head) TakeChainPoints(object, tail, head);
    else CopyCurvePoints(object, sources);
    AddGridEdges(object, rows, columns);
    RegisterNewObject(object, tell);
    // TakeChainPoints has cleared head by now, so the empty source list is what tells a chain grid
    // apart.
    if (deleteSources == 1 && !sources.empty()) DeleteSources(sources);
    return object;
}

}  // namespace kiv
