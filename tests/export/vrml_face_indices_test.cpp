// Faces as IndexedFaceSet polygons: loops traced and turned counterclockwise
// about the normal, holes joined by bridges walked there and back, and the
// triangles of a face whose boundary cannot be walked. Each polygon's area by
// the shoelace rule must be the face's area, whatever the bridges.

#include "export/vrml_face_indices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "core/object_fixture.h"

namespace kiv::test {
namespace {

using Ring = std::vector<Vector2>;

Ring Square(Extended x0, Extended y0, Extended side) {
    return {{x0, y0}, {x0 + side, y0}, {x0 + side, y0 + side}, {x0, y0 + side}};
}

class VrmlFaceIndicesTest : public ObjectTest {
protected:
    Objektdaten* object = nullptr;
    FaceNode* face = nullptr;
    std::map<int32_t, Vector2> flat;  // written index -> corner
    VrmlText text;
    std::string line = "      ";
    int32_t failures = 0;

    void MakeFace(const Vector3& normal) {
        object = NewObject();
        face = AddFace(object, normal, 0);
        face->colour = 255;
    }

    std::vector<PointNode*> AddRing(const Ring& ring, bool reversed = false) {
        std::vector<PointNode*> points;
        for (const Vector2& p : ring) {
            points.push_back(AddPoint(object, p.x, p.y, 0));
            points.back()->number = static_cast<int32_t>(flat.size());
            flat[points.back()->number] = p;
        }
        for (size_t i = 0; i < points.size(); ++i) {
            PointNode* a = points[i];
            PointNode* b = points[(i + 1) % points.size()];
            if (reversed) std::swap(a, b);
            AddEdge(object, a, b, face);
        }
        return points;
    }

    // The polygons of the written index text.
    std::vector<std::vector<int32_t>> Write() {
        text.VrmlFaceColours = {"255"};
        WriteFaceIndices(object, face, failures, text, line);
        text.AddLine(line);
        std::vector<std::vector<int32_t>> polygons(1);
        for (const std::string& l : text.VrmlLines) {
            std::stringstream s(l);
            std::string item;
            while (std::getline(s, item, ',')) {
                if (item.find_first_not_of(' ') == std::string::npos) continue;
                const int32_t index = std::stoi(item);
                if (index == -1) polygons.emplace_back();
                else polygons.back().push_back(index);
            }
        }
        polygons.pop_back();
        return polygons;
    }

    Extended SignedArea(const std::vector<int32_t>& polygon) {
        Extended sum = 0;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Vector2& p = flat.at(polygon[i]);
            const Vector2& q = flat.at(polygon[(i + 1) % polygon.size()]);
            sum += p.x * q.y - q.x * p.y;
        }
        return sum / 2;
    }

    size_t ColourIndexCount() {
        std::string all = text.VrmlColourIndexText;
        for (const std::string& l : text.VrmlColourIndexLines) all += l;
        return static_cast<size_t>(std::count(all.begin(), all.end(), ','));
    }
};

TEST_F(VrmlFaceIndicesTest, ASquareRunsCounterclockwiseAboutItsNormal) {
    for (const Extended side : {1.0L, -1.0L}) {
        for (bool reversed : {false, true}) {
            MakeFace({0, 0, side});
            AddRing(Square(0, 0, 2), reversed);
            text = {};
            line = "      ";
            const auto polygons = Write();
            ASSERT_EQ(polygons.size(), 1u);
            EXPECT_EQ(polygons[0].size(), 4u);
            EXPECT_NEAR(static_cast<double>(side * SignedArea(polygons[0])), 4.0, 1e-12);
            EXPECT_EQ(text.VrmlColourIndexText, "0,");
            EXPECT_EQ(failures, 0);
            flat.clear();
        }
    }
}

TEST_F(VrmlFaceIndicesTest, HolesAreBridgedThereAndBack) {
    struct Case {
        const char* name;
        std::vector<Ring> holes;
        size_t indices;
    };
    for (const Case& c : {Case{"one hole", {Square(1, 1, 1)}, 10},
                          Case{"two holes", {Square(1, 1, 1), Square(4, 3, 1.5L)}, 16},
                          Case{"three holes", {Square(4, 4, 1), Square(1, 1, 1), Square(1, 4, 1)}, 22}}) {
        flat.clear();
        MakeFace({0, 0, 1});
        AddRing(Square(0, 0, 6));
        Extended area = 36;
        for (const Ring& hole : c.holes) {
            AddRing(hole);
            const Extended side = hole[1].x - hole[0].x;
            area -= side * side;
        }
        text = {};
        line = "      ";
        const auto polygons = Write();
        ASSERT_EQ(polygons.size(), 1u) << c.name;
        const auto& p = polygons[0];
        ASSERT_EQ(p.size(), c.indices) << c.name;
        EXPECT_NEAR(static_cast<double>(SignedArea(p)), static_cast<double>(area), 1e-12) << c.name;
        // The outer ring first, then its first corner again where the bridge starts.
        EXPECT_EQ(p[4], p[0]) << c.name;
        // Every corner is written; only bridge ends twice.
        std::map<int32_t, int> seen;
        for (int32_t index : p) ++seen[index];
        EXPECT_EQ(seen.size(), flat.size()) << c.name;
        for (const auto& [index, count] : seen) EXPECT_LE(count, 2) << c.name << " corner " << index;
        EXPECT_EQ(ColourIndexCount(), 1u) << c.name;
    }
}

TEST_F(VrmlFaceIndicesTest, TheFirstHoleIsEnteredAtItsCornerNearestTheBridgeStart) {
    MakeFace({0, 0, 1});
    AddRing(Square(0, 0, 4));
    AddRing(Square(1, 1, 2));
    const auto polygons = Write();
    ASSERT_EQ(polygons.size(), 1u);
    const Vector2 start = flat.at(polygons[0][4]);
    const Vector2 entry = flat.at(polygons[0][5]);
    EXPECT_EQ(polygons[0][9], polygons[0][5]);
    for (const auto& [index, corner] : flat)
        if (corner.x > 0.5L && corner.x < 3.5L) {  // hole corners
            EXPECT_LE(Point2Distance(start, entry), Point2Distance(start, corner));
        }
}

TEST_F(VrmlFaceIndicesTest, SeparateRingsGiveSeparatePolygons) {
    MakeFace({0, 0, 1});
    AddRing(Square(0, 0, 1));
    AddRing(Square(3, 0, 2), true);
    const auto polygons = Write();
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_NEAR(static_cast<double>(SignedArea(polygons[0]) + SignedArea(polygons[1])), 5.0, 1e-12);
    EXPECT_GT(SignedArea(polygons[0]), 0);
    EXPECT_GT(SignedArea(polygons[1]), 0);
    EXPECT_EQ(ColourIndexCount(), 2u);
}

// An island inside a hole bounds the face again from outside: it is a polygon of
// its own, not a second hole of the outer ring, whatever the order of the loops.
TEST_F(VrmlFaceIndicesTest, AnIslandInsideAHoleIsAPolygonOfItsOwn) {
    const Ring outer = Square(0, 0, 10), hole = Square(2, 2, 6), island = Square(4, 4, 2);
    for (const std::vector<Ring>& order : {std::vector<Ring>{outer, hole, island}, {island, hole, outer},
                                           {hole, island, outer}, {island, outer, hole}}) {
        flat.clear();
        MakeFace({0, 0, 1});
        for (const Ring& ring : order) AddRing(ring);
        text = {};
        line = "      ";
        const auto polygons = Write();
        ASSERT_EQ(polygons.size(), 2u);
        std::vector<size_t> sizes;
        for (const auto& p : polygons) {
            EXPECT_GT(SignedArea(p), 0);
            sizes.push_back(p.size());
        }
        std::sort(sizes.begin(), sizes.end());
        EXPECT_EQ(sizes, (std::vector<size_t>{4, 10}));
        EXPECT_NEAR(static_cast<double>(SignedArea(polygons[0]) + SignedArea(polygons[1])), 100.0 - 36 + 4, 1e-12);
        EXPECT_EQ(ColourIndexCount(), 2u);
        EXPECT_EQ(failures, 0);
    }
}

// An edge the face uses twice, there and back, joins a hole and encloses nothing.
TEST_F(VrmlFaceIndicesTest, ABridgeEdgeOfTheModelIsNoPartOfTheBoundary) {
    MakeFace({0, 0, 1});
    const std::vector<PointNode*> outer = AddRing(Square(0, 0, 4));
    const std::vector<PointNode*> hole = AddRing(Square(1, 1, 2));
    AddUse(face, AddEdge(object, outer[0], hole[0], face));
    const auto polygons = Write();
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].size(), 10u);
    EXPECT_NEAR(static_cast<double>(SignedArea(polygons[0])), 12.0, 1e-12);
    EXPECT_EQ(failures, 0);
}

TEST_F(VrmlFaceIndicesTest, ABoundaryTouchingItselfIsWrittenAsTriangles) {
    MakeFace({0, 0, 1});
    // Two triangles meeting in the corner (2,2): one boundary of six edges.
    PointNode* shared = AddPoint(object, 2, 2, 0);
    shared->number = 0;
    flat[0] = {2, 2};
    std::vector<PointNode*> others;
    const Ring corners{{0, 0}, {2, 0}, {4, 4}, {2, 4}};
    for (const Vector2& p : corners) {
        others.push_back(AddPoint(object, p.x, p.y, 0));
        others.back()->number = static_cast<int32_t>(flat.size());
        flat[others.back()->number] = p;
    }
    AddEdge(object, shared, others[0], face);
    AddEdge(object, others[2], others[3], face);
    AddEdge(object, others[0], others[1], face);
    AddEdge(object, shared, others[2], face);
    AddEdge(object, others[1], shared, face);
    AddEdge(object, others[3], shared, face);
    const auto polygons = Write();
    ASSERT_EQ(polygons.size(), 2u);
    Extended area = 0;
    for (const auto& p : polygons) {
        EXPECT_EQ(p.size(), 3u);
        EXPECT_GT(SignedArea(p), 0);
        area += SignedArea(p);
    }
    EXPECT_NEAR(static_cast<double>(area), 4.0, 1e-12);
    EXPECT_EQ(ColourIndexCount(), 2u);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(model().ErrorText, "");
}

TEST_F(VrmlFaceIndicesTest, LongIndexListsAreBrokenIntoShortLines) {
    MakeFace({0, 0, 1});
    Ring ring;
    for (int i = 0; i < 200; ++i) {
        const Extended a = 2 * 3.14159265358979L * i / 200;
        ring.push_back({100 * cosl(a), 100 * sinl(a)});
    }
    AddRing(ring);
    const auto polygons = Write();
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].size(), 200u);
    ASSERT_GT(text.VrmlLines.size(), 5u);
    for (size_t i = 0; i < text.VrmlLines.size(); ++i) {
        EXPECT_LE(text.VrmlLines[i].size(), 86u);
        if (i > 0) {
            EXPECT_EQ(text.VrmlLines[i].rfind("    ", 0), 0u);
        }
    }
    for (const std::string& l : text.VrmlColourIndexLines) EXPECT_LE(l.size(), 30u);
}

}  // namespace
}  // namespace kiv::test
