#pragma once
// The dialogs that move, mirror, dilate or map the chosen objects, as data:
// their fields, the count of copies, the checks on OK and the one line each
// writes, attached to every chosen object or written after its copies.

#include <functional>
#include <string>
#include <vector>

#include "dialogs/dialog_description.h"
#include "dialogs/form_services.h"
#include "dialogs/rotation_lines.h"

namespace kiv {

// The boxes beside the fields, as the user left them at OK.
struct TransformOptions {
    bool copying = false;
    bool keepColour = true, keepWidth = true, keepGroup = true;
    bool animated = false;
    bool worldCoordinates = false;  // the world-system box is ticked
};

struct TransformDescription {
    DialogDescription form;  // the fields, the count field among them, and the choices
    std::string code;
    int parameterCount = 0;
    std::string countField;  // empty: one copy
    int countSlot = 0;
    bool countTagKept = false;           // the count takes part in the empty-field search
    bool countOnlyWhileCopying = false;  // its whole-number check
    int countMessageOffset = 10;
    bool animation = false;
    bool userSystem = false;
    bool copyOptionsOnClick = false;  // the copy options follow the copy box at once
    // The plane fields, enabled only with the plane choice's last item.
    std::vector<std::string> planeFields;
    // The parameter texts from the trimmed entries; w names the animation variable.
    std::function<std::string(const DialogEntries&, const TransformOptions&, const std::string& w)> parameters;
    // Instead of code and parameters: the rotation's, the screw's lines.
    std::function<TransformLines(const DialogEntries&, const TransformOptions&, const std::string& w)> lines;
    // The axis points, counted and shown only with the axis choice "any line";
    // they must differ.
    std::vector<std::string> axisFields;
    bool picksMotion = false;  // OK hands over to the picks of the motion
    // Controls whose German design text stays in English too.
    std::vector<std::string> keptDesignTexts;
};

struct TransformVerdict {
    bool ok = false;
    int fieldIndex = -1;   // the field to focus
    CheckFailure failure;  // empty: a beep, or a formula error already shown
    bool noObjects = false;  // nothing chosen: the objects group is to be focused
    bool singular = false;   // a flattening matrix: faces go after the transformation
};

const TransformDescription& TranslationDialog();
const TransformDescription& MirrorDialog();
const TransformDescription& DilationDialog();
const TransformDescription& MatrixDialog();
const TransformDescription& RotationDialog();
const TransformDescription& ScrewDialog();
const TransformDescription& MotionDialog();
const std::vector<const TransformDescription*>& TransformDialogs();

// The fields as the window shows them for the choices (the plane fields'
// enabling follows the plane choice).
std::vector<FormField> TransformFormFields(const TransformDescription& dialog, const std::vector<std::string>& texts,
                                           const std::vector<int>& choices);
// The plane fields' texts for a plane choice: the coordinate planes' coefficients, "?" for any plane.
std::vector<std::string> MirrorPlaneTexts(int item);

// The empty-field search, the count, the formulas, the member's checks and
// the selection, in that order; the texts are rewritten by the comma rule and
// a forced count.
TransformVerdict ValidateTransform(const TransformDescription& dialog, std::vector<FormField>& fields,
                                   const std::vector<int>& choices, const TransformOptions& options,
                                   const DialogFrame& frame);
// The line "  code(parameters)" of the trimmed entries; creates the animation
// variable when animated.
std::string ComposeTransformLine(const TransformDescription& dialog, std::vector<FormField>& fields,
                                 const std::vector<int>& choices, const TransformOptions& options);
// The lines of the trimmed entries, one or two.
TransformLines ComposeTransformLines(const TransformDescription& dialog, std::vector<FormField>& fields,
                                     const std::vector<int>& choices, const TransformOptions& options);
// The copy settings of the boxes.
CopyStyle TransformCopyStyle(const TransformOptions& options);
// After a successful check: the line attached to every chosen object, or the
// copies written and built; the redraw follows.
void WriteTransform(const TransformDescription& dialog, std::vector<FormField>& fields,
                    const std::vector<int>& choices, const TransformOptions& options, bool singular);

}  // namespace kiv
