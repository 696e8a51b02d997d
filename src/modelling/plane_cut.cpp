/*
 * Cuts an object by a plane. CutObjectByPlane checks that the plane splits the object, gathers
 * everything the cut needs in one CutSetting and hands it to the routine for solids or the one for
 * other objects. The functions in plane_cut are the building steps: objects made from templates,
 * Boolean operations on pairs, and section figures. They pass results through shared state: a new
 * object is read from the tail of the object list, and its generated name from CurrentLine.
 */
#include "modelling/plane_cut.h"

#include "core/colour_text.h"
#include "core/list.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "core/text_lines.h"
#include "dialogs/transform_lines.h"
#include "display/projection.h"
#include "geometry/conic_centre.h"
#include "geometry/face_planes.h"
#include "commands/object_selection.h"
#include "modelling/boolean_commands.h"
#include "modelling/plane_cut_parts.h"
#include "modelling/plane_cut_routines.h"
#include "protocol/definition_lines.h"
#include "protocol/object_builder.h"
#include "protocol/polygon_normalisation.h"
#include "protocol/project_management.h"
#include "protocol/protocol_append.h"
#include "protocol/save_object_text.h"

namespace kiv {

namespace plane_cut {

CutSetting PrepareCut(Objektdaten* object, const Plane& plane, const PlaneCutOptions& options) {
    const Preferences& p = prefs();
    CutSetting cut;
    cut.object = object;
    cut.plane = plane;
    cut.group = object->group;
    cut.options = options;
    // Colour and line width come from the same source, either the current drawing settings or the
    // object being cut. The group is always the object's own.
    cut.colour = options.drawingColour ? CurrentColourName() : object->colourName;
    cut.lineWidth = options.drawingColour ? p.CurrentLineWidth : object->lineWidth;
    CutterBaseRectangle(object, plane, cut.firstCorner, cut.height, cut.normal, cut.lastCorner);
    // Midpoint of the first and third corners, which is the middle of the rectangle: (0,0) and
    // (4,2) give (2,1). The chain must therefore hold at least three points.
    cut.centre = Midpoint(cut.firstCorner->position, cut.firstCorner->next->next->position);
    return cut;
}

// The setting holds the corner chain through plain pointers, and copies of it share that chain, so
// it may be freed only once, after the last use.
void FreeCorners(CutSetting& cut) { FreePointChain(cut.firstCorner, cut.lastCorner); }

void StoreUnderNewName(Objektdaten* object) {
    UpdateObjectBounds(object);
    // The name stays in CurrentLine after the save, and SettleSectionObject reads it from there.
    protocolComposition().CurrentLine = TempObjectName(NewTempNumber());
    SaveObjectAsDatFile(object);
}

void AppendPlaceholderHeader(Objektdaten* object, const std::string& word, const CutSetting& cut) {
    ModelState& m = model();
    Texte* line = AppendTextLine(ObjectHeaderLine(word, cut.colour, cut.lineWidth, cut.group), m.ProtocolHead,
                                 m.ProtocolTail);
    ++m.ProtocolLineCount;
    m.ProjectModified = 1;
    protocolComposition().LastAppendedLine = line;
    // The new line is both first and last, so the object covers exactly one protocol line.
    object->firstLine = object->lastLine = line;
}

Objektdaten* BuildOnPoints(const std::string& templateName, const CutSetting& cut, const Vector3* points,
                           int count, bool solid) {
    ModelState& m = model();
    Objektdaten* before = m.ObjectListTail;
    // The tail is compared as well, so that an older object is never mistaken for the new one and
    // overwritten.
    if (!BuildObject(nullptr, 1, templateName + ".DAT", cut.colour) || m.ObjectListTail == before) return nullptr;
    Objektdaten* object = m.ObjectListTail;
    AppendPlaceholderHeader(object, templateName, cut);
    int i = 0;
    for (PointNode* point : Walk(object->firstPoint, object->lastPoint)) {
        // Points are matched by order alone, so the caller must list them in the template's order.
        // Template points beyond count keep their places.
        if (i == count) break;
        point->position = points[i++];
        ProjectPoint(point->position, point->projected);
    }
    object->visible = 1;
    object->convex = object->modelled = solid ? 1 : 0;
    object->colourName = cut.colour;
    // A solid needs at least eight points, since points[7] is read. With 0 at (0,0,0), 1 at
    // (4,0,0) and 7 at (0,4,4) the first midpoint is (2,0,0) and the result (1,2,2).
    object->insidePoint = solid ? Midpoint(Midpoint(points[0], points[1]), points[7]) : cut.centre;
    object->lineWidth = cut.lineWidth;
    object->group = cut.group;
    // The points have moved away from the template, so the face planes must be computed again
    // before the object is stored.
    ComputeFacePlanes(object);
    StoreUnderNewName(object);
    return object;
}

Objektdaten* RunOnPair(int operation, Objektdaten* a, Objektdaten* b, int kind, const Objektdaten* look) {
    ModelState& m = model();
    // The operation works on the selection, so it is emptied first to leave a and b as the only
    // operands, and again afterwards.
    ClearSelection();
    AddOperandToSelection(a, static_cast<uint8_t>(kind));
    AddOperandToSelection(b, static_cast<uint8_t>(kind));
    // Kept as a string of its own, because look may be one of the operands and need not outlive
    // the operation.
    const std::string colour = look->colourName;
    PerformBooleanOperation(operation, colour, look->lineWidth, look->group, false);
    ClearSelection();
    // A failed run has put back the model of before the cut: nothing held is valid.
    if (m.ErrorCode > 0 || m.LastKey != 0) return nullptr;
    return m.ObjectListTail;
}

void SettleSectionObject(Objektdaten* section, const CutSetting& cut) {
    section->visible = 1;
    // With both flags at 0, CutAsSolid answers false for the section.
    section->convex = section->modelled = 0;
    section->colourName = cut.colour;
    section->insidePoint = cut.centre;
    section->lineWidth = cut.lineWidth;
    section->group = cut.group;
    for (EdgeNode* edge : Walk(section->firstEdge, section->lastEdge)) edge->kind = EdgeNormal;
    if (section->firstFace) ComputeFacePlanes(section);
    StoreUnderNewName(section);
    Vector3 centre;
    // For a section whose curve has a conic centre, that centre replaces the cut's centre as
    // inside point. This follows the store because the name in CurrentLine is set there.
    if (NormalizePolygon(section, protocolComposition().CurrentLine) && CurveConicCentre(centre))
        section->insidePoint = centre;
}

Objektdaten* BuildPlaneRectangle(const CutSetting& cut) {
    // There is room for exactly four points, so the corner chain may not be longer, and
    // BuildOnPoints is told to read all four.
    Vector3 corners[4];
    int i = 0;
    for (const PointNode* p : Walk(cut.firstCorner, cut.lastCorner)) corners[i++] = p->position;
    return BuildOnPoints("QXY", cut, corners, 4, false);
}

Objektdaten* CopyOf(const Objektdaten* object) {
    AppendChainedCopies(*object, "", "", 1);
    return model().ObjectListTail;
}

Objektdaten* SectionFigureFromFace(FaceNode* face, const CutSetting& cut) {
    Objektdaten* figure = FaceToSectionObject(face, cut.plane);
    AppendPlaceholderHeader(figure, "QXY", cut);
    face->colour = ColourFromText(cut.colour);
    SettleSectionObject(figure, cut);
    return figure;
}

}  // namespace plane_cut

bool CutAsSolid(const Objektdaten* object) { return object && (object->convex || object->modelled); }

bool CutObjectByPlane(Objektdaten* object, const Plane& plane, const PlaneCutOptions& options,
                      PlaneCutResult& result) {
    // Cleared before the tests, so a refused cut does not leave the caller with an earlier result.
    result = PlaneCutResult();
    if (!object || !PlaneSplitsObject(plane, object)) return false;
    // The flag covers the whole cut. There is no return between setting and clearing it, and the
    // corners are freed whether or not the cut succeeds.
    booleanCommands().PlaneCutRunning = 1;
    plane_cut::CutSetting cut = plane_cut::PrepareCut(object, plane, options);
    const bool done = CutAsSolid(object) ? plane_cut::CutSolid(cut, result) : plane_cut::CutOther(cut, result);
    plane_cut::FreeCorners(cut);
    booleanCommands().PlaneCutRunning = 0;
    return done;
}

// Kind 1 is the x axis, 2 the y axis, any other value the z axis. The plane stands across that
// axis at d from the system's origin: for axis (0,0,1), origin (0,0,5) and d = 2 its constant is 5
// + 2 = 7. For d to be a true distance the axis must have length 1.
Plane UserSystemCoordinatePlane(int kind, Extended d, const BKSliste& system) {
    const Vector3& axis = kind == 1 ? system.xAxis : (kind == 2 ? system.yAxis : system.zAxis);
    return Plane{axis, VecDot(axis, system.origin) + d};
}

}  // namespace kiv
