// The corner and edge window opened from its items: the one-corner layout,
// the all-corners question answered in the modal window, one undo step for
// each edge or corner cut, a chamfer after a segment information, and a
// failed chamfer that leaves the cube as it was.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "app/corner_edge_commands.h"
#include "app/cube_corners.h"
#include "app/pick_window_fixture.h"
#include "commands/boolean_commands.h"
#include "commands/command_id.h"
#include "commands/object_information.h"
#include "core/list.h"
#include "core/model_state.h"
#include "dialogs/corner_edge_dialog.h"
#include "display/undo_history.h"
#include "protocol/object_text_writer.h"
#include "support/boolean_cases.h"
#include "ui/dialogs/corner_edge_window.h"

namespace kiv {
namespace {

using CornerEdgeWindowTest = test::PickWindowTest;

bool Shown(const CornerEdgeWindow& dialog, const char* name) {
    const QWidget* widget = dialog.findChild<QWidget*>(QString::fromLatin1(name));
    return widget && widget->isVisible();
}

TEST_F(CornerEdgeWindowTest, TheCornerItemShowsThreeDistances) {
    window->updateMenuState();
    QAction* item = window->menuItem(CommandId::ChamferCorner);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    test::ProcessEventsFor(30);
    CornerEdgeWindow* dialog = CornerEdgeWindowOf(*window);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    for (const char* name : {"ab1", "ab2", "ab3", "Label1", "Label2", "Label3"})
        EXPECT_TRUE(Shown(*dialog, name)) << name;
    for (const char* name : {"ab4", "Label4", "Modell", "Lerr"}) EXPECT_FALSE(Shown(*dialog, name)) << name;
    EXPECT_EQ(dialog->windowTitle().toStdString(),
              CornerEdgeCaption(CornerEdgeMode::OneCorner).in(prefs().CurrentLanguage));
    dialog->close();
}

// The first question is confirmed with the offered half of the shortest
// edge, the second (for the result) cancelled.
TEST_F(CornerEdgeWindowTest, AllCornersAsksModallyAndCutsTheCube) {
    std::vector<std::string> offered;
    std::vector<bool> onlyTheDistance;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        CornerEdgeWindow* dialog = CornerEdgeWindowOf(*window);
        if (!dialog || !dialog->isVisible() || !dialog->isModal()) return;
        offered.push_back(dialog->findChild<QLineEdit*>(QStringLiteral("ab1"))->text().toStdString());
        onlyTheDistance.push_back(!Shown(*dialog, "ab2") && !Shown(*dialog, "ab3") && !Shown(*dialog, "Modell"));
        const char* button = offered.size() == 1 ? "BOK" : "Babbr";
        dialog->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    });
    answer.start(20);
    window->menuItem(CommandId::ChamferAllCorners)->trigger();
    test::ProcessEventsFor(200);
    answer.stop();
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered.front(), "1.000000000/2");
    EXPECT_EQ(onlyTheDistance, (std::vector<bool>{true, true}));
    ASSERT_EQ(model().ObjectCount, 1);
    const test::ShapeCounts n = test::CountsOf(*model().ObjectListTail);
    EXPECT_EQ(n.points, 12);
    EXPECT_EQ(n.faces, 14);
}

std::vector<std::string> ProtocolLines() {
    std::vector<std::string> lines;
    for (const Texte* line : Walk(model().ProtocolHead, model().ProtocolTail)) lines.push_back(line->line);
    return lines;
}

bool Same(const Vector3& p, const Vector3& q) { return VecLength(p - q) < 1e-9L; }

bool IsClear(const std::vector<Vector3>& clear, const Vector3& p) {
    for (const Vector3& c : clear)
        if (Same(c, p)) return true;
    return false;
}

class UndoStepTest : public test::PickWindowTest {
protected:
    // Clicks the points in turn, each once a command's pick waits.
    void ClickInTurn(std::vector<QPoint> points) {
        if (points.empty()) return;
        WhenPickWaits([this, points] {
            Click(points.front(), Qt::LeftButton);
            ClickInTurn(std::vector<QPoint>(points.begin() + 1, points.end()));
        });
    }
};

// A chamfered edge and a cut corner (its three edges picked) are one step
// each: one undo brings the cube back.
TEST_F(UndoStepTest, OneChamferOneUndoStep) {
    SaveUndoSnapshot();  // the cube as its command left it
    const std::vector<Vector3> clear = test::ClearCubeCorners();
    ASSERT_FALSE(clear.empty());
    const Objektdaten* cube = model().ObjectListHead;
    const EdgeNode* edge = nullptr;
    for (const EdgeNode* e : Walk(cube->firstEdge, cube->lastEdge))
        if (!edge && IsClear(clear, e->startPoint->position) && IsClear(clear, e->endPoint->position)) edge = e;
    ASSERT_NE(edge, nullptr);
    const Vector3 corner = clear.front();
    std::vector<QPoint> cornerEdges;
    for (const EdgeNode* e : Walk(cube->firstEdge, cube->lastEdge)) {
        const Vector3 &a = e->startPoint->position, &b = e->endPoint->position;
        if (Same(b, corner)) cornerEdges.push_back(test::PixelOfPoint(b + 0.4L * (a - b)));
        if (Same(a, corner)) cornerEdges.push_back(test::PixelOfPoint(a + 0.4L * (b - a)));
    }
    ASSERT_EQ(cornerEdges.size(), 3u);
    struct Case {
        CommandId item;
        std::vector<const char*> fields;
        std::vector<QPoint> clicks;
    };
    const Case cases[] = {
        {CommandId::ChamferEdge, {"ab1", "ab2"},
         {test::PixelOfPoint(0.5L * (edge->startPoint->position + edge->endPoint->position))}},
        {CommandId::ChamferCorner, {"ab1", "ab2", "ab3"}, cornerEdges},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.item));
        const std::vector<std::string> before = ProtocolLines();
        const int32_t step = model().CurrentSnapshotIndex;
        window->updateMenuState();
        window->menuItem(c.item)->trigger();
        test::ProcessEventsFor(30);
        CornerEdgeWindow* dialog = CornerEdgeWindowOf(*window);
        ASSERT_TRUE(dialog && dialog->isVisible());
        for (const char* name : c.fields)
            dialog->findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QStringLiteral("0.3"));
        ClickInTurn(c.clicks);
        dialog->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
        test::ProcessEventsFor(200);
        dialog->close();
        ASSERT_EQ(test::CountsOf(*model().ObjectListTail).faces, 7) << model().ErrorText;
        EXPECT_EQ(model().CurrentSnapshotIndex, step + 1);

        window->updateMenuState();
        window->menuItem(CommandId::Undo)->trigger();
        test::ProcessEventsFor(60);
        EXPECT_EQ(model().CurrentSnapshotIndex, step);
        EXPECT_EQ(ProtocolLines(), before);
        ASSERT_EQ(model().ObjectCount, 1);
        EXPECT_EQ(test::CountsOf(*model().ObjectListTail).faces, 6);
    }
}

// An edge of the cube whose ends no other corner is drawn near, and the
// pixel of its middle.
struct ClearEdge {
    const EdgeNode* edge = nullptr;
    QPoint middle;
};

ClearEdge ClearCubeEdge() {
    const std::vector<Vector3> clear = test::ClearCubeCorners();
    for (const EdgeNode* e : Walk(model().ObjectListHead->firstEdge, model().ObjectListHead->lastEdge))
        if (IsClear(clear, e->startPoint->position) && IsClear(clear, e->endPoint->position))
            return {e, test::PixelOfPoint(0.5L * (e->startPoint->position + e->endPoint->position))};
    return {};
}

Outcome<BooleanRunResult> FailingEngine(const BooleanOptions&, const RunControl&) {
    return Fail(Fault::NoResult, 62, "check failed (62)");
}

class ChamferWindowTest : public UndoStepTest {
protected:
    void TearDown() override {
        booleanCommands().Engine = nullptr;
        UndoStepTest::TearDown();
    }
    // The edge there chamfered by 0.3 in both faces through the window.
    void ChamferAt(QPoint at) {
        window->updateMenuState();
        window->menuItem(CommandId::ChamferEdge)->trigger();
        test::ProcessEventsFor(30);
        CornerEdgeWindow* dialog = CornerEdgeWindowOf(*window);
        ASSERT_TRUE(dialog && dialog->isVisible());
        for (const char* name : {"ab1", "ab2"})
            dialog->findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QStringLiteral("0.3"));
        ClickInTurn({at});
        // A failure's message waits for OK.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (QWidget* message = QApplication::activeModalWidget()) message->close();
        });
        closer.start(20);
        dialog->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
        test::ProcessEventsFor(200);
        closer.stop();
        dialog->close();
    }
};

// What the segment information leaves behind changes nothing of the chamfer.
TEST_F(ChamferWindowTest, AChamferAfterSegmentInfoChamfers) {
    SaveUndoSnapshot();  // the cube as its command left it
    const ClearEdge clear = ClearCubeEdge();
    ASSERT_NE(clear.edge, nullptr);
    EXPECT_EQ(MeasuredSegment(clear.middle), clear.edge);
    ChamferAt(clear.middle);
    ASSERT_EQ(model().ObjectCount, 1) << model().ErrorText;
    Objektdaten* result = model().ObjectListTail;
    EXPECT_EQ(test::CountsOf(*result).faces, 7) << model().ErrorText;
    EXPECT_NEAR(static_cast<double>(SolidVolume(result)), 1 - 0.5 * 0.3 * 0.3, 1e-9);
}

// A chamfer whose Boolean run fails gives the cube back whole, its text as
// before and no undo step but the state before, also when the history was
// still empty.
TEST_F(ChamferWindowTest, AFailedChamferLeavesTheSolidWhole) {
    ASSERT_EQ(model().CurrentSnapshotIndex, 0);
    const ClearEdge clear = ClearCubeEdge();
    ASSERT_NE(clear.edge, nullptr);
    for (const bool segmentInfoFirst : {false, true}) {
        SCOPED_TRACE(segmentInfoFirst);
        if (segmentInfoFirst) MeasuredSegment(clear.middle);
        const std::vector<std::string> protocol = ProtocolLines();
        const StringList text = ObjectTextLines(*model().ObjectListHead, "W", false);
        const int32_t step = model().CurrentSnapshotIndex;
        booleanCommands().Engine = FailingEngine;
        ChamferAt(clear.middle);
        booleanCommands().Engine = nullptr;
        ASSERT_EQ(model().ObjectCount, 1);
        Objektdaten* cube = model().ObjectListHead;
        const test::ShapeCounts n = test::CountsOf(*cube);
        EXPECT_EQ(n.points, 8);
        EXPECT_EQ(n.faces, 6);
        EXPECT_NEAR(static_cast<double>(SolidVolume(cube)), 1, 1e-12);
        EXPECT_EQ(ObjectTextLines(*cube, "W", false), text);
        EXPECT_EQ(ProtocolLines(), protocol);
        EXPECT_EQ(model().CurrentSnapshotIndex, std::max(step, 1));
    }
}

}  // namespace
}  // namespace kiv
