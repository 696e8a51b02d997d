// The intersection edges of the last Boolean run kept as an object: a copy of
// the result stripped down to the edges that lie on an intersection line.

#include "kernel/intersection_edges_object.h"

#include <vector>

#include "core/face_removal.h"
#include "core/list.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "core/object_editing.h"
#include "core/object_lists.h"
#include "core/object_operations.h"
#include "core/object_searches.h"
#include "core/preferences.h"
#include "geometry/conic_centre.h"
#include "kernel/boolean_engine.h"
#include "kernel/object_registration.h"
#include "protocol/polygon_normalisation.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

// The section lists are in engine coordinates, so the copy is compared there.
void KeepSectionEdges(Objektdaten* copy) {
    const BooleanEngineState& e = booleanEngine();
    bool done = false;
    RemoveObjectFaces(copy, nullptr, done);
    std::vector<EdgeNode*> off;
    for (EdgeNode* edge : Walk(copy->firstEdge, copy->lastEdge))
        if (!CoincidentEdgeInList(edge, {e.SectionEdgesHead, e.SectionEdgesTail})) off.push_back(edge);
    for (EdgeNode* edge : off) RemoveObjectEdge(edge, copy, true);
}

void TakeCurrentLook(Objektdaten* copy) {
    const Preferences& p = prefs();
    copy->colourName = CurrentColourName();
    copy->lineWidth = p.CurrentLineWidth;
    copy->group = p.ActiveGroup;
    UpdateObjectBounds(copy);
    for (EdgeNode* edge : Walk(copy->firstEdge, copy->lastEdge)) edge->kind = EdgeNormal;
}

}  // namespace

void IntersectionEdgesAsObject(const ResultCopier& copyResult, const Tell& tell) {
    if (!booleanEngine().SectionEdgesHead) return;
    const Extended factor = model().BooleanFactor;
    Objektdaten* copy = model().ObjectListTail && copyResult ? copyResult() : nullptr;
    if (!copy) return FreeSectionLists();
    ScaleObject(copy, factor);
    KeepSectionEdges(copy);
    FreeSectionLists();
    TakeCurrentLook(copy);
    ScaleObject(copy, 1 / factor);
    ConvertToStoredObject(1, copy, tell);
    Vector3 centre;
    if (NormalizePolygon(copy, protocolComposition().CurrentLine, tell) && CurveConicCentre(centre))
        copy->insidePoint = centre;
}

}  // namespace kiv
