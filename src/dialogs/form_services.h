#pragma once
// What every dialog does with its entries, without windows: its counted edit
// fields evaluated into fifteen values, the search for an empty field, a plane
// read from four fields, the lines that place an object entered in a user
// coordinate system, the texts of a point and of a plane equation, and the
// group operations on the selection.
//
// A dialog window hands its edit fields over as a list of FormField in the
// order of its controls and takes the texts back: the comma rule rewrites them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model_records.h"
#include "core/vectors.h"
#include "platform/ui.h"

namespace kiv {

// One edit field of a dialog. A tag of 1 to 15 makes it a counted field whose
// formula fills the slot of that number; other tags are not read.
struct FormField {
    int tag = 0;
    std::string text;
    bool enabled = true;
};

inline constexpr int FormValueCount = 15;

// The values of a dialog: slot(k) belongs to the counted field with tag k.
struct FormValues {
    std::array<Extended, FormValueCount> values{};
    Extended& slot(int tag) { return values.at(static_cast<size_t>(tag - 1)); }
    Extended slot(int tag) const { return values.at(static_cast<size_t>(tag - 1)); }
};

// Where the dialog stands on the screen; its messages appear beside it.
struct DialogFrame {
    int left = 0;
    int top = 0;
    int width = 0;
};

// The outcome of reading counted fields. On failure the faulty field is the
// one to focus; the slots of the fields after it stay 0.
struct FormReadResult {
    bool ok = false;
    int fieldIndex = -1;  // index of the faulty field in the list; -1 when all went well
    int errorTag = 0;     // its tag; 0 when all went well
    int errorPos = 0;     // 1-based character position of the fault in its text
    std::string message;
};

// Clears the values and evaluates the enabled counted fields in list order. Each
// text gets the comma rule (written back into the field); a ";" is refused with
// message 159. The first failure is shown beside the dialog with a caret under
// the fault, and reading stops.
FormReadResult ReadFormValues(std::vector<FormField>& fields, const DialogFrame& frame, FormValues& values);
// The same for the formula texts of a definition line; nothing is shown.
FormReadResult ReadMainFormValues(std::vector<FormField>& fields, FormValues& values);
// Clears the values and evaluates the enabled counted fields as they stand: no
// comma rule, no ";" test, no message; a field that fails leaves its slot 0.
void ReadFormValuesQuiet(const std::vector<FormField>& fields, FormValues& values);

// The tag of the first enabled counted field that holds nothing but blanks; 0
// when there is none.
int FirstEmptyEdit(const std::vector<FormField>& fields);
// Removes leading and trailing blanks from every field, counted or not.
void TrimFormEdits(std::vector<FormField>& fields);

// Which entry of a plane failed; the four fields keep their order 1 to 4.
enum class PlaneEditFault { None = 0, FieldA = 1, FieldB = 2, FieldC = 3, FieldD = 4, NoPlane = 5 };
struct PlaneEditsResult {
    PlaneEditFault fault = PlaneEditFault::None;
    std::string errorText;  // the parser's message, or the one for no plane
};
// The plane a·x + b·y + c·z = d as entered, not normalised. The texts of a, b,
// c and then d get the comma rule (written back) and are evaluated. The first
// field that fails is the fault, or NoPlane when a, b and c are all below
// Epsilon, decided before d is read. The plane is set only on success.
PlaneEditsResult ReadPlaneEdits(std::string& a, std::string& b, std::string& c, std::string& d, Plane& plane);

// The check box of placing dialogs that lets values refer to the world system:
// shown only while a user coordinate system is active.
struct WorldSystemOption {
    bool shown = false;
    std::string caption;
};
WorldSystemOption ShowWorldSystemOption();
// The box's caption in the language (0 English, 1 German), shown or not.
std::string WorldSystemCaption(int32_t language);

// Appends the system's "DG" line and then its "T" line to the protocol, each only
// when its text is not empty, so that an object entered in the system lands in
// the world. Nothing for nil.
void AppendUserSystemLines(const BKSliste* system);

// The three coordinates with PointTextDecimals decimals, joined by "/".
std::string PointToText(const Vector3& p);
// The same in the active user coordinate system.
std::string PointToTextInUserSystem(const Vector3& p);

// "ax + by + cz = d" with the coefficients rounded to 5 decimals and written with
// the given decimals; a zero coefficient leaves its term out. Message 239 for
// coefficients that are no numbers.
std::string PlaneEquationText(int decimals, Extended a, Extended b, Extended c, Extended d);
// The plane of the face in the active user coordinate system; pointOfFace is a
// point of the face in world coordinates.
std::string PlaneEquationTextInUserSystem(int decimals, const FaceNode* face, const Vector3& pointOfFace);

// Refills the selection with the visible objects of group g, locked or not.
void SelectGroupObjects(int g);
// Cancel when the selection is empty, else No; the prompt is not shown.
Answer ConfirmWholeGroup(const std::string* prompt);

}  // namespace kiv
