#pragma once
// Applying view settings: the view dialogs' edit fields turned into the kept
// view state of each projection type (the oblique projections realised as
// parallel projections with a derived view direction), the same from values
// given directly while the view is dragged, and the switches that put the kept
// state of a parallel view into effect and redraw.

#include <cstdint>
#include <vector>

#include "core/vectors.h"
#include "platform/form_fields.h"

namespace kiv {

// The counted edit fields of the view dialogs, in tag order, as the user or a
// drag left them; their windows show and edit these texts.
struct ViewDialogFields {
    std::vector<FormField> axonometry;         // TL, TB: the view angles L and B
    std::vector<FormField> axisAngles;         // zx, zy: the axis angles of the normal axonometry
    std::vector<FormField> frontalOblique;     // yx, vx: angle and factor of the frontal oblique view
    std::vector<FormField> horizontalOblique;  // zy, vz: angle and factor of the horizontal oblique view
    std::vector<FormField> central;            // Tx, Ty, Tz, Td, TL, TB: principal point, distance, ray
};

ViewDialogFields& viewDialogs();
// The fields as a new run starts with them.
ViewDialogFields DefaultViewDialogFields();
// Every field back to its default text.
void ResetViewDialogFields();

// The view angles of the oblique projections: α between the images of y and x
// with the shortening vx of x; α between the images of z and y with vz.
void FrontalObliqueViewAngles(Extended alpha, Extended factor, Extended& longitude, Extended& latitude);
void HorizontalObliqueViewAngles(Extended alpha, Extended factor, Extended& longitude, Extended& latitude);

// Reads the dialog of the projection type (0 normal axonometry, 1 central,
// 2 frontal oblique, 3 horizontal oblique), checks it and stores its kept
// state. ErrorText is the message of a refused entry, else empty; types 2 and
// 3 also show it at once. While an animation runs, the view angles follow.
void ApplyViewDialog(int32_t type);

// The same assignments from values in the dialog's field order, unchecked.
void SetViewFromRecord(const FormValues& values, int32_t type);

// The kept state of the view put into effect and drawn; nothing without objects.
void ShowAxonometricView();
void ShowFrontalObliqueView();
void ShowHorizontalObliqueView();

}  // namespace kiv
