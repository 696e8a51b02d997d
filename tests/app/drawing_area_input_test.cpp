// The drawing area's mouse, wheel and keys, driven offscreen by synthetic
// events: a right drag turns the view and redraws, moves that come faster than
// the redraws are gathered into one step, a left drag pans, a release that
// moved nothing is a click, a right click opens the menu of the object under
// the pointer or brings the default view back, the wheel and keys zoom, pan
// and choose views, and a new window size is no right click.

// The view dialogs' fields come first: their header names a member "slots",
// which Qt's keyword macro would swallow.
#include "commands/command_id.h"
#include "display/view_settings.h"

#include "app/command_controls.h"
#include "app/drawing_area_input.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QWidget>
#include <memory>

#include "app/context_menus.h"
#include "app/drawing_area.h"
#include "app/main_window.h"
#include "app/qt_test_environment.h"
#include "app/window_display_services.h"
#include "core/groups.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "display/display_list.h"
#include "display/drag_rotation.h"
#include "display/regenerate.h"
#include "display/view_drag.h"
#include "display/view_pixels.h"
#include "display/view_state.h"
#include "platform/display_services.h"
#include "platform/headless_ui.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "protocol/protocol_append.h"
#include "support/model_fixture.h"
#include "support/paths.h"
#include "support/protocol_lines.h"
#include "ui/display/qt_display_services.h"

namespace kiv {
namespace {

// Sends synthetic mouse, wheel and key events to a drawing area and checks the view state, the
// drawn image, the picks and the menus that follow. A test typically builds a scene from protocol
// lines, sends press, move and release, and lets the event loop run with Settle, because a redraw
// step is queued by a move and not drawn within it. The first fixture uses a bare widget with an
// area of this fixed size, the second a real main window. View, picks, preferences and model are
// global, so the fixtures reset or initialise the input state before each test.
constexpr int Width = 400, Height = 300;

const std::vector<std::string> Cube = {"EW rot,1,Projekt"};
// The T line moves the cube to x 3..4, away from the segment at x = 0. The scene thus has two
// visible objects but one solid and one group, which the menu rules below depend on.
const std::vector<std::string> TwoObjects = {"EW rot,1,Projekt", "  T(3,0,0)",
                                             "STRECKE schwarz,1,Projekt", "  DEF(0,0,4,0,3,4)"};

// Delivers the event before returning and does not take ownership, so the events can live on the
// caller's stack.
void Send(QObject* target, QEvent* event) { QCoreApplication::sendEvent(target, event); }

// The button is the one that changed, held is the state after the event: a press passes its button
// twice, a move has no changed button, a release has nothing held.
void Mouse(QWidget* area, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), QPointF(area->mapToGlobal(at)), button, held, Qt::NoModifier);
    Send(area, &event);
}

void Press(QWidget* area, QPoint at, Qt::MouseButton button) {
    Mouse(area, QEvent::MouseButtonPress, at, button, button);
}
void Move(QWidget* area, QPoint at, Qt::MouseButtons held) { Mouse(area, QEvent::MouseMove, at, Qt::NoButton, held); }
void Release(QWidget* area, QPoint at, Qt::MouseButton button) {
    Mouse(area, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

// Sends just the release, which is what the handlers act on.
void KeyUp(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyRelease, key, modifiers);
    Send(window, &event);
}

// The angle delta counts 120 for one notch of the wheel; a negative value is a turn towards the
// user.
void Wheel(QWidget* area, int delta) {
    const QPointF at(Width / 2, Height / 2);
    QWheelEvent event(at, area->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    Send(area, &event);
}

// Lets the queued redraw steps run. Checks of stepsDrawn or of the image need it after a move.
void Settle() { test::ProcessEventsFor(10); }

double D(Extended x) { return static_cast<double>(x); }

// Bare-widget fixture: the window is never shown, so the area gets its geometry by hand and a
// pixel position means the same in each run.
class DrawingAreaInputTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        InitialisePickState();
        ResetDrawingInputState();
        ResetViewDialogFields();
        setUi(&ui);
        window = std::make_unique<QWidget>();
        area = new DrawingArea(window.get());
        window->resize(Width, Height);
        area->setGeometry(0, 0, Width, Height);
        // Area and input are held as plain pointers because the window, their parent, deletes
        // them.
        input = new DrawingAreaInput(window.get(), area);
        services = std::make_unique<QtDisplayServices>(*area);
        setDisplayServices(services.get());
    }
    // Takes things down in the reverse order: the global pointer is cleared before the services
    // go, and the services go before the window, whose area they refer to.
    void TearDown() override {
        setDisplayServices(nullptr);
        services.reset();
        window.reset();
        setUi(nullptr);
        ModelTest::TearDown();
    }

    // Appends the lines, marks the model for reinterpretation and regenerates from the first new
    // line. A failed ASSERT leaves just this helper, so the calling test would still run on.
    void Build(const std::vector<std::string>& lines) {
        Texte* first = test::AppendProtocolLines(lines);
        model().ReinterpretPending = 1;
        protocolComposition().NewObjectFirstLine = first;
        RegenerateScene(first);
        ASSERT_EQ(model().ErrorCode, 0) << model().ErrorText;
        ASSERT_NE(model().DisplayListHead, nullptr);
    }

    // A point that cannot be projected fails the test but still yields a pixel, so the caller goes
    // on.
    QPoint PixelOf(const Vector3& point) {
        int32_t x = 0, y = 0;
        EXPECT_TRUE(SpacePointToPixel(point, x, y));
        return {x, y};
    }

    // The first menu of the window that shows.
    QMenu* ShownMenu() {
        // Finds submenus as well, since findChildren searches the whole tree below the window.
        for (QMenu* menu : window->findChildren<QMenu*>())
            if (menu->isVisible()) return menu;
        return nullptr;
    }

    HeadlessUi ui;
    std::unique_ptr<QWidget> window;
    DrawingArea* area = nullptr;
    DrawingAreaInput* input = nullptr;
    std::unique_ptr<QtDisplayServices> services;
};

TEST_F(DrawingAreaInputTest, ARightDragTurnsTheViewRedrawsAndWritesTheAnglesBack) {
    Build(Cube);
    view().HiddenLineMode = 3;
    prefs().CurrentLineWidth = 2;
    // A deep copy, so that the redraw into the area's image cannot change the picture to compare
    // with.
    const QImage before = area->drawingImage().copy();
    const QPoint start(Width / 2 + 60, Height / 2 + 60);  // empty space
    Press(area, start, Qt::RightButton);
    Move(area, start + QPoint(10, -15), Qt::RightButton);
    Settle();
    EXPECT_EQ(input->stepsDrawn(), 1);
    const ViewState& v = view();
    // A pixel turns the view by 0.2 degrees: 10 to the right add 2 to the longitude of 34.3, and
    // 15 upwards add 3 to the latitude of 23.2.
    EXPECT_NEAR(D(v.AxoLongitude), 34.3 + 2, 1e-12);
    EXPECT_NEAR(D(v.AxoLatitude), 23.2 + 3, 1e-12);
    EXPECT_EQ(v.ViewLongitude, v.AxoLongitude);
    EXPECT_EQ(v.ViewLatitude, v.AxoLatitude);
    EXPECT_EQ(v.SavedViewLongitude, v.ViewLongitude);  // projected anew for the step
    EXPECT_NE(area->drawingImage(), before);
    // The step drew fast; afterwards the user's settings are back.
    EXPECT_EQ(v.HiddenLineMode, 3);
    EXPECT_EQ(prefs().CurrentLineWidth, 2);
    EXPECT_EQ(displayBuild().RedrawFeedback, 1);

    Release(area, start + QPoint(10, -15), Qt::RightButton);
    Settle();
    // The release writes the turned angles into the dialog fields: 34.3 + 2 and 23.2 + 3, with two
    // decimals.
    EXPECT_EQ(viewDialogs().axonometry[0].text, " 36.30");
    EXPECT_EQ(viewDialogs().axonometry[1].text, " 26.20");
    EXPECT_NE(viewDialogs().axisAngles[0].text, "120");  // the axis angles of the new view
    // The step was drawn in a faster mode, so the release has to draw once more with the user's
    // hidden-line mode.
    EXPECT_EQ(regenerate().SeenHiddenLineMode, 3);   // drawn in full again
    EXPECT_EQ(drawingInput().RotationDragged, 0);
    EXPECT_EQ(ShownMenu(), nullptr);
    // The end of a drag is reported like a right click.
    ASSERT_TRUE(input->lastPickEvent());
    EXPECT_EQ(input->lastPickEvent()->button, RightButton);
}

TEST_F(DrawingAreaInputTest, MovesFasterThanTheRedrawsMakeOneStepToTheLastPosition) {
    Build(Cube);
    const QPoint start(Width - 20, Height - 20);
    Press(area, start, Qt::RightButton);
    // The events are delivered without the event loop running in between, so all ten moves arrive
    // before the first redraw. The step then goes to the last position: 50 pixels to the left, 10
    // degrees less.
    for (int i = 1; i <= 10; ++i) Move(area, start - QPoint(5 * i, 0), Qt::RightButton);
    Settle();
    EXPECT_EQ(input->stepsDrawn(), 1);
    EXPECT_NEAR(D(view().AxoLongitude), 34.3 - 10, 1e-12);
    Move(area, start - QPoint(50, 2), Qt::RightButton);  // too small a step
    Settle();
    EXPECT_EQ(input->stepsDrawn(), 1);
    // Three pixels from the last drawn position are enough for a step, where the two above were
    // not. The total is 53 pixels from the start, or 10.6 degrees.
    Move(area, start - QPoint(53, 0), Qt::RightButton);
    Settle();
    EXPECT_EQ(input->stepsDrawn(), 2);
    EXPECT_NEAR(D(view().AxoLongitude), 34.3 - 10.6, 1e-12);
}

TEST_F(DrawingAreaInputTest, AReleaseThatComesWithThePendingMovesWaitsForThem) {
    Build(Cube);
    const QPoint start(Width - 20, Height - 20);
    Press(area, start, Qt::RightButton);
    Move(area, start - QPoint(20, 0), Qt::RightButton);
    Release(area, start - QPoint(20, 0), Qt::RightButton);  // before the step has run
    Settle();
    EXPECT_EQ(input->stepsDrawn(), 1);
    // The 20 pixels of the waiting move count before the release is handled: 34.3 - 4. A release
    // handled too early would have written the old angle or passed for a right click.
    EXPECT_EQ(viewDialogs().axonometry[0].text, " 30.30");
    EXPECT_EQ(ShownMenu(), nullptr);
}

TEST_F(DrawingAreaInputTest, OnlyTurnableViewsTurnAndTheObliqueViewsKeepTheirLimits) {
    Build(Cube);
    ViewState& v = view();
    // The plan looks straight down at latitude 90. Turning it would make it another view, so the
    // drag draws no step at all.
    ResetViewSelection(v.ViewPlan);
    v.ProjectionType = ProjectionAxonometric;
    v.ViewLongitude = 0;
    v.ViewLatitude = 90;
    const QPoint start(Width - 20, Height - 20);
    Press(area, start, Qt::RightButton);
    Move(area, start - QPoint(30, 30), Qt::RightButton);
    Settle();
    EXPECT_EQ(input->stepsDrawn(), 0);
    EXPECT_EQ(v.ViewLatitude, 90);
    Release(area, start - QPoint(30, 30), Qt::RightButton);

    ResetViewSelection(v.ViewFrontalOblique);
    viewDialogs().frontalOblique[0].text = "1";
    Press(area, start, Qt::RightButton);
    Move(area, start + QPoint(5, -1000), Qt::RightButton);  // angle to 0, factor far above 5
    Settle();
    EXPECT_EQ(input->stepsDrawn(), 1);
    EXPECT_EQ(v.ProjectionType, ProjectionFrontalOblique);
    // The drag asks for an angle of 0 and a factor beyond 5; the stored pair stops at 2 and 5.
    EXPECT_EQ(v.DialogPairs[1].first, 2);
    EXPECT_EQ(v.DialogPairs[1].second, 5);
    Extended L = 0, B = 0;
    FrontalObliqueViewAngles(2, 5, L, B);
    // Compared exactly, because the view must take its angles from the limited pair through this
    // same function.
    EXPECT_EQ(v.ViewLongitude, L);
    EXPECT_EQ(v.ViewLatitude, B);
}

TEST_F(DrawingAreaInputTest, ATwoPixelDragIsAClickAndALongerOnePans) {
    Build(Cube);
    const QPoint start(30, 30);
    Press(area, start, Qt::LeftButton);
    Move(area, start + QPoint(2, 2), Qt::LeftButton);
    Settle();
    Release(area, start + QPoint(2, 2), Qt::LeftButton);
    Settle();
    EXPECT_EQ(view().PanOffsetX, 0);
    EXPECT_EQ(input->stepsDrawn(), 0);
    ASSERT_TRUE(input->lastPickEvent());
    // The click is reported where the button was released, 30 + 2, and not where it was pressed.
    EXPECT_EQ(input->lastPickEvent()->x, 32);
    EXPECT_EQ(input->lastPickEvent()->button, LeftButton);

    // Clears the first click, so that the check after the pan cannot see it.
    input->forgetPickEvent();
    const QImage before = area->drawingImage().copy();
    Press(area, start, Qt::LeftButton);
    Move(area, start + QPoint(50, 20), Qt::LeftButton);
    Settle();
    // Panning is one to one: the offset is the drag in pixels.
    EXPECT_EQ(view().PanOffsetX, 50);
    EXPECT_EQ(view().PanOffsetY, 20);
    EXPECT_EQ(view().ZoomOrPanActive, 1);
    EXPECT_EQ(input->stepsDrawn(), 1);
    EXPECT_NE(area->drawingImage(), before);
    Release(area, start + QPoint(50, 20), Qt::LeftButton);
    Settle();
    EXPECT_FALSE(input->lastPickEvent());  // the end of a pan is no click
    EXPECT_EQ(drawingInput().Panned, 0);
}

// No scene is built here, so the model is empty. Clicks, keys and wheel must leave both the pick
// event and the zoom as they were.
TEST_F(DrawingAreaInputTest, NothingHappensWithoutVisibleObjects) {
    Press(area, QPoint(10, 10), Qt::LeftButton);
    Release(area, QPoint(10, 10), Qt::LeftButton);
    KeyUp(window.get(), Qt::Key_Plus);
    Wheel(area, -120);
    Settle();
    EXPECT_FALSE(input->lastPickEvent());
    EXPECT_EQ(view().ZoomFactor, 1);
}

TEST_F(DrawingAreaInputTest, ARightClickOnASolidOpensItsMenuWithTheObjectSelected) {
    Build(TwoObjects);
    // A point on the middle of the top front edge of the cube at x 3..4.
    const QPoint edge = PixelOf({3.5L, 0, 1});
    Press(area, edge, Qt::RightButton);
    Release(area, edge, Qt::RightButton);
    Settle();
    Objektdaten* cube = model().ObjectListHead;
    EXPECT_EQ(pick().PickedObject, cube);
    EXPECT_NE(pick().PickedEdge, nullptr);
    // The right click chooses the object for the menu's commands: the preset is set, and the
    // selection holds this one object as head and tail.
    EXPECT_EQ(prefs().SelectionPreset, 1);
    ASSERT_NE(model().SelectionHead, nullptr);
    EXPECT_EQ(model().SelectionHead->object, cube);
    EXPECT_EQ(model().SelectionHead, model().SelectionTail);
    QMenu* shown = ShownMenu();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->objectName(), ControlName(CommandId::SolidPopup));
    // No command of the menu is built yet: every item stays closed.
    for (QAction* action : shown->findChildren<QAction*>())
        if (!action->objectName().isEmpty() && !action->menu()) {
            // Actions without a name and those that merely open a submenu are left out, as they
            // carry no command.
            EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
        }
    EXPECT_FALSE(input->lastPickEvent());  // a menu is no click
    shown->hide();
}

TEST_F(DrawingAreaInputTest, ARightClickOnATextOpensItsMenuAndALeftDragMovesIt) {
    Build({"EW rot,1,Projekt", "TEXT 0,1,Projekt", "  DEF(0,3,3,0,0,0,0,12,Arial,Text)"});
    Objektdaten* text = model().ObjectListTail;
    const QPoint anchor = PixelOf(text->firstPoint->position);
    const QPoint inside = anchor + QPoint(3, 3);  // the frame reaches right and down
    Press(area, inside, Qt::RightButton);
    Release(area, inside, Qt::RightButton);
    Settle();
    EXPECT_EQ(pick().PickedObject, text);
    QMenu* shown = ShownMenu();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->objectName(), ControlName(CommandId::TextPopup));
    for (QAction* action : shown->findChildren<QAction*>())
        if (!action->objectName().isEmpty() && !action->menu()) {
            EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
        }
    shown->hide();

    // Copied before the drag, because moving the text rewrites its DEF line in place.
    const std::string defLine = text->firstLine->next->line;
    Press(area, inside, Qt::LeftButton);
    // The press itself already picks the text, which decides that the drag moves it and does not
    // pan.
    ASSERT_EQ(pick().PickedObject, text);
    Move(area, inside + QPoint(40, 20), Qt::LeftButton);
    Settle();
    Release(area, inside + QPoint(40, 20), Qt::LeftButton);
    Settle();
    EXPECT_EQ(view().PanOffsetX, 0);  // the drawing stays, the text moved
    EXPECT_EQ(view().PanOffsetY, 0);
    EXPECT_EQ(view().ZoomOrPanActive, 0);
    EXPECT_NE(text->firstLine->next->line, defLine);
    // The text follows the pointer pixel for pixel, so its new position projects 40 to the right
    // and 20 down from the old anchor.
    EXPECT_EQ(PixelOf(text->firstPoint->position), anchor + QPoint(40, 20));
    // The move changed the protocol, so a snapshot for undo is due.
    EXPECT_EQ(model().UndoSnapshotPending, 1);
}

// An item needs both a command and a rule that holds. With one cube and one segment in one group,
// delete is open, while union lacks a second solid and changing the layer a second group.
TEST_F(DrawingAreaInputTest, AnItemWithACommandFollowsItsRule) {
    Build(TwoObjects);
    int runs = 0;
    input->contextMenus().setCommand(CommandId::SolidPopupDelete, [&] { ++runs; });  // delete: two visible
    input->contextMenus().setCommand(CommandId::SolidPopupUnionWith, [&] { ++runs; });  // union: two solids
    input->contextMenus().setCommand(CommandId::SolidPopupChangeLayer, [&] { ++runs; });  // one group
    const QPoint edge = PixelOf({3.5L, 0, 1});
    Press(area, edge, Qt::RightButton);
    Release(area, edge, Qt::RightButton);
    Settle();
    QMenu* shown = ShownMenu();
    ASSERT_NE(shown, nullptr);
    QAction* erase = shown->findChild<QAction*>(ControlName(CommandId::SolidPopupDelete));
    ASSERT_NE(erase, nullptr);
    EXPECT_TRUE(erase->isEnabled());
    EXPECT_EQ(erase->text(), QStringLiteral("löschen"));
    EXPECT_FALSE(shown->findChild<QAction*>(ControlName(CommandId::SolidPopupUnionWith))->isEnabled());
    EXPECT_FALSE(shown->findChild<QAction*>(ControlName(CommandId::SolidPopupChangeLayer))->isEnabled());
    // Triggering reaches the callback set above, so the counter shows that the command ran once.
    erase->trigger();
    EXPECT_EQ(runs, 1);
    shown->hide();
}

TEST_F(DrawingAreaInputTest, EachKindOfObjectHasItsMenu) {
    Build({"EW rot,1,Projekt", "STRECKE schwarz,1,Projekt", "  DEF(0,0,0,2,0,0)"});
    Objektdaten* cube = model().ObjectListHead;
    Objektdaten* segment = cube->next;
    EXPECT_EQ(ContextMenuKindFor(cube), ContextMenuKind::Solid);
    EXPECT_EQ(ContextMenuKindFor(segment), ContextMenuKind::Segment);
    EXPECT_EQ(ContextMenuKindFor(nullptr), ContextMenuKind::None);
    // Bare objects with a few fields set, enough to tell the kinds apart without building a scene.
    Objektdaten faced, polyline, point, text;
    faced.faceCount = 1;
    faced.edgeCount = 4;
    polyline.edgeCount = 3;
    Texte header;
    header.line = "Punkt grün,1,Projekt";
    // Edges without faces would make this a polyline like the one above; the header line is what
    // marks it as a point.
    point.edgeCount = 8;
    point.firstLine = &header;
    textobjekt data;
    text.textData = &data;
    EXPECT_EQ(ContextMenuKindFor(&faced), ContextMenuKind::FacedObject);
    EXPECT_EQ(ContextMenuKindFor(&polyline), ContextMenuKind::Polyline);
    EXPECT_EQ(ContextMenuKindFor(&point), ContextMenuKind::Point);
    EXPECT_EQ(ContextMenuKindFor(&text), ContextMenuKind::Text);
    // data was declared after text and is destroyed first, so the pointer is cleared before it
    // could dangle.
    text.textData = nullptr;
    // Two visible objects, one group, nothing faded.
    const auto rules = ContextMenuItemRules(ContextMenuKind::Segment, segment);
    const std::vector<std::pair<CommandId, bool>> expected = {{CommandId::SegmentPopupFadeOut, true},
                                                              {CommandId::SegmentPopupDelete, true},
                                                              {CommandId::SegmentPopupFadeInAllObjects, false},
                                                              {CommandId::SegmentPopupChangeLayer, false}};
    // Vectors compare element by element, so the order of the rules counts as well as their
    // values.
    EXPECT_EQ(rules, expected);
    const auto facedRules = ContextMenuItemRules(ContextMenuKind::FacedObject, &faced);
    // An item that no rule names counts as open. The two glue-tab checks below would therefore
    // also pass if the rules left those items out.
    auto state = [&](CommandId item) {
        for (const auto& [name, on] : facedRules)
            if (name == item) return on;
        return true;
    };
    // The object has a single face, so there is nothing to decompose.
    EXPECT_FALSE(state(CommandId::FacedObjectPopupDecomposeIntoFaces));
    EXPECT_TRUE(state(CommandId::FacedObjectPopupAddGlueTabs));
    EXPECT_TRUE(state(CommandId::FacedObjectPopupDeleteGlueTabs));
}

// Empty space under the pointer: the axonometry returns to its default and
// the click is also reported.
TEST_F(DrawingAreaInputTest, ARightClickIntoEmptySpaceRestoresTheDefaultView) {
    Build(Cube);
    // Both longitudes are set, as a finished drag leaves them, and the scene is redrawn so that
    // the right click starts from a really turned view.
    view().AxoLongitude = view().ViewLongitude = 70;
    view().ZoomFactor = 2;
    view().PanOffsetX = 40;
    RegenerateScene(nullptr);
    Press(area, QPoint(3, 3), Qt::RightButton);
    Release(area, QPoint(3, 3), Qt::RightButton);
    Settle();
    EXPECT_EQ(ShownMenu(), nullptr);
    // The tolerance separates the restored default of 34.26 from the 34.3 that the fixture starts
    // with.
    EXPECT_NEAR(D(view().AxoLongitude), 34.26, 0.005);
    EXPECT_EQ(view().ViewLongitude, view().AxoLongitude);
    EXPECT_EQ(view().ZoomFactor, 1);
    EXPECT_EQ(view().PanOffsetX, 0);
    ASSERT_TRUE(input->lastPickEvent());
    EXPECT_EQ(input->lastPickEvent()->button, RightButton);
}

TEST_F(DrawingAreaInputTest, WhileAPickWaitsARightClickOpensNoMenu) {
    Build(TwoObjects);
    // Stands in for a command that is waiting for a pick. The same click opened the menu in the
    // tests above; now it must go to the command as a pick event.
    pick().PickActive = 1;
    const QPoint edge = PixelOf({3.5L, 0, 1});
    Press(area, edge, Qt::RightButton);
    Release(area, edge, Qt::RightButton);
    Settle();
    EXPECT_EQ(ShownMenu(), nullptr);
    EXPECT_EQ(pick().PickedObject, nullptr);  // a waiting command picks for itself
    ASSERT_TRUE(input->lastPickEvent());
    EXPECT_EQ(input->lastPickEvent()->x, edge.x());
}

TEST_F(DrawingAreaInputTest, TheWheelAndTheKeysZoomAndPan) {
    Build(Cube);
    Wheel(area, -120);  // turned down: in
    Settle();
    EXPECT_NEAR(D(view().ZoomFactor), 1.1, 1e-15);
    // Parts of a notch are added up: 60 leaves the factor at 1.1, and the second 60 completes the
    // notch that takes it back to 1.0.
    Wheel(area, 60);  // half a notch does nothing yet
    EXPECT_NEAR(D(view().ZoomFactor), 1.1, 1e-15);
    Wheel(area, 60);
    EXPECT_NEAR(D(view().ZoomFactor), 1.0, 1e-15);
    KeyUp(window.get(), Qt::Key_Plus);
    EXPECT_NEAR(D(view().ZoomFactor), 1.1, 1e-15);
    KeyUp(window.get(), Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_NEAR(D(view().ZoomFactor), 1.0, 1e-15);
    KeyUp(window.get(), Qt::Key_Right);
    KeyUp(window.get(), Qt::Key_Up);
    // Pixel rows count downwards, so Up gives a negative offset.
    EXPECT_EQ(view().PanOffsetX, 50);
    EXPECT_EQ(view().PanOffsetY, -50);
    KeyUp(window.get(), Qt::Key_Plus, Qt::ControlModifier);  // Ctrl alone held: nothing
    EXPECT_NEAR(D(view().ZoomFactor), 1.0, 1e-15);
    // A hundred steps run far past the limits, so the factor must stop at 10 here and at 0.3
    // below.
    for (int i = 0; i < 100; ++i) input->zoomIn();
    EXPECT_NEAR(D(view().ZoomFactor), 10, 1e-15);
    // Brings back the factor 1 and also clears the pan of 50 from the arrow key.
    input->resetZoom();
    EXPECT_EQ(view().ZoomFactor, 1);
    EXPECT_EQ(view().PanOffsetX, 0);
    for (int i = 0; i < 100; ++i) input->zoomOut();
    EXPECT_NEAR(D(view().ZoomFactor), 0.3, 1e-15);
}

TEST_F(DrawingAreaInputTest, KeysEndAPickAndChooseViewsByTheirButtons) {
    Build(Cube);
    std::vector<int32_t> tags;
    input->selectView = [&](int32_t tag) { tags.push_back(tag); };
    // A digit selects the view button with the tag one below it, and 0 comes after 9: keys 1, 4, 9
    // and 0 give tags 0, 3, 8 and 9.
    for (int key : {Qt::Key_1, Qt::Key_4, Qt::Key_9, Qt::Key_0}) KeyUp(window.get(), key);
    KeyUp(window.get(), Qt::Key_4, Qt::KeypadModifier);  // pad 4: plan and front, no pan
    EXPECT_EQ(tags, (std::vector<int32_t>{0, 3, 8, 9, 3}));
    EXPECT_EQ(view().PanOffsetX, 0);
    pick().PickActive = 1;
    // With a pick waiting, the space bar is handed to it as a key event.
    KeyUp(window.get(), Qt::Key_Space);
    ASSERT_TRUE(input->lastPickEvent());
    EXPECT_EQ(input->lastPickEvent()->key, PickSpaceKey);
    // The delete command picks for itself: not while another command waits.
    int deletes = 0;
    input->deleteObjects = [&] { ++deletes; };
    KeyUp(window.get(), Qt::Key_Delete);
    EXPECT_EQ(deletes, 0);
    pick().PickActive = 0;
    KeyUp(window.get(), Qt::Key_Delete);
    EXPECT_EQ(deletes, 1);
}

// A sphere and a torus that run into each other beside a segment: faced lines
// drawn over face-less ones, crossing lines of two colours.
const std::vector<std::string> DragScene = {"KUGEL8 rot,1,Projekt",      "TORUS blau,2,Projekt",
                                            "  DEF(0.35,8,1,360,12)",    "  T(0.8,0.3,0.2)",
                                            "STRECKE schwarz,1,Projekt", "  DEF(-2,-1,-1,2,1.5,1)"};

// Pairs a picture with the view it shows. The pointer to member lets one loop switch on a
// different flag of ViewState in each round.
struct DragFrameCase {
    const char* picture;
    uint8_t ViewState::*viewFlag;
};

// The frame drawn for a turning step, against the picture of the same step
// kept from before its drawing was made faster: pixel for pixel.
TEST_F(DrawingAreaInputTest, TheFrameOfADragStepLooksAsItsReferencePicture) {
    Build(DragScene);
    for (const DragFrameCase& c : {DragFrameCase{"turned_view_axonometric.png", &ViewState::ViewAxonometric},
                                   DragFrameCase{"turned_view_central.png", &ViewState::ViewPerspective}}) {
        SCOPED_TRACE(c.picture);
        ResetViewSelection(view().*c.viewFlag);
        // The counter runs on over both rounds, so a step is checked against its value before the
        // press.
        const int before = input->stepsDrawn();
        const QPoint start(Width - 20, Height - 20);
        Press(area, start, Qt::RightButton);
        Move(area, start + QPoint(7, -5), Qt::RightButton);
        Settle();
        ASSERT_EQ(input->stepsDrawn(), before + 1);
        // Taken before the release, which would draw the scene in full and replace the step's
        // frame. Both images get the same format so that pixel values can be compared directly.
        const QImage frame = area->drawingImage().convertToFormat(QImage::Format_RGB32);
        Release(area, start + QPoint(7, -5), Qt::RightButton);
        Settle();
        const QString path = QString::fromStdString(test::FixturePath(c.picture));
        const QImage reference = QImage(path).convertToFormat(QImage::Format_RGB32);
        // A picture that cannot be loaded is a null image of size 0 by 0, so this check catches it
        // before the pixel loop.
        ASSERT_EQ(reference.size(), frame.size()) << "missing or resized " << path.toStdString();
        int differing = 0;
        // Counts the differing pixels, since one number in the failure says more than a stop at
        // the first.
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) differing += frame.pixel(x, y) != reference.pixel(x, y);
        EXPECT_EQ(differing, 0);
    }
}

// The flag tells a keypad key from its twin on the main block: 4 on the pad gives 100, counted
// from 96 for 0. Plus and Equal share 187, Enter gives 13, and a key without a use here, such as
// A, gives 0.
TEST(WindowsKeyCodeTest, QtKeysBecomeTheCodesOfTheirKeys) {
    EXPECT_EQ(WindowsKeyCode(Qt::Key_1, false), 49);
    EXPECT_EQ(WindowsKeyCode(Qt::Key_4, true), 100);
    EXPECT_EQ(WindowsKeyCode(Qt::Key_0, true), 96);
    EXPECT_EQ(WindowsKeyCode(Qt::Key_Plus, false), 187);
    EXPECT_EQ(WindowsKeyCode(Qt::Key_Equal, false), 187);
    EXPECT_EQ(WindowsKeyCode(Qt::Key_Plus, true), 107);
    EXPECT_EQ(WindowsKeyCode(Qt::Key_Minus, false), 189);
    EXPECT_EQ(WindowsKeyCode(Qt::Key_Escape, false), 27);
    EXPECT_EQ(WindowsKeyCode(Qt::Key_Enter, true), 13);
    EXPECT_EQ(WindowsKeyCode(Qt::Key_A, false), 0);
}

// ----- in the main window -----

class MainWindowInputTest : public test::ModelTest {
protected:
    void SetUp() override {
        // Settings are redirected into a temporary directory before the main window is made, so
        // the test neither reads nor changes the user's own. The old value is kept for TearDown.
        savedConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        ModelTest::SetUp();
        InitialisePickState();
        ResetDrawingInputState();
        ResetViewDialogFields();
        InitialiseMessageWindow();
        // Takes the family that the system really resolves for the default font, so the name
        // exists on the machine running the test.
        prefs().UserFontName = QFontInfo(QFont()).family().toStdString();
        setUi(&ui);
        window = std::make_unique<MainWindow>();
        services = std::make_unique<WindowDisplayServices>(*window);
        setDisplayServices(services.get());
        window->resize(900, 700);
        window->show();
        // Lets the first show and resize events pass, so that they do not mix with what a test
        // sends.
        test::ProcessEventsFor(50);
    }
    void TearDown() override {
        setDisplayServices(nullptr);
        services.reset();
        window.reset();
        setUi(nullptr);
        ModelTest::TearDown();
        // An empty saved value is treated as a variable that was not set, and it is removed again
        // instead of being left pointing at the deleted directory.
        if (savedConfigHome.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
        else qputenv("XDG_CONFIG_HOME", savedConfigHome);
    }
    void Build(const std::vector<std::string>& lines) {
        Texte* first = test::AppendProtocolLines(lines);
        model().ReinterpretPending = 1;
        protocolComposition().NewObjectFirstLine = first;
        RegenerateScene(first);
        ASSERT_EQ(model().ErrorCode, 0) << model().ErrorText;
    }
    // Looks through submenus too, so a menu of either level counts.
    bool AnyMenuShown() const {
        for (QMenu* menu : window->findChildren<QMenu*>())
            if (menu->isVisible()) return true;
        return false;
    }

    // Lives as long as the fixture object, and so outlasts the window, which TearDown destroys.
    QTemporaryDir config;
    QByteArray savedConfigHome;
    HeadlessUi ui;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<WindowDisplayServices> services;
};

// The window must have made the input handler and the pop-up menus itself; the tests below reach
// the handler by findChild.
TEST_F(MainWindowInputTest, TheWindowHandsTheDrawingAreasInputToItsHandlers) {
    ASSERT_NE(window->findChild<DrawingAreaInput*>(), nullptr);
    ASSERT_NE(window->findChild<QMenu*>(ControlName(CommandId::SolidPopup)), nullptr);
}

// The drawing is only fitted anew: no menu for the object picked last, no
// click for a waiting pick, and the turned view keeps its angles.
TEST_F(MainWindowInputTest, ANewWindowSizeIsNoRightClick) {
    Build(TwoObjects);
    ViewState& v = view();
    // An angle other than the default, so that a resize taken for a right click into empty space
    // would show as a reset view.
    v.AxoLongitude = v.ViewLongitude = 60;
    RegenerateScene(nullptr);
    // Set up so that a mistaken right click has something to show: a picked object whose menu
    // could open, and a waiting pick that would receive the click.
    pick().PickedObject = model().ObjectListHead;
    pick().PickActive = 1;
    window->resize(700, 500);
    test::ProcessEventsFor(100);
    EXPECT_FALSE(AnyMenuShown());
    EXPECT_FALSE(window->findChild<DrawingAreaInput*>()->lastPickEvent());
    EXPECT_EQ(pick().PickedObject, model().ObjectListHead);
    EXPECT_EQ(v.ViewLongitude, 60);
    // The image has followed the area to its new size, so the resize was really handled.
    EXPECT_EQ(window->drawingArea->drawingImage().size(), window->drawingArea->size());
}

TEST_F(MainWindowInputTest, ViewKeysRunTheViewCommands) {
    Build(Cube);
    // A reference to the global state, so each check reads the values as the key before it left
    // them.
    const ViewState& v = view();
    // Here the window's own view commands answer the keys, where the bare fixture had to supply a
    // callback. The key goes to the window, not to the drawing area.
    KeyUp(window.get(), Qt::Key_1);
    EXPECT_EQ(v.ViewPlan, 1);
    EXPECT_EQ(v.ViewLatitude, 90);
    KeyUp(window.get(), Qt::Key_4, Qt::KeypadModifier);
    EXPECT_EQ(v.ViewPlanFront, 1);
    KeyUp(window.get(), Qt::Key_7);
    EXPECT_EQ(v.ViewAxonometric, 1);
    EXPECT_EQ(v.ViewLongitude, v.AxoLongitude);
    KeyUp(window.get(), Qt::Key_8);
    EXPECT_EQ(v.ViewFrontalOblique, 1);
    EXPECT_EQ(v.ProjectionType, ProjectionFrontalOblique);
}

}  // namespace
}  // namespace kiv
