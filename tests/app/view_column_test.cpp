/*
 * Drives the column of view controls beside the drawing through its named widgets and compares the
 * marks, panels and hints with the shared view, preference and model state. The first fixture
 * builds a window with its display services and starts without objects, so tests that need a
 * drawing call DrawCube themselves. Clicks and hand-made events are delivered synchronously, and
 * only tests that depend on layout or painting show the window and process events. The last test
 * uses the pick fixture instead, because it needs a command that is waiting for a pick.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEnterEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QToolButton>
#include <array>
#include <functional>
#include <memory>

#include "app/command_runner.h"
#include "app/main_window.h"
#include "app/pick_sessions.h"
#include "app/pick_window_fixture.h"
#include "app/qt_test_environment.h"
#include "app/text_fitting.h"
#include "app/view_column.h"
#include "app/window_display_services.h"
#include "app/window_test_fixture.h"
#include "commands/command_id.h"
#include "core/groups.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "display/regenerate.h"
#include "display/view_commands.h"
#include "display/view_state.h"
#include "protocol/protocol_append.h"
#include "support/protocol_lines.h"
#include "ui/display/windows_colour.h"

namespace kiv {
namespace {

// The position in the array is the view tag, which the tests use as index: ansG is 0, ansAXO 6 and
// ansZ 9. Reordering the names would break them.
constexpr std::array<const char*, 10> ViewButtonNames = {"ansG",  "ansA",   "ansK", "ansGA", "ansAK",
                                                         "ansGAK", "ansAXO", "ansF", "ansH",  "ansZ"};
constexpr std::array<const char*, 6> PanelNames = {"PANZF", "PANHF", "PANMOD", "PANKOORD", "PANsr", "PANls"};

class ViewColumnTest : public test::WindowTest {
protected:
    // The services take the window by reference and are registered globally by plain pointer, so
    // the window comes first and the registration last.
    void SetUp() override {
        WindowTest::SetUp();
        window = std::make_unique<MainWindow>();
        services = std::make_unique<WindowDisplayServices>(*window);
        setDisplayServices(services.get());
    }
    // Undoes SetUp in reverse: the global pointer is cleared before the services it points to are
    // destroyed, and the services go before the window they refer to.
    void TearDown() override {
        setDisplayServices(nullptr);
        services.reset();
        window.reset();
        WindowTest::TearDown();
    }

    QWidget* Control(const char* name) const { return window->findChild<QWidget*>(QString::fromLatin1(name)); }
    // A failed ASSERT leaves only this helper; the calling test continues after reporting the
    // failure.
    void Click(const char* name) const {
        auto* button = qobject_cast<QAbstractButton*>(Control(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }
    // Asks isHidden() rather than isVisible(), because a child of a window that was never shown is
    // not visible even when its panel has been opened.
    std::vector<QString> OpenPanels() const {
        std::vector<QString> open;
        for (const char* name : PanelNames)
            if (!Control(name)->isHidden()) open.emplace_back(QString::fromLatin1(name));
        return open;
    }
    // Returns all marked buttons, so a comparison with a one-element vector also proves that no
    // other button kept its mark.
    std::vector<QString> MarkedViewButtons() const {
        std::vector<QString> marked;
        for (const char* name : ViewButtonNames)
            if (qobject_cast<QAbstractButton*>(Control(name))->isChecked())
                marked.emplace_back(QString::fromLatin1(name));
        return marked;
    }

    // Appends a single object line and regenerates from there. The count of 1 holds only if the
    // model was empty, so call it once per test.
    static void DrawCube() {
        Texte* first = test::AppendProtocolLines({"EW rot,1,Projekt"});
        model().ReinterpretPending = 1;
        RegenerateScene(first);
        ASSERT_EQ(model().ObjectCount, 1) << model().ErrorText;
    }

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<WindowDisplayServices> services;
};

TEST_F(ViewColumnTest, ControlsCarryTheirTagsAndTheirHintsInBothLanguages) {
    struct Row {
        const char* name;
        int tag;
        const char* german;
        const char* english;
    };
    // The hint of Stgru includes the name of the active group, here Projekt. The last three rows
    // expect no hint at all in either language.
    const Row rows[] = {
        {"ansG", 0, "Grundriss(1)", "Top view(1)"},
        {"ansGAK", 5, "Grund-, Auf- und Kreuzriss(6)", "Top-,Front-,Side view(6)"},
        {"ansZ", 9, "Zentralriss(0)", "Perspective(0)"},
        {"ZF", 10, "Zeichenfarbe wählen", "Select color for drawing"},
        {"HF", 11, "Hintergrundfarbe wählen", "Select color for background"},
        {"IABBMOD", 12, "Sichtbarkeit wählen", "Select hidden lines mode"},
        {"KOORD", 13, "Koordinatenachsen einblenden", "Show coordinate axes"},
        {"sichtD", 17, "Linienstärke 2 ändern", "Change thickness 2 of lines"},
        {"zplus", 18, "+", "+"},
        {"zminus", 19, "-", "-"},
        {"zoompm", 20, "neu zeichnen", "redraw project"},
        {"ansSR", 21, "allg.Projektionen,Seitenrisse", "general views(projections)"},
        {"Stgru", 22, "aktive Gruppe: Projekt", "active layer: Projekt"},
        {"Lproz", 14, "", ""},
        {"AMPEL", 15, "", ""},
        {"Lmem", 16, "", ""},
    };
    QWidget* column = Control("Abb");
    ASSERT_NE(column, nullptr);
    // Both languages are selected explicitly, so the result does not depend on the one the window
    // starts with.
    window->menuItem(CommandId::English)->trigger();
    for (const Row& row : rows) {
        // Searched below the column and not in the whole window, which also proves that the
        // control belongs to it.
        QWidget* control = column->findChild<QWidget*>(QString::fromLatin1(row.name));
        ASSERT_NE(control, nullptr) << row.name;
        EXPECT_EQ(control->property("tag").toInt(), row.tag) << row.name;
        EXPECT_EQ(control->toolTip(), QString::fromUtf8(row.english)) << row.name;
    }
    EXPECT_EQ(Control("PANZF")->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("Object color"));
    window->menuItem(CommandId::German)->trigger();
    for (const Row& row : rows)
        EXPECT_EQ(Control(row.name)->toolTip(), QString::fromUtf8(row.german)) << row.name;
    EXPECT_EQ(Control("PANZF")->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("Objektfarbe"));
    // The panels' cells stand outside the column: its tags would give them the view hints.
    EXPECT_EQ(column->findChild<QWidget*>(QStringLiteral("AF1")), nullptr);
}

TEST_F(ViewColumnTest, AViewButtonShowsItsViewAndIsTheOnlyOneMarked) {
    DrawCube();
    // Tag 6 comes last because ansAXO is the button marked at the start: tested first, it would
    // pass even if the click did nothing.
    for (int32_t tag : {0, 1, 2, 3, 4, 5, 7, 8, 9, 6}) {
        Click(ViewButtonNames[static_cast<size_t>(tag)]);
        EXPECT_EQ(CurrentViewTag(), tag);
        const char* button = ViewButtonNames[static_cast<size_t>(tag)];
        EXPECT_EQ(MarkedViewButtons(), std::vector<QString>{QString::fromLatin1(button)});
    }
    // The menu and the keys run the same items: the mark follows them too.
    window->menuItem(CommandId::SideView)->trigger();
    EXPECT_EQ(view().ViewSide, 1);
    EXPECT_EQ(MarkedViewButtons(), std::vector<QString>{QStringLiteral("ansK")});
    // Set by hand to show that marking a button also clears this flag. Index 3 is ansGA, whichever
    // view is current.
    view().KeepAnimationScale = 1;
    HighlightViewButton(*window, 3);
    EXPECT_EQ(MarkedViewButtons(), std::vector<QString>{QStringLiteral("ansGA")});
    EXPECT_EQ(view().KeepAnimationScale, 0);
}

// The click must neither switch the view nor leave the mark on ansG: the starting view and its
// button ansAXO remain.
TEST_F(ViewColumnTest, WithoutObjectsAViewButtonChangesNothing) {
    Click("ansG");
    EXPECT_EQ(CurrentViewTag(), AxonometricViewTag);
    EXPECT_EQ(MarkedViewButtons(), std::vector<QString>{QStringLiteral("ansAXO")});
}

TEST_F(ViewColumnTest, ZoomButtonsZoomAndShowOnlyTheStepsTheLimitsAllow) {
    DrawCube();
    ViewState& v = view();
    const auto shown = [this](const char* name) { return !Control(name)->isHidden(); };
    EXPECT_TRUE(shown("zplus"));
    EXPECT_TRUE(shown("zminus"));
    // One step is 0.1: from 1 up to 1.1, then twice down to 0.9. The tolerance is needed because
    // 0.1 has no exact binary value.
    Click("zplus");
    EXPECT_NEAR(static_cast<double>(v.ZoomFactor), 1.1, 1e-9);
    Click("zminus");
    Click("zminus");
    EXPECT_NEAR(static_cast<double>(v.ZoomFactor), 0.9, 1e-9);

    // Near the limit rounding matters: 9.9 plus 0.1 may come out slightly beside 10, yet that step
    // must still be offered. At 10 only zplus disappears.
    v.ZoomFactor = 9.8L;
    Click("zplus");
    EXPECT_TRUE(shown("zplus"));  // 9.9: one more step reaches 10 exactly
    Click("zplus");
    EXPECT_NEAR(static_cast<double>(v.ZoomFactor), 10, 1e-9);
    EXPECT_FALSE(shown("zplus"));
    EXPECT_TRUE(shown("zminus"));

    // The same at the lower end: 0.5 goes to 0.4 and then 0.3, where only zminus disappears.
    v.ZoomFactor = 0.5L;
    Click("zminus");
    EXPECT_TRUE(shown("zminus"));  // 0.4: one more step reaches 0.3 exactly
    Click("zminus");
    EXPECT_NEAR(static_cast<double>(v.ZoomFactor), 0.3, 1e-9);
    EXPECT_FALSE(shown("zminus"));
    EXPECT_TRUE(shown("zplus"));

    // Starts from the lower limit, where zminus is hidden, so this also shows that the reset
    // brings the button back. The factor is set to 1 and not stepped there, hence the exact
    // comparison.
    Click("zoompm");
    EXPECT_EQ(v.ZoomFactor, 1);
    EXPECT_TRUE(shown("zplus"));
    EXPECT_TRUE(shown("zminus"));
}

TEST_F(ViewColumnTest, EachPanelCellChoosesItsSettingAndClosesThePanel) {
    DrawCube();
    struct Row {
        const char* opener;
        const char* panel;
        const char* cell;
        // A function, so that the setting is read after the click and not when the table is built.
        std::function<bool()> chosen;
    };
    // Each panel appears twice with different expected values, so a cell without effect cannot
    // pass both rows. Cells of PANZF count from 1 and the colour index from 0: AF3 gives 2 and
    // AF10 gives 9.
    const Row rows[] = {
        {"ZF", "PANZF", "AF3", [] { return prefs().CurrentColourIndex == 2; }},
        {"ZF", "PANZF", "AF10", [] { return prefs().CurrentColourIndex == 9; }},
        {"HF", "PANHF", "BF3", [] { return prefs().BackgroundColour == 16777215; }},
        {"HF", "PANHF", "BF1", [] { return prefs().BackgroundColour == 6512995; }},
        {"IABBMOD", "PANMOD", "Pdraht4", [] { return view().HiddenLineMode == 2 && view().OutlineOnly == 1; }},
        {"IABBMOD", "PANMOD", "Pdraht2", [] { return view().HiddenLineMode == 3 && view().OutlineOnly == 0; }},
        {"KOORD", "PANKOORD", "Paeb2", [] { return view().AxesMode == 3; }},
        {"KOORD", "PANKOORD", "Pnix", [] { return view().AxesMode == 0; }},
        {"sichtD", "PANls", "IMls4", [] { return prefs().CurrentLineWidth == 4; }},
        {"sichtD", "PANls", "IMls1", [] { return prefs().CurrentLineWidth == 1; }},
    };
    for (const Row& row : rows) {
        Click(row.opener);
        EXPECT_EQ(OpenPanels(), std::vector<QString>{QString::fromLatin1(row.panel)}) << row.cell;
        Click(row.cell);
        EXPECT_TRUE(row.chosen()) << row.cell;
        EXPECT_TRUE(OpenPanels().empty()) << row.cell;
    }
    // The column shows what was chosen last.
    EXPECT_TRUE(Control("ZF")->styleSheet().contains(ColourFromWindowsValue(prefs().ColourValues[9]).name()));
    EXPECT_TRUE(Control("HF")->styleSheet().contains(ColourFromWindowsValue(6512995).name()));
    EXPECT_EQ(Control("sichtD")->toolTip(), QStringLiteral("Linienstärke 1 ändern"));
    // Pdraht2 was the last cell clicked in PANMOD; its mode 3 is the one this menu item sets.
    EXPECT_TRUE(window->menuItem(CommandId::WithoutHiddenEdges)->isChecked());
    // The mixed colour opens the colour mixer.
    Click("ZF");
    Click("AF16");
    // The lookup runs as soon as the click returns, so the mixer must open without blocking its
    // caller.
    const auto* mixer = window->findChild<QDialog*>(QStringLiteral("TFfarbe"));
    ASSERT_NE(mixer, nullptr);
    EXPECT_TRUE(mixer->isVisible());
}

TEST_F(ViewColumnTest, OnePanelIsOpenAtATimeBesideTheColumnAndAClickOnItClosesIt) {
    DrawCube();
    window->resize(900, 800);
    window->show();
    test::ProcessEventsFor(10);
    QWidget* column = Control("Abb");
    // Taken in window coordinates, since the column may sit deeper in the widget tree and its own
    // x would then count from its parent.
    const int columnLeft = column->mapTo(window.get(), QPoint(0, 0)).x();
    // No panel is closed between the clicks, so each opener has to close the one opened before it.
    for (const auto& [opener, panel] : {std::pair{"ansSR", "PANsr"}, std::pair{"ZF", "PANZF"},
                                        std::pair{"HF", "PANHF"}, std::pair{"IABBMOD", "PANMOD"},
                                        std::pair{"KOORD", "PANKOORD"}, std::pair{"sichtD", "PANls"}}) {
        Click(opener);
        EXPECT_EQ(OpenPanels(), std::vector<QString>{QString::fromLatin1(panel)}) << opener;
        EXPECT_LE(Control(panel)->geometry().right(), columnLeft) << panel;
    }
    QWidget* lineWidths = Control("PANls");
    // Sent straight to the panel, so no cell receives the press and the closing is the panel's own
    // doing.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), lineWidths->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(lineWidths, &press);
    EXPECT_TRUE(OpenPanels().empty());

    Click("HF");
    HideViewColumnPanels(*window);  // as opening a top menu does
    EXPECT_TRUE(OpenPanels().empty());
}

// The mixed-colour swatch shows "RGB" whole, also once it wears the mixed colour.
TEST_F(ViewColumnTest, TheMixedColourSwatchShowsItsWholeCaption) {
    window->resize(900, 800);
    window->show();
    test::ProcessEventsFor(10);
    // Three conditions must hold: the caption passes the column's own fitting check, the button is
    // at least as wide as its size hint, and the text is strictly narrower than the contents,
    // leaving at least one pixel free.
    const auto whole = [](const QToolButton& swatch) {
        const QFontMetrics metrics(swatch.font());
        return TextFitsWidth(swatch) && swatch.width() >= swatch.sizeHint().width() &&
               metrics.horizontalAdvance(swatch.text()) < swatch.contentsRect().width();
    };
    for (const bool mixed : {false, true}) {
        // A style sheet replaces the native drawing of a button and can change its margins, so the
        // caption is measured again with one applied.
        if (mixed) Control("AF16")->setStyleSheet(QStringLiteral("QToolButton { background-color: #336699; }"));
        Click("ZF");
        test::ProcessEventsFor(5);
        const auto* swatch = qobject_cast<QToolButton*>(Control("AF16"));
        ASSERT_NE(swatch, nullptr);
        EXPECT_EQ(swatch->text(), QStringLiteral("RGB"));
        EXPECT_TRUE(whole(*swatch)) << "width " << swatch->width() << ", hint " << swatch->sizeHint().width();
        // The colour swatches keep their size.
        EXPECT_EQ(Control("AF15")->size(), QSize(20, 20));
        EXPECT_EQ(swatch->height(), 20);
        // Closed so that the second round opens the panel afresh with the style sheet in place.
        HideViewColumnPanels(*window);
    }
}

// The colour mixer opens left of the drawing-colour panel, level with its top,
// so that on a 1600-pixel screen it lies whole beside the column.
TEST_F(ViewColumnTest, ColourDialogOpensLeftOfThePanel) {
    window->setGeometry(0, 0, 1600, 900);
    window->show();
    test::ProcessEventsFor(10);
    Click("ZF");
    const QWidget* panel = Control("PANZF");
    // Measured while the panel is certainly open, before the click on AF16, and in screen
    // coordinates because the mixer is a window of its own.
    const QRect panelOnScreen(panel->mapToGlobal(QPoint(0, 0)), panel->size());
    Click("AF16");
    test::ProcessEventsFor(5);
    auto* mixer = window->findChild<QDialog*>(QStringLiteral("TFfarbe"));
    ASSERT_NE(mixer, nullptr);
    ASSERT_TRUE(mixer->isVisible());
    const QRect frame = mixer->frameGeometry();
    // Left plus width is the first pixel past the frame, one more than QRect::right(), so equality
    // means that the mixer touches the panel without gap or overlap.
    EXPECT_EQ(frame.left() + frame.width(), panelOnScreen.left());
    EXPECT_EQ(frame.top(), panelOnScreen.top());
    EXPECT_GE(frame.left(), window->frameGeometry().left());
    mixer->hide();
}

// With "flyups" ticked, resting on an opener opens its panel; without, nothing.
TEST_F(ViewColumnTest, WithFlyupsTheHoverOpensAPanel) {
    DrawCube();
    // Delivers the enter event directly, so neither a real pointer nor a visible window is needed.
    const auto hover = [this](const char* name) {
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(Control(name), &enter);
    };
    hover("ZF");
    EXPECT_TRUE(OpenPanels().empty());
    window->menuItem(CommandId::Flyouts)->trigger();
    hover("KOORD");
    EXPECT_EQ(OpenPanels(), std::vector<QString>{QStringLiteral("PANKOORD")});
    // The axes panel staying open shows that this hover neither opens a panel nor closes one.
    hover("ansSR");  // the side views open by a click only
    EXPECT_EQ(OpenPanels(), std::vector<QString>{QStringLiteral("PANKOORD")});
    // The item toggles, so this second trigger switches the flyups off again.
    window->menuItem(CommandId::Flyouts)->trigger();
}

TEST_F(ViewColumnTest, TheAxesPanelIsRefusedInTheCentralProjection) {
    DrawCube();
    Click("ansZ");
    // Checked first, because the refusal below means something only if the click really led to the
    // central projection.
    ASSERT_EQ(view().ViewPerspective, 1);
    Click("KOORD");
    EXPECT_TRUE(OpenPanels().empty());
}

TEST_F(ViewColumnTest, SideViewBoxesWaitForTheirCommands) {
    DrawCube();
    for (const char* box : {"PSR0", "PSR1", "PSR2"}) EXPECT_TRUE(Control(box)->isEnabled()) << box;
    // The box follows the enabled state of the menu action, so disabling the action alone must
    // grey the box.
    QAction* along = window->menuItem(CommandId::AuxiliaryViewParallelToEdge);
    along->setEnabled(false);
    EXPECT_FALSE(Control("PSR0")->isEnabled());
    // Counted in place of the command, which would wait for a pick.
    QObject::disconnect(along, &QAction::triggered, nullptr, nullptr);
    int runs = 0;
    QObject::connect(along, &QAction::triggered, [&runs] { ++runs; });
    along->setEnabled(true);
    ASSERT_TRUE(Control("PSR0")->isEnabled());
    Click("ansSR");
    // The box triggers the menu action exactly once and closes the panel it stands in.
    Click("PSR0");
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(OpenPanels().empty());
}

// Remembers the texts a label shows while it is on the screen.
class ShownTexts : public QObject {
public:
    // The label must outlive this object's use of it. Qt drops the filter by itself when this
    // object is destroyed.
    explicit ShownTexts(QLabel* label) : label_(label) { label->installEventFilter(this); }
    std::vector<QString> texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Runs before the label handles its paint event and records the text about to be drawn.
        // Repeated paints add the same text again, so the list may hold duplicates.
        if (watched == label_ && event->type() == QEvent::Paint) texts.push_back(label_->text());
        // Returning true would swallow the event, and the label would no longer be painted.
        return false;
    }

private:
    QLabel* label_;
};

TEST_F(ViewColumnTest, TheProgressLabelCountsTheHiddenLineRemovalInTensOfPercent) {
    DrawCube();
    window->resize(900, 800);
    window->show();
    test::ProcessEventsFor(10);
    auto* progress = qobject_cast<QLabel*>(Control("Lproz"));
    // Attached before the command starts, or the first text would be missed. The window has to be
    // shown too, since a hidden label receives no paint events.
    ShownTexts shown(progress);
    window->menuItem(CommandId::WithoutHiddenEdges)->trigger();
    ASSERT_EQ(regenerate().SeenHiddenLineMode, 3);
    ASSERT_FALSE(shown.texts.empty());
    EXPECT_EQ(shown.texts.front(), QStringLiteral("0 %"));
    // Twelve edges in steps of 1.2: the tenth past each step.
    EXPECT_EQ(shown.texts.back(), QStringLiteral("90 %"));
    EXPECT_TRUE(progress->isHidden());  // gone when the drawing is done
}

TEST_F(ViewColumnTest, TheGroupLabelDropsTheGroupListDownAndAnEntryBecomesTheActiveGroup) {
    // Added before the list is dropped down, which must then hold two entries: Projekt and Dach.
    AddGroup("Dach");
    window->resize(900, 800);
    window->show();
    test::ProcessEventsFor(10);
    QWidget* label = Control("Stgru");
    auto* list = qobject_cast<QListWidget*>(Control("LBgru"));
    const auto pressLabel = [label] {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(label, &press);
    };
    // Opened first to show that pressing the label closes an open panel.
    Click("ZF");
    pressLabel();
    EXPECT_TRUE(OpenPanels().empty());
    ASSERT_FALSE(list->isHidden());
    ASSERT_EQ(list->count(), 2);
    // The entry is indented by two spaces, which must not end up in the group name checked below.
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("  Dach"));
    // right() is the last pixel inside the list, so one is added; the list ends 6 pixels before
    // the column.
    EXPECT_EQ(list->geometry().right() + 1, Control("Abb")->mapTo(window.get(), QPoint(0, 0)).x() - 6);

    // Emitted by hand in place of a mouse click on the row, so the row's position on the screen
    // does not matter.
    emit list->itemClicked(list->item(1));
    EXPECT_TRUE(list->isHidden());
    EXPECT_EQ(prefs().ActiveGroupName, "Dach");
    // List rows count from 0 and groups from 1, so row 1 is group 2.
    EXPECT_EQ(prefs().ActiveGroup, 2);
    EXPECT_EQ(label->toolTip(), QStringLiteral("aktive Gruppe: Dach"));

    pressLabel();
    Click("HF");  // one open at a time
    EXPECT_TRUE(list->isHidden());
}

using ViewColumnPickTest = test::PickWindowTest;

// The other fixture needs a suite name of its own, since all tests of one suite must share the
// same fixture class.
TEST_F(ViewColumnPickTest, AViewButtonPressedDuringAPickEndsTheCommandAndASecondPressSwitches) {
    auto* plan = window->findChild<QAbstractButton*>(QStringLiteral("ansG"));
    bool commandEnded = false;
    // Starts at a value that differs from the expected tag, so the check cannot pass if the
    // command never got past its wait.
    int viewWhenCommandEnded = -2;
    // Registered before the command runs, because the wait inside it returns only once something
    // ends the pick, here the button.
    WhileWaiting([plan] { plan->click(); });
    window->commands().run([&] {
        window->pickSessions().wait(false);
        commandEnded = true;
        // Read right after the wait returns, to show that the press had not switched the view by
        // then; the check after the events shows that the switch was not merely postponed.
        viewWhenCommandEnded = CurrentViewTag();
    });
    test::ProcessEventsFor(30);
    EXPECT_TRUE(commandEnded);
    EXPECT_EQ(viewWhenCommandEnded, AxonometricViewTag);
    EXPECT_EQ(CurrentViewTag(), AxonometricViewTag);
    // A click toggles a checkable button by itself, so the mark has to be taken back when the view
    // does not change.
    EXPECT_FALSE(plan->isChecked());
    // With no command waiting any more, the same button now does its normal work.
    plan->click();
    EXPECT_EQ(CurrentViewTag(), PlanViewTag);
    EXPECT_TRUE(plan->isChecked());
}

}  // namespace
}  // namespace kiv
