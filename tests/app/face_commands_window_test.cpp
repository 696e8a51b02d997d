// The face items in the main window, driven by clicks on three corners of one
// face of the fixture's cube: the colour item recolours that face only, the
// copy item and its pop-up add the face as a square of its own, the removal
// items ask the way in a dialog in the current language, and the pop-up
// takes every face of its object.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <string>
#include <vector>

#include "app/command_controls.h"
#include "app/cube_corners.h"
#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "commands/last_command.h"
#include "commands/object_fading.h"
#include "core/list.h"
#include "core/preferences.h"
#include "display/view_culling.h"
#include "platform/pick_state.h"
#include "protocol/object_store.h"
#include "ui/dialogs/edge_face_deletion_window.h"

namespace kiv {
namespace {

Extended Coordinate(const Vector3& p, int axis) { return axis == 0 ? p.x : (axis == 1 ? p.y : p.z); }

// Three corners that a click takes and that span one face of the cube. The
// items shade the drawing first, without hidden edges: the corner farthest
// from the viewer is not seen then.
std::vector<Vector3> CornersOfOneFace() {
    std::vector<Vector3> clear = test::ClearCubeCorners();
    const PointNode* farthest = model().ObjectListHead->firstPoint;
    for (const PointNode* p : Walk(model().ObjectListHead->firstPoint, model().ObjectListHead->lastPoint))
        if (PointDepth(p->position) < PointDepth(farthest->position)) farthest = p;
    std::erase_if(clear, [farthest](const Vector3& c) { return VecLength(c - farthest->position) < 1e-9L; });
    for (int axis = 0; axis < 3; ++axis)
        for (const Vector3& c : clear) {
            std::vector<Vector3> same;
            for (const Vector3& d : clear)
                if (Coordinate(d, axis) == Coordinate(c, axis)) same.push_back(d);
            if (same.size() >= 3) return {same[0], same[1], same[2]};
        }
    return {};
}

std::vector<std::string> Headers() {
    std::vector<std::string> headers;
    for (Texte* line : Walk(model().ProtocolHead, model().ProtocolTail))
        if (!line->line.starts_with(' ')) headers.push_back(line->line);
    return headers;
}

class FaceCommandsWindowTest : public test::PickWindowTest {
protected:
    void SetUp() override {
        PickWindowTest::SetUp();
        corners = CornersOfOneFace();
        ASSERT_EQ(corners.size(), 3u);
        window->updateMenuState();
    }
    // The step once a pick waits: the shaded redraws let events through
    // before the waits. A modal window instead of the wait fails the test.
    void WhenPicking(std::function<void()> step) {
        WhileWaiting([this, step] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "a modal window instead of the pick: " << modal->objectName().toStdString();
                return void(modal->close());
            }
            if (!window->pickSessions().waiting()) return WhenPicking(step);
            step();
        });
    }
    // The three corners, then Esc, once the item's wait has begun.
    void PickTheFaceThenEscape() {
        WhenPicking([this] {
            Click(test::PixelOfPoint(corners[0]), Qt::LeftButton);
            WhenPicking([this] {
                Click(test::PixelOfPoint(corners[1]), Qt::LeftButton);
                WhenPicking([this] {
                    Click(test::PixelOfPoint(corners[2]), Qt::LeftButton);
                    WhenPicking([this] { KeyUp(Qt::Key_Escape); });
                });
            });
        });
    }
    QAction* PopUpItem(CommandId item) {
        const QPoint at = test::PixelOfPoint(corners[0]);
        Mouse(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
        test::ProcessEventsFor(10);
        menu = window->findChild<QMenu*>(ControlName(CommandId::SolidPopup));
        if (!menu || !menu->isVisible()) return nullptr;
        return menu->findChild<QAction*>(ControlName(item));
    }
    void Trigger(QAction* item) {
        ASSERT_TRUE(item && item->isEnabled());
        item->trigger();
        if (menu) menu->hide();
        test::ProcessEventsFor(60);
    }
    // The copied face: a square of the cube's edge with one face.
    static void ExpectSquareCopy() {
        ASSERT_EQ(model().ObjectCount, 2);
        const Objektdaten* copy = model().ObjectListTail;
        EXPECT_EQ(copy->pointCount, 4);
        EXPECT_EQ(copy->edgeCount, 4);
        EXPECT_EQ(Length(copy->firstFace, copy->lastFace), 1);
        EXPECT_EQ(Length(model().ObjectListHead->firstFace, model().ObjectListHead->lastFace), 6);
        EXPECT_EQ(Headers().size(), 2u);
    }

    // The colour that the item gives: another than the cube's, not black.
    static int32_t ChooseColour(int32_t besides) {
        const auto& values = prefs().ColourValues;
        size_t index = 0;
        while (values[index] == besides || values[index] <= 0) ++index;
        prefs().CurrentColourIndex = static_cast<int32_t>(index);
        return values[index];
    }
    static std::vector<int32_t> FaceColours() {
        std::vector<int32_t> colours;
        const Objektdaten* cube = model().ObjectListHead;
        for (const FaceNode* face : Walk(cube->firstFace, cube->lastFace)) colours.push_back(face->colour);
        return colours;
    }
    // The fixture's cube drawn again in another colour.
    static void RebuildCubeIn(const std::string& colour) {
        model().ProtocolHead->line = "EW " + colour + ",1,Projekt";
        ClearModel();
        model().ReinterpretPending = 1;
        RegenerateScene(model().ProtocolHead);
    }

    std::vector<Vector3> corners;
    QMenu* menu = nullptr;
};

// Counts the redraws of the drawing list.
class CountingDisplay : public WindowDisplayServices {
public:
    using WindowDisplayServices::WindowDisplayServices;
    void drawDisplayList() override {
        ++redraws;
        WindowDisplayServices::drawDisplayList();
    }
    int redraws = 0;
};

TEST_F(FaceCommandsWindowTest, TheColourItemRecoloursThePickedFaceOnly) {
    const Objektdaten* cube = model().ObjectListHead;
    const int32_t red = cube->firstFace->colour;
    const int32_t chosen = ChooseColour(red);
    PickTheFaceThenEscape();
    Trigger(window->menuItem(CommandId::ChangeFaceColour));
    ASSERT_EQ(model().ObjectCount, 1);
    cube = model().ObjectListHead;
    int recoloured = 0, kept = 0;
    for (const FaceNode* face : Walk(cube->firstFace, cube->lastFace)) {
        recoloured += face->colour == chosen;
        kept += face->colour == red;
    }
    EXPECT_EQ(recoloured, 1);
    EXPECT_EQ(kept, 5);
    // Stored under a generated name, the cube's placement lines after it.
    ASSERT_EQ(Headers().size(), 1u);
    EXPECT_EQ(Headers().front().front(), '~');
    EXPECT_EQ(pick().FaceColouringActive, 0);
}

// Black is no colour of its own, so a cube drawn in black has no coloured
// face; its faces can be given colours all the same.
TEST_F(FaceCommandsWindowTest, AFaceOfABlackCubeTakesTheColour) {
    RebuildCubeIn(prefs().ColourNames[0]);
    ASSERT_EQ(model().ObjectCount, 1);
    ASSERT_EQ(prefs().ColourValues[0], 0);
    ASSERT_EQ(FaceColours(), std::vector<int32_t>(6, 0));
    const int32_t chosen = ChooseColour(0);
    window->updateMenuState();
    PickTheFaceThenEscape();
    Trigger(window->menuItem(CommandId::ChangeFaceColour));
    ASSERT_EQ(model().ObjectCount, 1);
    int recoloured = 0, black = 0;
    for (const int32_t colour : FaceColours()) {
        recoloured += colour == chosen;
        black += colour == 0;
    }
    EXPECT_EQ(recoloured, 1);
    EXPECT_EQ(black, 5);
    EXPECT_EQ(Headers().front().front(), '~');
    EXPECT_EQ(lastCommand().LastMenuItem, CommandId::ChangeFaceColour);
}

// With every object faded out the item neither waits for a pick nor speaks.
TEST_F(FaceCommandsWindowTest, TheColourItemDoesNothingWithoutAVisibleObject) {
    FadeOutObject(model().ObjectListHead);
    ASSERT_EQ(model().HiddenObjectCount, 1);
    lastCommand().LastMenuItem = CommandId::None;
    const std::vector<std::string> protocol = Headers();
    QAction* item = window->menuItem(CommandId::ChangeFaceColour);
    item->setEnabled(true);
    WhileWaiting([] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "a modal window opened";
            modal->close();
        }
    });
    Trigger(item);
    EXPECT_TRUE(headless.messages().empty());
    EXPECT_FALSE(ui().messageVisible());
    EXPECT_EQ(Headers(), protocol);
    EXPECT_EQ(lastCommand().LastMenuItem, CommandId::None);
    EXPECT_EQ(pick().FaceColouringActive, 0);
}

TEST_F(FaceCommandsWindowTest, TheCopyItemAddsTheFaceAsASquare) {
    PickTheFaceThenEscape();
    Trigger(window->menuItem(CommandId::DuplicateFaces));
    ExpectSquareCopy();
}

TEST_F(FaceCommandsWindowTest, TheCopyPopUpActsAsTheMenuItem) {
    QAction* item = PopUpItem(CommandId::SolidPopupCopyFaces);
    PickTheFaceThenEscape();
    Trigger(item);
    ExpectSquareCopy();
}

TEST_F(FaceCommandsWindowTest, ThePopUpTakesEveryFaceOfItsObject) {
    QAction* item = PopUpItem(CommandId::SolidPopupRemoveAllFaces);
    Trigger(item);
    ASSERT_EQ(model().ObjectCount, 1);
    const Objektdaten* cube = model().ObjectListHead;
    EXPECT_EQ(Length(cube->firstFace, cube->lastFace), 0);
    EXPECT_EQ(cube->edgeCount, 12);
    ASSERT_EQ(Headers().size(), 1u);
    EXPECT_EQ(Headers().front().front(), '~');
    EXPECT_EQ(pick().PickedObject, nullptr);
}

// The way dialog speaks the current language; faces offer a fourth way,
// edges do not; cancelling leaves the cube whole.
TEST_F(FaceCommandsWindowTest, TheWayDialogFollowsTheLanguageAndTheKind) {
    struct Case {
        CommandId item;
        int language;
        QString title, group;
        int ways;
    };
    const std::vector<Case> cases = {
        {CommandId::RemoveFaces, 1, QStringLiteral("FLÄCHEN entfernen"), QStringLiteral("entferne Fläche"), 4},
        {CommandId::RemoveEdges, 1, QStringLiteral("KANTEN entfernen"), QStringLiteral("entferne Kanten"), 3},
        {CommandId::RemoveFaces, 0, QStringLiteral("Delete FACETS"), QStringLiteral("delete facets"), 4},
        {CommandId::RemoveEdges, 0, QStringLiteral("Delete EDGE"), QStringLiteral("delete edges"), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << " " << c.language);
        prefs().CurrentLanguage = c.language;
        QString title, group, name;
        int ways = 0;
        WhileWaiting([&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog) return;
            name = dialog->objectName();
            title = dialog->windowTitle();
            if (auto* box = dialog->findChild<QGroupBox*>()) group = box->title();
            for (QRadioButton* way : dialog->findChildren<QRadioButton*>()) ways += way->isVisible();
            dialog->findChild<QPushButton*>(QStringLiteral("Babbr"))->click();
        });
        Trigger(window->menuItem(c.item));
        EXPECT_EQ(name, QStringLiteral("TFelf"));
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(group, c.group);
        EXPECT_EQ(ways, c.ways);
        EXPECT_EQ(Length(model().ObjectListHead->firstFace, model().ObjectListHead->lastFace), 6);
    }
}

// The fourth way, chosen and confirmed with OK or with Enter, takes every
// face of the only visible object.
TEST_F(FaceCommandsWindowTest, AllFacesOfTheOnlyObjectByTheFourthWay) {
    for (const bool enter : {false, true}) {
        SCOPED_TRACE(enter ? "Enter" : "OK");
        if (enter) RebuildCubeIn("rot");
        ASSERT_EQ(Length(model().ObjectListHead->firstFace, model().ObjectListHead->lastFace), 6);
        window->updateMenuState();
        WhileWaiting([&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog) return;
            const QList<QRadioButton*> ways = dialog->findChildren<QRadioButton*>();
            if (ways.size() < 4) return void(dialog->close());
            ways[3]->click();
            if (!enter) return dialog->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(dialog->focusWidget() ? dialog->focusWidget() : dialog, &press);
        });
        Trigger(window->menuItem(CommandId::RemoveFaces));
        ASSERT_EQ(model().ObjectCount, 1);
        EXPECT_EQ(Length(model().ObjectListHead->firstFace, model().ObjectListHead->lastFace), 0);
        EXPECT_EQ(model().ObjectListHead->edgeCount, 12);
    }
}

// OK leaves the redraw to the removal that follows; only a cancel redraws
// at once, to take away what the dialog left marked.
TEST_F(FaceCommandsWindowTest, OnlyACancelOfTheWayDialogRedraws) {
    CountingDisplay counting(*window);
    setDisplayServices(&counting);
    EdgeFaceDeletionWindow dialog(true, window.get());
    for (const char* button : {"BOK", "Babbr", "BOK"}) {
        SCOPED_TRACE(button);
        test::ProcessEventsFor(100);  // the window's own redraws after it was shown
        WhileWaiting([&dialog, button] { dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click(); });
        const int before = counting.redraws;
        const bool ok = std::string(button) == "BOK";
        EXPECT_EQ(dialog.ask().has_value(), ok);
        EXPECT_EQ(counting.redraws - before, ok ? 0 : 1);
    }
    setDisplayServices(services.get());
}

}  // namespace
}  // namespace kiv
