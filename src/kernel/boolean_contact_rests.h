#pragma once
// Where an operand's corners come to rest on the other operand before a
// Boolean run: the planes of the other's faces that each corner lies within
// the tolerance of, but not yet on all of.

#include <utility>
#include <vector>

#include "core/model_records.h"

namespace kiv {

struct BooleanRun;

// A face's plane with a unit normal.
struct UnitPlane {
    const FaceNode* face;
    Vector3 normal;
    Extended d;
    Extended Off(const Vector3& p) const { return VecDot(normal, p) - d; }
};

// A contact closer than this is left as it is: moving it would only stir the
// last digits of a touch that every step already sees.
inline constexpr Extended AlreadyTouching = Epsilon * Epsilon;

// The corners of one operand, in list order, and the planes each comes to
// rest on (none for most).
struct ContactRests {
    std::vector<PointNode*> corners;
    std::vector<std::vector<UnitPlane>> rests;
    bool Any() const;
};

// Pairs of a face of the first operand and a face of the second whose boxes
// come within `reach`: only there can the operands touch.
using FacePairs = std::vector<std::pair<const FaceNode*, const FaceNode*>>;
FacePairs FindFacePairs(const BooleanRun& run, Extended reach);

// The rests of operand `own` (0 or 1) on the other operand of the run, among
// the pairs: a corner near a face of the other rests on every face it is
// near, so that one already on a face slides along it onto the next; an edge
// that passes near an edge of the other rests on the plane through both; a
// face nearly flush on a face of the other rests on it with every corner.
ContactRests FindContactRests(const BooleanRun& run, size_t own, Extended tolerance, const FacePairs& pairs);

}  // namespace kiv
