// The cut dialog in the main window: the only visible object is chosen at
// once, a plane that misses keeps the dialog open, OK cuts the cube, and a
// plane pick that is cancelled leaves the edits and the chosen object for OK.

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cstdint>
#include <string>

#include "app/cube_corners.h"
#include "app/pick_window_fixture.h"
#include "app/plane_cut_window.h"
#include "commands/command_id.h"
#include "commands/object_information.h"
#include "core/list.h"
#include "core/model_state.h"
#include "platform/message_window.h"
#include "protocol/object_store.h"

namespace kiv {
namespace {

using PlaneCutWindowTest = test::PickWindowTest;

TEST_F(PlaneCutWindowTest, TheItemOpensTheDialogAndOkCutsTheOnlyObject) {
    window->updateMenuState();
    QAction* item = window->menuItem(CommandId::CutByPlane);
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    test::ProcessEventsFor(30);
    auto* dialog = window->findChild<PlaneCutWindow*>(QStringLiteral("TFtrennen"));
    ASSERT_TRUE(dialog && dialog->isVisible());
    ASSERT_TRUE(model().SelectionHead);
    auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("BOK"));
    EXPECT_EQ(dialog->edit(2)->text(), QStringLiteral("1"));  // the xy plane: only d is typed
    EXPECT_FALSE(dialog->edit(0)->isEnabled());
    dialog->edit(3)->setText(QStringLiteral("1"));
    ok->click();
    test::ProcessEventsFor(30);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(model().ObjectCount, 1);
    dialog->edit(3)->setText(QStringLiteral("0,3"));  // the comma rule
    ok->click();
    test::ProcessEventsFor(30);
    EXPECT_FALSE(dialog->isVisible());
    ModelState& m = model();
    ASSERT_EQ(m.ObjectCount, 2);
    EXPECT_NEAR(static_cast<double>(SolidVolume(m.ObjectListHead)), 0.3, 1e-9);
    EXPECT_NEAR(static_cast<double>(SolidVolume(m.ObjectListTail)), 0.7, 1e-9);
    int stored = 0;
    for (const Texte* line : Walk(m.ProtocolHead, m.ProtocolTail)) stored += line->line.starts_with('~') ? 1 : 0;
    EXPECT_EQ(stored, 2);
}

// The yz plane left at x = 0 is not taken unasked when the dialog shows again:
// d must be typed.
TEST_F(PlaneCutWindowTest, TheYzPlaneAtTheOriginAsksForItsDistance) {
    QAction* item = window->menuItem(CommandId::CutByPlane);
    window->updateMenuState();
    item->trigger();
    test::ProcessEventsFor(30);
    auto* dialog = window->findChild<PlaneCutWindow*>(QStringLiteral("TFtrennen"));
    ASSERT_TRUE(dialog && dialog->isVisible());
    const QList<QRadioButton*> kinds =
        dialog->findChild<QWidget*>(QStringLiteral("Keb"))->findChildren<QRadioButton*>();
    ASSERT_EQ(kinds.size(), 4);
    kinds[1]->click();  // the yz plane
    dialog->edit(3)->setText(QStringLiteral("0"));
    dialog->close();
    item->trigger();
    test::ProcessEventsFor(30);
    EXPECT_EQ(dialog->edit(3)->text(), QStringLiteral("?"));
    EXPECT_TRUE(dialog->edit(3)->isEnabled());
}

enum class Cancel { EscAtOnce, EscAfterOneEdge, SecondPick, OkWhileWaiting };

// The cylinder of radius 1.5 and height 4 at (10, 0, 0) in the cut dialog,
// cut by "beliebige Ebene" z = 2, which halves it.
class CancelledPlanePickTest : public test::PickWindowTest, public ::testing::WithParamInterface<Cancel> {
protected:
    void SetUp() override {
        PickWindowTest::SetUp();
        ModelState& m = model();
        m.ProtocolHead->line = "DZ2 grün,1,Projekt";
        test::AppendProtocolLines({"S(1.5,1.5,4)", "T(10,0,0)"});
        ClearModel();
        m.ReinterpretPending = 1;
        RegenerateScene(m.ProtocolHead);
        ASSERT_EQ(m.ObjectCount, 1) << m.ErrorText;
        window->updateMenuState();
        window->menuItem(CommandId::CutByPlane)->trigger();
        ASSERT_TRUE(test::ProcessEventsUntil([this] { return Dialog()->isVisible(); }));
        Dialog()->findChild<QWidget*>(QStringLiteral("Keb"))->findChildren<QRadioButton*>().at(3)->click();
        for (int i = 0; i < 4; ++i) Dialog()->edit(i)->setText(QString::fromLatin1(Plane[i]));
        CloseModalsAsTheyOpen();
    }
    PlaneCutWindow* Dialog() const { return window->findChild<PlaneCutWindow*>(QStringLiteral("TFtrennen")); }
    QPushButton* Button(const char* name) const { return Dialog()->findChild<QPushButton*>(QString::fromLatin1(name)); }
    // The middle of the outline edge that lies farthest from every corner on the screen.
    static QPoint ClearEdgePixel() {
        const Objektdaten* cylinder = model().ObjectListHead;
        QPoint best;
        int bestGap = -1;
        for (const EdgeNode* edge : Walk(cylinder->firstEdge, cylinder->lastEdge)) {
            if (edge->kind != EdgeNormal) continue;
            const QPoint middle = test::PixelOfPoint(Midpoint(edge->startPoint->position, edge->endPoint->position));
            int gap = INT32_MAX;
            for (const PointNode* corner : Walk(cylinder->firstPoint, cylinder->lastPoint))
                gap = std::min(gap, (test::PixelOfPoint(corner->position) - middle).manhattanLength());
            if (gap <= bestGap) continue;
            bestGap = gap;
            best = middle;
        }
        return best;
    }
    // Ends the waiting pick of the plane as the case says.
    void CancelThePick(Cancel cancel) {
        switch (cancel) {
            case Cancel::EscAtOnce: return KeyUp(Qt::Key_Escape);
            case Cancel::EscAfterOneEdge: {
                const std::string firstPrompt = GetStatusText();
                Click(ClearEdgePixel(), Qt::LeftButton);
                // Once the edge is taken the pick asks for its third point.
                const auto edgeTaken = [this, firstPrompt] {
                    return window->pickSessions().waiting() && GetStatusText() != firstPrompt;
                };
                return WhenReady(edgeTaken, [this] { KeyUp(Qt::Key_Escape); });
            }
            case Cancel::SecondPick:
                Button("Label11")->click();
                return WhenPickWaits([this] { KeyUp(Qt::Key_Escape); });
            case Cancel::OkWhileWaiting: return Button("BOK")->click();
        }
    }
    static constexpr const char* Plane[4] = {"0", "0", "1", "2"};
};

// However the pick of the plane ends without a plane (Esc at once or after an
// edge, a second pick, OK while it waits), a, b, c, d stay as typed and the
// cylinder stays chosen; OK then halves it as `kivdump --cut 1 0 0 1 2` does.
TEST_P(CancelledPlanePickTest, ACancelledPlanePickKeepsTheEdits) {
    const Cancel cancel = GetParam();
    ModelState& m = model();
    const std::string status = GetStatusText();
    WhenPickWaits([this, cancel] { CancelThePick(cancel); });
    Button("Label11")->click();
    ASSERT_TRUE(test::ProcessEventsUntil([this] { return CommandsIdle(); }));
    if (cancel != Cancel::OkWhileWaiting) {
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Dialog()->edit(i)->text(), QString::fromLatin1(Plane[i])) << i;
        EXPECT_EQ(GetStatusText(), status);
        ASSERT_TRUE(m.SelectionHead && m.SelectionHead->object == m.ObjectListHead);
        Button("BOK")->click();
        ASSERT_TRUE(test::ProcessEventsUntil([this] { return CommandsIdle(); }));
    }
    EXPECT_FALSE(Dialog()->isVisible());
    EXPECT_EQ(modalsClosed, 0);
    EXPECT_EQ(m.ErrorCode, 0) << m.ErrorText;
    EXPECT_NE(m.LastKey, EscKey);
    ASSERT_EQ(m.ObjectCount, 2);
    for (Objektdaten* half : {m.ObjectListHead, m.ObjectListTail})
        EXPECT_NEAR(static_cast<double>(SolidVolume(half)), 14.08, 0.005);
}

std::string CancelName(const ::testing::TestParamInfo<Cancel>& info) {
    const char* const names[] = {"EscAtOnce", "EscAfterOneEdge", "SecondPick", "OkWhileWaiting"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryCancel, CancelledPlanePickTest,
                         ::testing::Values(Cancel::EscAtOnce, Cancel::EscAfterOneEdge, Cancel::SecondPick,
                                           Cancel::OkWhileWaiting),
                         CancelName);

}  // namespace
}  // namespace kiv
