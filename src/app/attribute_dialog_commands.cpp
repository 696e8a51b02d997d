/*
 * Wires the attribute items to their commands and to one shared window each for segment length,
 * colour, transparency and edge characteristic. ConnectAttributeDialogs creates these windows
 * once, and the handlers capture their pointers, so an item reopens the same window. The length
 * and colour windows also get an item mark by which they are looked up later.
 * ConnectMixedColourField relies on that mark, so it has to run after ConnectAttributeDialogs.
 * Handlers that run a command on objects directly reset the pick state when it returns.
 */
#include "app/attribute_dialog_commands.h"

#include <QToolButton>

#include "app/dialog_items.h"
#include "app/group_commands.h"
#include "app/text_object_dialog_commands.h"
#include "app/view_column.h"
#include "commands/attribute_commands.h"
#include "commands/command_id.h"
#include "commands/edge_characteristic.h"
#include "commands/group_menu_commands.h"
#include "core/object_lists.h"
#include "dialogs/colour_mixer.h"
#include "platform/pick_state.h"
#include "ui/dialogs/colour_window.h"
#include "ui/dialogs/edge_characteristic_window.h"
#include "ui/dialogs/segment_length_window.h"
#include "ui/dialogs/text_object_dialog.h"
#include "ui/dialogs/transparency_window.h"
#include "ui/display/windows_colour.h"
#include "ui/groups/groups_dialog.h"

namespace kiv {

namespace {

// Serves both as a menu command and as the mark under which the length window is found again.
constexpr CommandId LengthItem = CommandId::ChangeSegmentLength;
constexpr CommandId LengthPopupItem = CommandId::SegmentPopupChangeLength;
// Two lookups share this text: the mark of the colour window and the object name of the tool
// button that shows the colour. It must stay equal to the button's object name.
constexpr const char* ColourItem = "AF16";
constexpr CommandId ObjectColourItems[] = {
    CommandId::ChangeObjectColour,           CommandId::SolidPopupChangeColour,    CommandId::SegmentPopupChangeColour,
    CommandId::FacedObjectPopupChangeColour, CommandId::PolylinePopupChangeColour, CommandId::PointPopupChangeColour};
constexpr CommandId TransparencyItems[] = {CommandId::ChangeTransparency, CommandId::SolidPopupSetTransparency,
                                           CommandId::FacedObjectPopupSetTransparency};
constexpr CommandId EdgeCharacteristicItems[] = {CommandId::ChangeEdgeCharacteristic,
                                                 CommandId::SolidPopupChangeEdgeCharacteristic,
                                                 CommandId::FacedObjectPopupChangeEdgeCharacteristic};
constexpr CommandId GroupColourItem = CommandId::ChangeLayerColour;
constexpr CommandId GroupTransparencyItem = CommandId::SetLayerTransparency;

// The lettering turns black or white according to the background, so that it stays readable on the
// colour.
QString ColourStyle(int32_t rgb) {
    return QStringLiteral("QToolButton { background-color: %1; color: %2; border: 1px solid gray; }")
        .arg(ColourFromWindowsValue(rgb).name(), LetteringBlackOn(rgb) ? QStringLiteral("black")
                                                                      : QStringLiteral("white"));
}

// Where a window opens beside a panel of the column: its frame's right edge at the
// panel's left, level with the panel's top, so that it stays clear of the column.
QPoint LeftOf(const QWidget& panel, const QWidget& dialog) {
    // Global coordinates, because a top-level window is placed on the screen. With the panel at
    // (1500, 200) and a frame 300 wide the result is (1200, 200).
    const QPoint panelTopLeft = panel.mapToGlobal(QPoint(0, 0));
    return {panelTopLeft.x() - dialog.frameGeometry().width(), panelTopLeft.y()};
}

// The menu item and the pop-up item open the same window; the id handed to ShowToolDialog tells
// which of them did.
void ConnectSegmentLength(MainWindow& window) {
    auto* dialog = new SegmentLengthWindow(&window);
    MarkDialogItem(dialog, LengthItem);
    dialog->runCommand = DialogSteps(window);
    for (CommandId name : {LengthItem, LengthPopupItem})
        window.connectCommand(name, [&window, dialog, name] {
            dialog->prepareToShow();
            ShowToolDialog(*dialog, window, name);
            ResetPickState();  // after the pop-up's segment was taken
        });
}

void ConnectColourWindow(MainWindow& window) {
    auto* dialog = new ColourWindow(&window);
    MarkDialogItem(dialog, ColourItem);
    dialog->runCommand = DialogSteps(window);
    // Runs for each colour the window applies and brings the rest of the interface into line with
    // it. The controls are looked up by name on every call, so this can be set before they exist,
    // and an absent one is skipped.
    dialog->colourApplied = [&window](int32_t rgb) {
        for (const char* name : {"AF16", "ZF"})
            if (auto* field = window.findChild<QToolButton*>(QString::fromLatin1(name)))
                field->setStyleSheet(ColourStyle(rgb));
        // The axes picture is drawn in the current colour.
        if (ViewColumn* column = FindViewColumn(window)) column->repaintOptionIcons();
        // A hidden text window does not follow the mix.
        if (TextObjectWindow* text = TextObjectDialogOf(window); text && text->isVisible())
            text->followMixedColour(rgb);
        for (const char* name : {"PANZF", "PANHF"})
            if (auto* panel = window.findChild<QWidget*>(QString::fromLatin1(name))) panel->hide();
    };
}

// The group menu's and the groups window's colour and transparency.
void ConnectGroupRestyling(MainWindow& window, TransparencyWindow* transparency) {
    // The menu item and the groups window share this question, and through it the one transparency
    // window. Colour needs no question and passes an empty one.
    const TransparencyQuestion ask = [transparency](int32_t current) { return transparency->ask(current); };
    window.connectCommand(GroupColourItem, [] { RunGroupRestyleItem(ColourGroupItem, {}); });
    window.connectCommand(GroupTransparencyItem, [ask] { RunGroupRestyleItem(TransparencyGroupItem, ask); });
    // The groups window must already exist here, since the question is not handed over later.
    if (GroupsDialog* groups = GroupsDialogOf(window)) groups->askTransparency = ask;
}

void ConnectAttributeCommands(MainWindow& window) {
    // The handler takes no notice of which item called it, so a new item only needs an entry in
    // the array.
    for (CommandId name : ObjectColourItems)
        window.connectCommand(name, [] {
            CmdChangeObjectColour();
            ResetPickState();
        });
    auto* transparency = new TransparencyWindow(&window);
    for (CommandId name : TransparencyItems)
        window.connectCommand(name, [transparency] {
            // The window is passed as a callback, so the command decides when to ask and supplies
            // the value to start from.
            CmdChangeTransparency([transparency](int32_t current) { return transparency->ask(current); });
            ClearSelection();
            ResetPickState();
        });
    ConnectGroupRestyling(window, transparency);
}

void ConnectEdgeCharacteristic(MainWindow& window) {
    auto* dialog = new EdgeCharacteristicWindow(&window);
    for (CommandId name : EdgeCharacteristicItems)
        window.connectCommand(name, [dialog] {
            // The selection is cleared before the command here, whereas the transparency items
            // clear it afterwards.
            ClearSelection();
            CmdChangeEdgeCharacteristic([dialog] { return dialog->ask(); });
            ResetPickState();
        });
}

}  // namespace

void ConnectAttributeDialogs(MainWindow& window) {
    ConnectSegmentLength(window);
    ConnectColourWindow(window);
    ConnectAttributeCommands(window);
    ConnectEdgeCharacteristic(window);
}

ColourWindow* ColourWindowOf(const MainWindow& window) { return DialogOfItem<ColourWindow>(window, ColourItem); }

SegmentLengthWindow* SegmentLengthWindowOf(const MainWindow& window) {
    return DialogOfItem<SegmentLengthWindow>(window, LengthItem);
}

void ConnectMixedColourField(MainWindow& window) {
    auto* dialog = DialogOfItem<ColourWindow>(window, ColourItem);
    auto* field = window.findChild<QToolButton*>(QString::fromLatin1(ColourItem));
    // Without the colour window or the field nothing is connected, and a later click has no
    // effect.
    if (!dialog || !field) return;
    // Beside the open tool dialog, not in its place (the text dialog takes the mix): a top
    // menu still closes that one and ends its pick, and the item to repeat stays.
    QObject::connect(field, &QToolButton::clicked, &window, [&window, dialog, field] {
        dialog->picker = false;
        // Fitting comes before centring because the centred position depends on the final size.
        FitFormToControls(*dialog);
        CentreDialogOnMainForm(*dialog, window);
        dialog->setModal(false);
        dialog->show();
        // Moved only after show(), because the frame that LeftOf measures is not included in
        // frameGeometry() until the window has been shown.
        dialog->move(LeftOf(*field->parentWidget(), *dialog));
    });
}

}  // namespace kiv
