#pragma once
// Where an operand's corners come to rest on the other operand before a
// Boolean run: the contacts within the tolerance as the operands were built,
// found once, and the planes of the other's faces that each corner is to lie
// on as the operands lie now.

#include <array>
#include <vector>

#include "core/model_bounds.h"
#include "core/model_records.h"
#include "core/pointer_table.h"

namespace kiv {

struct BooleanRun;

// A face's plane with a unit normal.
struct UnitPlane {
    const FaceNode* face;
    Vector3 normal;
    Extended d;
    // A face of the operand lies nearly flush on it.
    bool flush = false;
    Extended Off(const Vector3& p) const { return VecDot(normal, p) - d; }
};

// The same plane to the last digit, as two rests taken from one face are.
bool SamePlane(const UnitPlane& a, const UnitPlane& b);

// Whether the rest is its face's own plane, not one through edges.
bool IsFacePlane(const UnitPlane& rest);

// Normals within a thousandth of a radian of one line, either way round.
bool NearlyParallel(const Vector3& a, const Vector3& b);

// A contact closer than this is left as it is: moving it would only stir the
// last digits of a touch that every step already sees.
inline constexpr Extended AlreadyTouching = Epsilon * Epsilon;

// How far a settled face may bend beyond what it did: well within the
// engine's own tolerance at the run's scale.
inline constexpr Extended AllowedBend = Epsilon / 4;

// Where each corner the settling moved stood before its first move: all the
// moves together keep every corner within the tolerance of where the
// protocol put it.
class CornerOrigins {
public:
    // Keeps the first place noted of each corner.
    void Note(const PointNode* p, const Vector3& was) { origins_.Insert(p, was); }
    // Room for as many more corners at once.
    void Reserve(size_t more) { origins_.Reserve(more); }
    bool Moved(const PointNode* p) const { return origins_.Contains(p); }
    Vector3 Of(const PointNode* p) const {
        const Vector3* at = origins_.Find(p);
        return at ? *at : p->position;
    }

private:
    PointerTable<PointNode, Vector3> origins_;
};

// What of one operand came within the tolerance of the other as they were
// built: only these contacts may settle, in every round.
struct ContactCandidates {
    // A corner and the faces of the other it lay near, as a region.
    struct Corner {
        PointNode* corner;
        std::vector<FaceNode*> faces;
    };
    // An edge that passed near a boundary edge of a face of the other.
    struct Crossing {
        const EdgeNode* edge;
        const FaceNode* face;
        const EdgeNode* across;
    };
    std::vector<Corner> corners;
    std::vector<Crossing> crossings;
    bool Empty() const { return corners.empty() && crossings.empty(); }
};

// The candidates of both operands of the run, in the order of their corners
// and edges.
std::array<ContactCandidates, 2> FindContactCandidates(const BooleanRun& run, Extended tolerance);

// Where the candidates lie: the boxes of the faces they lie near or on,
// widened by the margin. A contact settled or not leaves its slivers there.
std::vector<BoundingBox> ContactBoxes(const std::array<ContactCandidates, 2>& candidates, Extended margin);

// The corners of one operand that have rests, and the planes each is to lie
// on (empty for a corner that only shares a face with one that has).
struct ContactRests {
    std::vector<PointNode*> corners;
    std::vector<std::vector<UnitPlane>> rests;
    bool Any() const;
};

// The rests with every plane a face lies flush on moved to halfway between
// it and the corner: faces flush on two or three faces of the other at once
// may need their corners moved farther than the tolerance to lie on all, but
// both operands' faces meeting midway stay within it. Empty when no rest is
// such a plane.
ContactRests Halfway(const ContactRests& rests);

// How strictly the rests are taken.
struct RestRules {
    // A face over two edges of the other at different levels rests on
    // neither, the other turning to meet it; else on the first.
    bool otherMayTurn = true;
    // A plane of the other's face takes the place of one through its edge that
    // a corner rested on first, so that a face lying flush on that face rests
    // on its plane with every corner; else the first plane of a face stays.
    bool facePlanes = false;
};

// The rests of the object's candidates as the operands lie now: a corner near
// a face of the other rests on every face it is near, so that one already on
// a face slides along it onto the next; an edge that passes near an edge of
// the other rests on the plane through both, but one that passes over a face
// of the other, near two of its edges, rests on that face, and a face such an
// edge passes over rests on the plane through the edge nearest its own; a
// face nearly flush on a face of the other rests on it with every corner.
// Only planes within the tolerance of where the corner now lies and of where
// it was built count.
ContactRests RestsNow(const Objektdaten* o, const ContactCandidates& candidates, Extended tolerance,
                      const CornerOrigins& origins, RestRules rules);

}  // namespace kiv
