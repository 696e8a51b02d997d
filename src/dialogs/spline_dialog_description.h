#pragma once
// The polygon and spline dialog as far as the shared form describes it: the
// plane edits, the parts per edge, the plane choice, closing, smoothing and
// the curve's kind; and the texts of its own controls.

#include "dialogs/dialog_description.h"

namespace kiv {

// Field order: Eda, EDb, EDc, EDd, z2. Choice order: KEb, Chgeschl, CHglaett, RGtyp.
enum SplineField { SplineFieldA, SplineFieldB, SplineFieldC, SplineFieldD, SplineFieldParts };
enum SplineChoice { SplineChoicePlane, SplineChoiceClosed, SplineChoiceSmooth, SplineChoiceKind };

const DialogDescription& SplineDialogDescription();

struct SplineDialogTexts {
    Caption points;      // above the list
    Caption plane;       // above the plane edits
    Caption draw;        // click label: draw the polygon
    Caption change;      // click label: change a polygon
    Caption pickPlane;   // click label: pick the plane
    Caption snap;        // the extended snap box
    Caption parts;       // after the parts per edge
    Caption close;       // the close button
    Caption drawPrompt;  // status line while drawing
    Caption planePrompt; // status line while picking the plane
};
const SplineDialogTexts& SplineTexts();

}  // namespace kiv
