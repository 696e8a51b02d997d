/*
 * Builds polylines from coordinate arrays or a point chain and checks point, edge and face counts,
 * the closing of the ring, and the protocol line each object leaves behind. The tests share a
 * square of side 4 and a helper that sends arrays through CreatePolylineObject, while the chain
 * and open variants call their functions directly. Objects pile up in one model within a test, so
 * the newest is found at the tail of the object list. The rebuild test goes furthest: create, read
 * the header, rerun the protocol, compare.
 */
#include "kernel/polyline_objects.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/object_text_cache.h"
#include "core/text_case.h"
#include "support/modelling_fixture.h"
#include "support/point_chain.h"
#include "support/protocol_lines.h"

namespace kiv::test {
namespace {

// Four corners without the first repeated; tests that want a closed ring append (0,0,0)
// themselves.
const std::vector<Vector3> Square{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};

class PolylineObjectTest : public HeadlessModelTest {
protected:
    // The fixed colour and the 2 reappear in the header as "rot,2,", which a later test searches
    // for. Leaving out ask passes an empty question.
    Objektdaten* Polyline(int32_t faceMode, const std::vector<Vector3>& points, const FaceQuestion& ask = {}) {
        const Arrays a = ArraysOf(points);
        return CreatePolylineObject(faceMode, "rot", 2, "", false, nullptr, nullptr, a.x, a.y, a.z, ask);
    }
};

TEST_F(PolylineObjectTest, ArraysCloseWhenTheEndsMeetWithinTheTolerance) {
    struct Case {
        Vector3 end;
        int32_t points, edges;
    };
    // Both ends miss the start (0,0,0) slightly: by 0.04 on each axis, about 0.069 away, or by
    // 0.06 in y, about 0.082 away. The first merges into the start, leaving 4 points; the second
    // stays a fifth point joined by 4 edges.
    for (const Case& c : {Case{{0.04L, 0.04L, 0.04L}, 4, 4}, Case{{0.04L, 0.06L, 0.04L}, 5, 4}}) {
        std::vector<Vector3> points = Square;
        points.push_back(c.end);
        const Objektdaten* object = Polyline(0, points);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->pointCount, c.points);
        EXPECT_EQ(object->edgeCount, c.edges);
        EXPECT_EQ(object->faceCount, 0);
        EXPECT_EQ(object, model().ObjectListTail);
    }
    // Both objects are in the model by now: 4 + 5 points and 4 + 4 edges.
    EXPECT_EQ(model().PointCount, 9);
    EXPECT_EQ(model().EdgeCount, 8);
}

TEST_F(PolylineObjectTest, FaceModeDecidesTheFaceOfAClosedPlanarPolygon) {
    std::vector<Vector3> closed = Square;
    closed.push_back(Square.front());
    struct Case {
        int32_t faceMode;
        bool answer;
        int32_t faces;
        int questions;
    };
    // For modes -1 and 0 the answer is the opposite of the expected face, so a mode that wrongly
    // listened to it would fail. Only mode 1 asks, once, and follows the reply.
    const std::vector<Case> cases{{-1, false, 1, 0}, {0, true, 0, 0}, {1, false, 0, 1}, {1, true, 1, 1}};
    for (const Case& c : cases) {
        int questions = 0;
        const Objektdaten* object = Polyline(c.faceMode, closed, [&] {
            ++questions;
            return c.answer;
        });
        EXPECT_EQ(object->faceCount, c.faces) << "mode " << c.faceMode;
        EXPECT_EQ(questions, c.questions) << "mode " << c.faceMode;
        if (c.faces == 1) {
            const FaceNode* face = object->firstFace;
            EXPECT_EQ(face->edgeCount, 4);
            EXPECT_NEAR(std::fabs(static_cast<double>(face->plane.normal.z)), 1.0, 1e-9);
            for (const EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) EXPECT_EQ(edge->face1, face);
        }
    }
    EXPECT_EQ(Polyline(1, closed)->faceCount, 0);  // nobody to ask
    EXPECT_TRUE(headless.questions().empty());
}

TEST_F(PolylineObjectTest, ANonPlanarPolygonGetsNoFaceAndNoQuestion) {
    // The corner (4,4,1) is lifted out of the plane z = 0 that holds the others.
    const std::vector<Vector3> bent{{0, 0, 0}, {4, 0, 0}, {4, 4, 1}, {0, 4, 0}, {0, 0, 0}};
    bool asked = false;
    for (int32_t mode : {-1, 1}) EXPECT_EQ(Polyline(mode, bent, [&] { return asked = true; })->faceCount, 0);
    EXPECT_FALSE(asked);
}

TEST_F(PolylineObjectTest, AChainPolygonDropsItsRepeatedEnd) {
    std::vector<Vector3> closed = Square;
    closed.push_back(Square.front());
    PointChain chain(closed);
    // With the chain flag set the points come from the chain, so the three coordinate arrays stay
    // empty.
    const matrix none;
    const Objektdaten* object = CreatePolylineObject(-1, "blau", 1, "", true, chain.head, chain.tail, none, none, none);
    EXPECT_EQ(object->pointCount, 4);
    EXPECT_EQ(object->edgeCount, 4);
    EXPECT_EQ(object->faceCount, 1);
}

TEST_F(PolylineObjectTest, TheHeaderEndsTheProtocolAndARunRebuildsTheObject) {
    ASSERT_TRUE(RunProtocolLines({"EW rot,1,Projekt"}));
    std::vector<Vector3> closed = Square;
    closed.push_back(Square.front());
    const Objektdaten* object = Polyline(-1, closed);
    const std::string header = model().ProtocolTail->line;
    EXPECT_EQ(object->firstLine, model().ProtocolTail);
    EXPECT_EQ(header.rfind('~', 0), 0u);
    EXPECT_EQ(header.substr(1, 7).find_first_not_of("0123456789"), std::string::npos);
    std::string name;
    FirstWord(header, name);
    EXPECT_GE(FindCachedObjectFile(name), 0);  // the text stored as name + ".DAT"
    EXPECT_NE(header.find("rot,2,"), std::string::npos);

    // Copied by value before the rerun, because the comparison is with a new object fetched from
    // the tail.
    const std::vector<Vector3> before = PointsOf(*object);
    ASSERT_TRUE(RerunWholeProtocol());
    const Objektdaten* rebuilt = model().ObjectListTail;
    ExpectSamePoints(before, PointsOf(*rebuilt));
    EXPECT_EQ(rebuilt->edgeCount, 4);
    EXPECT_EQ(rebuilt->faceCount, 1);
}

TEST_F(PolylineObjectTest, AnOpenPolylineHasOneEdgeFewerThanPoints) {
    const Arrays a = ArraysOf(Square);
    const Objektdaten* object = CreateOpenPolylineObject("rot", 1, "", a.x, a.y, a.z, nullptr, nullptr);
    EXPECT_EQ(object->pointCount, 4);
    // No edge leads from (0,4,0) back to (0,0,0).
    EXPECT_EQ(object->edgeCount, 3);
    EXPECT_EQ(object->firstLine, model().ProtocolTail);
}

}  // namespace
}  // namespace kiv::test
