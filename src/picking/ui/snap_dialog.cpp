/*
 * Returns a default-constructed choice without showing a window or reading its arguments.
 */
#include "picking/ui/snap_dialog.h"

namespace kiv {

SnapDialogChoice ChooseSnapMode(QWidget*, const SnapDialogChoice&) { return {}; }

}  // namespace kiv
