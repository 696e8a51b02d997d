#include "protocol/orient_faces.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "core/duplicate_index.h"
#include "core/intersections.h"
#include "core/list.h"
#include "core/model_state.h"
#include "geometry/face_shells.h"
#include "geometry/point_box_index.h"
#include "geometry/point_in_face.h"
#include "protocol/faces_along_direction.h"

namespace kiv {

namespace {

constexpr Extended OffFaceStep = 0.00001L;
// A ray that grazes a face boundary is drawn again; this many grazes in a row
// leave the point undecided instead of looping on.
constexpr int RayAttempts = 200;
constexpr Extended NearSlack = 1e-9L;
// Up to this many rays walk every face; then the faces are filed.
constexpr size_t FewRays = 8;

enum SolidSide { Inside = 1, OnSurface = 0, Outside = -1, Undecided = -2 };

// The point dropped onto the plane along its normal.
Vector3 OntoPlane(const Vector3& p, const Plane& plane) {
    const Extended squared = VecDot(plane.normal, plane.normal);
    return p - ((VecDot(plane.normal, p) - plane.d) / squared) * plane.normal;
}

// The free width of the face along the line from m in the direction dir (a unit
// vector in the face's plane): the nearest boundary crossing or object point on
// that line. -1 when no boundary edge is crossed. Only points within the point
// tolerance of the line closer than the nearest crossing narrow it, so with an
// index only those near that stretch of the line are asked. Flattened, the
// edges are dropped onto the face's plane first, so that a corner a little off
// it does not leave its edges skew to every line in the plane.
Extended FaceWidthAlongLine(const Objektdaten* object, const PointBoxIndex* points, FaceNode* face,
                            const EdgeUseNode* skipped, const Vector3& dir, const Vector3& m, bool flattened) {
    Extended width = 1e30L;
    int count = 0;
    Vector3 far;
    VecLinComb(m, dir, far, 1, 1);
    for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        if (use == skipped) continue;
        Extended s = 0, t = 0;
        Vector3 x;
        int32_t flag = 1;
        const Vector3& a = use->edge->startPoint->position;
        const Vector3& b = use->edge->endPoint->position;
        if (flattened)
            LineLineIntersection(OntoPlane(a, face->plane), OntoPlane(b, face->plane), m, far, s, t, x, flag);
        else
            LineLineIntersection(a, b, m, far, s, t, x, flag);
        if (flag != 0 || fabsl(t) <= Epsilon || s < 0 || s > 1) continue;
        width = std::min(width, fabsl(t));
        ++count;
    }
    if (count == 0) return -1;
    const auto narrow = [&](const PointNode* p) {
        Vector3 foot;
        Extended distance = 0;
        if (PointLineFoot(p->position, m, far, foot, distance) == 0 && distance < Epsilon)
            width = std::min(width, PointDistance(m, foot));
    };
    if (!points) {
        for (const PointNode* p : Walk(object->firstPoint, object->lastPoint)) narrow(p);
        return width;
    }
    const Extended slack = 2 * Epsilon + NearSlack * (1 + width + std::max({fabsl(m.x), fabsl(m.y), fabsl(m.z)}));
    const Vector3 reach{fabsl(dir.x) * width + slack, fabsl(dir.y) * width + slack, fabsl(dir.z) * width + slack};
    points->ForEachInBox(m - reach, m + reach, narrow);
    return width;
}

}  // namespace

namespace {

// The point-in-face tests of one face's search. Where a test fails, whether
// any could pass is asked once: on a face of edges in some 10^5 directions
// every ray may run along some edge, and then the search ends at once rather
// than after a try beside every edge, each a test over all of them.
class InsideTries {
public:
    explicit InsideTries(FaceNode* face) : face_(face) {}
    bool Inside(const Vector3& point) {
        if (PointInFace(1, face_, point) == 1) return true;
        if (!asked_) hopeless_ = PointInFaceNeverInside(1, face_);
        asked_ = true;
        return false;
    }
    bool hopeless() const { return hopeless_; }

private:
    FaceNode* face_;
    bool asked_ = false, hopeless_ = false;
};

bool FindPointInsideFace(const Objektdaten* object, const PointBoxIndex* points, FaceNode* face, Vector3& point,
                         bool flattened, InsideTries& tries) {
    for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        const Vector3& a = use->edge->startPoint->position;
        const Vector3& b = use->edge->endPoint->position;
        Vector3 m, along, across;
        VecLinComb(a, b, m, 0.5L, 0.5L);
        if (flattened) m = OntoPlane(m, face->plane);
        VecLinComb(b, a, along, 1, -1);
        VecCross(along, face->plane.normal, across);
        VecLinCombUnit(across, Vector3{}, across, 1, 0);
        const Extended width = FaceWidthAlongLine(object, points, face, use, across, m, flattened);
        if (width <= 0) continue;
        for (const Extended side : {0.5L, -0.5L}) {
            VecLinComb(m, across, point, 1, side * width);
            if (tries.Inside(point)) return true;
            if (tries.hopeless()) return false;
        }
        // Room too narrow to stand clear of the boundary: another edge may do.
    }
    return false;
}

// A face whose corners stand a little off its plane (a turn snaps small
// coordinates) may find its point only with its edges flattened.
bool FindPointInsideFace(const Objektdaten* object, const PointBoxIndex* points, FaceNode* face, Vector3& point) {
    InsideTries tries(face);
    return FindPointInsideFace(object, points, face, point, false, tries) ||
           (!tries.hopeless() && VecLength(face->plane.normal) > 0 &&
            FindPointInsideFace(object, points, face, point, true, tries));
}

}  // namespace

bool PointInsideFace(const Objektdaten* object, FaceNode* face, Vector3& point) {
    return FindPointInsideFace(object, nullptr, face, point);
}

namespace {

bool SameVector(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

Vector3 RandomDirection(std::mt19937& random) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Vector3 d;
    do {
        d = {3 * static_cast<Extended>(unit(random)), 3 * static_cast<Extended>(unit(random)),
             3 * static_cast<Extended>(unit(random))};
    } while (VecLength(d) < 0.1L);
    return d;
}

// The rays of the fixed sequence for one solid: every test draws the same
// directions in the same order, so each is drawn once. The first few rays walk
// every face, and the point searches every point, which costs less than
// filing them; after those, each ray's faces are filed once and the object's
// points indexed. Both give the same answers.
// Turning a plane negates its normal, which changes neither a ray's hit
// parameter nor which planes it runs along: the filing outlasts the turns.
class SolidRays {
public:
    SolidRays(const Objektdaten* object, std::vector<FaceNode*> faces)
        : object_(object), faces_(std::move(faces)) {}
    const std::vector<FaceNode*>& faces() const { return faces_; }
    FaceNode* face(size_t place) const { return faces_[place]; }
    bool OutsideReachOf(size_t place, const Vector3& hit) const {
        return !reaches_.empty() && OutsideReach(reaches_[place], hit);
    }
    const PointBoxIndex* points() const { return points_.get(); }
    // PointInFace(1, face, hit) of the face at the place. A face that answered
    // 0 is asked once whether every ray runs along one of its edges; then it
    // answers 0 for every point as long as its plane stays, without a walk.
    int InFace(size_t place, const Vector3& hit) {
        FaceNode* face = faces_[place];
        if (never_.empty()) never_.resize(faces_.size());
        Never& never = never_[place];
        const bool known = never.asked && SameVector(never.normal, face->plane.normal);
        if (known && never.hopeless) return 0;
        const int inFace = PointInFace(1, face, hit);
        if (inFace == 0 && !known) never = {true, PointInFaceNeverInside(1, face), face->plane.normal};
        return inFace;
    }
    const Vector3& Direction(size_t attempt) {
        while (directions_.size() <= attempt) directions_.push_back(RandomDirection(random_));
        return directions_[attempt];
    }
    // Ascending places of the faces that the ray from x may meet, every face
    // when not filed; returns the place of the first face the ray runs along,
    // before which all of them lie (the face count when none, or when not
    // filed: the walk itself then finds the parallel faces).
    size_t Candidates(size_t attempt, const Vector3& x, std::vector<size_t>& out) {
        if (++raysCast_ > FewRays && !points_) {
            reaches_ = FaceReaches(faces_);
            points_ = std::make_unique<PointBoxIndex>(object_);
        }
        if (reaches_.empty()) {
            out.resize(faces_.size());
            for (size_t i = 0; i < out.size(); ++i) out[i] = i;
            return faces_.size();
        }
        const FacesAlongDirection& ray = Ray(attempt);
        ray.Candidates(x, out);
        return ray.firstParallel();
    }

private:
    // Valid until the next call.
    const FacesAlongDirection& Ray(size_t attempt) {
        Direction(attempt);
        while (rays_.size() <= attempt && rays_.size() < KeptRays)
            rays_.push_back(std::make_unique<FacesAlongDirection>(reaches_, faces_, directions_[rays_.size()]));
        if (attempt < rays_.size()) return *rays_[attempt];
        passing_.reset();
        passing_ = std::make_unique<FacesAlongDirection>(reaches_, faces_, directions_[attempt]);
        return *passing_;
    }

    const Objektdaten* object_;
    std::vector<FaceNode*> faces_;
    size_t raysCast_ = 0;
    std::vector<FaceReach> reaches_;  // empty until filed, or when there are no faces
    std::unique_ptr<PointBoxIndex> points_;
    std::mt19937 random_{20231};  // fixed, so that a run can be repeated
    std::vector<Vector3> directions_;
    // Nearly every test ends with the first rays; the later ones, seldom
    // needed, are filed afresh each time rather than held.
    static constexpr size_t KeptRays = 4;
    std::vector<std::unique_ptr<FacesAlongDirection>> rays_;
    std::unique_ptr<FacesAlongDirection> passing_;
    struct Never {
        bool asked = false, hopeless = false;
        Vector3 normal;  // the plane's normal when asked: a turn changes the rays
    };
    std::vector<Never> never_;  // per place, sized at the first question
};

// One ray: the parity of the faces crossed in front of x, or OnSurface,
// Undecided, or 2 when the ray grazed a face boundary and must be drawn again.
// The faces are met in list order and the first that decides ends the ray; the
// faces the ray cannot meet, or meets far outside, decide nothing and add no
// crossing.
int CastRay(SolidRays& solid, size_t attempt, const Vector3& x, std::vector<size_t>& candidates) {
    int crossings = 0;
    const size_t firstParallel = solid.Candidates(attempt, x, candidates);
    const Vector3& direction = solid.Direction(attempt);
    for (const size_t place : candidates) {
        FaceNode* face = solid.face(place);
        Extended t = 0;
        Vector3 hit;
        int32_t parallel = 1;
        LinePlaneIntersection(x, direction, face->plane, t, hit, parallel);
        if (parallel != 0) return Undecided;
        if (t < 0 || solid.OutsideReachOf(place, hit)) continue;
        const int inFace = solid.InFace(place, hit);
        if (t == 0) {
            if (inFace >= 0) return OnSurface;
        } else if (inFace == 0) {
            return 2;
        } else if (inFace == 1) {
            ++crossings;
        }
    }
    if (firstParallel < solid.faces().size()) return Undecided;
    return crossings % 2 == 1 ? Inside : Outside;
}

// The ray-parity test for a solid that is not convex. No bounding-box shortcut:
// the box is stale while a transformation is being applied.
int SideOfSolid(SolidRays& solid, const Vector3& x) {
    std::vector<size_t> candidates;
    for (int attempt = 0; attempt < RayAttempts; ++attempt) {
        const int side = CastRay(solid, size_t(attempt), x, candidates);
        if (side != 2) return side;
    }
    return Undecided;
}

bool Qualifies(const Objektdaten* object) { return object->visible && !object->convex && object->modelled; }

// Inside or Outside for a point just off the face along its normal; anything
// else leaves the face's outer side undecided. Checked, the point just behind
// the face must answer the other way: where another shell touches the face (solids
// meeting along an edge or at a corner) both may lie in material.
int SideBeyondFace(SolidRays& solid, const Objektdaten* object, FaceNode* face, bool checked = false) {
    Vector3 n;
    VecLinCombUnit(face->plane.normal, Vector3{}, n, 1, 0);
    Vector3 inner;
    if (VecLength(n) == 0 || !FindPointInsideFace(object, solid.points(), face, inner)) return Undecided;
    Vector3 probe;
    VecLinComb(inner, n, probe, 1, OffFaceStep);
    const int side = SideOfSolid(solid, probe);
    if (!checked || (side != Inside && side != Outside)) return side;
    VecLinComb(inner, n, probe, 1, -OffFaceStep);
    return SideOfSolid(solid, probe) == -side ? side : Undecided;
}

void TurnPlane(FaceNode* face) {
    VecScale(face->plane.normal, face->plane.normal, -1);
    face->plane.d = -face->plane.d;
}

// False when the face's outer side cannot be decided.
bool OrientFace(SolidRays& solid, const Objektdaten* object, FaceNode* face) {
    const int side = SideBeyondFace(solid, object, face);
    if (side == Inside) TurnPlane(face);
    return side == Inside || side == Outside;
}

void TurnPlanes(const std::vector<FaceNode*>& faces, const std::vector<uint8_t>& turns) {
    for (size_t i = 0; i < faces.size(); ++i)
        if (turns[i]) TurnPlane(faces[i]);
}

// A shell's turn while no face has decided it.
constexpr uint8_t Open = 2;

bool TurnShells(const std::vector<FaceNode*>& faces, const FaceShells& shells, const std::vector<uint8_t>& turn) {
    bool decided = true;
    for (size_t i = 0; i < faces.size(); ++i) {
        const int32_t shell = shells.shell[i];
        if (shell < 0) continue;
        if (turn[shell] == Open) decided = false;
        else if (turn[shell] ^ shells.against[i]) TurnPlane(faces[i]);
    }
    return decided;
}

// Faces forming one sealed shell whose facing is known turn as it tells;
// false, nothing turned, otherwise.
bool TurnBySealedShell(const std::vector<FaceNode*>& faces, const FaceShells& shells) {
    const std::vector<uint8_t> turns = OneShellTurns(shells);
    if (turns.empty()) return false;
    TurnPlanes(faces, turns);
    return true;
}

// A solid bounded by one sealed shell faces out where the volume it bounds
// says so; no ray is needed. Otherwise one ray test per closed shell, its
// first face in list order that gives an answer deciding for all (a shell may
// be a cavity); faces in no shell are asked one by one.
bool OrientShells(const Objektdaten* object, std::vector<FaceNode*> faces) {
    const FaceShells shells = GroupFacesIntoShells(faces);
    if (TurnBySealedShell(faces, shells)) return true;
    SolidRays solid(object, std::move(faces));
    std::vector<uint8_t> turn(size_t(shells.count), Open);
    bool decided = true;
    for (size_t i = 0; i < solid.faces().size(); ++i) {
        FaceNode* face = solid.face(i);
        const int32_t shell = shells.shell[i];
        if (shell < 0) {
            decided = OrientFace(solid, object, face) && decided;
            continue;
        }
        if (turn[shell] != Open) continue;
        const int side = SideBeyondFace(solid, object, face, true);
        if (side == Inside || side == Outside) turn[shell] = uint8_t(side == Inside) ^ shells.against[i];
    }
    return TurnShells(solid.faces(), shells, turn) && decided;
}

}  // namespace

bool OrientFaceOutward(Objektdaten* object, FaceNode* face) {
    SolidRays solid(object, StretchNodes(object->firstFace, object->lastFace));
    return OrientFace(solid, object, face);
}

bool OrientFacesOutward(Objektdaten* object, const std::vector<uint8_t>& turns) {
    if (!Qualifies(object) || turns.size() != size_t(object->faceCount)) return OrientFacesOutward(object);
    TurnPlanes(StretchNodes(object->firstFace, object->lastFace), turns);
    return true;
}

bool TurnSealedShellOutward(Objektdaten* object) {
    const std::vector<FaceNode*> faces = StretchNodes(object->firstFace, object->lastFace);
    return TurnBySealedShell(faces, GroupFacesIntoShells(faces));
}

bool OrientFacesOutward(Objektdaten* object) {
    ModelState& m = model();
    Objektdaten* first = object ? object : m.ObjectListHead;
    Objektdaten* last = object ? object : m.ObjectListTail;
    bool decided = true;
    for (Objektdaten* o : Walk(first, last)) {
        if (!Qualifies(o)) continue;
        decided = OrientShells(o, StretchNodes(o->firstFace, o->lastFace)) && decided;
    }
    return decided;
}

}  // namespace kiv
