// Glue tabs on the edges of square nets: their shapes and areas worked out by
// hand, the fold line refused, the outline restored exactly by removal.

#include "kernel/glue_tabs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "support/modelling_fixture.h"
#include "support/net_checks.h"
#include "support/protocol_lines.h"

namespace kiv::test {
namespace {

// Square nets of side 1 in the plane x = 0: one square, two joined by a
// doubled fold, and a U whose inner edge runs parallel to its base.
void CacheNets() {
    CacheFacesObject("QUADRAT", {"0 0 0", "0 1 0", "0 1 1", "0 0 1"}, {"1 2", "2 3", "3 4", "4 1"}, {{1, 2, 3, 4}});
    CacheFacesObject("ZWEI", {"0 0 0", "0 1 0", "0 1 1", "0 0 1", "0 2 0", "0 2 1"},
                     {"1 2", "2 3", "3 4", "4 1", "2 5", "5 6", "6 3", "3 2"}, {{1, 2, 3, 4, 5, 6, 7, 8}});
    CacheFacesObject("UFORM", {"0 0 0", "0 3 0", "0 3 2", "0 2 2", "0 2 1", "0 1 1", "0 1 2", "0 0 2"},
                     {"1 2", "2 3", "3 4", "4 5", "5 6", "6 7", "7 8", "8 1"}, {{1, 2, 3, 4, 5, 6, 7, 8}});
}

class GlueTabs : public HeadlessModelTest {
protected:
    void SetUp() override {
        HeadlessModelTest::SetUp();
        CacheNets();
    }
    static Objektdaten* Net(const std::string& name) {
        EXPECT_TRUE(RunProtocolLines({name + " rot,1,Projekt"})) << model().ErrorText;
        return model().ObjectListTail;
    }
    static std::vector<EdgeNode*> Edges(const Objektdaten* net) {
        std::vector<EdgeNode*> edges;
        for (EdgeNode* e : Walk(net->firstEdge, net->lastEdge)) edges.push_back(e);
        return edges;
    }
    // The segments of the last n edges.
    static NetPolygon LastEdges(const Objektdaten* net, size_t n) {
        const std::vector<EdgeNode*> edges = Edges(net);
        NetPolygon tab;
        for (size_t k = edges.size() - n; k < edges.size(); ++k)
            tab.push_back({edges[k]->startPoint->position, edges[k]->endPoint->position});
        return tab;
    }
};

TEST_F(GlueTabs, TrapezoidOnALongEdgeAndTriangleOnAShortOne) {
    struct Case {
        Extended w;
        int points, edges;
        Extended area;
        std::vector<Vector3> corners;  // the new points
    };
    const Case cases[] = {{0.3L, 6, 8, 0.21L, {{0, 0.3L, -0.3L}, {0, 0.7L, -0.3L}}},
                          {0.5L, 5, 7, 0.25L, {{0, 0.5L, -0.5L}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.w));
        ClearModel();
        Objektdaten* net = Net("QUADRAT");
        EdgeNode* base = net->firstEdge;  // (0,0,0) to (0,1,0); outside lies below z = 0
        ASSERT_TRUE(AddGlueTab(net, base->startPoint, base->endPoint, c.w));
        EXPECT_EQ(net->pointCount, c.points);
        EXPECT_EQ(net->edgeCount, c.edges);
        EXPECT_EQ(net->firstFace->edgeCount, c.edges);
        const NetPolygon tab = LastEdges(net, static_cast<size_t>(c.edges - 4));
        EXPECT_NEAR(static_cast<double>(ConvexArea(tab)), static_cast<double>(c.area), 1e-12);
        std::vector<Vector3> added;
        for (const PointNode* p : Walk(net->firstPoint, net->lastPoint))
            if (p->position.z < 0) added.push_back(p->position);
        ExpectSamePoints(c.corners, added);
        EXPECT_NEAR(static_cast<double>(OutlineLength(*net)), c.w == 0.3L ? 3 + 0.4 + 2 * 0.3 * std::sqrt(2.0)
                                                                          : 3 + 2 * 0.5 * std::sqrt(2.0), 1e-12);
    }
}

TEST_F(GlueTabs, AFoldBetweenTwoFacesGetsNoTab) {
    Objektdaten* net = Net("ZWEI");
    EdgeNode* fold = Edges(net)[1];
    EXPECT_FALSE(AddGlueTab(net, fold->startPoint, fold->endPoint, 0.3L));
    EXPECT_EQ(net->edgeCount, 8);
    EXPECT_EQ(net->pointCount, 6);
}

TEST_F(GlueTabs, RemovalRestoresTheOutlineExactly) {
    for (const Extended w : {0.3L, 0.5L}) {
        SCOPED_TRACE(static_cast<double>(w));
        ClearModel();
        Objektdaten* net = Net("QUADRAT");
        const std::vector<Vector3> before = PointsOf(*net);
        EdgeNode* base = net->firstEdge;
        ASSERT_TRUE(AddGlueTab(net, base->startPoint, base->endPoint, w));
        EXPECT_TRUE(RemoveGlueTabAt(net, net->lastEdge));  // the fold laid again
        EXPECT_EQ(net->edgeCount, 4);
        EXPECT_EQ(net->firstFace->edgeCount, 4);
        ExpectSamePoints(before, PointsOf(*net));
        EXPECT_NEAR(static_cast<double>(OutlineLength(*net)), 4, 1e-15);
        EXPECT_FALSE(RemoveGlueTabAt(net, net->firstEdge));
    }
}

// The inner edge of the U is as long as the base less twice its distance,
// yet no sides join it to the base: nothing is removed.
TEST_F(GlueTabs, AParallelEdgeWithoutSidesIsNoTab) {
    Objektdaten* net = Net("UFORM");
    EXPECT_FALSE(RemoveGlueTabAt(net, net->firstEdge));
    EXPECT_EQ(net->edgeCount, 8);
    EXPECT_EQ(net->pointCount, 8);
}

}  // namespace
}  // namespace kiv::test
