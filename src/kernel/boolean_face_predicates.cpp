/*
 * Tests a segment against a face by walking the face's edge uses, whatever their orientation, and
 * stops at the first edge that settles the answer. Each use must hold an edge with both its
 * points. The line helpers report through a flag, and their parameters are read only where it
 * comes back 0.
 */
#include "kernel/boolean_face_predicates.h"

#include <cmath>

#include "core/intersections.h"
#include "core/list.h"
#include "geometry/point_in_face.h"

namespace kiv {

namespace {

// The parameter t along a segment of the length lies on the segment, ends
// included, to within Epsilon of distance.
bool OnSegment(Extended t, Extended length) { return t * length >= -Epsilon && (t - 1) * length <= Epsilon; }

bool AtStart(Extended t, Extended length) { return std::fabs(t) * length < Epsilon; }
bool AtEnd(Extended t, Extended length) { return std::fabs(t - 1) * length < Epsilon; }

// C or D lies on the segment AB, the lines being collinear.
bool CollinearEndOnSegment(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
    Extended tc = 0, td = 0;
    int32_t flag = 1;
    CollinearLineParameters(a, b, c, d, tc, td, flag);
    const Extended length = VecLength(b - a);
    return flag == 0 && (OnSegment(tc, length) || OnSegment(td, length));
}

bool SegmentsMeet(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
    Extended s = 0, t = 0;
    Vector3 x;
    int32_t flag = 1;
    LineLineIntersection(a, b, c, d, s, t, x, flag);
    if (flag == 0) return OnSegment(s, VecLength(b - a)) && OnSegment(t, VecLength(d - c));
    // Both ways round, as one segment may contain the other: with AB from 2 to 3 and CD from 0 to
    // 10 on one line, C and D give -2 and 8, both off AB, but A and B lie on CD.
    return CollinearEndOnSegment(a, b, c, d) || CollinearEndOnSegment(c, d, a, b);
}

}  // namespace

bool SegmentMeetsFace(const Vector3& a, const Vector3& b, FaceNode* face) {
    for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        if (SegmentsMeet(a, b, use->edge->startPoint->position, use->edge->endPoint->position)) return true;
    // Reached where no edge is met, which still leaves a segment wholly within the face.
    return PointInFace(1, face, a) == 1 || PointInFace(1, face, b) == 1;
}

bool FaceHasEdgeBetween(const Vector3& a, const Vector3& b, const FaceNode* face) {
    for (const EdgeUseNode* use : Walk<const EdgeUseNode>(face->firstEdgeUse, face->lastEdgeUse)) {
        const Vector3& c = use->edge->startPoint->position;
        const Vector3& d = use->edge->endPoint->position;
        if ((PointsEqual(a, c) && PointsEqual(b, d)) || (PointsEqual(a, d) && PointsEqual(b, c))) return true;
    }
    return false;
}

bool FaceHasCollinearEdge(const Vector3& a, const Vector3& b, const FaceNode* face) {
    const Extended length = VecLength(b - a);
    for (const EdgeUseNode* use : Walk<const EdgeUseNode>(face->firstEdgeUse, face->lastEdgeUse)) {
        Extended tc = 0, td = 0;
        int32_t flag = 1;
        CollinearLineParameters(a, b, use->edge->startPoint->position, use->edge->endPoint->position, tc, td, flag);
        if (flag != 0) continue;
        // One end of the edge lies at A or B and the other beyond it: parameters 0 and -0.5 touch
        // from outside, 0 and 0.5 overlap.
        const auto touchesFromOutside = [&](Extended t, Extended u) {
            return (AtStart(t, length) && u < 0 && !AtStart(u, length)) ||
                   (AtEnd(t, length) && u > 1 && !AtEnd(u, length));
        };
        // Asked both ways, since the edge may run either way along AB. A collinear edge apart from
        // AB, at 2 and 3, also gives true.
        return !touchesFromOutside(tc, td) && !touchesFromOutside(td, tc);
    }
    return false;
}

}  // namespace kiv
