#pragma once
// The dialogs of the 2D objects menu that write plane figures, each in a
// chosen coordinate plane: a unit figure of the catalogue stretched by a
// scaling line, or a figure given by a definition line.

#include <vector>

#include "dialogs/dialog_description.h"

namespace kiv {

const DialogDescription& SquareDialog();
const DialogDescription& RectangleDialog();
const DialogDescription& RegularPolygonDialog();
const DialogDescription& CircleDialog();
const DialogDescription& EllipseDialog();
const DialogDescription& CircularSectorDialog();
const DialogDescription& CircularSegmentDialog();
const DialogDescription& ParabolaSegmentDialog();
const DialogDescription& HyperbolaDialog();

// Every plane figure dialog, each with its menu item.
std::vector<const DialogDescription*> PlaneFigureDialogs();

}  // namespace kiv
