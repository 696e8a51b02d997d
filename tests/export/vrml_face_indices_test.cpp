// Faces as IndexedFaceSet polygons: loops traced and turned counterclockwise
// about the normal, holes joined by bridges walked there and back, and the
// triangles of a face whose boundary cannot be walked. Each polygon's area by
// the shoelace rule must be the face's area, whatever the bridges, and no
// polygon may cross itself.

#include "export/vrml_face_indices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "core/object_fixture.h"
#include "support/edge_use_orders.h"

namespace kiv::test {
namespace {

using Ring = std::vector<Vector2>;

// Corners run counterclockwise from (x0, y0), for outlines and holes alike, so the tests do not
// hand holes over in the opposite sense to the outline around them.
Ring Square(Extended x0, Extended y0, Extended side) {
    return {{x0, y0}, {x0 + side, y0}, {x0 + side, y0 + side}, {x0, y0 + side}};
}

// MakeFace and AddRing build the face, Write runs the writer and parses its text back into index
// lists, and the area and crossing helpers look those indices up in `flat`. Neither MakeFace nor
// Write resets `flat`, `text` or `line`, so a test that writes several faces has to do it between
// them.
class VrmlFaceIndicesTest : public ObjectTest {
protected:
    Objektdaten* object = nullptr;
    FaceNode* face = nullptr;
    // AddRing numbers corners by the map's size, so numbers start at 0 and have no gaps. Corners
    // left over from an earlier face would upset the tests that compare the count of written
    // corners with its size.
    std::map<int32_t, Vector2> flat;  // written index -> corner
    VrmlText text;
    // Starts as bare indentation. The writer appends to it, so it is put back together with `text`
    // before another Write.
    std::string line = "      ";
    // Handed to the writer and not reset between writes, so a zero after several cases speaks for
    // all of them so far.
    int32_t failures = 0;

    // The colour 255 matches the single entry "255" that Write puts in the colour table, which
    // makes 0 the expected colour index.
    void MakeFace(const Vector3& normal) {
        object = NewObject();
        face = AddFace(object, normal, 0);
        face->colour = 255;
    }

    // Adds one closed loop in the plane z = 0, the last edge joining the last corner to the first.
    // The nodes are returned in ring order so that a test can hang further edges on them or share
    // them with another loop.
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
            // Turns each edge round but leaves the corner numbers as they were: the edge 0 to 1
            // becomes 1 to 0. The outline is the same, only the direction in which its edges are
            // stored differs.
            if (reversed) std::swap(a, b);
            AddEdge(object, a, b, face);
        }
        return points;
    }

    // The polygons of the written index text.
    std::vector<std::vector<int32_t>> Write() {
        text.VrmlFaceColours = {"255"};
        WriteFaceIndices(object, face, failures, text, line);
        // Indices still waiting in `line` have to join the finished lines, or the parse below
        // would miss the tail of the list.
        text.AddLine(line);
        // One empty polygon is open from the start and each -1 opens the next. "0,1,2,-1," gives
        // {0,1,2} and an empty one.
        std::vector<std::vector<int32_t>> polygons(1);
        for (const std::string& l : text.VrmlLines) {
            std::stringstream s(l);
            std::string item;
            while (std::getline(s, item, ',')) {
                // A line of indentation alone yields a blank item, on which std::stoi would throw.
                if (item.find_first_not_of(' ') == std::string::npos) continue;
                const int32_t index = std::stoi(item);
                if (index == -1) polygons.emplace_back();
                else polygons.back().push_back(index);
            }
        }
        // Drops the empty polygon opened by the last -1. When nothing was written this removes the
        // initial one, so the result is empty.
        polygons.pop_back();
        return polygons;
    }

    // Positive when the polygon runs counterclockwise seen from +z. Square(0, 0, 2) sums 0 + 4 + 4
    // + 0 = 8 and gives 4. A bridge walked there and back adds two terms of opposite sign, which
    // cancel. An index without an entry in `flat` makes at() throw, which fails the test.
    Extended SignedArea(const std::vector<int32_t>& polygon) {
        Extended sum = 0;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Vector2& p = flat.at(polygon[i]);
            const Vector2& q = flat.at(polygon[(i + 1) % polygon.size()]);
            sum += p.x * q.y - q.x * p.y;
        }
        return sum / 2;
    }

    // Two segments of the polygon that are not neighbours cross each other.
    bool CrossesItself(const std::vector<int32_t>& polygon) {
        // True only when both values are clear of zero and of opposite sign. Segments that merely
        // touch, or lie on one line as the two passes over a bridge do, therefore do not count as
        // crossing.
        const auto apart = [](Extended u, Extended v) {
            return (u > 1e-9L && v < -1e-9L) || (u < -1e-9L && v > 1e-9L);
        };
        const size_t n = polygon.size();
        for (size_t i = 0; i < n; ++i)
            for (size_t j = i + 2; j < n; ++j) {
                // The first and last segments share corner 0, so they are neighbours although
                // their positions are far apart.
                if (i == 0 && j == n - 1) continue;
                const Vector2 &a = flat.at(polygon[i]), &b = flat.at(polygon[(i + 1) % n]);
                const Vector2 &c = flat.at(polygon[j]), &d = flat.at(polygon[(j + 1) % n]);
                // Both tests are needed: c and d can lie on either side of the line through a and
                // b while the segments themselves stay apart.
                if (apart(Triangle2SignedArea(a, b, c), Triangle2SignedArea(a, b, d)) &&
                    apart(Triangle2SignedArea(c, d, a), Triangle2SignedArea(c, d, b)))
                    return true;
            }
        return false;
    }

    // Each colour index is followed by a comma, so counting commas over the finished lines and the
    // pending text counts the indices.
    size_t ColourIndexCount() {
        std::string all = text.VrmlColourIndexText;
        for (const std::string& l : text.VrmlColourIndexLines) all += l;
        return static_cast<size_t>(std::count(all.begin(), all.end(), ','));
    }
};

TEST_F(VrmlFaceIndicesTest, ASquareRunsCounterclockwiseAboutItsNormal) {
    // About a normal along -z, counterclockwise is clockwise seen from +z, so SignedArea is -4
    // there. Multiplying by `side` makes 4 the expected value for both normals.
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
        // Every corner once and two more indices for each bridge: with h holes of four corners 4 +
        // 4h + 2h, hence 10, 16 and 22.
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
            // The first edge of a Square runs along x, so the difference in x is the side. Two
            // holes leave 36 - 1 - 2.25 = 32.75.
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
    // Positions 0 to 3 hold the outer ring, 4 the corner where the bridge starts, 5 the corner
    // where it enters the hole, and 9 that corner again once the hole is walked round.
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
    // The second ring's edges are stored the other way round, yet both areas must come out
    // positive. A sum of 5 alone would not show which way each polygon runs.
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
        // The outline with its bridged hole takes 4 + 4 + 2 = 10 indices, the island its own 4.
        // Sizes are sorted because the order of the polygons is left open.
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
    // The second use by the same face makes this edge one that is walked in both directions. The
    // result must match a plain hole: 10 indices and an area of 16 - 4 = 12.
    AddUse(face, AddEdge(object, outer[0], hole[0], face));
    const auto polygons = Write();
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].size(), 10u);
    EXPECT_NEAR(static_cast<double>(SignedArea(polygons[0])), 12.0, 1e-12);
    EXPECT_EQ(failures, 0);
}

// A U whose first corner sees the hole only across the notch: the bridge
// leaves from a corner that sees it; with no clear bridge between two holes
// the face is written as triangles. Either way no written polygon crosses itself.
TEST_F(VrmlFaceIndicesTest, ABridgeNeverCrossesTheBoundary) {
    // A square of side 10 less the notch, 4 wide and 7 deep, leaves an area of 72. The first
    // corner is (0, 10), at the top of the left arm.
    const Ring u{{0, 10}, {0, 0}, {10, 0}, {10, 10}, {7, 10}, {7, 3}, {3, 3}, {3, 10}};
    struct Case {
        const char* name;
        std::vector<Ring> holes;
        size_t polygons;
    };
    for (const Case& c : {Case{"hole in the right arm", {Square(8, 7, 1)}, 1},
                          Case{"hole in each arm", {Square(8, 7, 1), Square(1, 7, 1)}, 18}}) {
        flat.clear();
        MakeFace({0, 0, 1});
        AddRing(u);
        for (const Ring& hole : c.holes) AddRing(hole);
        text = {};
        line = "      ";
        const auto polygons = Write();
        ASSERT_EQ(polygons.size(), c.polygons) << c.name;
        Extended area = 0;
        std::set<int32_t> written;
        for (const auto& p : polygons) {
            EXPECT_FALSE(CrossesItself(p)) << c.name;
            area += SignedArea(p);
            written.insert(p.begin(), p.end());
        }
        // Each hole has side 1, so the number of holes is also the area they take away.
        EXPECT_NEAR(static_cast<double>(area), 72.0 - c.holes.size(), 1e-12) << c.name;
        EXPECT_EQ(written.size(), flat.size()) << c.name;
        EXPECT_EQ(failures, 0);
    }
}

TEST_F(VrmlFaceIndicesTest, AHoleTouchingTheFirstCornerGetsABridgeOfNoLength) {
    MakeFace({0, 0, 1});
    const std::vector<PointNode*> outer = AddRing(Square(0, 0, 4));
    // The hole begins with the outer ring's own node, not a second point at the same place. The
    // triangle (0,0), (2,1), (1,2) has area 1.5.
    std::vector<PointNode*> hole{outer[0]};
    for (const Vector2& p : {Vector2{2, 1}, Vector2{1, 2}}) {
        hole.push_back(AddPoint(object, p.x, p.y, 0));
        hole.back()->number = static_cast<int32_t>(flat.size());
        flat[hole.back()->number] = p;
    }
    for (size_t i = 0; i < hole.size(); ++i) AddEdge(object, hole[i], hole[(i + 1) % hole.size()], face);
    const auto polygons = Write();
    ASSERT_EQ(polygons.size(), 1u);
    const auto& p = polygons[0];
    // A bridge of no length must not leave the same index twice in a row, the step from the last
    // index back to the first included.
    for (size_t i = 0; i < p.size(); ++i) EXPECT_NE(p[i], p[(i + 1) % p.size()]) << "at " << i;
    EXPECT_FALSE(CrossesItself(p));
    EXPECT_NEAR(static_cast<double>(SignedArea(p)), 16.0 - 1.5, 1e-12);
}

TEST_F(VrmlFaceIndicesTest, ABoundaryTouchingItselfIsWrittenAsTriangles) {
    MakeFace({0, 0, 1});
    // Two squares meeting in the corner (2,2), which the walk reaches mid-loop.
    std::map<std::pair<int, int>, PointNode*> at;
    for (const Vector2& p : {Vector2{0, 0}, Vector2{2, 0}, Vector2{2, 2}, Vector2{0, 2}, Vector2{4, 2},
                             Vector2{4, 4}, Vector2{2, 4}}) {
        PointNode* point = AddPoint(object, p.x, p.y, 0);
        point->number = static_cast<int32_t>(flat.size());
        flat[point->number] = p;
        at[{static_cast<int>(p.x), static_cast<int>(p.y)}] = point;
    }
    const auto edge = [&](int x0, int y0, int x1, int y1) { AddEdge(object, at[{x0, y0}], at[{x1, y1}], face); };
    edge(0, 0, 2, 0);
    edge(2, 0, 2, 2);
    edge(2, 2, 4, 2);
    edge(4, 2, 4, 4);
    edge(4, 4, 2, 4);
    edge(2, 4, 2, 2);
    edge(2, 2, 0, 2);
    edge(0, 2, 0, 0);
    const auto polygons = Write();
    // Two triangles for each square of area 4, which also gives the total of 8.
    ASSERT_EQ(polygons.size(), 4u);
    Extended area = 0;
    for (const auto& p : polygons) {
        EXPECT_EQ(p.size(), 3u);
        EXPECT_GT(SignedArea(p), 0);
        area += SignedArea(p);
    }
    EXPECT_NEAR(static_cast<double>(area), 8.0, 1e-12);
    EXPECT_EQ(ColourIndexCount(), 4u);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(model().ErrorText, "");
}

// Loops sharing a corner node, or a corner of one inside a side of another,
// in any order of the face's edges: the polygons written cover the face, none
// crossing itself.
TEST_F(VrmlFaceIndicesTest, LoopsTouchingAtACornerInAnyOrderOfTheEdges) {
    const struct {
        const char* name;
        std::vector<Ring> rings;
        Extended area;
    } cases[] = {
        {"two holes meeting at a corner", {Square(0, 0, 4), Square(1, 1, 1), Square(2, 2, 1)}, 14},
        {"hole at the inner corner of an L", {{{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}}, Square(1, 1, 1)}, 11},
        {"two squares meeting at a corner", {Square(0, 0, 2), Square(2, 2, 2)}, 8},
        {"hole's corner inside an edge of the outline", {Square(0, 0, 4), {{4, 2}, {3, 3}, {2, 2}, {3, 1}}}, 14},
        {"hole's corner inside another hole's edge",
         {Square(0, 0, 6), Square(1, 1, 2), {{3, 2}, {4, 3}, {5, 2}, {4, 1}}}, 30},
        {"loops touching at two points",
         {Square(0, 0, 3),
          {{0.5L, 0.5L}, {2.5L, 0.5L}, {2.5L, 2.5L}, {2, 2.5L}, {2, 1}, {1, 1}, {1, 2.5L}, {0.5L, 2.5L}},
          {{1, 2.5L}, {2, 2.5L}, {2, 2.75L}, {1, 2.75L}}},
         6.25L},
    };
    for (const auto& c : cases) {
        // The cases share one test body, so the base fixture is restarted by hand for each.
        // MakeFace then replaces `object` and `face` before they are used again.
        ObjectTest::TearDown();
        ObjectTest::SetUp();
        flat.clear();
        MakeFace({0, 0, 1});
        std::map<std::pair<Extended, Extended>, PointNode*> at;
        for (const Ring& ring : c.rings) {
            std::vector<PointNode*> points;
            for (const Vector2& p : ring) {
                // The first mention of a position creates a null entry, filled just below through
                // the reference. Later rings with the same corner get that node: (2,2) is one node
                // in both holes of the first case. A corner that only lies inside another ring's
                // side does not split that side.
                PointNode*& node = at[{p.x, p.y}];
                if (!node) {
                    node = AddPoint(object, p.x, p.y, 0);
                    node->number = static_cast<int32_t>(flat.size());
                    flat[node->number] = p;
                }
                points.push_back(node);
            }
            for (size_t i = 0; i < points.size(); ++i) AddEdge(object, points[i], points[(i + 1) % points.size()], face);
        }
        // Taken once before any reordering, so every order is made from the same list.
        const std::vector<EdgeUseNode*> uses = ListedUses(face);
        for (size_t order = 0; order < 2 * uses.size(); ++order) {
            ListUsesInOrder(face, uses, order);
            text = VrmlText{};
            line = "      ";
            Extended area = 0;
            for (const auto& p : Write()) {
                EXPECT_FALSE(CrossesItself(p)) << c.name << " " << order;
                area += SignedArea(p);
            }
            EXPECT_NEAR(static_cast<double>(area), static_cast<double>(c.area), 1e-12) << c.name << " " << order;
            EXPECT_EQ(failures, 0) << c.name << " " << order;
        }
    }
}

TEST_F(VrmlFaceIndicesTest, AnOpenBoundaryWritesNothingAndCountsAFailure) {
    MakeFace({0, 0, 1});
    std::vector<PointNode*> corners;
    for (const Vector2& p : Square(0, 0, 2)) corners.push_back(AddPoint(object, p.x, p.y, 0));
    // Stops one edge short: the side from (0, 2) back to (0, 0) is left out, so the three edges do
    // not close.
    for (size_t i = 0; i + 1 < corners.size(); ++i) AddEdge(object, corners[i], corners[i + 1], face);
    EXPECT_TRUE(Write().empty());
    EXPECT_EQ(line, "      ");
    EXPECT_EQ(ColourIndexCount(), 0u);
    EXPECT_EQ(failures, 1);
}

TEST_F(VrmlFaceIndicesTest, LongIndexListsAreBrokenIntoShortLines) {
    MakeFace({0, 0, 1});
    Ring ring;
    for (int i = 0; i < 200; ++i) {
        // The angle for i = 200 would be a full turn and repeat the first corner, so the loop ends
        // at 199 and AddRing closes the ring.
        const Extended a = 2 * 3.14159265358979L * i / 200;
        ring.push_back({100 * cosl(a), 100 * sinl(a)});
    }
    AddRing(ring);
    const auto polygons = Write();
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].size(), 200u);
    // The 200 indices with their commas take 20 + 270 + 400 = 690 characters, which cannot fit on
    // eight lines of 86.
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
