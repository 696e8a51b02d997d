#pragma once
// The dialogs that write a point marker, a line segment, a space curve, a grid
// or the coordinate axes; the last two are value dialogs whose lines the menu
// command writes after the window closed with OK.

#include <string>
#include <vector>

#include "dialogs/dialog_description.h"
#include "dialogs/dialog_frame.h"

namespace kiv {

const DialogDescription& PointDialog();
const DialogDescription& SegmentDialog();
const DialogDescription& SpaceCurveDialog();
const DialogDescription& GridDialog();
const DialogDescription& AxesDialog();

// The marker size that suits the model: the diagonal of the visible objects'
// box times 0.2 / 17.3.
Extended DefaultPointSize();
// Every marker's scaling line gets that size (two decimals) and every
// faded-out object is shown again; returns the size's text. The protocol must
// then run again from its head.
std::string FitPointSizes();

// "  S(x,y,z)": 1.25 times the model's largest coordinates, a value below 0.1
// becoming 1, two decimals.
std::string AxesScaleLine();

// The grid's lines (its header with line width 1) from the grid dialog's entries.
std::vector<std::string> GridLines(const DialogEntries& entries, const HeaderStyle& style);

}  // namespace kiv
