#pragma once
// Points and edges added straight to an object's stretches, numbered as a
// protocol run numbers them.

#include "core/list.h"
#include "core/model_state.h"
#include "core/stretch.h"

namespace kiv::test {

inline PointNode* AddTestPoint(Objektdaten* object, const Vector3& position) {
    PointNode* point = NewNode<PointNode>();
    point->number = model().PointCount + 1;
    point->position = position;
    AddPointToStretch(point, object);
    return point;
}

inline EdgeNode* AddTestEdge(Objektdaten* object, PointNode* a, PointNode* b) {
    EdgeNode* edge = NewNode<EdgeNode>();
    edge->number = model().EdgeCount + 1;
    edge->startPoint = a;
    edge->endPoint = b;
    AddEdgeToStretch(edge, object);
    return edge;
}

}  // namespace kiv::test
