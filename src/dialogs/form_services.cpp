/*
 * Helpers that several forms can share: they read typed plane coefficients, write points and
 * planes as text, append the lines of a user system to the protocol and select the objects of a
 * group. Most of them work on shared state, so results depend on the active user system, the
 * language and the line being composed. SelectGroupObjects has to run before ConfirmWholeGroup,
 * which answers from the selection list alone.
 */
#include "dialogs/form_services.h"

#include <cmath>
#include <cstdlib>

#include "core/formula_parser.h"
#include "core/formula_syntax.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "core/text_case.h"
#include "core/text_utils.h"
#include "core/user_systems.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

bool English() { return prefs().CurrentLanguage == 0; }

// One coefficient of a plane: the comma rule written back, then evaluated.
bool ReadPlaneCoefficient(std::string& text, Extended& value, std::string& errorText) {
    CommaToDecimalPoint(text);
    int32_t position = 0;
    return EvaluateFormula(1, text, value, errorText, position);
}

Extended Rounded(Extended x) {
    RoundDecimals(5, x);
    return x;
}

std::string Term(int decimals, Extended coefficient, const char* variable, bool earlierTerm) {
    // A positive term needs a written plus after an earlier one, while a negative number brings
    // its own sign.
    if (coefficient > 0) return (earlierTerm ? "+ " : "") + FormatNumber(decimals, coefficient) + variable + " ";
    if (coefficient < 0) return " " + FormatNumber(decimals, coefficient) + variable + " ";
    return "";
}

void FreeSelection() {
    ModelState& m = model();
    FreeList(m.SelectionHead, m.SelectionTail);
}

}  // namespace

PlaneEditsResult ReadPlaneEdits(std::string& a, std::string& b, std::string& c, std::string& d, Plane& plane) {
    PlaneEditsResult result;
    Extended value[4] = {};
    std::string* texts[3] = {&a, &b, &c};
    const PlaneEditFault faults[3] = {PlaneEditFault::FieldA, PlaneEditFault::FieldB, PlaneEditFault::FieldC};
    // Stops at the first faulty field, so later texts keep their commas. The plane is assigned
    // only when all four values are read.
    for (int i = 0; i < 3; ++i)
        if (!ReadPlaneCoefficient(*texts[i], value[i], result.errorText)) return {faults[i], result.errorText};
    // Tested before d is read: with 0, 0, 0 the missing plane is reported even if d is faulty.
    if (fabsl(value[0]) < Epsilon && fabsl(value[1]) < Epsilon && fabsl(value[2]) < Epsilon)
        return {PlaneEditFault::NoPlane, English() ? "no plane !" : "keine Ebene !"};
    if (!ReadPlaneCoefficient(d, value[3], result.errorText)) return {PlaneEditFault::FieldD, result.errorText};
    plane = {{value[0], value[1], value[2]}, value[3]};
    return result;
}

std::string WorldSystemCaption(int32_t language) { return language == 0 ? "relative to WKS" : "bzgl. WKS"; }

WorldSystemOption ShowWorldSystemOption() {
    if (!model().ActiveUserSystem) return {};
    return {true, WorldSystemCaption(English() ? 0 : 1)};
}

void AppendUserSystemLines(const BKSliste* system) {
    if (!system) return;
    // This is the shared line that AppendProtocolLine sends off, so it must be filled before each
    // call. The rotation goes before the translation.
    std::string& line = protocolComposition().CurrentLine;
    if (!system->rotationText.empty()) {
        line = "  DG(" + system->rotationText + ")";
        AppendProtocolLine();
    }
    if (!system->translationText.empty()) {
        line = "  T(" + system->translationText + ")";
        AppendProtocolLine();
    }
}

std::string PointToText(const Vector3& p) {
    const int n = model().PointTextDecimals;
    return FormatNumber(n, p.x) + "/" + FormatNumber(n, p.y) + "/" + FormatNumber(n, p.z);
}

std::string PointToTextInUserSystem(const Vector3& p) {
    Vector3 q;
    WorldToUserCoords(p, q);
    return PointToText(q);
}

std::string PlaneEquationText(int decimals, Extended a, Extended b, Extended c, Extended d) {
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) || !std::isfinite(d)) return MessageText(239);
    // Rounding comes first so that a tiny remainder counts as 0 and its term disappears.
    a = Rounded(a);
    b = Rounded(b);
    c = Rounded(c);
    d = Rounded(d);
    std::string text;
    // With no decimals, 1, 0, 3 and 5 give "1x + 3z  = 5".
    if (a != 0) text += FormatNumber(decimals, a) + "x ";
    text += Term(decimals, b, "y", a != 0);
    text += Term(decimals, c, "z", a != 0 || b != 0);
    return text + " = " + FormatNumber(decimals, d);
}

std::string PlaneEquationTextInUserSystem(int decimals, const FaceNode* face, const Vector3& pointOfFace) {
    if (!face) return MessageText(239);
    const Vector3& n = face->plane.normal;
    Vector3 normal = n;
    if (const BKSliste* s = model().ActiveUserSystem)
        normal = {VecDot(n, s->xAxis), VecDot(n, s->yAxis), VecDot(n, s->zAxis)};
    Vector3 point;
    WorldToUserCoords(pointOfFace, point);
    // The constant is recomputed from a point of the face, because the origin of the user system
    // shifts it. Normal and point must be in the same system here.
    return PlaneEquationText(decimals, normal.x, normal.y, normal.z, VecDot(normal, point));
}

void SelectGroupObjects(int g) {
    ModelState& m = model();
    // The old selection is released first, so the list holds this group only and is empty if
    // nothing visible belongs to it.
    FreeSelection();
    // Group numbers are compared without their sign: 3 finds objects with 3 and -3, while a
    // negative g finds none.
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail))
        if (object->visible == 1 && std::abs(object->group) == g)
            AppendSelectionEntry(object, m.SelectionHead, m.SelectionTail);
}

Answer ConfirmWholeGroup(const std::string* /*prompt*/) { return model().SelectionHead ? Answer::No : Answer::Cancel; }

}  // namespace kiv
