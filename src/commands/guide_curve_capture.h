#pragma once
// A dialog's guide curve taken from the drawing: a parametric curve, a line
// segment, a polygon or a spline picked there fills the dialog's curve fields
// (three formulas in t, the range and the segment count) or is used itself.

#include <string>

#include "core/model_records.h"

namespace kiv {

// The dialogs whose fields the capture fills in their own way.
enum class GuideCurveDialog { Other = 0, Revolution = 1, Helical = 2, Conoid = 3, Profile = 4 };
GuideCurveDialog GuideCurveDialogOf(const std::string& formName);

// The curve fields as the dialog holds them, and what the capture leaves for
// the window to show.
struct GuideCurveFields {
    std::string x, y, z, start, end, count;
    bool hasLabel = false;  // the dialog names a curve taken as an object in a label
    std::string labelName;  // the label's control name
    std::string label;      // its text; empty: hidden
    bool formulasShown = true;
    bool rangeEnabled = true;  // start and end
    bool countEnabled = true;
    // The world-system box: ticked and disabled once a curve is taken, whose
    // points are world coordinates already.
    bool worldSystemLocked = false;
};

struct GuideCurveCapture {
    bool taken = false;              // the fields were filled
    Objektdaten* object = nullptr;  // set when the dialog is to use the curve object itself
};
// Picks the curve (the prompt first; a leading blank asks for a pick near the
// begin point) and fills the fields.
GuideCurveCapture CaptureGuideCurve(const std::string& prompt, GuideCurveDialog dialog, GuideCurveFields& fields);

}  // namespace kiv
