// The segment length dialog opened from its item on a segment chosen by its
// pop-up: it shows the length at once, and OK writes the segment at the new
// length, keeping the end A. The edge characteristic item asks how edges are
// chosen, then toggles a picked edge. The colour mixer's OK reaches the axes
// picture and the text object dialog; as a picker it only returns the colour.
// The groups window recolours and sets the transparency of a group's members.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QTest>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QLineEdit>
#include <QPushButton>

#include "app/attribute_dialog_commands.h"
#include "app/command_controls.h"
#include "app/cube_corners.h"
#include "app/group_commands.h"
#include "app/pick_window_fixture.h"
#include "app/text_object_dialog_commands.h"
#include "commands/command_id.h"
#include "core/groups.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "core/text_case.h"
#include "display/view_state.h"
#include "platform/pick_state.h"
#include "ui/dialogs/colour_window.h"
#include "ui/dialogs/segment_length_window.h"
#include "ui/dialogs/text_object_dialog.h"
#include "ui/groups/groups_dialog.h"

namespace kiv {
namespace {

class AttributeDialogWindowTest : public test::PickWindowTest {
protected:
    QMenu* RightClick(QPoint at, CommandId menuName) {
        Mouse(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
        test::ProcessEventsFor(10);
        auto* menu = window->menu(menuName);
        return menu && menu->isVisible() ? menu : nullptr;
    }
};

TEST_F(AttributeDialogWindowTest, TheLengthItemChangesThePoppedUpSegment) {
    Texte* first = test::AppendProtocolLines({"STRECKE blau,2,Projekt", "  DEF(0,3,4,0,9,4)"});
    model().ReinterpretPending = 1;
    protocolComposition().NewObjectFirstLine = first;
    RegenerateScene(first);
    const int32_t objects = model().ObjectCount;
    pick().PickedObject = model().ObjectListTail;
    prefs().SelectionPreset = 1;
    window->updateMenuState();
    QAction* item = window->menuItem(CommandId::ChangeSegmentLength);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    test::ProcessEventsFor(20);
    SegmentLengthWindow* dialog = SegmentLengthWindowOf(*window);
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_EQ(dialog->field(0)->text().trimmed().toStdString(), "6.0");
    EXPECT_TRUE(dialog->findChild<QPushButton*>(QStringLiteral("BOK"))->isEnabled());

    dialog->field(0)->setText(QStringLiteral("4"));
    dialog->confirm();
    test::ProcessEventsFor(20);
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_EQ(model().ObjectCount, objects);  // the old segment went
    const Objektdaten* segment = model().ObjectListTail;
    EXPECT_EQ(Trim(segment->firstLine->line), "STRECKE blau,2,Projekt");
    // A, the segment's last point, stays; the new end lies 4 towards B.
    EXPECT_TRUE(PointsEqual(segment->firstPoint->position, {0, 9, 4}));
    EXPECT_TRUE(PointsEqual(segment->lastPoint->position, {0, 5, 4}));
}

// From an object's pop-up: Enter released on cancel confirms the first item;
// a click on the segment makes its edge auxiliary; Esc ends the picks.
TEST_F(AttributeDialogWindowTest, TheEdgeCharacteristicItemTogglesAPickedEdge) {
    Texte* first = test::AppendProtocolLines({"STRECKE blau,1,Projekt", "  DEF(3,3,3,5,3,3)"});
    model().ReinterpretPending = 1;
    protocolComposition().NewObjectFirstLine = first;
    RegenerateScene(first);
    Objektdaten* segment = model().ObjectListTail;
    // From the cube's pop-up menu.
    QMenu* menu = RightClick(test::PixelOfPoint(test::ClearCubeCorners().at(0)), CommandId::SolidPopup);
    ASSERT_TRUE(menu);
    QAction* item = menu->findChild<QAction*>(ControlName(CommandId::SolidPopupChangeEdgeCharacteristic));
    ASSERT_TRUE(item && item->isEnabled());

    bool okWasDefault = true;
    int items = 0;
    WhenModalOpens(QStringLiteral("TFEL"), [&](QWidget* dialog) {
        okWasDefault = dialog->findChild<QPushButton*>(QStringLiteral("BOK"))->isDefault();
        items = static_cast<int>(dialog->findChildren<QRadioButton*>().size());
        auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("Babbr"));
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent enter(type, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(cancel, &enter);
        }
        WhenPickWaits([&] {
            Click(test::PixelOfPoint({4, 3, 3}), Qt::LeftButton);
            WhenPickWaits([&] { KeyUp(Qt::Key_Escape); });
        });
    });
    item->trigger();
    menu->hide();
    test::ProcessEventsFor(60);
    EXPECT_FALSE(okWasDefault);
    EXPECT_EQ(items, 2);
    ASSERT_EQ(model().ObjectListTail, segment);
    EXPECT_EQ(segment->firstEdge->kind, EdgeAuxiliary);
}

TEST_F(AttributeDialogWindowTest, TheMixedColourReachesTheAxesPictureAndTheTextDialog) {
    view().AxesMode = 1;
    // An earlier mix is current: only its colour changes, not the index.
    prefs().CurrentColourIndex = MixedColourIndex;
    prefs().ColourNames[MixedColourIndex] = "65280";
    prefs().ColourValues[MixedColourIndex] = 65280;
    window->updateMenuState();
    window->drawingArea->update();
    test::ProcessEventsFor(20);
    auto* axes = window->findChild<QToolButton*>(QStringLiteral("KOORD"));
    ASSERT_NE(axes, nullptr);
    const QImage axesBefore = axes->icon().pixmap(32, 32).toImage();
    TextObjectWindow* text = TextObjectDialogOf(*window);
    ASSERT_NE(text, nullptr);
    text->openForNew();
    text->show();
    ColourWindow* mixer = ColourWindowOf(*window);
    ASSERT_NE(mixer, nullptr);

    // As a picker the mix only comes back.
    const std::string namesBefore = prefs().ColourNames[MixedColourIndex];
    QTimer::singleShot(0, [mixer] {
        mixer->setColour(65280);
        mixer->confirm();
    });
    EXPECT_EQ(mixer->pickColour(255), std::optional<int32_t>(65280));
    EXPECT_FALSE(mixer->picker);
    EXPECT_EQ(prefs().ColourNames[MixedColourIndex], namesBefore);

    mixer->show();
    mixer->setColour(255);
    mixer->confirm();
    test::ProcessEventsFor(20);
    EXPECT_FALSE(mixer->isVisible());
    EXPECT_EQ(prefs().ColourNames[MixedColourIndex], "255");
    EXPECT_NE(axes->icon().pixmap(32, 32).toImage(), axesBefore);
    auto* swatch = text->findChild<QPushButton*>(QStringLiteral("Lfarbe"));
    EXPECT_TRUE(swatch->styleSheet().contains(QStringLiteral("#ff0000"))) << swatch->styleSheet().toStdString();
    ASSERT_NE(text->focusWidget(), nullptr);
    EXPECT_EQ(text->focusWidget()->objectName(), QStringLiteral("Etext"));
}

TEST_F(AttributeDialogWindowTest, TheGroupsWindowRestylesTheChosenGroup) {
    ResetGroupList();
    RegenerateScene(test::AppendProtocolLines(
        {"STRECKE rot,1,Projekt", "  DEF(0,1,1,0,5,1)", "STRECKE rot,1,Dach", "  DEF(0,1,3,0,5,3)"}));
    prefs().CurrentColourIndex = MixedColourIndex;
    prefs().ColourNames[MixedColourIndex] = "255";
    window->updateMenuState();
    window->menuItem(CommandId::LayersManagement)->trigger();
    test::ProcessEventsFor(20);
    GroupsDialog* dialog = GroupsDialogOf(*window);
    ASSERT_TRUE(dialog && dialog->isVisible());
    QListWidget* list = dialog->countsList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    ASSERT_EQ(dialog->chosenGroup(), 2);
    ASSERT_TRUE(dialog->button(GroupsDialog::Colour)->isEnabled());
    ASSERT_TRUE(dialog->button(GroupsDialog::Transparency)->isEnabled());
    dialog->button(GroupsDialog::Colour)->click();
    QTimer::singleShot(0, [] {
        QWidget* asked = QApplication::activeModalWidget();
        if (!asked || asked->objectName() != QStringLiteral("TFtransp")) return;
        asked->findChild<QLineEdit*>(QStringLiteral("Ta"))->setText(QStringLiteral("40"));
        asked->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
    });
    dialog->button(GroupsDialog::Transparency)->click();
    test::ProcessEventsFor(20);
    std::vector<std::string> found;
    for (const Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail))
        found.push_back(o->colourName + " " + std::to_string(o->transparency));
    EXPECT_EQ(found, (std::vector<std::string>{"rot 0", "rot 0", "255 40"}));  // the cube, Projekt, Dach
}

}  // namespace
}  // namespace kiv
