#pragma once
// Every corner of a Boolean result lies on an edge of an operand: it is a
// corner of one, or an edge of one pierces a face of the other. Settling
// contacts may move a corner by the point tolerance, never farther.

#include <string>
#include <vector>

#include "core/model_records.h"
#include "support/boolean_cases.h"

namespace kiv::test {

struct Segment {
    Vector3 from, to;
};

// An object as it is made alone in an empty model: nothing when it cannot be.
struct BuiltSolid {
    std::vector<Vector3> corners;
    std::vector<Segment> edges;
    Extended area = 0;  // of its faces, each convex
};

BuiltSolid BuildAlone(const OperandSource& source);

// How far a corner at p may lie from an edge: the tolerance and the rounding
// of coordinates of p's size.
Extended CornerAllowance(const Vector3& p);

// The corner of the object farthest from every edge beyond its allowance, as
// text; empty when every corner is near some edge.
std::string FarCornerFault(const Objektdaten& object, const std::vector<Segment>& edges);

// Whether the object has a corner within the allowance of p.
bool HasCornerNear(const Objektdaten& object, const Vector3& p);

}  // namespace kiv::test
