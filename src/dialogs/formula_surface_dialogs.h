#pragma once
// The dialogs that write a surface given by formulas: x, y, z as formulas of
// u and v (FLAECHEUV), and the graph z = f(x, y) over a rectangle, open or
// closed to a solid (FLAECHE). Their formulas are checked over the whole grid
// by the same readers that check the DEF line when it runs.

#include "dialogs/dialog_description.h"

namespace kiv {

const DialogDescription& ParametricSurfaceDialog();
const DialogDescription& GraphSurfaceDialog();

}  // namespace kiv
