#pragma once
// A corner of a plane polygon or polyline replaced by a circular arc: which
// corners qualify, the largest radius, and the change of the object, which is
// then stored under a new name.

#include "core/model_records.h"
#include "core/outcome.h"
#include "core/vectors.h"

namespace kiv {

// The first and the last edge of the object with an end at the point; false
// when there is none.
bool EdgesAtCorner(const Vector3& point, const Objektdaten* object, EdgeNode*& first, EdgeNode*& last);

enum class CornerRefusal { None, NotPossible, Collinear };

struct PolygonCorner {
    Objektdaten* object = nullptr;
    Vector3 point;                // the corner C
    EdgeNode* first = nullptr;    // e1; its end at C moves to the first tangent point
    EdgeNode* last = nullptr;     // e2; its end at C goes to the second tangent point
    Vector3 farFirst, farLast;    // Q1 and Q2
    Extended angle = 0;           // between the edges, degrees
    Extended maxRadius = 0;
};

// NotPossible unless exactly two edges of a roundable object end at the
// point; Collinear (edges filled in) when they lie on one line.
CornerRefusal FindPolygonCorner(Objektdaten* object, const Vector3& point, PolygonCorner& corner);

// The radius the dialog offers first.
Extended DefaultCornerRadius(const PolygonCorner& corner);

// Whether the radius lies in [Epsilon, maxRadius) and leaves more than 0.1 of
// each edge beside its tangent point.
bool RadiusFitsCorner(const PolygonCorner& corner, Extended radius);

// The arc of the radius in place of the corner, the object stored under a new
// name and an undo snapshot asked for. BadOperands, and nothing changed, when
// the radius does not fit. NoResult with message 180 when the changed object
// could not be stored: its header names a text that does not exist, so the
// caller builds the model again as it was before. A text that could not be
// made is told at once.
Status RoundCornerWithRadius(const PolygonCorner& corner, Extended radius, const Tell& tell = {});

}  // namespace kiv
