// The protocol run: checks, builds, errors in their words, and independent
// checks of every closed solid that a protocol line can build.

#include "protocol/protocol_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/object_text_cache.h"
#include "core/preferences.h"
#include "core/text_lines.h"
#include "protocol/orient_faces.h"
#include "support/model_fixture.h"
#include "support/model_shape.h"
#include "support/protocol_lines.h"
#include "support/shape_checks.h"

namespace kiv {
namespace {

class ProtocolRunTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // Some expected messages are written out in English below, and the others are fetched with
        // MessageText, so the language has to be fixed.
        prefs().CurrentLanguage = 0;
    }

    static bool Run(const std::vector<std::string>& lines) { return test::RunProtocolLines(lines); }

    static std::vector<std::string> ProtocolLines() {
        std::vector<std::string> lines;
        for (Texte* t : Walk(model().ProtocolHead, model().ProtocolTail)) lines.push_back(t->line);
        return lines;
    }

    static int ObjectCount() { return static_cast<int>(Length(model().ObjectListHead, model().ObjectListTail)); }
};

TEST_F(ProtocolRunTest, CommentsEndLinesAndFadedLinesBuildNothing) {
    // The END line, the line faded with a quote and the blank ones must pass without an error as
    // well as build nothing.
    EXPECT_TRUE(Run({"' a comment", "END", "\"EW rot,1,Projekt", "", "   "}));
    EXPECT_EQ(ObjectCount(), 0);
}

TEST_F(ProtocolRunTest, EndDoesNotStopTheRun) {
    EXPECT_TRUE(Run({"EW rot,1,Projekt", "END", "W blau,1,Projekt"}));
    EXPECT_EQ(ObjectCount(), 2);
}

// The build pass tells after each line how far it is, up to the whole.
TEST_F(ProtocolRunTest, TheBuildReportsItsProgressLineByLine) {
    Texte* first = test::AppendProtocolLines({"EW rot,1,Projekt", "  T(2,0,0)", "W blau,1,Projekt", "' done"});
    // The checking pass runs without the control, so the percentages recorded come from the build
    // pass alone.
    ASSERT_TRUE(RunProtocol("kvp", 0, {first, model().ProtocolTail}));
    std::vector<int> reported;
    RunControl control;
    control.progress = [&reported](int percent) { reported.push_back(percent); };
    ASSERT_TRUE(RunProtocol("kvp", 1, {first, model().ProtocolTail}, control));
    // Four lines make steps of 25 percent. The transformation and the comment count as lines too,
    // although they start no object.
    EXPECT_EQ(reported, (std::vector<int>{25, 50, 75, 100}));
    EXPECT_EQ(ObjectCount(), 2);
}

TEST_F(ProtocolRunTest, ObjectsTakeTheirHeaderFields) {
    ASSERT_TRUE(Run({"EW rot,3,Projekt", "  T(1,2,3)", "W blau,1,Projekt"}));
    Objektdaten* cube = model().ObjectListHead;
    EXPECT_EQ(cube->colourName, "rot");
    EXPECT_EQ(cube->lineWidth, 3);
    EXPECT_EQ(cube->group, 1);
    EXPECT_EQ(cube->firstLine->line, "EW rot,3,Projekt");
    EXPECT_EQ(cube->lastLine->line, "  T(1,2,3)");
    // The cube starts out with edges from 0 to 1, so T(1,2,3) puts its smallest x at 1 and its
    // largest z at 3 + 1 = 4.
    EXPECT_EQ(cube->xMin, 1);
    EXPECT_EQ(cube->zMax, 4);
    // An object without further lines ends at its own header, which is the last line of the
    // protocol here.
    EXPECT_EQ(model().ObjectListTail->lastLine, model().ProtocolTail);
}

struct BadLine {
    std::vector<std::string> lines;
    // Only the beginning is compared, since a message may go on with the offending line or other
    // details.
    std::string expectedStart;  // the first part of ErrorText
};

TEST_F(ProtocolRunTest, BadLinesStopWithTheirMessage) {
    const std::string prefix = "Error in protocol\n";
    // Some cases fix the order of the checks: S(0,1,0) has two zero factors and must give the
    // message of S(1,1,0), not that of S(0,1,1), so the third factor is tested before the first.
    const std::vector<BadLine> cases = {
        {{"T(1,2,3)"}, MessageText(202) + "\nT(1,2,3)"},
        {{"EW rot,1,Projekt", "T(1,2,3) x"}, prefix + MessageText(203)},
        {{"EW rot,1,Projekt", "S(0,1,1)"}, prefix + MessageText(207)},
        {{"EW rot,1,Projekt", "S(1,1,0)"}, prefix + MessageText(206)},
        {{"EW rot,1,Projekt", "S(0,1,0)"}, prefix + MessageText(206)},
        {{"EW rot,1,Projekt", "S(1,0,1)"}, prefix + MessageText(208)},
        {{"EW rot,1,Projekt", "Z(0.000001,0,0,0)"}, prefix + MessageText(209)},
        {{"EW rot,1,Projekt", "SXY(1,1,0)"}, prefix + MessageText(216)},
        {{"EW rot,1,Projekt", "SYZ(1,1,0)"}, prefix + MessageText(204)},
        {{"EW rot,1,Projekt", "SXZ(1,1,0)"}, prefix + MessageText(205)},
        {{"EW rot,1,Projekt", "SZ(0,1,0)"}, prefix + MessageText(210)},
        {{"EW rot,1,Projekt", "DG(30,1,1,1,1,1,1)"}, "rotation axis not ok.\n"},
        {{"EW rot,1,Projekt", "Q(1,2,3)"}, prefix + "Q" + MessageText(211)},
        {{"EW rot,1,Projekt", "(1,2,3)"}, prefix + "Transformation is missing."},
        {{"EW rot,1,Projekt", "T(1,2,3"}, prefix + MessageText(212)},
        {{"EW rot,1,Projekt", "T 1,2,3)"}, prefix + MessageText(213)},
        {{"NICHTDA rot,1,Projekt"}, "Error in protocol.\nThis object does not exist.\nNICHTDA"},
        {{"EW rot,1,Projekt,x"}, "Object definition not okay.\n"},
        {{"EW rot,9,Projekt"}, "Object definition not okay.\n"},
        {{"EW rot,1,Pro/jekt"}, "Object definition not okay.\n"},
        {{"DREHFLAECHE rot,1,Projekt"}, MessageText(275) + "\nDREHFLAECHE"},
        {{"TORUS rot,1,Projekt", "  DEF((1,2)"}, MessageText(193) + "\n"},
        {{"TORUS rot,1,Projekt", "  DEF(1;8,3,360,8)"}, MessageText(159) + "\n"},
        {{"TORUS rot,1,Projekt", "  DEF(2,8,1,360,8)"}, MessageText(52)},
        {{"TORUS rot,1,Projekt", "  DEF(1,10,3,360,8)"}, MessageText(113)},
        {{"TORUS rot,1,Projekt", "  DEF(1,8,3,0,8)"}, MessageText(11)},
        {{"TORUS rot,1,Projekt", "  DEF(1,8,3,360,2.5)"}, MessageText(24)},
        {{"TORUS rot,1,Projekt", "  DEF(1,8,3,360,1)"}, MessageText(109)},
    };
    for (const BadLine& c : cases) {
        SCOPED_TRACE(c.lines.back());
        // Drops the objects, lines and error text of the previous case. The language is set again
        // afterwards so that the result does not depend on what the reset does to it.
        InitialiseAll();
        prefs().CurrentLanguage = 0;
        EXPECT_FALSE(Run(c.lines));
        EXPECT_EQ(model().ErrorText.substr(0, c.expectedStart.size()), c.expectedStart);
    }
}

TEST_F(ProtocolRunTest, AParameterListOfTheWrongLengthFailsWithTheParsersMessage) {
    EXPECT_FALSE(Run({"EW rot,1,Projekt", "T(1,2)"}));
    // The offending line has to stand on a line of its own inside the message, whatever the parser
    // says around it.
    EXPECT_NE(model().ErrorText.find("\nT(1,2)\n"), std::string::npos);
}

TEST_F(ProtocolRunTest, TransformationLinesAtTheStartOfARunMoveTheLastObject) {
    ASSERT_TRUE(Run({"EW rot,1,Projekt"}));
    // A second run that holds no header: its transformation must reach the object left in the
    // model by the first run.
    ASSERT_TRUE(Run({"  T(1,2,3)"}));
    EXPECT_EQ(model().ObjectListTail->xMin, 1);
    EXPECT_EQ(model().ObjectListTail->zMin, 3);
}

TEST_F(ProtocolRunTest, ATextObjectMovesToTheTextObjectCount) {
    // The eighth DEF value is the size, followed by the font name and the text, which may contain
    // a blank.
    ASSERT_TRUE(Run({"EW rot,1,Projekt", "TEXT schwarz,1,Projekt", "  DEF(1,2,3,1,0,0,0,12,Arial,Hallo Welt)"}))
        << model().ErrorText;
    // The text object stays in the common object list, as the tail shows, but is counted apart.
    // ObjectCount is therefore 1 although the list holds two objects.
    EXPECT_EQ(model().ObjectCount, 1);
    EXPECT_EQ(model().TextObjectCount, 1);
    const Objektdaten* text = model().ObjectListTail;
    ASSERT_NE(text->textData, nullptr);
    EXPECT_EQ(text->textData->text, "Hallo Welt");
    EXPECT_EQ(text->textData->fontName, "Arial");
    EXPECT_EQ(text->textData->size, 12);
    EXPECT_EQ(text->textData->bold, 1);
}

TEST_F(ProtocolRunTest, TheCentralScalingLimitDependsOnTheShortestEdge) {
    // The same factor is refused for a cube with edge 1, which would shrink to 0.0001, and
    // accepted for one with edge 10, which shrinks to 0.001. The limit thus applies to the
    // resulting edge and not to the factor.
    EXPECT_FALSE(Run({"EW rot,1,Projekt", "Z(0.0001,0,0,0)"}));
    EXPECT_EQ(model().ErrorText.substr(0, 18), "Error in protocol\n");
    InitialiseAll();
    EXPECT_TRUE(Run({"EW rot,1,Projekt", "S(10,10,10)", "Z(0.0001,0,0,0)"}));
}

TEST_F(ProtocolRunTest, AFailingObjectIsCommentedOutAndEarlierObjectsStay) {
    // A cached object text with a single point. It can be found under its name, so the run fails
    // while building the object and not because the object is unknown.
    CacheObjectFile({"BAD created by test", "konvex nichtmodelliert", "0 0 0", "1", "0 0 0", "1", "1 1",
                     "0 schwarz"});
    EXPECT_FALSE(Run({"EW rot,1,Projekt", "BAD rot,1,Projekt", "  T(1,0,0)", "W rot,1,Projekt"}));
    // Only the cube built before the failure remains: the run ends there, so the W line is neither
    // built nor commented out. The failing header is marked together with its transformation line.
    EXPECT_EQ(ObjectCount(), 1);
    EXPECT_EQ(ProtocolLines(),
              (std::vector<std::string>{"EW rot,1,Projekt", "'BAD rot,1,Projekt", "'  T(1,0,0)", "W rot,1,Projekt"}));
    EXPECT_NE(model().ErrorText.find("1 points"), std::string::npos);
}

TEST_F(ProtocolRunTest, RandomAndTruncatedTextsNeverCrash) {
    const std::string pieces[] = {"EW", " rot", ",", "1", "Projekt", "(", ")", "DEF", "T", "TORUS", "  ", "'",
                                  "\"", "S", "DG", "-", "0", "1e999", "abc", ";", ":", "..", "\\", "KUGEL16",
                                  "PR6G2", "SZ", "M", "if(", "nls("};
    // A fixed seed makes the same 300 protocols in every run, so a failure can be repeated.
    unsigned seed = 12345;
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string> lines;
        for (int l = 0; l < 4; ++l) {
            std::string line;
            for (int k = 0; k < 6; ++k) {
                // Unsigned arithmetic wraps around by definition, which this generator relies on.
                // The lowest bits of such a sequence repeat after a few steps, so they are shifted
                // out before a piece is chosen.
                seed = seed * 1103515245u + 12345u;
                line += pieces[(seed >> 8) % std::size(pieces)];
            }
            lines.push_back(line);
        }
        InitialiseAll();
        Run(lines);  // any result, but no crash, hang or sanitizer report
    }
}

// Every closed solid a header line can name: two faces per edge, Euler's
// formula, a positive volume, and outward face planes.
struct SolidCase {
    std::vector<std::string> lines;
    // Corners minus edges plus faces: 8 - 12 + 6 = 2 for a cube, and 0 for a closed ring with one
    // hole.
    int eulerCharacteristic;
};

TEST_F(ProtocolRunTest, BuiltInSolidsAreClosedAndOutward) {
    // The full torus is the only ring here and expects 0; the 90 degree piece is closed at its
    // ends and expects 2 like the other solids. The last two cases add transformations, which must
    // neither open a solid nor turn its faces inward.
    const std::vector<SolidCase> cases = {
        {{"EW rot,1,Projekt"}, 2},        {{"W rot,1,Projekt"}, 2},         {{"HEXAEDER rot,1,Projekt"}, 2},
        {{"EK rot,1,Projekt"}, 2},        {{"QP rot,1,Projekt"}, 2},        {{"HX rot,1,Projekt"}, 2},
        {{"WALMX rot,1,Projekt"}, 2},     {{"STUFE rot,1,Projekt"}, 2},     {{"PR6G2 rot,1,Projekt"}, 2},
        {{"PY5G1 rot,1,Projekt"}, 2},     {{"DZ rot,1,Projekt"}, 2},        {{"DK rot,1,Projekt"}, 2},
        {{"TETRAEDER rot,1,Projekt"}, 2}, {{"OKTAEDER rot,1,Projekt"}, 2},  {{"DODEKAEDER rot,1,Projekt"}, 2},
        {{"IKOSAEDER rot,1,Projekt"}, 2}, {{"KUGEL16 rot,1,Projekt"}, 2},   {{"KUGEL rot,1,Projekt"}, 2},
        {{"HKU16G1 rot,1,Projekt"}, 2},   {{"PARA8G1 rot,1,Projekt"}, 2},
        {{"TORUS rot,1,Projekt", "  DEF(1,8,3,360,8)"}, 0},
        {{"TORUS rot,1,Projekt", "  DEF(1,12,4,90,3)"}, 2},
        {{"EW rot,1,Projekt", "  D(30,40,50)", "  T(1,2,3)"}, 2},
        {{"EW rot,1,Projekt", "  SP(1,1,0,2)"}, 2},
    };
    for (const SolidCase& c : cases) {
        SCOPED_TRACE(c.lines.front() + (c.lines.size() > 1 ? " / " + c.lines.back() : ""));
        InitialiseAll();
        ASSERT_TRUE(Run(c.lines)) << model().ErrorText;
        Objektdaten* object = model().ObjectListTail;
        ASSERT_NE(object, nullptr);
        const BuiltinShape shape = test::ShapeOfObject(*object);
        EXPECT_TRUE(test::EveryEdgeUsedTwice(shape));
        EXPECT_EQ(test::EulerCharacteristic(shape), c.eulerCharacteristic);
        const Extended volume = test::ShapeVolume(shape);
        EXPECT_GT(volume, 0);
        // In a convex solid an inside point lies behind each face plane, so one point is enough
        // for the check. In others, such as the ring, it can lie on either side of a plane, so the
        // faces are oriented first and then compared with their loops.
        if (object->convex) {
            EXPECT_TRUE(test::FacePlanesPointAwayFrom(*object, object->insidePoint));
        } else {
            OrientFacesOutward(object);  // as exports and modelling do for non-convex solids
        }
        EXPECT_TRUE(test::FacePlanesAgreeWithOutwardLoops(*object));
        // The model was cleared for this case, so its totals must equal the counts of the single
        // object.
        EXPECT_EQ(model().PointCount, object->pointCount);
        EXPECT_EQ(model().EdgeCount, object->edgeCount);
        EXPECT_EQ(model().FaceCount, object->faceCount);
    }
}

TEST_F(ProtocolRunTest, TheTorusVolumeConvergesToTheAnalyticOne) {
    // The volume of a ring is 2 * pi² * R * r², here with R = 3 and r = 1, about 59.2. The L
    // suffix keeps the constants in extended precision.
    const Extended analytic = 2 * 3.14159265358979323846L * 3.14159265358979323846L * 3 * 1;
    // Larger than any error expected here, so the first and coarsest torus passes the comparison
    // and sets the mark for the next.
    Extended previousError = 1e9;
    for (int m : {8, 16, 32, 64}) {
        InitialiseAll();
        // The number m goes into both division fields, so the tube and the ring are refined
        // together and each doubling must bring the volume closer.
        ASSERT_TRUE(Run({"TORUS rot,1,Projekt", "  DEF(1," + std::to_string(m) + ",3,360," + std::to_string(m) + ")"}));
        const Extended error = std::fabs(test::ShapeVolume(test::ShapeOfObject(*model().ObjectListTail)) - analytic);
        EXPECT_LT(error, previousError);
        previousError = error;
    }
    // After the loop this is the error for 64 divisions, which must stay under one percent, or
    // about 0.59.
    EXPECT_LT(previousError / analytic, 0.01);
}

}  // namespace
}  // namespace kiv
