#include "export/stl_orientation.h"

#include <algorithm>
#include <utility>

#include "export/stl_crossings.h"
#include "export/stl_joined_sets.h"
#include "geometry/face_box_index.h"
#include "geometry/face_triangulation.h"
#include "protocol/point_in_solid.h"

namespace kiv {

namespace {

constexpr Extended OffFaceStep = 0.0001L;
// A set left to probes asks those beside its largest faces until this many told.
constexpr int MostVotes = 5;

Vector3 Centroid(const FaceTriangle& t) {
    return {(t.a.x + t.b.x + t.c.x) / 3, (t.a.y + t.b.y + t.c.y) / 3, (t.a.z + t.b.z + t.c.z) / 3};
}

Extended Area(const FaceTriangle& t) { return SpaceTriangleArea(t.a, t.b, t.c); }

// The probe stays nearer than the next face along the normal, so that it
// does not land past the far wall of an opening or a wall thinner than the step.
Extended ProbeStep(Objektdaten* object, const StlFace& face, const Vector3& centre, const FaceBoxIndex& index) {
    const Extended next = DistanceToNextFace(object, centre, face.normal, face.face, index);
    return next > 0 && next < 2 * OffFaceStep ? next / 2 : OffFaceStep;
}

// Probes beside faces; the object's faces are indexed for the first.
class Probes {
public:
    Probes(Objektdaten* object, const CancelCheck& cancelled) : object_(object), cancelled_(cancelled) {}
    bool cancelled() const { return cancelled_ && cancelled_(); }
    // 1 when the face faces out as it stands, -1 when the point beside it
    // lies inside, 0 when the probe cannot tell (on the surface, or undecided).
    int Side(const StlFace& face) {
        if (!indexed_) index_.Build(object_->firstFace, object_->lastFace, Epsilon);
        indexed_ = true;
        const Vector3 centre = Centroid(face.triangles.front());
        const Vector3 probe = centre + ProbeStep(object_, face, centre, index_) * face.normal;
        const int in = PointInSolid(object_, probe, index_);
        return in == 1 ? -1 : in == -1 ? 1 : 0;
    }

private:
    Objektdaten* object_;
    const CancelCheck& cancelled_;
    FaceBoxIndex index_;
    bool indexed_ = false;
};

struct Box {
    Vector3 low{1e300L, 1e300L, 1e300L}, high{-1e300L, -1e300L, -1e300L};
    void Take(const Vector3& p) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    void Take(const StlFace& face) {
        for (const FaceTriangle& t : face.triangles)
            for (const Vector3* p : {&t.a, &t.b, &t.c}) Take(*p);
    }
    bool Holds(const Vector3& p) const {
        return p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y && p.z >= low.z && p.z <= high.z;
    }
};

// The centre of the set's largest triangle, the one least likely to lie
// where another set comes near.
Vector3 CentreOfLargest(const std::vector<StlFace>& faces, const StlJoinedSet& set) {
    const FaceTriangle* largest = nullptr;
    Extended most = -1;
    for (const size_t f : set.faces)
        for (const FaceTriangle& t : faces[f].triangles)
            if (const Extended area = Area(t); area > most) {
                most = area;
                largest = &t;
            }
    return Centroid(*largest);
}

// The sets that enclose a volume, each with its box.
struct Enclosing {
    std::vector<size_t> sets;
    std::vector<Box> boxes;
};

// The side of the enclosing set k against the others: turned where p, the
// centre of its largest triangle, lies within an odd number of them.
int NestedSide(const std::vector<StlFace>& faces, const StlJoinedSets& joined, const Enclosing& enclosing, size_t k,
               const Vector3& p, int side, std::vector<const StlFace*>& around) {
    around.clear();
    for (size_t j = 0; j < enclosing.sets.size(); ++j)
        if (j != k && enclosing.boxes[j].Holds(p))
            for (const size_t f : joined.sets[enclosing.sets[j]].faces) around.push_back(&faces[f]);
    if (around.empty()) return side;
    const int parity = CrossingParity(p, around);
    return parity < 0 ? 0 : parity == 1 ? -side : side;
}

// A set that encloses a volume and lies within an odd number of others is a
// cavity, and faces into its volume. Where no ray tells, or faces of no such
// set lie about it, it is left to the probes (side 0).
void SettleNesting(const std::vector<StlFace>& faces, const StlJoinedSets& joined, std::vector<int>& sides) {
    const auto count = size_t(std::count_if(sides.begin(), sides.end(), [](int side) { return side != 0; }));
    if (count < 2 && count == sides.size()) return;
    Enclosing enclosing;
    Box loose;
    for (size_t s = 0; s < sides.size(); ++s) {
        if (sides[s] == 0) {
            for (const size_t f : joined.sets[s].faces) loose.Take(faces[f]);
            continue;
        }
        enclosing.sets.push_back(s);
        enclosing.boxes.emplace_back();
        for (const size_t f : joined.sets[s].faces) enclosing.boxes.back().Take(faces[f]);
    }
    std::vector<int> settled(sides);
    std::vector<const StlFace*> around;
    for (size_t k = 0; k < enclosing.sets.size(); ++k) {
        const size_t s = enclosing.sets[k];
        const Vector3 p = CentreOfLargest(faces, joined.sets[s]);
        settled[s] = loose.Holds(p) ? 0 : NestedSide(faces, joined, enclosing, k, p, sides[s], around);
    }
    sides = std::move(settled);
}

// The set's side as most of the probes beside its largest faces tell, each
// against the set's first face; 1 when none tells. False when cancelled.
bool VotedSide(Probes& probes, const std::vector<StlFace>& faces, const StlJoinedSets& joined,
               const StlJoinedSet& set, int& side) {
    std::vector<std::pair<Extended, size_t>> bySize;
    for (const size_t f : set.faces) bySize.push_back({Area(faces[f].triangles.front()), f});
    std::sort(bySize.begin(), bySize.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    int vote = 0, told = 0;
    for (size_t k = 0; k < bySize.size() && told < MostVotes; ++k) {
        if (probes.cancelled()) return false;
        const size_t f = bySize[k].second;
        const int probed = probes.Side(faces[f]);
        told += probed != 0;
        vote += joined.turned[f] ? -probed : probed;
    }
    side = vote < 0 ? -1 : 1;
    return true;
}

// Per face, -1 where its normal must turn. False when cancelled.
bool FaceSides(Probes& probes, const std::vector<StlFace>& faces, const StlJoinedSets& joined,
               std::vector<int>& faceSides) {
    std::vector<int> sides(joined.sets.size());
    for (size_t s = 0; s < sides.size(); ++s) sides[s] = EnclosedSide(joined.sets[s]);
    SettleNesting(faces, joined, sides);
    faceSides.assign(faces.size(), 1);
    for (size_t s = 0; s < sides.size(); ++s) {
        const StlJoinedSet& set = joined.sets[s];
        if (sides[s] == 0 && !set.agrees) {
            // Neighbours that contradict one another: each face alone.
            for (const size_t f : set.faces) {
                if (probes.cancelled()) return false;
                faceSides[f] = probes.Side(faces[f]) < 0 ? -1 : 1;
            }
            continue;
        }
        if (sides[s] == 0 && !VotedSide(probes, faces, joined, set, sides[s])) return false;
        for (const size_t f : set.faces) faceSides[f] = joined.turned[f] ? -sides[s] : sides[s];
    }
    return true;
}

}  // namespace

bool OrientStlFaces(Objektdaten* object, std::vector<StlFace>& faces, const CancelCheck& cancelled) {
    StlJoinedSets joined;
    std::vector<int> faceSides;
    Probes probes(object, cancelled);
    if (!JoinStlFaces(faces, cancelled, joined) || !FaceSides(probes, faces, joined, faceSides))
        return false;
    for (size_t f = 0; f < faces.size(); ++f)
        if (faceSides[f] < 0) faces[f].normal = -faces[f].normal;
    return true;
}

}  // namespace kiv
