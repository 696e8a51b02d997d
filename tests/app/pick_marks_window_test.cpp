// The marks a pick draws over the drawing go with what they belong to: a
// segment picked for a dialog is not drawn again by later picks once the
// dialog is closed, and the highlight of an object whose information is shown
// goes when the message window is closed.

#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "app/command_controls.h"
#include "app/corner_edge_commands.h"
#include "app/cube_corners.h"
#include "app/drawing_area.h"
#include "app/info_window.h"
#include "app/pick_window_fixture.h"
#include "app/transform_dialog_commands.h"
#include "commands/command_id.h"
#include "core/list.h"
#include "core/model_state.h"
#include "display/regenerate.h"
#include "protocol/protocol_append.h"
#include "core/preferences.h"
#include "ui/dialogs/corner_edge_window.h"
#include "ui/dialogs/transform_dialog.h"

namespace kiv {
namespace {

class PickMarksWindowTest : public test::PickWindowTest {
protected:
    void SetUp() override {
        PickWindowTest::SetUp();
        window->updateMenuState();
        corners = test::ClearCubeCorners();
        ASSERT_GE(corners.size(), 2u);
        test::ProcessEventsFor(20);
        clean = Drawing();
    }
    bool Clear(const Vector3& p) const {
        for (const Vector3& c : corners)
            if (VecLength(c - p) < 1e-9L) return true;
        return false;
    }
    QImage Drawing() const { return window->drawingArea->drawingImage().copy(); }
    // The number of pixels that differ from the drawing as it was at the start.
    int ChangedPixels(const QImage& image) const {
        if (image.size() != clean.size()) return -1;
        int changed = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) changed += image.pixel(x, y) != clean.pixel(x, y) ? 1 : 0;
        return changed;
    }
    // The menu's next measurement asks for its point anew, and its pick shows
    // nothing of what came before.
    void ExpectNothingMarkedInTheNextPick() {
        int whilePicking = -1;
        WhenPickWaits([&] {
            whilePicking = ChangedPixels(Drawing());
            KeyUp(Qt::Key_Escape);
        });
        window->updateMenuState();
        ASSERT_TRUE(window->menuItem(CommandId::MeasurePoint)->isEnabled());
        window->menuItem(CommandId::MeasurePoint)->trigger();
        test::ProcessEventsFor(100);
        EXPECT_EQ(whilePicking, 0);
        EXPECT_EQ(ChangedPixels(Drawing()), 0);
    }
    // An edge between two corners that a click takes.
    const EdgeNode* ClearEdge() const {
        for (const EdgeNode* e : Walk(model().ObjectListHead->firstEdge, model().ObjectListHead->lastEdge))
            if (Clear(e->startPoint->position) && Clear(e->endPoint->position)) return e;
        return nullptr;
    }
    void ClickTwoCorners() {
        WhileWaiting([this] {
            Click(test::PixelOfPoint(corners[0]), Qt::LeftButton);
            WhileWaiting([this] { Click(test::PixelOfPoint(corners[1]), Qt::LeftButton); });
        });
    }
    std::vector<Vector3> corners;
    QImage clean;
};

TEST_F(PickMarksWindowTest, ASegmentPickedForADialogGoesWithTheDialog) {
    window->menuItem(CommandId::Translate)->trigger();
    test::ProcessEventsFor(20);
    TransformDialog* dialog = TransformDialogOfItem(*window, CommandId::Translate);
    ASSERT_TRUE(dialog && dialog->isVisible());
    ClickTwoCorners();
    dialog->pickLabel()->click();
    test::ProcessEventsFor(40);
    EXPECT_GT(ChangedPixels(Drawing()), 0) << "the picked segment is shown while the dialog is open";
    dialog->reject();
    test::ProcessEventsFor(40);
    EXPECT_EQ(ChangedPixels(Drawing()), 0);
    ExpectNothingMarkedInTheNextPick();
}

// The chamfer's distance field takes a length picked in the drawing; the
// dialog cancelled takes its mark away, also from the next pick.
TEST_F(PickMarksWindowTest, CancelledChamferLeavesNoMarks) {
    const EdgeNode* edge = ClearEdge();
    ASSERT_NE(edge, nullptr);
    window->menuItem(CommandId::ChamferEdge)->trigger();
    test::ProcessEventsFor(20);
    CornerEdgeWindow* dialog = CornerEdgeWindowOf(*window);
    ASSERT_TRUE(dialog && dialog->isVisible());
    auto* distance = dialog->findChild<QLineEdit*>(QStringLiteral("ab1"));
    const QString before = distance->text();
    const Vector3 middle = 0.5L * (edge->startPoint->position + edge->endPoint->position);
    WhenPickWaits([&] { Click(test::PixelOfPoint(middle), Qt::LeftButton); });
    QTest::mouseDClick(distance, Qt::LeftButton);
    test::ProcessEventsFor(60);
    ASSERT_NE(distance->text(), before) << "the picked length is appended";
    EXPECT_GT(ChangedPixels(Drawing()), 0) << "the picked edge is marked while the dialog is open";
    dialog->findChild<QPushButton*>(QStringLiteral("Babbr"))->click();
    test::ProcessEventsFor(40);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(ChangedPixels(Drawing()), 0);

    ExpectNothingMarkedInTheNextPick();
}

// The pop-up's items for the corner or the edge right-clicked: their marks (the
// highlight, the red crosses) show beside the information and go with it.
TEST_F(PickMarksWindowTest, TheMarksOfTheInformationShownGoWithTheMessageWindow) {
    const EdgeNode* edge = ClearEdge();
    ASSERT_NE(edge, nullptr);
    const Vector3 middle = 0.5L * (edge->startPoint->position + edge->endPoint->position);
    struct Case {
        Vector3 at;
        CommandId item;
        bool closeBox;  // else Esc
    };
    const Case cases[] = {
        {corners[0], CommandId::SolidPopupObjectInfo, true},
        {corners[0], CommandId::SolidPopupPointInfo, true},
        {middle, CommandId::SolidPopupSegmentInfo, true},
        {corners[0], CommandId::SolidPopupObjectInfo, false},
    };
    InfoWindow& info = *qtUi->infoWindow();
    for (const Case& c : cases) {
        const int n = static_cast<int>(&c - cases);
        const QPoint at = test::PixelOfPoint(c.at);
        Mouse(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
        test::ProcessEventsFor(10);
        auto* menu = window->findChild<QMenu*>(ControlName(CommandId::SolidPopup));
        ASSERT_TRUE(menu && menu->isVisible()) << n;
        QAction* item = menu->findChild<QAction*>(ControlName(c.item));
        ASSERT_TRUE(item && item->isEnabled()) << n;
        item->trigger();
        menu->hide();
        test::ProcessEventsFor(60);
        ASSERT_TRUE(info.isVisible()) << n;
        EXPECT_GT(ChangedPixels(Drawing()), 0) << n << ": marked beside its information";
        if (c.closeBox) info.close();
        else QTest::keyClick(&info, Qt::Key_Escape);
        test::ProcessEventsFor(60);
        EXPECT_EQ(ChangedPixels(Drawing()), 0) << n;
    }
}

// The menu's object information with two objects: each object shown is
// highlighted, and closing the message while the next object is awaited takes
// the highlight away.
TEST_F(PickMarksWindowTest, TheHighlightOfTheObjectShownGoesWhenItsMessageIsClosed) {
    Texte* first = test::AppendProtocolLines({"EW blau,1,Projekt", "  T(4,4,0)"});
    model().ReinterpretPending = 1;
    protocolComposition().NewObjectFirstLine = first;
    RegenerateScene(first);
    ASSERT_EQ(model().ObjectCount, 2);
    test::ProcessEventsFor(20);
    clean = Drawing();
    InfoWindow& info = *qtUi->infoWindow();
    int shown = -1, closed = -1;
    bool stillPicking = false;
    WhenPickWaits([&] {
        Click(test::PixelOfPoint(corners[0]), Qt::LeftButton);
        QTimer::singleShot(20, window.get(), [&] {
            WhenPickWaits([&] {
                shown = info.isVisible() ? ChangedPixels(Drawing()) : -1;
                info.close();
                closed = ChangedPixels(Drawing());
                stillPicking = window->pickSessions().waiting();
                KeyUp(Qt::Key_Escape);
            });
        });
    });
    window->updateMenuState();
    window->menuItem(CommandId::ShowObjectInformation)->trigger();
    test::ProcessEventsFor(200);
    EXPECT_GT(shown, 0) << "the object is highlighted beside its information";
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(stillPicking);
    EXPECT_EQ(ChangedPixels(Drawing()), 0);
}

}  // namespace
}  // namespace kiv
