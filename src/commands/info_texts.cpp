/*
 * Builds the texts that describe a point or a segment, in world coordinates or in the active user
 * system, and shows them beside the main window. Each builder also writes its numbers to
 * InfoValues and sets their kind, so the text built last decides what can be copied; the show
 * functions therefore build the world text last. A segment text is put together from the end
 * points, the length and angles and, for an edge long enough to have a direction, its
 * characteristic and the planes of its faces. Building a segment text also draws the segment
 * highlighted in the views.
 */
#include "commands/info_texts.h"

#include <cmath>

#include "commands/info_values.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "dialogs/form_services.h"
#include "platform/display_services.h"
#include "platform/message_window.h"
#include "platform/ui.h"

namespace kiv {

const TextPair InfoTextAxisAngles = {"angle with x/y/z -axis", "Winkel zu x/y/z - Achse"};
const TextPair InfoTextPlaneAngles = {"angle with [xy]/[yz]/[zx] - plane", "Winkel zu [xy]/[yz]/[zx] - Ebene"};
const TextPair InfoTextEdge = {"characteristic: edge", "Merkmal: Kante"};
const TextPair InfoTextMantleLine = {"characteristic: mantle line", "Merkmal: Erzeugende"};
const TextPair InfoTextHolderPlanes = {"is in planes ", "Trägerebenen"};
const TextPair InfoTextPlaneUndefined = {"plane undefined", "Trägerebene undefiniert"};
const TextPair InfoTextDoubleEdge = {"double edge", "Doppelkante:"};
const TextPair InfoTextEdges = {" edges", " Kanten"};
const TextPair InfoTextArea = {"Area =", "Fläche = "};
const TextPair InfoTextEquation = {"Equation:", " Gleichung:"};
const TextPair InfoTextColour = {"color  = ", "Farbe  = "};
const TextPair InfoTextPerimeter = {"length(round): ", "Länge(Umfang): "};
const TextPair InfoUnitLength = {" u.", " L.E."};
const TextPair InfoUnitArea = {" sq. u.", " F.E."};
const TextPair InfoUnitVolume = {" cu. u.", " V.E."};

namespace {

constexpr int LengthDecimals = 5;
constexpr int SegmentDecimals = 2;  // angles and plane equations of segment texts
constexpr int DataStructureMessage = 244;
constexpr int32_t ShowInfoLeft = 55, ShowInfoTop = 50;

// The cosine must come from unit vectors; the angle arrives in radians and is scaled to degrees
// here.
Extended Degrees(int kind, Extended cosine) { return AngleFromCosine(kind, cosine) * RadToDeg; }

std::string Angles(Extended a, Extended b, Extended c) {
    return FormatNumber(SegmentDecimals, a) + "/" + FormatNumber(SegmentDecimals, b) + "/" +
           FormatNumber(SegmentDecimals, c);
}

// Length and angles with the three axes into InfoValues; the angle lines when
// the segment is long enough to have a direction.
std::string DirectionLines(const Vector3& v, const Vector3 axes[3], bool userSystem) {
    std::array<Extended, 7>& values = InfoValues();
    SetInfoValueKind(InfoSegment);
    // Cleared first, so that a segment too short for angles leaves its length and six zeros, not
    // the angles of an earlier measurement.
    values.fill(0);
    const Extended l = VecLength(v);
    values[0] = l;
    std::string text = " l = " + FormatNumber(LengthDecimals, l);
    // Leaves before the division by l below. The world text adds a line saying that the length is
    // about zero, while the user system text ends after the length.
    if (l < Epsilon) return userSystem ? text : text + "\n l ~ 0";
    const Vector3 u = (1 / l) * v;
    const Extended ax = Degrees(2, VecDot(u, axes[0]));
    const Extended ay = Degrees(2, VecDot(u, axes[1]));
    const Extended az = Degrees(2, VecDot(u, axes[2]));
    // The angle with a plane is 90 degrees less the angle with the axis perpendicular to it, so
    // [xy] goes with z, [yz] with x and [zx] with y. With ax = 0, ay = 90 and az = 90 the plane
    // angles are 0, 90 and 0. The order must match the copy choices for InfoSegment, which pick a
    // value by its index.
    values = {l, ax, ay, az, 90 - az, 90 - ax, 90 - ay};
    return text + "\n" + CurrentText(InfoTextAxisAngles) + "\n" + Angles(ax, ay, az) + "\n" +
           CurrentText(InfoTextPlaneAngles) + "\n" + Angles(90 - az, 90 - ax, 90 - ay);
}

// Searches the face's chain of edge uses for this edge in the role of an inner line; a missing
// face counts as not using it.
bool UsesAsInnerLine(const FaceNode* face, const EdgeNode* edge) {
    if (!face) return false;
    for (const EdgeUseNode* use = face->firstEdgeUse; use; use = use->next)
        if (use->edge == edge && use->orientation == UseInnerLine) return true;
    return false;
}

std::string Characteristic(const EdgeNode* edge, bool withDetail) {
    std::string text = "\n" + CurrentText(edge->kind == EdgeNormal ? InfoTextEdge : InfoTextMantleLine);
    // The second face is the one examined, and the first only when there is no second.
    if (withDetail && UsesAsInnerLine(edge->face2 ? edge->face2 : edge->face1, edge)) text += "(Detail)";
    return text;
}

// One NaN or infinity among the four coefficients is enough to reject the plane, before any of
// them is formatted.
bool PlaneIsFinite(const FaceNode* face) {
    const Plane& e = face->plane;
    return std::isfinite(e.normal.x) && std::isfinite(e.normal.y) && std::isfinite(e.normal.z) &&
           std::isfinite(e.d);
}

// The equations of the edge's two planes, "1." / "2." with the undefined text
// for a missing face; false when a plane holds no numbers.
bool HolderPlanes(const EdgeNode* edge, bool userSystem, std::string& text) {
    const FaceNode* faces[2] = {edge->face1, edge->face2};
    for (int i = 0; i < 2; ++i) {
        const FaceNode* face = faces[i];
        if (i == 1) text += "\n";
        if (!face) {
            text += IntToText(i + 1) + "." + CurrentText(InfoTextPlaneUndefined);
            continue;
        }
        // The text may already hold the first plane at this point. EdgeLines then drops all of it
        // and shows message 244 instead, so a caller must not use the text after false.
        if (!PlaneIsFinite(face)) return false;
        const Plane& e = face->plane;
        text += userSystem ? PlaneEquationTextInUserSystem(SegmentDecimals, face, edge->startPoint->position)
                           : PlaneEquationText(SegmentDecimals, e.normal.x, e.normal.y, e.normal.z, e.d);
    }
    return true;
}

// Finds the first other edge between the same two points, in either direction. The point nodes are
// compared by address, so an edge whose ends merely have equal coordinates does not match. The
// walk covers the model's whole edge list.
const EdgeNode* DoubleEdge(const EdgeNode* edge) {
    for (const EdgeNode* other = model().EdgeListHead; other; other = other->next) {
        if (other == edge) continue;
        const bool same = other->startPoint == edge->startPoint && other->endPoint == edge->endPoint;
        const bool reversed = other->startPoint == edge->endPoint && other->endPoint == edge->startPoint;
        if (same || reversed) return other;
    }
    return nullptr;
}

std::string EdgeLines(const EdgeNode* edge, bool userSystem) {
    std::string text = Characteristic(edge, !userSystem) + "\n\n" + CurrentText(InfoTextHolderPlanes) + "\n";
    std::string planes;
    bool finite = HolderPlanes(edge, userSystem, planes);
    if (finite) {
        if (const EdgeNode* twin = DoubleEdge(edge)) {
            planes += "\n" + CurrentText(InfoTextDoubleEdge) + "\n";
            // The twin's planes are appended to the same text and share the same result, so one
            // plane without numbers among the four replaces them all with the message.
            finite = HolderPlanes(twin, userSystem, planes);
        }
    }
    return text + (finite ? planes : "\n" + MessageText(DataStructureMessage));
}

std::string PointsLines(const Vector3& p1, const Vector3& p2, bool userSystem) {
    const auto point = [userSystem](const Vector3& p) {
        return userSystem ? PointToTextInUserSystem(p) : PointToText(p);
    };
    return "P1(" + point(p1) + ") \n P2(" + point(p2) + ") \n";
}

// The shared body of both segment texts. The direction v is a difference of world positions, so
// the axes must be unit vectors given in world coordinates; their dot products with v's unit
// vector are then the cosines of the angles. Only the axes and the way points and planes are
// written differ between the two systems.
std::string SegmentText(const EdgeNode* edge, const PointNode* p1, const PointNode* p2, bool userSystem,
                        const Vector3 axes[3]) {
    const Vector3 v = p2->position - p1->position;
    std::string text = PointsLines(p1->position, p2->position, userSystem) + DirectionLines(v, axes, userSystem);
    // Uses the same limit as DirectionLines, so a segment of nearly no length gets neither angles
    // nor planes.
    if (edge && VecLength(v) >= Epsilon) text += EdgeLines(edge, userSystem);
    return text;
}

// Offsets the window from the main window's corner: a corner at (100, 200) puts the message at
// (155, 250).
void ShowBesideMainWindow(const std::string& text) {
    int32_t x = 0, y = 0;
    ui().mainWindowCorner(x, y);
    ShowMessageNear(text, x + ShowInfoLeft, y + ShowInfoTop);
}

}  // namespace

void PointInfoText(const Vector3& point, std::string& text) {
    // A point uses the first three places; the other four are set to zero so that nothing of an
    // earlier measurement stays behind.
    InfoValues() = {point.x, point.y, point.z, 0, 0, 0, 0};
    SetInfoValueKind(InfoPoint);
    text = "WKS: P(" + PointToText(point) + ") ";
}

void PointInfoTextInUserSystem(const Vector3& point, std::string& text) {
    const BKSliste* system = model().ActiveUserSystem;
    InfoValues() = {point.x, point.y, point.z, 0, 0, 0, 0};
    SetInfoValueKind(InfoPoint);
    // With no active system the name is left empty, so the null pointer is not followed here.
    text = (system ? system->name : std::string()) + ": P(" + PointToTextInUserSystem(point) + ") ";
}

// Both points must exist, as they are followed at once for drawing. The edge may be null, and then
// the lines on its characteristic and planes are left out.
void SegmentInfoText(const EdgeNode* edge, const PointNode* p1, const PointNode* p2, std::string& text) {
    displayServices().drawEdgeInAllViews(p1->position, p2->position, 2, true);
    static const Vector3 worldAxes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    text = "WKS:\n" + SegmentText(edge, p1, p2, false, worldAxes);
}

void SegmentInfoTextInUserSystem(const EdgeNode* edge, const PointNode* p1, const PointNode* p2,
                                 std::string& text) {
    const BKSliste* system = model().ActiveUserSystem;
    // Without a user system the world text takes over completely, with its own heading and
    // highlighting.
    if (!system) return SegmentInfoText(edge, p1, p2, text);
    displayServices().drawEdgeInAllViews(p1->position, p2->position, 2, true);
    const Vector3 axes[3] = {system->xAxis, system->yAxis, system->zAxis};
    text = system->name + ":\n" + SegmentText(edge, p1, p2, true, axes);
}

void ShowPointInfo(const PointNode* point) {
    if (!point) return;
    std::string text, world;
    if (model().ActiveUserSystem) {
        PointInfoTextInUserSystem(point->position, text);
        text += "\n";
    }
    PointInfoText(point->position, world);
    ShowBesideMainWindow(text + world);
}

void ShowSegmentInfo(const EdgeNode* edge) {
    if (!edge || !edge->startPoint || !edge->endPoint) return;
    std::string text, world;
    if (model().ActiveUserSystem) {
        SegmentInfoTextInUserSystem(edge, edge->startPoint, edge->endPoint, text);
        text += "\n\n";
    }
    // Built after the user system text on purpose: both calls fill InfoValues, and the second
    // overwrites the angles taken with the user's axes. Swapping the two would change which angles
    // can be copied.
    SegmentInfoText(edge, edge->startPoint, edge->endPoint, world);
    ShowBesideMainWindow(text + world);
}

}  // namespace kiv
