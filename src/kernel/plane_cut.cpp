#include "kernel/plane_cut.h"

#include "core/colour_text.h"
#include "core/list.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "display/undo_history.h"
#include "display/projection.h"
#include "geometry/conic_centre.h"
#include "geometry/face_planes.h"
#include "commands/object_selection.h"
#include "commands/boolean_commands.h"
#include "kernel/boolean_engine.h"
#include "kernel/new_objects.h"
#include "kernel/plane_cut_crossings.h"
#include "kernel/plane_cut_parts.h"
#include "kernel/plane_cut_routines.h"
#include "protocol/object_builder.h"
#include "protocol/polygon_normalisation.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace plane_cut {

CutSetting PrepareCut(Objektdaten* object, const Plane& plane, const PlaneCutOptions& options) {
    const Preferences& p = prefs();
    CutSetting cut;
    cut.object = object;
    cut.plane = plane;
    cut.group = object->group;
    cut.options = options;
    cut.colour = options.drawingColour ? CurrentColourName() : object->colourName;
    cut.lineWidth = options.drawingColour ? p.CurrentLineWidth : object->lineWidth;
    CutterBaseRectangle(object, plane, cut.firstCorner, cut.height, cut.normal, cut.lastCorner);
    cut.centre = Midpoint(cut.firstCorner->position, cut.firstCorner->next->next->position);
    return cut;
}

void FreeCorners(CutSetting& cut) { FreePointChain(cut.firstCorner, cut.lastCorner); }

Objektdaten* BuildOnPoints(const std::string& templateName, const CutSetting& cut, const Vector3* points,
                           int count, bool solid) {
    ModelState& m = model();
    Objektdaten* before = m.ObjectListTail;
    if (!BuildObject(nullptr, 1, templateName + ".DAT", cut.colour) || m.ObjectListTail == before) return nullptr;
    Objektdaten* object = m.ObjectListTail;
    int i = 0;
    for (PointNode* point : Walk(object->firstPoint, object->lastPoint)) {
        if (i == count) break;
        point->position = points[i++];
        ProjectPoint(point->position, point->projected);
    }
    object->visible = 1;
    object->convex = object->modelled = solid ? 1 : 0;
    object->colourName = cut.colour;
    object->insidePoint = solid ? Midpoint(Midpoint(points[0], points[1]), points[7]) : cut.centre;
    object->lineWidth = cut.lineWidth;
    object->group = cut.group;
    ComputeFacePlanes(object);
    RegisterNewObject(object);
    return object;
}

Objektdaten* RunOnPair(int operation, Objektdaten* a, Objektdaten* b, int kind, const Objektdaten* look) {
    ModelState& m = model();
    ClearSelection();
    if (!AddOperandToSelection(a, static_cast<uint8_t>(kind)) || !AddOperandToSelection(b, static_cast<uint8_t>(kind))) {
        ClearSelection();
        return nullptr;
    }
    const std::string colour = look->colourName;
    booleanEngine().BooleanCheckCode = 0;
    PerformBooleanOperation(operation, colour, look->lineWidth, look->group, false);
    ClearSelection();
    // A failed run has put back the model of before the cut: nothing held is valid.
    if (m.ErrorCode > 0 || booleanEngine().BooleanCheckCode > 0 || m.LastKey != 0) return nullptr;
    return m.ObjectListTail;
}

void SettleSectionObject(Objektdaten* section, const CutSetting& cut) {
    section->visible = 1;
    section->convex = section->modelled = 0;
    section->colourName = cut.colour;
    section->insidePoint = cut.centre;
    section->lineWidth = cut.lineWidth;
    section->group = cut.group;
    for (EdgeNode* edge : Walk(section->firstEdge, section->lastEdge)) edge->kind = EdgeNormal;
    if (section->firstFace) ComputeFacePlanes(section);
    RegisterNewObject(section);
    Vector3 centre;
    if (NormalizePolygon(section, protocolComposition().CurrentLine) && CurveConicCentre(centre))
        section->insidePoint = centre;
}

Objektdaten* BuildPlaneRectangle(const CutSetting& cut) {
    Vector3 corners[4];
    int i = 0;
    for (const PointNode* p : Walk(cut.firstCorner, cut.lastCorner)) corners[i++] = p->position;
    return BuildOnPoints("QXY", cut, corners, 4, false);
}

Objektdaten* SectionFigureFromFace(FaceNode* face, const CutSetting& cut) {
    Objektdaten* figure = FaceToSectionObject(face, cut.plane);
    face->colour = ColourFromText(cut.colour);
    SettleSectionObject(figure, cut);
    return figure;
}

}  // namespace plane_cut

bool CutAsSolid(const Objektdaten* object) { return object && (object->convex || object->modelled); }

bool CutObjectByPlane(Objektdaten* object, const Plane& plane, const PlaneCutOptions& options,
                      PlaneCutResult& result, const RunControl& control) {
    result = PlaneCutResult();
    if (!object || !PlaneSplitsObject(plane, object)) return false;
    if (options.exactCrossings) InsertExactCrossings(object, plane);
    ModelState& m = model();
    // Without history the state before is recorded, for a failure to go back to.
    if (!m.CurrentSnapshot) SaveUndoSnapshot();
    PRhistory* before = m.CurrentSnapshot;
    // The Boolean runs record no step of their own: the caller's redraw records the cut as one.
    booleanCommands().PlaneCutRunning = 1;
    plane_cut::CutSetting cut = plane_cut::PrepareCut(object, plane, options);
    cut.control = &control;
    const bool done = CutAsSolid(object) ? plane_cut::CutSolid(cut, result) : plane_cut::CutOther(cut, result);
    plane_cut::FreeCorners(cut);
    booleanCommands().PlaneCutRunning = 0;
    if (done) return true;
    const int32_t code = m.ErrorCode;
    RestoreSnapshot(before);
    m.ErrorCode = code;
    result = PlaneCutResult();
    return false;
}

Plane UserSystemCoordinatePlane(int kind, Extended d, const BKSliste& system) {
    const Vector3& axis = kind == 1 ? system.xAxis : (kind == 2 ? system.yAxis : system.zAxis);
    return Plane{axis, VecDot(axis, system.origin) + d};
}

}  // namespace kiv
