// Rounding a corner of a plane polygon: the arc against the area and point
// counts that follow from the geometry, the radii that change nothing, the
// objects and corners that cannot be rounded, and the replay of the result.

#include "kernel/polygon_corners.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "commands/polygon_corner_command.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/number_format.h"
#include "core/object_text_cache.h"
#include "core/text_case.h"
#include "kernel/polyline_objects.h"
#include "support/modelling_fixture.h"
#include "support/protocol_lines.h"

namespace kiv::test {
namespace {

constexpr double Pi = 3.14159265358979323846;

class PolygonCornerTest : public HeadlessModelTest {
protected:
    static Objektdaten* Built(const std::vector<std::string>& lines) {
        EXPECT_TRUE(RunProtocolLines(lines)) << model().ErrorText;
        return model().ObjectListTail;
    }
    // The square [0, 10]² in the xy plane, with its face.
    static Objektdaten* Square() { return Built({"QXY rot,1,Projekt", "  S(10,10,1)"}); }
    static Objektdaten* Polyline(const std::vector<Vector3>& points) {
        const Arrays a = ArraysOf(points);
        return CreatePolylineObject(0, "blau", 1, "", false, nullptr, nullptr, a.x, a.y, a.z);
    }
};

// The boundary walked from edge to edge through the nodes they share.
std::vector<Vector3> TracedLoop(const Objektdaten& object) {
    std::vector<const EdgeNode*> left;
    for (const EdgeNode* e : Walk(object.firstEdge, object.lastEdge)) left.push_back(e);
    std::vector<Vector3> loop;
    const PointNode* at = left.front()->startPoint;
    while (!left.empty()) {
        loop.push_back(at->position);
        auto next = left.begin();
        while (next != left.end() && (*next)->startPoint != at && (*next)->endPoint != at) ++next;
        if (next == left.end()) return {};
        at = (*next)->startPoint == at ? (*next)->endPoint : (*next)->startPoint;
        left.erase(next);
    }
    return loop;
}

double AreaXY(const std::vector<Vector3>& loop) {
    double twice = 0;
    for (size_t i = 0; i < loop.size(); ++i) {
        const Vector3& p = loop[i];
        const Vector3& q = loop[(i + 1) % loop.size()];
        twice += static_cast<double>(p.x * q.y - q.x * p.y);
    }
    return std::fabs(twice) / 2;
}

// r = 2 at a right angle: tangent length 2, ten arc steps of 9 degrees. The
// cut-off corner is the 2×2 kite less the ten triangles of the arc.
TEST_F(PolygonCornerTest, ASquareCornerBecomesAnArcOfTenSteps) {
    Objektdaten* square = Square();
    PolygonCorner corner;
    ASSERT_EQ(FindPolygonCorner(square, {0, 0, 0}, corner), CornerRefusal::None);
    EXPECT_NEAR(static_cast<double>(corner.angle), 90, 1e-9);
    EXPECT_EQ(Trim(FormatNumber(1, corner.maxRadius)), "10.0");
    EXPECT_EQ(Trim(FormatFixed(5, 2, DefaultCornerRadius(corner))), "4.50");

    ASSERT_TRUE(RoundCornerWithRadius(corner, 2).ok());
    EXPECT_EQ(square->pointCount, 4 + 1 + 9);
    EXPECT_EQ(square->edgeCount, 4 + 10);
    ASSERT_EQ(square->faceCount, 1);
    EXPECT_EQ(square->firstFace->edgeCount, 14);
    const std::vector<Vector3> points = PointsOf(*square);
    EXPECT_TRUE(PointsEqual(points[0], {2, 0, 0}));  // the corner moved to the first tangent point
    EXPECT_TRUE(PointsEqual(points[4], {0, 2, 0}));  // the second tangent point follows the old points
    for (size_t i = 5; i < points.size(); ++i)
        EXPECT_NEAR(static_cast<double>(PointDistance(points[i], {2, 2, 0})), 2, 1e-9) << i;

    const double expected = 100 - (4 - 20 * std::sin(9 * Pi / 180));
    EXPECT_NEAR(expected, 99.1286893, 1e-7);
    EXPECT_NEAR(AreaXY(TracedLoop(*square)), expected, 1e-9);

    // Stored under a new name that a run of the protocol builds again.
    ASSERT_EQ(model().ProtocolLineCount, 1);
    std::string name;
    FirstWord(square->firstLine->line, name);
    EXPECT_EQ(name[0], '~');
    EXPECT_GE(FindCachedObjectFile(name), 0);
    EXPECT_EQ(model().UndoSnapshotPending, 1);
    ASSERT_TRUE(RerunWholeProtocol());
    ExpectSamePoints(points, PointsOf(*model().ObjectListHead));
    EXPECT_NEAR(AreaXY(TracedLoop(*model().ObjectListHead)), expected, 1e-9);
}

// At 170 degrees the arc turns by 10 degrees, in the fewest steps allowed.
TEST_F(PolygonCornerTest, AFlatCornerTakesFiveSteps) {
    const Vector3 far{10 * std::cos(170 * Pi / 180), 10 * std::sin(170 * Pi / 180), 0};
    Objektdaten* line = Polyline({{10, 0, 0}, {0, 0, 0}, far});
    PolygonCorner corner;
    ASSERT_EQ(FindPolygonCorner(line, {0, 0, 0}, corner), CornerRefusal::None);
    EXPECT_NEAR(static_cast<double>(corner.angle), 170, 1e-9);
    ASSERT_TRUE(RoundCornerWithRadius(corner, 5).ok());
    EXPECT_EQ(line->pointCount, 3 + 1 + 4);
    EXPECT_EQ(line->edgeCount, 2 + 5);
    EXPECT_EQ(line->faceCount, 0);
    const std::vector<Vector3> loop = TracedLoop(*line);
    EXPECT_EQ(loop.size(), 7u);  // an open chain walks its edges once
}

// Radii outside (Epsilon, rmax) and tangent points within 0.1 of a far end
// leave the polygon as it was.
TEST_F(PolygonCornerTest, RadiiThatDoNotFitChangeNothing) {
    Objektdaten* square = Square();
    PolygonCorner corner;
    ASSERT_EQ(FindPolygonCorner(square, {0, 0, 0}, corner), CornerRefusal::None);
    const std::string header = square->firstLine->line;
    for (const Extended r : {0.0L, -1.0L, 10.0L, 12.0L, 9.95L}) {
        const Status rounded = RoundCornerWithRadius(corner, r);
        ASSERT_FALSE(rounded.ok()) << static_cast<double>(r);
        EXPECT_EQ(rounded.failure().fault, Fault::BadOperands);
        EXPECT_EQ(square->pointCount, 4);
        EXPECT_EQ(square->edgeCount, 4);
        EXPECT_EQ(square->firstLine->line, header);
    }
    EXPECT_TRUE(RoundCornerWithRadius(corner, 9.85L).ok());  // 0.15 of each edge stays
}

TEST_F(PolygonCornerTest, CornersThatCannotBeRounded) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        Vector3 point;
        CornerRefusal refusal;
    };
    const Case cases[] = {
        {"a solid", {"EW rot,1,Projekt"}, {0, 0, 0}, CornerRefusal::NotPossible},
        {"a grid", {"RASTER grau,1,Projekt", "  DEF(3,3,1,1)"}, {0, 0, 0}, CornerRefusal::NotPossible},
        {"a point object", {"PUNKT rot,1,Projekt"}, {0.5L, 0.5L, -0.5L}, CornerRefusal::NotPossible},
        {"a single segment", {"STRECKE rot,1,Projekt", "  DEF(0,0,0,2,0,0)"}, {0, 0, 0}, CornerRefusal::NotPossible},
        {"three edges at the point", {"KA schwarz,1,Projekt"}, {0, 0, 0}, CornerRefusal::NotPossible},
        {"a point that is no corner", {"QXY rot,1,Projekt"}, {0.5L, 0, 0}, CornerRefusal::NotPossible},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Objektdaten* object = Built(c.lines);
        PolygonCorner corner;
        EXPECT_EQ(FindPolygonCorner(object, c.point, corner), c.refusal);
    }
    PolygonCorner corner;
    EXPECT_EQ(FindPolygonCorner(Polyline({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}), {5, 0, 0}, corner),
              CornerRefusal::Collinear);
    EXPECT_EQ(FindPolygonCorner(Polyline({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}}), {0, 0, 0}, corner),
              CornerRefusal::NotPossible);  // the free end of an open polyline
    Objektdaten* looped = Polyline({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 0, 0}, {0, -4, 0}});
    EXPECT_EQ(FindPolygonCorner(looped, {0, 0, 0}, corner), CornerRefusal::NotPossible);
}

TEST_F(PolygonCornerTest, TheCornersEdgesAreTheFirstAndLastAtThePoint) {
    Objektdaten* square = Square();
    EdgeNode *first = nullptr, *last = nullptr;
    ASSERT_TRUE(EdgesAtCorner({0, 0, 0}, square, first, last));
    EXPECT_EQ(first, square->firstEdge);
    EXPECT_EQ(last, square->lastEdge);
    EXPECT_FALSE(EdgesAtCorner({5, 5, 0}, square, first, last));
    EXPECT_EQ(first, nullptr);
}

// An object whose header line has gone cannot be stored: a failure naming
// message 180, nothing shown, and the command's wrapper builds the model and
// its protocol again as they were.
TEST_F(PolygonCornerTest, AnObjectThatCannotBeStoredIsPutBack) {
    Objektdaten* square = Square();
    std::vector<std::string> protocol;
    for (const Texte* line : Walk(model().ProtocolHead, model().ProtocolTail)) protocol.push_back(line->line);
    PolygonCorner corner;
    ASSERT_EQ(FindPolygonCorner(square, {0, 0, 0}, corner), CornerRefusal::None);
    square->firstLine = nullptr;
    const Status rounded = RoundCornerKeepingModel(corner, 2);
    ASSERT_FALSE(rounded.ok());
    EXPECT_EQ(rounded.failure().message, 180);
    EXPECT_TRUE(headless.messages().empty());
    EXPECT_EQ(model().UndoSnapshotPending, 0);
    std::vector<std::string> after;
    for (const Texte* line : Walk(model().ProtocolHead, model().ProtocolTail)) after.push_back(line->line);
    EXPECT_EQ(after, protocol);
    ASSERT_EQ(model().ObjectCount, 1);
    const Objektdaten* again = model().ObjectListHead;
    EXPECT_EQ(again->pointCount, 4);
    EXPECT_EQ(again->edgeCount, 4);
    EXPECT_NEAR(AreaXY(TracedLoop(*again)), 100, 1e-9);
}

}  // namespace
}  // namespace kiv::test
