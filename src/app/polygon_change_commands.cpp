/*
 * Attaches the polygon change to the window's spline dialog; nothing happens while SplineDialogOf
 * finds none.
 */
#include "app/polygon_change_commands.h"

#include "app/spline_dialog_commands.h"
#include "ui/dialogs/polygon_change.h"
#include "ui/dialogs/spline_dialog.h"

namespace kiv {

void ConnectPolygonChange(MainWindow& window) {
    if (SplineDialog* dialog = SplineDialogOf(window)) AttachPolygonChange(*dialog);
}

}  // namespace kiv
