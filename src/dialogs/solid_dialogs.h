#pragma once
// The dialogs of the 3D objects menu that write the basic solids: each a unit
// or parametric solid of the catalogue followed by the lines that give it the
// user's size and axis.

#include <vector>

#include "dialogs/dialog_description.h"

namespace kiv {

const DialogDescription& CubeDialog();
const DialogDescription& CubeByDiagonalDialog();
const DialogDescription& CuboidDialog();
const DialogDescription& RectangularPyramidDialog();
const DialogDescription& RegularPolyhedronDialog();
const DialogDescription& SphereDialog();
const DialogDescription& ParaboloidDialog();
const DialogDescription& CylinderDialog();
const DialogDescription& ConeDialog();
const DialogDescription& TorusDialog();
const DialogDescription& WedgeDialog();
const DialogDescription& RegularPrismDialog();
const DialogDescription& RegularPyramidDialog();

// Every solid dialog, each with its menu item.
std::vector<const DialogDescription*> SolidDialogs();

}  // namespace kiv
