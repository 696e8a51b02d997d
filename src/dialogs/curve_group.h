#pragma once
// The frame's steps for dialogs with guide curves: a typed curve is read and
// trial-sampled by ReadFormulaCurve, a curve taken from the drawing is tested
// as an object, and the DEF line names it instead of the six texts.

#include <string>
#include <vector>

#include "core/model_records.h"
#include "dialogs/dialog_description.h"
#include "dialogs/dialog_frame.h"

namespace kiv {

// One per curve group: the curve object taken from the drawing, or null while typed.
using CapturedCurves = std::vector<const Objektdaten*>;

bool CurveGroupUsed(const CurveGroupSpec& group, const std::vector<int>& choices);

// The curve object's name as its header line gives it.
std::string CurveObjectName(const Objektdaten& object);

// The entries with the names of the captured curves.
DialogEntries CurveEntries(const DialogDescription& dialog, const std::vector<FormField>& fields,
                           const std::vector<int>& choices, bool basicMode, const CapturedCurves& captured);

// The group's part of a DEF line: the captured curve's name, or x, y, z,
// start, end and count joined by commas.
std::string CurveDefText(const CurveGroupSpec& group, const DialogEntries& entries, size_t index);

// The other fields as ValidateDialog reads them, then each curve: a typed one
// through ReadFormulaCurve (its message shown beside the frame) and the
// group's test of the answers, a captured one through the group's object test.
DialogVerdict ValidateCurveDialog(const DialogDescription& dialog, std::vector<FormField>& fields,
                                  const std::vector<int>& choices, const DialogFrame& frame, bool basicMode,
                                  const CapturedCurves& captured);

// After an accepted OK the typed curves' ranges are remembered.
void RememberCurveRanges(const DialogDescription& dialog, const DialogEntries& entries);
// On showing, the remembered ranges go into the fields.
void ShowRememberedRanges(const DialogDescription& dialog, DialogEntries& entries);

// The header and parameter lines of an accepted dialog.
std::vector<std::string> ComposeCurveDialogLines(const DialogDescription& dialog, std::vector<FormField>& fields,
                                                 const std::vector<int>& choices, bool basicMode,
                                                 const CapturedCurves& captured, const HeaderStyle& style);

// Appends and runs them; the user system's lines follow unless the entries
// are world coordinates or every curve was taken from the drawing (its points
// are world coordinates). Typed ranges are remembered. Returns the header line.
Texte* WriteCurveDialogObject(const DialogDescription& dialog, std::vector<FormField>& fields,
                              const std::vector<int>& choices, bool worldCoordinates, bool basicMode,
                              const CapturedCurves& captured);

}  // namespace kiv
