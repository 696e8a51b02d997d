/*
 * Checks the helpers that menu commands share: writing segments, point markers and template
 * objects, ending a pick, and asking for a construction point. The writing helpers append text
 * lines to the protocol, and running the protocol turns those lines into objects, so several tests
 * compare the lines first and then run them to see the same points come back. Template objects
 * differ in that they also enter the model at once. Tests that call MarkPickedSegment expect the
 * marks to be freed by the helper under test. Most state is global and read through accessors such
 * as model(), pick() and commandState().
 */
#include "commands/command_framework.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "commands/point_texts.h"
#include "core/message_catalogue.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "display/face_test_objects.h"
#include "geometry/face_planes.h"
#include "kernel/template_objects.h"
#include "platform/message_window.h"
#include "protocol/object_builder.h"
#include "protocol/object_store.h"
#include "protocol/protocol_run.h"
#include "support/command_fixture.h"
#include "support/point_chain.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

using test::CommandTest;

// A null object or one without points gives an empty list, so a missing object shows up as a size
// mismatch instead of a crash.
std::vector<Vector3> ObjectPoints(const Objektdaten* object) {
    std::vector<Vector3> points;
    if (object && object->firstPoint)
        for (const PointNode* p : Walk(object->firstPoint, object->lastPoint)) points.push_back(p->position);
    return points;
}

// The size assertion guards the indexing below. It leaves only this helper, so the calling test
// goes on after a failure.
void ExpectSamePoints(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_TRUE(PointsEqual(actual[i], expected[i])) << "point " << i + 1;
}

// Both runs cover the whole protocol and differ in the second argument. The second is skipped when
// the first fails, and the head and tail are read afresh for each call.
bool RunWholeProtocol() {
    const ModelState& m = model();
    return RunProtocol("kvp", 0, {m.ProtocolHead, m.ProtocolTail}) &&
           RunProtocol("kvp", 1, {m.ProtocolHead, m.ProtocolTail});
}

// ----- the segment and the point marker -----

class SegmentLocaleTest : public CommandTest, public ::testing::WithParamInterface<const char*> {};

// Under a German locale the C library formats 1.5 with a comma, which would collide with the
// commas that separate the coordinates. The expected text is therefore the same for both
// parameters.
TEST_P(SegmentLocaleTest, WritesTheHeaderAndTheEndPointsWithoutTheLocale) {
    // setlocale returns null for a locale that is not installed. The test then fails here, rather
    // than passing under the locale that was already active.
    ASSERT_NE(std::setlocale(LC_ALL, GetParam()), nullptr) << GetParam() << " is not installed";
    MarkPickedSegment();
    AppendSegmentObject({0, 0, 0}, {1.5L, 0, 2}, "rot", 1, 3);
    // The locale belongs to the whole process, so it is put back before the checks and before
    // other tests run.
    std::setlocale(LC_ALL, "C");

    // The last argument, 3, ends up in the header. Whole numbers keep one decimal (2 becomes 2.0),
    // while 1.5 is written as 1.50.
    EXPECT_EQ(ProtocolTexts(),
              (std::vector<std::string>{"STRECKE rot,3,Projekt", "  DEF( 0.0, 0.0, 0.0, 1.50, 0.0, 2.0)"}));
    // The protocol was empty, so the new object's header is also its head.
    EXPECT_EQ(protocolComposition().NewObjectFirstLine, model().ProtocolHead);
    EXPECT_TRUE(MarksFreed());
    // Running the written lines shows that they can be read back to the same end points.
    ASSERT_TRUE(RunWholeProtocol());
    ExpectSamePoints(ObjectPoints(model().ObjectListTail), {{0, 0, 0}, {1.5L, 0, 2}});
}

INSTANTIATE_TEST_SUITE_P(Locales, SegmentLocaleTest, ::testing::Values("C", "de_DE.UTF-8"));

// The size expression is copied unevaluated into all three factors of S, so 2*0.1 stays 2*0.1. The
// position is formatted as a number instead: -2.25 becomes -2.250.
TEST_F(CommandTest, APointMarkerRepeatsTheSizeTextAsTyped) {
    ASSERT_TRUE(test::RunProtocolLines({"EW rot,1,Projekt"}));
    commandState().PointSizeText = "2*0.1";
    MarkPickedSegment();
    AppendPointObject({1, -2.25L, 3}, "blau");

    EXPECT_EQ(commandState().PointObjectCreated, 1);
    const std::vector<std::string> lines = ProtocolTexts();
    ASSERT_EQ(lines.size(), 4u);
    // Skips the EW line that was there before the call.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()),
              (std::vector<std::string>{"PUNKT blau,1,Projekt", "  S(2*0.1,2*0.1,2*0.1)", "  T( 1.0, -2.250, 3.0)"}));
    // The head is still the EW line, so the marker begins at the line after it.
    EXPECT_EQ(protocolComposition().NewObjectFirstLine, model().ProtocolHead->next);
    EXPECT_TRUE(MarksFreed());
}

// A marker counts as standing already when its position matches: (1,2,3) is refused, while
// (1,2,3.5) is accepted although the colour is the same. The refused call still has to free the
// marks.
TEST_F(CommandTest, NoSecondMarkerWhereOneStands) {
    ASSERT_TRUE(test::RunProtocolLines({"EW rot,1,Projekt", "PUNKT rot,1,Projekt", "  S(0.2,0.2,0.2)", "  T(1,2,3)"}));
    const std::vector<std::string> before = ProtocolTexts();
    const int objects = model().ObjectCount;
    MarkPickedSegment();

    AppendPointObject({1, 2, 3}, "rot");
    EXPECT_EQ(commandState().PointObjectCreated, 0);
    EXPECT_EQ(ProtocolTexts(), before);
    EXPECT_TRUE(MarksFreed());

    AppendPointObject({1, 2, 3.5L}, "rot");  // beside it: a marker of its own
    EXPECT_EQ(commandState().PointObjectCreated, 1);
    // A marker takes three lines: the PUNKT header, the S line and the T line.
    EXPECT_EQ(ProtocolTexts().size(), before.size() + 3);
    EXPECT_EQ(model().ObjectCount, objects);  // written, not yet run
}

// ----- objects from templates -----

TEST_F(CommandTest, ATemplateObjectTakesTheVerticesAndIsBuiltSoAgain) {
    ASSERT_TRUE(test::RunProtocolLines({"EW rot,1,Projekt"}));
    // The corners lie in a tilted plane, z = 1 + x/4, so a template that kept its own points
    // instead of taking these would be noticed. The inside point passed below, (2, 1.5, 1.5), is
    // their mean.
    const std::vector<Vector3> corners = {{0, 0, 1}, {4, 0, 2}, {4, 3, 2}, {0, 3, 1}};
    test::PointChain vertices(corners);
    const size_t linesBefore = ProtocolTexts().size();
    MarkPickedSegment();

    // The empty first argument asks for a generated name, and true hands the vertex list over to
    // be freed.
    AddObjectFromTemplate("", "QXY", "gelb", true, vertices.head, vertices.tail, {2, 1.5L, 1.5L}, 1, 2);

    EXPECT_EQ(vertices.head, nullptr);  // freed as asked
    EXPECT_TRUE(MarksFreed());
    Objektdaten* plane = model().ObjectListTail;
    ExpectSamePoints(ObjectPoints(plane), corners);
    EXPECT_TRUE(PointsEqual(plane->insidePoint, {2, 1.5L, 1.5L}));
    EXPECT_EQ(plane->lineWidth, 2);
    // Only a header is added, with no line for the corners, unlike the DEF line of a segment.
    ASSERT_EQ(ProtocolTexts().size(), linesBefore + 1);
    const std::string header = model().ProtocolTail->line;
    EXPECT_EQ(plane->firstLine, model().ProtocolTail);
    EXPECT_EQ(protocolComposition().LastAppendedLine, model().ProtocolTail);
    // The generated name differs from run to run, so only its form is checked: a tilde and seven
    // more characters make eight, and the colour part starts at index 8.
    ASSERT_EQ(header.size(), std::string("~0000000 gelb,2,Projekt").size()) << header;
    EXPECT_EQ(header.front(), '~');
    EXPECT_EQ(header.substr(8), " gelb,2,Projekt");

    // The model is emptied and rebuilt from the protocol alone. Two objects must return, EW and
    // the plane, the latter with the corners given above even though its line does not show them.
    ClearModel();
    ASSERT_TRUE(RunWholeProtocol()) << model().ErrorText;
    ASSERT_EQ(model().ObjectCount, 2);
    ExpectSamePoints(ObjectPoints(model().ObjectListTail), corners);
}

// A given name goes into the header unchanged, and false leaves the vertex list with the caller,
// who must still release it.
TEST_F(CommandTest, ATemplateObjectKeepsTheGivenName) {
    ASSERT_TRUE(test::RunProtocolLines({"EW rot,1,Projekt"}));
    test::PointChain vertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    AddObjectFromTemplate("Deckel", "QXY", "rot", false, vertices.head, vertices.tail, {0.5L, 0.5L, 0}, 1, 1);
    EXPECT_NE(vertices.head, nullptr);  // the caller's list stays
    EXPECT_EQ(model().ProtocolTail->line, "Deckel rot,1,Projekt");
}

// A template with another number of points than the list is refused whole.
TEST_F(CommandTest, ATemplateWhosePointsDoNotMatchTheListIsRefused) {
    ASSERT_TRUE(test::RunProtocolLines({"EW rot,1,Projekt"}));
    const std::vector<std::string> before = ProtocolTexts();
    const int objects = model().ObjectCount, points = model().PointCount;
    test::PointChain vertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});

    // The list has four vertices, which do not match POLY5. The protocol, both counts and the
    // caller's vertices must be as before, so nothing may be added ahead of the comparison.
    AddObjectFromTemplate("", "POLY5", "rot", false, vertices.head, vertices.tail, {0.5L, 0.5L, 0}, 1, 1);

    EXPECT_EQ(ProtocolTexts(), before);
    EXPECT_EQ(model().ObjectCount, objects);
    EXPECT_EQ(model().PointCount, points);
    EXPECT_EQ(model().ErrorCode, DataErrorCode);
    ExpectSamePoints(vertices.Points(), {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
}

// Without the command around it the refusal is a value: a wrong vertex count
// or a name that is no template, nothing added and no error code left behind.
TEST_F(CommandTest, TheTemplateObjectHandsBackItsRefusal) {
    ASSERT_TRUE(test::RunProtocolLines({"EW rot,1,Projekt"}));
    const std::vector<std::string> before = ProtocolTexts();
    const int objects = model().ObjectCount;
    test::PointChain vertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    // Both causes give the same fault, so a caller cannot tell them apart by its value.
    for (const char* name : {"POLY5", "KEINVORBILD"}) {
        const Status added =
            AddTemplateObject({"", name, "rot", {0.5L, 0.5L, 0}, 1, 1, {}}, vertices.head, vertices.tail);
        ASSERT_FALSE(added.ok()) << name;
        EXPECT_EQ(added.failure().fault, Fault::BadOperands) << name;
        // Here the error code stays 0, whereas AddObjectFromTemplate turns the same refusal into
        // DataErrorCode.
        EXPECT_EQ(model().ErrorCode, 0) << name;
    }
    EXPECT_EQ(ProtocolTexts(), before);
    EXPECT_EQ(model().ObjectCount, objects);
}

// A command recomputes face planes as they always were: a face without a
// plane is shown at once, modal, and its message stays in ErrorText.
TEST_F(CommandTest, AFaceWithoutPlaneIsShownAndKeptInTheErrorText) {
    Objektdaten* flat = test::NewTestObject();
    // All four points lie on one line, so no two edges span a plane and no normal can be derived.
    test::AddRingFace(flat, {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}});
    EXPECT_FALSE(ComputeFacePlanesShown(flat));
    EXPECT_EQ(model().ErrorText, MessageText(PlaneFailedMessage));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, MessageText(PlaneFailedMessage));
    EXPECT_EQ(ui.messages()[0].mode, MessageMode::Modal);
}

// ----- the end of a pick -----

TEST_F(CommandTest, EndingThePickRedrawsOnlyWhatTheDisplayListHolds) {
    struct Case {
        bool withScene;
        // The expected number of display list draws, used for texts and axes too, because the
        // three are drawn together or not at all.
        int lists;
        bool statusIsModelStatus;
    };
    for (const Case c : {Case{false, 0, false}, Case{true, 1, true}}) {
        SCOPED_TRACE(c.withScene ? "with a scene" : "empty display list");
        if (c.withScene) {
            ASSERT_TRUE(test::RunProtocolLines({"EW rot,1,Projekt"}));
            RegenerateScene(nullptr);
            ASSERT_NE(model().DisplayListHead, nullptr);
        }
        // Building the scene may have drawn already, so counting starts again just before the
        // call.
        drawing = test::DrawingRecorder{};
        // A marker text: with an empty display list it must survive, with a scene the model status
        // replaces it.
        SetStatusText("select POINT");
        pick().PickActive = 1;
        regenerate().DrawingUpToDate = 0;
        MarkPickedSegment();

        EndPickAndRedraw();

        EXPECT_EQ(pick().PickActive, 0);
        EXPECT_EQ(regenerate().DrawingUpToDate, 1);
        EXPECT_EQ(drawing.overlayLines, 0);
        // The drawing is cleared once in both cases, even when there is nothing to draw
        // afterwards.
        EXPECT_EQ(drawing.clears, 1);
        EXPECT_EQ(drawing.lists, c.lists);
        EXPECT_EQ(drawing.texts, c.lists);
        EXPECT_EQ(drawing.axes, c.lists);
        EXPECT_EQ(GetStatusText(), c.statusIsModelStatus ? ModelStatusText() : "select POINT");
        EXPECT_TRUE(MarksFreed());
    }
}

// ----- the point of a construction -----

TEST_F(CommandTest, ACancelledSnapDialogEndsThePickWithEsc) {
    // With extended snap on, the dialog is asked first. The queued choice answers it with a
    // cancel.
    prefs().ExtendedSnap = 1;
    pick().LastSnapChoice.mode = 2;
    SnapDialogChoice cancelled;
    cancelled.ok = false;
    ui.queueSnapChoice(cancelled);
    PointNode* point = nullptr;
    Objektdaten* object = nullptr;
    uint16_t key = 0;
    // Both flags start at 1, so the zeros expected below prove that the call wrote them.
    uint8_t ok = 1, created = 1;

    PickConstructionPoint("Normale aus P: wähle PUNKT", point, object, key, ok, created);

    EXPECT_EQ(key, PickEscKey);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(point, nullptr);
    // The prompt is set before the dialog opens and stays after the cancel.
    EXPECT_EQ(GetStatusText(), "Normale aus P: wähle PUNKT");
    EXPECT_EQ(pick().SnapDialogConfirmed, 0);
    EXPECT_EQ(pick().LastSnapChoice.mode, 2);  // a cancelled dialog changes nothing
    // The cancel ends the call before it waits for a click.
    EXPECT_EQ(ui.picksWaited(), 0);
}

// The snap dialog's pick writes three texts; a point is only as good as all three.
TEST(PointFromTexts, NeedsAllThreeNumbers) {
    struct Case {
        const char *x, *y, *z;
        bool ok;
    };
    // A leading blank is accepted. A word, a decimal comma and an empty text are refused, each in
    // a different coordinate, so every position is covered.
    for (const Case c : {Case{" 1.50", " -2.0", " 3.0", true}, Case{"x", "2", "3", false},
                         Case{"1", "2,5", "3", false}, Case{"1", "2", "", false}}) {
        // The point starts at (9,9,9) and must stay so on failure. With "1", "2" and an empty z,
        // the two good numbers must not be stored either.
        Vector3 point{9, 9, 9};
        EXPECT_EQ(PointFromTexts(c.x, c.y, c.z, point), c.ok) << c.x << "/" << c.y << "/" << c.z;
        if (c.ok) EXPECT_TRUE(PointsEqual(point, {1.5L, -2, 3}));
        else EXPECT_TRUE(PointsEqual(point, {9, 9, 9}));
    }
}

}  // namespace
}  // namespace kiv
