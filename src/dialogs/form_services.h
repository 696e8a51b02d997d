#pragma once
// What every dialog does with its entries, without windows, beyond reading its
// fields (platform/form_fields.h): a plane read from four fields, the lines that place an object entered in a user
// coordinate system, the texts of a point and of a plane equation, and the
// group operations on the selection.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model_records.h"
#include "core/vectors.h"
#include "platform/form_fields.h"
#include "platform/ui.h"

namespace kiv {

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
