#pragma once
// How a ray P + s·r meets one boundary edge A + t·(B - A), shared by the
// point-in-face tests in space and in the image. The parameters come from the
// linear solvers, which snap values near 0 and 1 to exactly 0 and 1.

#include "core/vectors.h"

namespace kiv {

enum class RayHit {
    Miss,            // the edge's line is met outside the edge
    Crossing,        // inside the edge, in front of the point
    CrossingBehind,  // inside the edge, behind the point
    VertexAhead,     // through an end of the edge, in front of the point
    VertexBehind,    // through an end of the edge, behind the point
    OnBoundary,      // the point lies on the edge
    Parallel         // the ray runs along the edge's direction
};

inline RayHit ClassifyRayHit(Extended s, Extended t) {
    if (t > 0 && t < 1) {
        if (s > 0) return RayHit::Crossing;
        return s == 0 ? RayHit::OnBoundary : RayHit::CrossingBehind;
    }
    if (t == 0 || t == 1) {
        if (s > 0) return RayHit::VertexAhead;
        return s == 0 ? RayHit::OnBoundary : RayHit::VertexBehind;
    }
    return RayHit::Miss;
}

}  // namespace kiv
