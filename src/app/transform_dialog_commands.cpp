/*
 * Makes the Transform menu's dialogs and ties each one to the commands that open it. A table pairs
 * every dialog description with its menu item and the matching pop-up items.
 * ConnectTransformDialogs walks that table, builds one hidden dialog per row and gives the row's
 * whole item list to the shared dialog helpers. TransformDialogOfItem later asks the same helpers
 * for the dialog of an item.
 */
#include "app/transform_dialog_commands.h"

#include <string>
#include <utility>
#include <vector>

#include "app/dialog_items.h"
#include "commands/command_id.h"
#include "dialogs/transform_dialogs.h"
#include "ui/dialogs/transform_dialog.h"

namespace kiv {

namespace {

// The menu item first, then the pop-up items with the same handler.
struct DialogItems {
    // Held by reference, so the description is not copied and has to outlive the row.
    const TransformDescription& dialog;
    std::vector<CommandId> items;
};

// Only the front position carries meaning: ConnectTransformDialogs enables the first item of each
// row, so the menu item has to lead. The pop-up items behind it may stand in any order.
std::vector<DialogItems> AllItems() {
    return {
        {TranslationDialog(),
         {CommandId::Translate, CommandId::TextPopupTranslate, CommandId::SolidPopupTranslate,
          CommandId::SegmentPopupTranslate, CommandId::FacedObjectPopupTranslate, CommandId::PolylinePopupTranslate,
          CommandId::PointPopupTranslate}},
        {MirrorDialog(),
         {CommandId::ReflectInPlane, CommandId::SolidPopupReflectInPlane, CommandId::TextPopupReflectInPlane,
          CommandId::SegmentPopupReflectInPlane, CommandId::FacedObjectPopupReflectInPlane,
          CommandId::PolylinePopupReflectInPlane, CommandId::PointPopupReflectInPlane}},
        {DilationDialog(),
         {CommandId::ScaleAboutCentre, CommandId::SolidPopupScaleAboutCentre, CommandId::SegmentPopupScaleAboutCentre,
          CommandId::FacedObjectPopupScaleAboutCentre, CommandId::PolylinePopupScaleAboutCentre,
          CommandId::PointPopupScaleAboutCentre, CommandId::TextPopupScaleAboutCentre}},
        {MatrixDialog(),
         {CommandId::MatrixTransform, CommandId::TextPopupMatrixTransform, CommandId::SolidPopupMatrixTransform,
          CommandId::SegmentPopupMatrixTransform, CommandId::FacedObjectPopupMatrixTransform,
          CommandId::PolylinePopupMatrixTransform, CommandId::PointPopupMatrixTransform}},
        {RotationDialog(),
         {CommandId::Rotate, CommandId::SolidPopupRotate, CommandId::TextPopupRotate, CommandId::SegmentPopupRotate,
          CommandId::FacedObjectPopupRotate, CommandId::PolylinePopupRotate, CommandId::PointPopupRotate}},
        {ScrewDialog(),
         {CommandId::HelicalMotion, CommandId::TextPopupHelicalMotion, CommandId::SolidPopupHelicalMotion,
          CommandId::FacedObjectPopupHelicalMotion, CommandId::PolylinePopupHelicalMotion,
          CommandId::PointPopupHelicalMotion, CommandId::SegmentPopupHelicalMotion}},
        {MotionDialog(),
         {CommandId::MoveAndAlign, CommandId::TextPopupMoveAndAlign, CommandId::SolidPopupMoveAndAlign,
          CommandId::SegmentPopupMoveAndAlign, CommandId::FacedObjectPopupMoveAndAlign,
          CommandId::PolylinePopupMoveAndAlign, CommandId::PointPopupMoveAndAlign}},
    };
}

}  // namespace

// The window is the parent of the dialogs, so Qt deletes them with it. Each call builds a new set,
// so one call per window is enough.
void ConnectTransformDialogs(MainWindow& window) {
    for (const DialogItems& entry : AllItems()) {
        // Made once, hidden, and shown again by every use of its items.
        auto* dialog = new TransformDialog(entry.dialog, &window);
        MarkDialogItem(dialog, entry.dialog.form.menuItem);
        dialog->runCommand = DialogSteps(window);
        // Of the Translate row, for example, only Translate is enabled here; TextPopupTranslate
        // and the other pop-up items keep their state. A window without the item skips the step.
        if (QAction* item = window.menuItem(entry.items.front()))
            item->setEnabled(true);  // the menu's own rule asks for an object
        OpenDialogFromItems(window, dialog, entry.items);
    }
}

TransformDialog* TransformDialogOfItem(const MainWindow& window, CommandId item) {
    return DialogOfItem<TransformDialog>(window, item);
}

}  // namespace kiv
