// The hidden-line removal where one object passes through another: the edge's
// piece inside the other object is hidden although its image crosses no edge
// of the other object's faces there.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/colour_text.h"
#include "core/list.h"
#include "core/model_state.h"
#include "display/display_list.h"
#include "display/hidden_lines.h"
#include "display/ray_judge.h"
#include "display/solid_scenes.h"
#include "platform/headless_ui.h"
#include "protocol/project_file_reader.h"
#include "protocol/project_files.h"
#include "protocol/project_management.h"
#include "protocol/protocol_run.h"
#include "support/model_fixture.h"
#include "support/paths.h"

namespace kiv {
namespace {

double D(Extended x) { return static_cast<double>(x); }

struct View {
    Extended longitude, latitude;
    int projection;
};

// Plan, front and side views (the side view from either side), axonometries
// from several sides, and central views.
const View Views[] = {{0, 90, ProjectionAxonometric},   {0, 0, ProjectionAxonometric},
                      {90, 0, ProjectionAxonometric},   {34.3L, 23.2L, ProjectionAxonometric},
                      {-120, 35, ProjectionAxonometric}, {160, -25, ProjectionAxonometric},
                      {-90, 0, ProjectionAxonometric},   {40, 25, ProjectionCentral},
                      {-70, 15, ProjectionCentral}};

class PiercingHiddenLinesTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        ResetDisplayBuildState();
        setUi(&headless);
    }
    void TearDown() override {
        setUi(nullptr);
        ModelTest::TearDown();
    }

    static void Build(int mode) {
        view().HiddenLineMode = mode;
        view().OutlineOnly = 0;
        ClearDisplayList();
        RemoveHiddenLines();
        ASSERT_EQ(model().ErrorCode, 0);
    }

    // In every view: with hidden edges dotted each piece is solid where the judge
    // sees it and dotted where it does not, and every edge is drawn in full; with
    // hidden edges removed the same seen lines remain and nothing else.
    static test::JudgeTally ExpectAgreementInEveryView(const test::RayJudge& judge) {
        test::JudgeTally all;
        for (const View& v : Views) {
            SCOPED_TRACE(testing::Message() << "view " << D(v.longitude) << " " << D(v.latitude)
                                            << (v.projection == ProjectionCentral ? " central" : ""));
            test::LookFrom(v.longitude, v.latitude, v.projection);
            EXPECT_EQ(model().ErrorCode, 0);
            const Extended imageLength = test::EdgeImageLength();
            test::JudgeTally dotted, removed;
            Build(2);
            test::JudgeDrawnPieces(judge, dotted);
            EXPECT_NEAR(D(dotted.drawnLength), D(imageLength), 1e-9 * D(imageLength));
            Build(3);
            test::JudgeDrawnPieces(judge, removed);
            EXPECT_NEAR(D(removed.drawnLength), D(dotted.seenLength), 1e-9 * D(imageLength));
            EXPECT_EQ(removed.seenLength, removed.drawnLength);
            all.samples += dotted.samples + removed.samples;
            all.skipped += dotted.skipped + removed.skipped;
        }
        return all;
    }

    HeadlessUi headless;
};

TEST_F(PiercingHiddenLinesTest, ABoxThroughABoxAgreesWithRaysCastToTheViewer) {
    for (const bool convex : {true, false}) {
        SCOPED_TRACE(convex ? "convex" : "general");
        InitialiseAll();
        ResetDisplayBuildState();
        // A slab pierced by an upright bar through its top and bottom and by a
        // crossbar through its two ends.
        std::vector<test::SceneSolid> solids;
        solids.push_back(test::AddBox({0, 0, 0}, {3, 2, 1}, convex));
        solids.push_back(test::AddBox({0.6L, 0.5L, -0.7L}, {1.1L, 1.3L, 1.9L}, convex));
        solids.push_back(test::AddBox({-0.8L, 1.45L, 0.3L}, {3.6L, 1.75L, 0.7L}, convex));
        const test::JudgeTally tally = ExpectAgreementInEveryView(test::RayJudge(test::RingsOf(solids)));
        EXPECT_GT(tally.samples, 1000);
        EXPECT_LT(tally.skipped, tally.samples / 10);
    }
}

// The house of the examples: a chimney standing in a gable roof, beside a
// garage with a hip roof.
class HouseExampleTest : public PiercingHiddenLinesTest {
protected:
    void SetUp() override {
        PiercingHiddenLinesTest::SetUp();
        ResetProjectFileState();
        ResetProjectManagement();
        ASSERT_TRUE(LoadProjectFile(test::SourcePath("examples/house.kvp"))) << model().ErrorText;
        const ListEnds<Texte> lines{model().ProtocolHead, model().ProtocolTail};
        ASSERT_TRUE(RunProtocol("kvp", 0, lines) && RunProtocol("kvp", 1, lines)) << model().ErrorText;
        for (Objektdaten* object : Walk(model().ObjectListHead, model().ObjectListTail))
            if (object->firstFace) solids.push_back(object);
        ASSERT_EQ(solids.size(), 3u);
    }

    // The chimney: the object that reaches highest.
    Objektdaten* Chimney() const {
        Objektdaten* highest = solids.front();
        for (Objektdaten* o : solids)
            if (o->zMax > highest->zMax) highest = o;
        return highest;
    }

    std::vector<Objektdaten*> solids;
};

TEST_F(HouseExampleTest, AgreesWithRaysCastToTheViewerInEveryView) {
    const test::JudgeTally tally = ExpectAgreementInEveryView(test::RayJudge(test::ModelFaceRings()));
    EXPECT_GT(tally.samples, 1000);
    EXPECT_LT(tally.skipped, tally.samples / 10);
}

TEST_F(HouseExampleTest, NoChimneyEdgeIsDrawnInsideTheRoof) {
    // The chimney stands on the top of the walls (z 3) at y 2.8 to 3.4, where the
    // roof rises from the eaves (y 4, z 3) to the ridge (y 2, z 4.5).
    auto roofHeight = [](Extended y) { return 4.5L - 0.75L * (y - 2); };
    Objektdaten* chimney = Chimney();
    ASSERT_EQ(D(chimney->zMin), 3);
    int32_t colour = ColourFromText(chimney->colourName);
    if (colour == 0) colour = 1;
    std::vector<EdgeNode*> upright;
    for (EdgeNode* e : Walk(chimney->firstEdge, chimney->lastEdge))
        if (e->startPoint->position.z != e->endPoint->position.z) upright.push_back(e);
    ASSERT_EQ(upright.size(), 4u);
    for (const View& v : Views) {
        SCOPED_TRACE(testing::Message() << "view " << D(v.longitude) << " " << D(v.latitude));
        test::LookFrom(v.longitude, v.latitude, v.projection);
        for (const int mode : {2, 3}) {
            Build(mode);
            int seenAbove = 0;
            for (const test::Piece& piece : test::Pieces()) {
                if (piece.colour != colour || piece.style != StyleVisible) continue;
                // Upright edges may share their image: the piece is on one of them.
                int holders = 0, above = 0;
                for (EdgeNode* e : upright) {
                    const Vector2 a = e->startPoint->projected, b = e->endPoint->projected;
                    Extended u0 = 0, u1 = 0;
                    if (test::Distance(a, b) < 1e-6L || test::SegmentDistance(piece.from, a, b, u0) > 1e-9L ||
                        test::SegmentDistance(piece.to, a, b, u1) > 1e-9L)
                        continue;
                    ++holders;
                    const Vector3 p0 = test::PointAtImageParameter(e, u0), p1 = test::PointAtImageParameter(e, u1);
                    above += fminl(p0.z, p1.z) >= roofHeight(p0.y) - 1e-9L;
                }
                if (holders == 0) continue;
                EXPECT_GE(above, 1) << "a solid piece inside the roof, mode " << mode;
                seenAbove += above > 0;
            }
            // Seen from beside, some upright edge shows above the roof.
            if (v.latitude != 90) {
                EXPECT_GE(seenAbove, 1);
            }
        }
    }
}

}  // namespace
}  // namespace kiv
