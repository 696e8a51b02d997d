#pragma once
// Circles touching two or three plane curves. A curve that is an exact circle
// is used as such; any other stands in arc by arc as the circle through three
// consecutive vertices, and a circle counts only when each touching point lies
// on the arc that gave its local circle. Each accepted circle becomes a
// polygon whose touching points are vertices of it and of the curves.

#include <array>
#include <cstdint>
#include <vector>

#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

// A circle standing in for a curve: its exact circle, or the circle through
// the arc's vertices a, b, c.
struct LocalCircle {
    Vector3 centre;
    Extended radius = 0;
    bool exact = false;
    Vector3 a, b, c;
};

// A curve recognised as a circle, with the centre and radius the recognition found.
struct CurveCircle {
    Objektdaten* curve = nullptr;
    Vector3 centre;
    Extended radius = 0;
};

// The first curve whose circle holds P (within Epsilon); the third when neither
// of the first two does.
Objektdaten* CircleObjectThroughPoint(const Vector3& p, const std::array<CurveCircle, 3>& curves);

// 1, 2 or 3 for the first local circle that holds T on its arc; 0 for none.
int ClassifyTouchingPoint(const Vector3& t, const std::array<LocalCircle, 3>& circles);

// Into the current solution list unless a circle within 0.05 is there; true when added.
bool RecordCircleSolution(const Vector3& centre, const Vector3& t, const Vector3& u, const Vector3& o,
                          Extended radius);

struct TangentCircles {
    bool solved = false;              // the inputs were usable (plane, one plane)
    int32_t count = 0;                // circles made
    std::vector<Vector3> touching;    // the points to mark
};

// The curves must be plane and lie in one plane. Circles larger than the
// radius limit times modelDiagonal are not made.
TangentCircles CirclesTangentToThreeCurves(const std::array<Objektdaten*, 3>& curves, Extended modelDiagonal);

enum class TwoCurveKind { ThroughPoint = 1, TouchingLine = 2 };
// Through P, or touching line PB; each circle starts at P, or at the foot of
// its centre on the line.
TangentCircles CirclesTangentToTwoCurves(TwoCurveKind kind, const Vector3& p, const Vector3& b, Objektdaten*& curve2,
                                         Objektdaten*& curve1, Extended modelDiagonal);

}  // namespace kiv
