#include "export/stl_orientation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <utility>

#include "protocol/point_in_solid.h"

namespace kiv {

namespace {

constexpr Extended OffFaceStep = 0.0001L;

Vector3 Centroid(const FaceTriangle& t) {
    return {(t.a.x + t.b.x + t.c.x) / 3, (t.a.y + t.b.y + t.c.y) / 3, (t.a.z + t.b.z + t.c.z) / 3};
}

// The probe stays nearer than the next face along the normal, so that it
// does not land past the far wall of an opening or a wall thinner than the step.
Extended ProbeStep(Objektdaten* object, const StlFace& face, const Vector3& centre, const FaceBoxIndex& index) {
    const Extended next = DistanceToNextFace(object, centre, face.normal, face.face, index);
    return next > 0 && next < 2 * OffFaceStep ? next / 2 : OffFaceStep;
}

// 1 when the face faces out as it stands, -1 when the point beside it lies inside.
int ProbedSide(Objektdaten* object, const StlFace& face, const FaceBoxIndex& index) {
    const Vector3 centre = Centroid(face.triangles.front());
    const Extended step = ProbeStep(object, face, centre, index);
    return PointInSolid(object, centre + step * face.normal, index) == 1 ? -1 : 1;
}

using Side = std::pair<int32_t, int32_t>;  // corner numbers, the lower first

class CornerNumbers {
public:
    int32_t of(const Vector3& p) {
        return numbers_.try_emplace({p.x, p.y, p.z}, static_cast<int32_t>(numbers_.size())).first->second;
    }

private:
    std::map<std::array<Extended, 3>, int32_t> numbers_;
};

// The sides that the face's triangles, turned along its normal, run once more
// one way than the other (its boundary): 1 run from the lower corner number.
std::map<Side, int> BoundaryRuns(const StlFace& face, CornerNumbers& corners) {
    std::map<Side, int> runs;
    const bool turned = VecDot(TrianglesTurn(face.triangles), face.normal) < 0;
    for (const FaceTriangle& t : face.triangles) {
        const int32_t ring[3] = {corners.of(turned ? t.b : t.a), corners.of(turned ? t.a : t.b), corners.of(t.c)};
        for (int k = 0; k < 3; ++k) {
            const int32_t from = ring[k], to = ring[(k + 1) % 3];
            if (from != to) runs[std::minmax(from, to)] += from < to ? 1 : -1;
        }
    }
    std::erase_if(runs, [](const auto& run) { return run.second == 0; });
    for (auto& run : runs) run.second = run.second > 0 ? 1 : -1;
    return runs;
}

struct Link {
    size_t other;
    bool turns;  // both run the side the same way: one of them must turn
};

// Sides of exactly two faces link them; a side of more faces links none.
std::vector<std::vector<Link>> Links(const std::vector<StlFace>& faces) {
    CornerNumbers corners;
    std::map<Side, std::vector<std::pair<size_t, int>>> users;
    for (size_t i = 0; i < faces.size(); ++i)
        for (const auto& [side, run] : BoundaryRuns(faces[i], corners)) users[side].push_back({i, run});
    std::vector<std::vector<Link>> links(faces.size());
    for (const auto& [side, u] : users) {
        if (u.size() != 2 || u[0].first == u[1].first) continue;
        const bool turns = u[0].second == u[1].second;
        links[u[0].first].push_back({u[1].first, turns});
        links[u[1].first].push_back({u[0].first, turns});
    }
    return links;
}

// The faces joined to the seed, each with 1 in `turned` when it must turn
// against the seed; false when the links contradict one another.
bool JoinedFaces(size_t seed, const std::vector<std::vector<Link>>& links, std::vector<int>& turned,
                 std::vector<size_t>& joined) {
    bool agree = true;
    std::deque<size_t> open{seed};
    turned[seed] = 0;
    while (!open.empty()) {
        const size_t f = open.front();
        open.pop_front();
        joined.push_back(f);
        for (const Link& link : links[f]) {
            const int wanted = turned[f] ^ (link.turns ? 1 : 0);
            if (turned[link.other] < 0) {
                turned[link.other] = wanted;
                open.push_back(link.other);
            } else if (turned[link.other] != wanted) {
                agree = false;
            }
        }
    }
    return agree;
}

// Each joined set faces as most of its probes tell; a set whose links
// contradict one another leaves each face to its own probe.
void TurnJoinedSets(std::vector<StlFace>& faces, const std::vector<int>& probed) {
    const std::vector<std::vector<Link>> links = Links(faces);
    std::vector<int> turned(faces.size(), -1);
    for (size_t seed = 0; seed < faces.size(); ++seed) {
        if (turned[seed] >= 0 || faces[seed].triangles.empty()) continue;
        std::vector<size_t> joined;
        const bool agree = JoinedFaces(seed, links, turned, joined);
        int vote = 0;
        for (const size_t f : joined) vote += turned[f] ? -probed[f] : probed[f];
        for (const size_t f : joined) {
            const int side = agree ? (turned[f] ? -1 : 1) * (vote < 0 ? -1 : 1) : probed[f];
            if (side < 0) faces[f].normal = -faces[f].normal;
        }
    }
}

}  // namespace

bool OrientStlFaces(Objektdaten* object, std::vector<StlFace>& faces, const FaceBoxIndex& index,
                    const CancelCheck& cancelled) {
    std::vector<int> probed(faces.size(), 1);
    for (size_t i = 0; i < faces.size(); ++i) {
        if (cancelled && cancelled()) return false;
        if (!faces[i].triangles.empty()) probed[i] = ProbedSide(object, faces[i], index);
    }
    TurnJoinedSets(faces, probed);
    return true;
}

}  // namespace kiv
