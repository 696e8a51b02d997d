// The face index against a walk over every face's box, on random faces, boxes
// and rays, flat scenes and rays along the axes that graze box sides.

#include "geometry/face_box_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "core/list.h"
#include "support/random_vectors.h"

namespace kiv::test {
namespace {

using Corners = std::vector<Vector3>;

// Faces whose edge uses run round their corners, freed with the test.
class FaceSoup {
public:
    // Each corner gets its own point, so neighbouring faces share no points or edges. Every face
    // is appended to faces_ and its corners to corners_ in the same pass, which keeps both in the
    // same order.
    explicit FaceSoup(const std::vector<Corners>& faces) {
        for (const Corners& corners : faces) {
            FaceNode* face = NewNode<FaceNode>();
            std::vector<PointNode*> points;
            for (const Vector3& c : corners) {
                points.push_back(NewNode<PointNode>());
                points.back()->position = c;
                Append(points.back(), points_);
            }
            for (size_t i = 0; i < points.size(); ++i) {
                EdgeNode* edge = NewNode<EdgeNode>();
                edge->startPoint = points[i];
                // The modulo closes the ring: with four corners, edge 3 runs from point 3 back to
                // point 0. With two corners, the two edges cover the same segment in opposite
                // directions.
                edge->endPoint = points[(i + 1) % points.size()];
                Append(edge, edges_);
                EdgeUseNode* use = NewNode<EdgeUseNode>();
                use->edge = edge;
                use->orientation = i % 2 ? UseInnerLine : UseBoundary;  // every mark counts
                Append(use, face->firstEdgeUse, face->lastEdgeUse);
            }
            Append(face, faces_);
            corners_.push_back(corners);
        }
    }
    ~FaceSoup() {
        FreeList(faces_);
        FreeList(edges_);
        FreeList(points_);
    }
    FaceNode* first() const { return faces_.head; }
    FaceNode* last() const { return faces_.tail; }

    // The box of a face's corners, widened by the margin.
    std::array<std::array<Extended, 3>, 2> Box(size_t i, Extended margin) const {
        // The box starts inside out, so the first corner sets both ends on each axis. A face
        // without corners would keep low above high.
        std::array<Extended, 3> low{1e300L, 1e300L, 1e300L}, high{-1e300L, -1e300L, -1e300L};
        for (const Vector3& c : corners_[i]) {
            const std::array<Extended, 3> v{c.x, c.y, c.z};
            for (int a = 0; a < 3; ++a) low[a] = std::min(low[a], v[a]), high[a] = std::max(high[a], v[a]);
        }
        for (int a = 0; a < 3; ++a) low[a] -= margin, high[a] += margin;
        return {low, high};
    }
    size_t size() const { return corners_.size(); }

    // The reference: every face in list order whose box passes.
    template <class Test>
    std::vector<FaceNode*> Walk(Extended margin, Test meets) const {
        std::vector<FaceNode*> found;
        FaceNode* face = faces_.head;
        for (size_t i = 0; i < corners_.size(); ++i, face = face->next) {
            const auto [low, high] = Box(i, margin);
            // Hits are collected in list order, and the tests compare whole vectors, so the index
            // must return the same faces in the same order, without duplicates.
            if (meets(low, high)) found.push_back(face);
        }
        return found;
    }

private:
    ListEnds<PointNode> points_;
    ListEnds<EdgeNode> edges_;
    ListEnds<FaceNode> faces_;
    // Entry i holds the corners of the i-th face in faces_; Walk steps through both together and
    // relies on this.
    std::vector<Corners> corners_;
};

using Range = std::array<Extended, 3>;

Range Of(const Vector3& v) { return {v.x, v.y, v.z}; }

// Touching counts as meeting: a box ending at 2 meets a query starting at 2. The boxes miss as
// soon as one axis separates them.
bool BoxesMeet(const Range& low, const Range& high, const Range& qLow, const Range& qHigh) {
    for (int a = 0; a < 3; ++a)
        if (high[a] < qLow[a] || low[a] > qHigh[a]) return false;
    return true;
}

// The ray's parameter interval inside each slab, intersected with s >= 0.
bool RayMeets(const Range& o, const Range& d, const Range& low, const Range& high) {
    Extended from = 0, to = std::numeric_limits<Extended>::max();
    for (int a = 0; a < 3; ++a) {
        // A ray parallel to the slab has no crossing parameters, and dividing would give
        // infinities or 0/0. It only has to start between the sides, which count as inside. With
        // all three components zero, this becomes a test of whether the origin lies in the box.
        if (d[a] == 0) {
            if (o[a] < low[a] || o[a] > high[a]) return false;
            continue;
        }
        // A negative direction swaps the two crossings, hence the min and max below. For o = 5, d
        // = -1 and a slab from 1 to 2, s1 is 4 and s2 is 3, giving the interval 3 to 4.
        const Extended s1 = (low[a] - o[a]) / d[a], s2 = (high[a] - o[a]) / d[a];
        from = std::max(from, std::min(s1, s2));
        to = std::min(to, std::max(s1, s2));
    }
    // Equality is a hit, so a ray that only touches an edge or corner counts, as does one crossing
    // a box of no thickness.
    return from <= to;
}

struct Scene {
    const char* name;
    int faces;
    Extended size;    // of each face
    bool flat;        // every face in z = 0
    Extended margin;
};

// The generator comes in by reference, so each scene continues the sequence where the previous one
// stopped. The corners need not be coplanar, as only their box matters here.
std::vector<Corners> RandomFaces(const Scene& scene, RandomNumbers<2611>& random) {
    std::vector<Corners> faces;
    for (int i = 0; i < scene.faces; ++i) {
        const Vector3 centre = random.point();
        Corners corners;
        // Face 7 gets 2 corners, face 8 gets 5 and face 9 gets 3. Face 0 gets 2 as well, so the
        // scene with one face holds just a single edge.
        const int count = i % 7 == 0 ? 2 : 3 + i % 3;  // now and then a single edge
        for (int k = 0; k < count; ++k) {
            Vector3 c = centre + scene.size * random.unit();
            if (scene.flat) c.z = 0;
            corners.push_back(c);
        }
        faces.push_back(corners);
    }
    return faces;
}

const Scene Scenes[] = {
    {"one face", 1, 1, false, 0},       {"few large faces", 30, 6, false, 0.01L},
    {"many small faces", 2000, 0.3L, false, 0}, {"many faces, wide margin", 1500, 0.2L, false, 0.5L},
    {"flat", 800, 0.5L, true, 0},
};

TEST(FaceBoxIndexTest, AnswersAsAWalkOverEveryFace) {
    RandomNumbers<2611> random;
    for (const Scene& scene : Scenes) {
        SCOPED_TRACE(scene.name);
        const FaceSoup soup(RandomFaces(scene, random));
        FaceBoxIndex index;
        index.Build(soup.first(), soup.last(), scene.margin);
        // Shared by all queries of the scene, so a query that left earlier results in it would
        // fail the comparison.
        std::vector<FaceNode*> found;

        for (int q = 0; q < 200; ++q) {
            const Vector3 a = 1.3L * random.point(), b = a + random(0, 4) * random.unit();
            // Points a and b are opposite corners in no fixed order, so each axis is sorted to
            // give low <= high.
            const Range qLow{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
            const Range qHigh{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
            index.FacesNear({qLow[0], qLow[1], qLow[2]}, {qHigh[0], qHigh[1], qHigh[2]}, found);
            ASSERT_EQ(found, soup.Walk(scene.margin, [&](const Range& l, const Range& h) {
                return BoxesMeet(l, h, qLow, qHigh);
            })) << "box query " << q;
        }

        // From inside and far outside, in general directions and along the axes,
        // from corners of face boxes so that rays run along box sides.
        for (int q = 0; q < 300; ++q) {
            Vector3 origin = q % 3 == 0 ? 30 * random.unit() : 1.2L * random.point();
            Vector3 direction = random.unit();
            if (q % 4 == 1) {
                const Vector3 axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
                // Here q % 8 is either 1 or 5, which picks the sign: q = 1 looks along +y, q = 5
                // along -z.
                direction = (q % 8 < 4 ? 1 : -1) * axes[q % 3];
            }
            // Overlaps with the axis case above: q = 17 starts at (low x, high y, low z) of a box
            // and looks along +z, straight up one of its edges.
            if (q % 5 == 2) {
                const auto [low, high] = soup.Box(size_t(q) % soup.size(), scene.margin);
                origin = {low[0], high[1], q % 2 ? low[2] : high[2]};
            }
            // Comes last so that it overrides the other choices; without a direction, the query
            // asks which boxes contain the origin.
            if (q % 17 == 3) direction = {0, 0, 0};
            index.FacesAlongRay(origin, direction, found);
            ASSERT_EQ(found, soup.Walk(scene.margin, [&](const Range& l, const Range& h) {
                return RayMeets(Of(origin), Of(direction), l, h);
            })) << "ray " << q;
        }
    }
}

TEST(FaceBoxIndexTest, AnEmptyRangeFindsNothing) {
    FaceBoxIndex index;
    index.Build(nullptr, nullptr, 1);
    EXPECT_TRUE(index.empty());
    // Starts with a stale entry, so the check for emptiness shows that the query clears the vector
    // even when there are no faces.
    std::vector<FaceNode*> found{nullptr};
    index.FacesNear({-1, -1, -1}, {1, 1, 1}, found);
    EXPECT_TRUE(found.empty());
    found.push_back(nullptr);
    index.FacesAlongRay({0, 0, 0}, {1, 0, 0}, found);
    EXPECT_TRUE(found.empty());
}

}  // namespace
}  // namespace kiv::test
