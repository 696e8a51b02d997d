#pragma once
// The units dialog before a DXF export: millimetres, centimetres, decimetres or
// metres per drawing unit.

#include <optional>

#include "core/vectors.h"

class QWidget;

namespace kiv {

// Millimetres per drawing unit of the chosen item; the item of the view's
// present unit comes preselected ("cm" for any other). Nothing unless the
// dialog ended with OK.
std::optional<Extended> AskDrawingUnit(QWidget* mainWindow);

}  // namespace kiv
