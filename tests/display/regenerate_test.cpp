// The regenerate-and-redraw driver: when it runs lines, when it rebuilds the
// display list, what it reports, and that it always ends idle.

#include "display/regenerate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/message_catalogue.h"
#include "core/object_text_cache.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "display/undo_history.h"
#include "display/view_state.h"
#include "geometry/face_planes.h"
#include "platform/failure_window.h"
#include "protocol/object_store.h"
#include "regenerate_fixture.h"
#include "support/def_lines.h"

namespace kiv {
namespace {

using test::RegenerateTest;

const std::vector<std::string> Cube = {"EW rot,1,Projekt"};
const std::vector<std::string> Segment = {"STRECKE schwarz,1,Projekt", "  DEF(0,0,0,2,0,0)"};

bool StatusShown(const HeadlessUi& ui, const std::string& text) {
    const auto& history = ui.statusHistory();
    return std::find(history.begin(), history.end(), text) != history.end();
}

TEST_F(RegenerateTest, AnEmptyProtocolOnlyClearsTheDrawing) {
    RegenerateScene(nullptr);
    EXPECT_EQ(display.clears, 1);
    EXPECT_EQ(display.lists + display.axes + display.menuUpdates, 0);
    EXPECT_TRUE(ui.statusHistory().empty());
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(regenerate().DrawingIdle, 1);
}

TEST_F(RegenerateTest, NewLinesAreRunDrawnAndRecorded) {
    AppendAndRegenerate(Cube);
    const ModelState& m = model();
    EXPECT_EQ(m.ErrorCode, 0) << m.ErrorText;
    EXPECT_EQ(m.ObjectCount, 1);
    EXPECT_NE(m.DisplayListHead, nullptr);
    EXPECT_EQ(m.ReinterpretPending, 0);
    EXPECT_EQ(m.UndoSnapshotPending, 0);
    EXPECT_EQ(m.SnapshotCount, 1);
    EXPECT_EQ(display.lists, 1);
    EXPECT_EQ(display.idleWhileDrawing, 0);
    EXPECT_EQ(regenerate().DrawingIdle, 1);
    EXPECT_EQ(regenerate().DrawingUpToDate, 1);
    EXPECT_TRUE(StatusShown(ui, "DATEN werden gelesen"));
    EXPECT_TRUE(StatusShown(ui, "AXO wird berechnet... (abbrechen mit <esc>)"));
    EXPECT_EQ(ui.status(), ModelStatusText());
    EXPECT_FALSE(ui.busy());
}

TEST_F(RegenerateTest, ARedrawWithNothingChangedDrawsTheSameListAgain) {
    constexpr int32_t Marked = 123456789;  // a list built anew may stand where this one stood
    AppendAndRegenerate(Cube);
    DisplayListEntry* list = model().DisplayListHead;
    ASSERT_NE(list, nullptr);
    list->colour = Marked;
    const int32_t count = model().DisplayListCount;
    const int lists = display.lists, axes = display.axes, texts = display.texts;
    RegenerateScene(nullptr);
    EXPECT_EQ(model().DisplayListHead, list);  // neither projected nor rebuilt
    EXPECT_EQ(list->colour, Marked);
    EXPECT_EQ(model().DisplayListCount, count);
    EXPECT_EQ(display.lists, lists + 1);
    EXPECT_GT(display.axes, axes);
    EXPECT_GT(display.texts, texts);
    EXPECT_EQ(model().SnapshotCount, 1);
}

TEST_F(RegenerateTest, WatchedViewSettingsRebuildTheList) {
    AppendAndRegenerate(Cube);
    EXPECT_FALSE(ViewSettingsChanged());
    struct Case {
        const char* what;
        void (*change)();
    };
    const Case cases[] = {
        {"longitude", [] { view().ViewLongitude += 10; }},
        {"hidden-line mode", [] { view().HiddenLineMode = 3; }},
        {"outline", [] { view().OutlineOnly = 0; }},
        {"axis angle", [] { view().DialogPairs[0].first = 110; }},
        {"principal distance", [] { view().PrincipalDistance = 50; }},
        {"arrangement", [] { regenerate().ArrangementSeen = !view().EuropeanArrangement; }},
    };
    for (const Case& c : cases) {
        c.change();
        RegenerateScene(nullptr);
        // A rebuild would show the view name on the status line.
        EXPECT_EQ(ui.statusHistory()[ui.statusHistory().size() - 2], "AXO wird berechnet... (abbrechen mit <esc>)")
            << c.what;
        EXPECT_FALSE(ViewSettingsChanged()) << c.what;  // the copies follow
    }
}

TEST_F(RegenerateTest, TheStatusLineNamesTheViewInTheCurrentLanguage) {
    AppendAndRegenerate(Segment);
    ViewState& v = view();
    struct Case {
        uint8_t* flag;
        const char* german;
        const char* english;
    };
    const Case cases[] = {
        {&v.ViewPlan, "GRUNDRISS", "PLAN VIEW"},
        {&v.ViewFront, "AUFRISS", "FRONT VIEW"},
        {&v.ViewSide, "KREUZRISS", "SIDE VIEW"},
        {&v.ViewPlanFront, "GRUND- und AUFRISS", "PLAN- and FRONT VIEW"},
        {&v.ViewFrontSide, "AUF- und KREUZRISS", "FRONT- and SIDE VIEW"},
        {&v.ViewPlanFrontSide, "GRUND-, AUF- und KREUZRISS", "PLAN-, FRONT- and SIDE VIEW"},
        {&v.ViewHorizontalOblique, "HORIZONTALRISS", "HORIZONTALPROJECTION"},
        {&v.ViewFrontalOblique, "FRONTALRISS", "OBLIQUE PROJECTION"},
        {&v.ViewAxonometric, "AXO", "AXO"},
    };
    for (const Case& c : cases) {
        regenerate().ViewByDirection = 1;
        ResetViewSelection(*c.flag);
        EXPECT_EQ(regenerate().ViewByDirection, 0);
        for (int language : {1, 0}) {
            prefs().CurrentLanguage = language;
            regenerate().ArrangementSeen = !view().EuropeanArrangement;  // so that the list is built again
            RegenerateScene(nullptr);
            const std::string expected = std::string(language ? c.german : c.english) +
                                         (language ? " wird berechnet... (abbrechen mit <esc>)"
                                                   : " is computed... (cancel by <esc>)");
            EXPECT_TRUE(StatusShown(ui, expected)) << expected;
        }
    }
}

TEST_F(RegenerateTest, FewerThanTwoPointsReportMessage181AndRecordNothing) {
    AppendAndRegenerate({"' nur ein Kommentar"});
    EXPECT_EQ(model().ErrorCode, 201);
    EXPECT_EQ(model().ErrorText, MessageText(181));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, MessageText(181));
    EXPECT_EQ(ui.messages()[0].mode, MessageMode::Modal);
    EXPECT_EQ(model().UndoSnapshotPending, 0);
    EXPECT_EQ(regenerate().LastRunFailed, 1);
    EXPECT_EQ(regenerate().DrawingIdle, 1);
    EXPECT_EQ(ui.status(), NoObjectsStatusText());
    RegenerateScene(nullptr);  // a later redraw must not record the failed protocol
    EXPECT_EQ(model().SnapshotCount, 0);
}

TEST_F(RegenerateTest, AFailedSecondPassShowsItsErrorAndKeepsTheOlderObjects) {
    AppendAndRegenerate(Segment);
    ui.clear();
    // Checked in the first pass; fails only when built.
    AppendAndRegenerate({"EW rot,1,Projekt", "  Z(0.0001,0,0,0)"});
    EXPECT_EQ(regenerate().LastRunFailed, 1);
    EXPECT_EQ(model().SnapshotCount, 1);
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_EQ(ui.messages()[0].mode, MessageMode::Modal);
    EXPECT_EQ(ui.messages()[0].text.find(MessageText(14)), std::string::npos) << ui.messages()[0].text;
    EXPECT_NE(model().DisplayListHead, nullptr);  // the segment is drawn again
}

// The builder tells a face without a plane at once: its message comes first,
// modal, and then the run's failure, which names the object text.
TEST_F(RegenerateTest, AFaceWithoutPlaneIsShownAtOnceThenTheFailedRun) {
    CacheObjectFile({"LINIE erzeugt von DARA19z", "nichtkonvex nichtmodelliert", "0 0 0", "3", "0 0 0", "1 0 0",
                     "2 0 0", "3", "1 2", "2 3", "3 1", "1 rot", "3 rot", "1", "2", "3"});
    AppendAndRegenerate({"LINIE rot,1,Projekt"});
    EXPECT_EQ(regenerate().LastRunFailed, 1);
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[0].text, MessageText(PlaneFailedMessage));
    EXPECT_EQ(ui.messages()[0].mode, MessageMode::Modal);
    EXPECT_EQ(ui.messages()[1].text, "LINIE.dat. " + MessageText(PlaneFailedMessage) + "\n" + MessageText(94));
}

// What the run tells on the way (a ring without an osculating frame) the
// redraw shows at once, modal on the main window 100 from its top, and the
// run goes on; a face without a plane stays at the top.
TEST_F(RegenerateTest, WhatTheRunTellsIsShownWhereTheRunShowedIt) {
    test::CacheCurve("KNICK", {"0 0 0", "1 0 0", "2 0 0", "2 2 1", "0 2 2"}, true);
    AppendAndRegenerate({"PROFILFLAECHE rot,1,Projekt", "  DEF(knick,0.2,0.2,6)"});
    EXPECT_EQ(regenerate().LastRunFailed, 0) << model().ErrorText;
    EXPECT_EQ(model().ObjectCount, 1);
    ASSERT_FALSE(ui.messages().empty());
    for (const MessageRequest& message : ui.messages()) {
        EXPECT_EQ(message.text, "error");
        EXPECT_EQ(message.anchor, MessageAnchor::MainWindow);
        EXPECT_EQ(message.mode, MessageMode::Modal);
        EXPECT_EQ(message.x, 0);
        EXPECT_EQ(message.y, 100);
    }
    TellAtOnce(Fail(Fault::Inconsistent, PlaneFailedMessage));
    EXPECT_EQ(ui.messages().back().y, 0);
}

TEST_F(RegenerateTest, AWholeRunDoesNotBuildTheObjectsTwice) {
    AppendAndRegenerate(Segment);
    AppendAndRegenerate(Cube);
    model().ReinterpretPending = 1;
    RegenerateScene(nullptr);
    EXPECT_EQ(model().ObjectCount, 2);
    EXPECT_EQ(model().PointCount, 10);
    EXPECT_EQ(model().SnapshotCount, 2);
}

TEST_F(RegenerateTest, EscDuringHiddenLineRemovalSwitchesToTheWireFrame) {
    AppendAndRegenerate(Cube);
    view().HiddenLineMode = 3;
    view().OutlineOnly = 0;
    const int lists = display.lists;
    ui.escapeHeld = true;
    RegenerateScene(nullptr);
    ui.escapeHeld = false;
    EXPECT_EQ(view().HiddenLineMode, -1);
    EXPECT_EQ(view().OutlineOnly, 1);
    EXPECT_EQ(model().LastKey, 0);
    EXPECT_EQ(display.lists, lists);  // nothing drawn
    EXPECT_EQ(regenerate().DrawingIdle, 1);
}

TEST_F(RegenerateTest, ShadingIsAskedForAndStoppedByEsc) {
    AppendAndRegenerate(Cube);
    view().HiddenLineMode = 3;
    prefs().CurrentLineWidth = 3;
    regenerate().ShadingRequested = 1;
    RegenerateScene(nullptr);
    EXPECT_EQ(display.shadings, 1);
    EXPECT_GE(display.borders, 2);  // drawn, then erased
    EXPECT_EQ(prefs().CurrentLineWidth, 3);
    EXPECT_EQ(prefs().DrawingColour, 0);

    display.escapeInShading = true;
    RegenerateScene(nullptr);
    EXPECT_EQ(display.shadings, 2);  // the redraw after Esc does not shade again
    EXPECT_EQ(model().LastKey, 0);
    EXPECT_EQ(prefs().CurrentLineWidth, 3);
    EXPECT_EQ(regenerate().DrawingIdle, 1);
}

TEST_F(RegenerateTest, WhileTheRestoreMarkerHoldsTheListIsDiscardedUnshaded) {
    AppendAndRegenerate(Cube);
    AppendAndRegenerate(Segment);
    Undo();
    ASSERT_EQ(model().LastKey, RestoreMarkerKey);
    view().HiddenLineMode = 3;
    prefs().CurrentLineWidth = 4;
    regenerate().ShadingRequested = 1;
    displayBuild().VariableRedrawRunning = 1;  // the build keeps the marker
    const int shadings = display.shadings;
    RegenerateScene(nullptr);
    displayBuild().VariableRedrawRunning = 0;
    EXPECT_EQ(display.shadings, shadings);
    EXPECT_EQ(model().DisplayListHead, nullptr);
    EXPECT_EQ(model().ErrorCode, 41);
    EXPECT_EQ(prefs().CurrentLineWidth, 4);  // the user's width survives the border drawing
    EXPECT_EQ(regenerate().DrawingIdle, 1);
}

// A rebuilt list is of new entries, which the pool may place where the old
// ones stood: the old head is told by a colour no drawing gives.
TEST_F(RegenerateTest, ADeletedObjectOrABooleanResultRebuildsTheList) {
    constexpr int32_t Marked = 123456789;
    AppendAndRegenerate(Cube);
    ASSERT_NE(model().DisplayListHead, nullptr);
    model().DisplayListHead->colour = Marked;
    objectStore().ObjectsDeleted = 1;
    RegenerateScene(nullptr);
    EXPECT_EQ(objectStore().ObjectsDeleted, 0);
    ASSERT_NE(model().DisplayListHead, nullptr);
    EXPECT_NE(model().DisplayListHead->colour, Marked);
    regenerate().BooleanResultPending = 1;
    RegenerateScene(nullptr);
    EXPECT_EQ(regenerate().BooleanResultPending, 0);
    EXPECT_EQ(model().SnapshotCount, 2);  // a Boolean result is a step of its own
}

TEST_F(RegenerateTest, AWholeRunLocksTheObjectsOfLockedGroupsAgain) {
    AppendAndRegenerate(Cube);
    groups().statusLines[0][0] = 'x';  // group 1 locked
    ClearModel();
    RegenerateScene(model().ProtocolHead);
    EXPECT_LT(model().ObjectListHead->group, 0);
}

}  // namespace
}  // namespace kiv
