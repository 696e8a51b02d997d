/*
 * Builds the text of one face, measured against the world axes or those of the active user system,
 * around a shared block of lines from the edge count to the colour. Both ways highlight the face,
 * turn its unit normal into three angles and keep these in the shared info values before composing
 * the text. The user version hands over to the world version when no system is active or no edge
 * was picked.
 */
#include "commands/face_info_texts.h"

#include "commands/info_texts.h"
#include "commands/info_values.h"
#include "commands/object_information.h"
#include "core/colour_text.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/object_searches.h"
#include "core/preferences.h"
#include "core/shown_colour_name.h"
#include "dialogs/form_services.h"
#include "display/face_highlight.h"
#include "platform/wait_cursor.h"

namespace kiv {

namespace {

// Angles and equation have five decimals in the world text and two in the user system's; the
// perimeter has two in both.
constexpr int WorldDecimals = 5, UserDecimals = 2, PerimeterDecimals = 2;
constexpr TextPair LineWidthText = {"line thickness = ", "Linienstärke = "};

// The name of a colour of the table, else its number.
std::string FaceColourText(int32_t rgb) {
    // Indices from MixedColourIndex on have no name of their own, so the plain RGB value is shown
    // for them.
    const int index = ColourTableIndex(rgb);
    if (index < MixedColourIndex)
        return ShownColourName(prefs().ColourNames[static_cast<size_t>(index)], prefs().CurrentLanguage);
    return IntToText(rgb);
}

// From the edge count to the colour: the lines both texts share.
std::string MeasureLines(const Objektdaten* object, const FaceNode* face) {
    return IntToText(face->edgeCount) + CurrentText(InfoTextEdges) + "\n" + CurrentText(InfoTextArea) +
           FormatFixed(8, 2, FaceArea(object, face)) + CurrentText(InfoUnitArea) + "\n" +
           CurrentText(InfoTextPerimeter) + FormatNumber(PerimeterDecimals, FacePerimeter(face)) +
           CurrentText(InfoUnitLength) + "\n" + CurrentText(LineWidthText) +
           IntToText(object->lineWidth) + "\n" + CurrentText(InfoTextColour) + FaceColourText(face->colour);
}

std::string AngleLine(const std::array<Extended, 3>& a, int decimals) {
    return FormatNumber(decimals, a[0]) + "/" + FormatNumber(decimals, a[1]) + "/" + FormatNumber(decimals, a[2]);
}

// The angles with the [xy], [yz] and [zx] planes, kept for copying.
void KeepAngles(const std::array<Extended, 3>& a) {
    // The four unused slots are zeroed so that no value of an earlier measurement is left for
    // copying.
    InfoValues() = {a[0], a[1], a[2], 0, 0, 0, 0};
    SetInfoValueKind(InfoFace);
}

}  // namespace

void FaceInfoText(const Objektdaten* object, const EdgeNode* /*edge*/, const FaceNode* face, std::string& text) {
    // Without an object or a face the text and the kept values stay untouched.
    if (!object || !face) return;
    SetInfoValueKind(InfoFace);
    SetWaitCursor(HourglassCursor);
    HighlightFace(face, true);
    const Vector3 n = Unit(face->plane.normal);
    const auto degrees = [](Extended c) { return AngleFromCosine(1, c) * RadToDeg; };
    // The angle with the [xy] plane is taken from the normal's z part, hence the order z, x, y. A
    // level face with normal (0, 0, 1) gives the cosines 1, 0, 0, that is 0, 90 and 90 degrees.
    const std::array<Extended, 3> angles = {degrees(n.z), degrees(n.x), degrees(n.y)};
    KeepAngles(angles);
    const Plane& e = face->plane;
    text = "\nWKS:\n" + MeasureLines(object, face) + "\n" + CurrentText(InfoTextPlaneAngles) + "\n" +
           AngleLine(angles, WorldDecimals) + "\n" + CurrentText(InfoTextEquation) + "\n" +
           PlaneEquationText(WorldDecimals, e.normal.x, e.normal.y, e.normal.z, e.d);
    SetWaitCursor(ArrowCursor);
}

void FaceInfoTextInUserSystem(const Objektdaten* object, const EdgeNode* edge, const FaceNode* face,
                              std::string& text) {
    const BKSliste* system = model().ActiveUserSystem;
    // The edge is needed because its start point serves as the point of the plane in the equation.
    if (!system || !edge) return FaceInfoText(object, edge, face, text);
    if (!object || !face) return;
    SetInfoValueKind(InfoFace);
    SetWaitCursor(HourglassCursor);
    HighlightFace(face, true);
    const Vector3 n = Unit(face->plane.normal);
    // The dot product is the cosine only while the system's axes have length one; the normal has
    // been made a unit vector above.
    const auto degrees = [&n](const Vector3& axis) { return AngleFromCosine(2, VecDot(n, axis)) * RadToDeg; };
    const std::array<Extended, 3> angles = {degrees(system->zAxis), degrees(system->xAxis), degrees(system->yAxis)};
    KeepAngles(angles);
    text = system->name + ":\n" + MeasureLines(object, face) + "\n" + CurrentText(InfoTextPlaneAngles) + "\n" +
           AngleLine(angles, UserDecimals) + "\n" + CurrentText(InfoTextEquation) + "\n" +
           PlaneEquationTextInUserSystem(UserDecimals, face, edge->startPoint->position);
    SetWaitCursor(ArrowCursor);
}

}  // namespace kiv
