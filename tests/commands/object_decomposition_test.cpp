// Taking objects apart into segments and plane figures: the counts, lengths
// and areas the geometry gives, and what is left alone.

#include "commands/object_decomposition.h"

#include <gtest/gtest.h>

#include "core/preferences.h"
#include "kernel/polyline_objects.h"
#include "picking/pick_scene_fixture.h"
#include "protocol/definition_lines.h"

namespace kiv {
namespace {

const std::vector<std::string> Cube = {"W blau,2,Projekt", "  S(2,2,2)"};

class DecompositionTest : public test::PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        prefs().CurrentLanguage = 0;
    }
    static std::vector<Objektdaten*> AllObjects() {
        std::vector<Objektdaten*> all;
        for (Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail)) all.push_back(o);
        return all;
    }
    static bool ProtocolHas(const std::string& start) {
        for (const Texte* line : Walk(model().ProtocolHead, model().ProtocolTail))
            if (line->line.rfind(start, 0) == 0) return true;
        return false;
    }
    static Extended FigureArea(const Objektdaten& o) {
        std::vector<Vector3> p;
        for (const PointNode* q : Walk(o.firstPoint, o.lastPoint)) p.push_back(q->position);
        Extended area = 0;
        for (size_t i = 1; i + 1 < p.size(); ++i) area += TriangleArea(p[0], p[i], p[i + 1]);
        return area;
    }
};

TEST_F(DecompositionTest, ALoneCubeBecomesTwelveSegmentsInItsStyle) {
    Build(Cube);
    CmdDecomposeIntoEdges();
    const std::vector<Objektdaten*> all = AllObjects();
    ASSERT_EQ(all.size(), 12u);
    for (const Objektdaten* o : all) {
        EXPECT_EQ(o->pointCount, 2);
        EXPECT_EQ(o->edgeCount, 1);
        EXPECT_NEAR(static_cast<double>(PointDistance(o->firstPoint->position, o->lastPoint->position)), 2.0, 1e-9);
        EXPECT_EQ(o->firstLine->line, ObjectHeaderLine("STRECKE", "blau", 2, 1));
    }
    EXPECT_FALSE(ProtocolHas("W "));
}

TEST_F(DecompositionTest, ALoneCubeBecomesSixSquaresOfItsTotalArea) {
    Build(Cube);
    CmdDecomposeIntoFaces();
    const std::vector<Objektdaten*> all = AllObjects();
    ASSERT_EQ(all.size(), 6u);
    Extended area = 0;
    for (const Objektdaten* o : all) {
        EXPECT_EQ(o->faceCount, 1);
        EXPECT_EQ(o->pointCount, 4);
        area += FigureArea(*o);
    }
    EXPECT_NEAR(static_cast<double>(area), 24.0, 1e-9);
    EXPECT_FALSE(ProtocolHas("W "));
}

TEST_F(DecompositionTest, ShortEdgesGiveNoSegmentAndSegmentsStayWhole) {
    Build({"STRECKE rot,1,Projekt", "  DEF(0,1,1,0,5,1)"});
    Objektdaten* segment = ObjectNumber(1);
    Texte* first = nullptr;
    DecomposeIntoSegments(segment, first);
    EXPECT_EQ(segment, ObjectNumber(1));
    EXPECT_EQ(first, nullptr);

    // An open polyline whose second edge is 0.0005 long gives one segment.
    const matrix x = {0, 3, 3}, y = {0, 0, 0.0005L}, z = {0, 0, 0};
    Objektdaten* polyline = CreatePolylineObject(0, "gelb", 3, "Projekt", false, nullptr, nullptr, x, y, z);
    ASSERT_NE(polyline, nullptr);
    ASSERT_EQ(polyline->edgeCount, 2);
    DecomposeIntoSegments(polyline, first);
    ASSERT_NE(first, nullptr);
    RegenerateScene(first);
    const std::vector<Objektdaten*> all = AllObjects();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_NEAR(static_cast<double>(PointDistance(all[1]->firstPoint->position, all[1]->lastPoint->position)), 3.0,
                1e-9);
    EXPECT_EQ(all[1]->firstLine->line, ObjectHeaderLine("STRECKE", "gelb", 3, 1));
}

TEST_F(DecompositionTest, PicksDecomposeUntilEscAndAMissIsReported) {
    Build({"STRECKE rot,1,Projekt", "  DEF(0,1,1,0,5,1)", "STRECKE rot,1,Projekt", "  DEF(0,1,3,0,5,3)"});
    ui.queueClick(5, 5);  // nothing there
    ClickAt({0, 3, 1});   // a single segment stays as it is
    ui.queueKey(PickEscKey);
    CmdDecomposeIntoEdges();
    EXPECT_EQ(AllObjects().size(), 2u);
    EXPECT_EQ(MessagesShown(), std::vector<int>{77});
}

}  // namespace
}  // namespace kiv
