/*
 * Splits one object into two along a plane. CutObjectByPlane gathers the rectangle, look and call
 * hooks of a cut in one CutSetting, hands it to the way of cutting that suits the object, and
 * frees the rectangle's points afterwards. The helpers between build objects on given points, run
 * a Boolean on two operands and finish section figures. New objects are picked up from the tail of
 * the model's object list, so nothing may be appended between a build or run and that reading.
 * When a step fails, the caller's restore hook gets the snapshot from the start and the result
 * keeps only the error code.
 */
#include "kernel/plane_cut.h"

#include "core/colour_text.h"
#include "core/list.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "geometry/conic_centre.h"
#include "geometry/face_planes.h"
#include "kernel/boolean_engine.h"
#include "kernel/boolean_operation.h"
#include "kernel/new_objects.h"
#include "kernel/plane_cut_crossings.h"
#include "kernel/plane_cut_parts.h"
#include "kernel/plane_cut_routines.h"
#include "platform/view_services.h"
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
    // The corners run round the rectangle, so the first and third are opposite: (0,0) and (4,2)
    // give the centre (2,1).
    cut.centre = Midpoint(cut.firstCorner->position, cut.firstCorner->next->next->position);
    return cut;
}

void FreeCorners(CutSetting& cut) { FreePointChain(cut.firstCorner, cut.lastCorner); }

const Tell& CutTell(const CutSetting& cut) {
    static const Tell none;
    return cut.calls ? cut.calls->tell : none;
}

Objektdaten* BuildOnPoints(const std::string& templateName, const CutSetting& cut, const Vector3* points,
                           int count, bool solid) {
    ModelState& m = model();
    Objektdaten* before = m.ObjectListTail;
    // The tail is compared as well, because a build that appended nothing would otherwise hand
    // back an older object to be overwritten.
    if (!BuildNewObject(nullptr, 1, templateName + ".DAT", cut.colour) || m.ObjectListTail == before) return nullptr;
    Objektdaten* object = m.ObjectListTail;
    int i = 0;
    for (PointNode* point : Walk(object->firstPoint, object->lastPoint)) {
        if (i == count) break;
        point->position = points[i++];
    }
    viewServices().projectObject(object);
    object->visible = 1;
    object->convex = object->modelled = solid ? 1 : 0;
    object->colourName = cut.colour;
    // A solid therefore needs at least eight positions. For a box of side 2 numbered round the
    // base and then the top, (0,0,0), (2,0,0) and (0,2,2) give (0.5,1,1), which is inside.
    object->insidePoint = solid ? Midpoint(Midpoint(points[0], points[1]), points[7]) : cut.centre;
    object->lineWidth = cut.lineWidth;
    object->group = cut.group;
    TellIfFailed(ComputeFacePlanes(object), CutTell(cut));
    RegisterNewObject(object, CutTell(cut));
    return object;
}

Objektdaten* RunOnPair(int operation, Objektdaten* a, Objektdaten* b, int kind, const Objektdaten* look,
                       const BooleanCalls& calls) {
    ModelState& m = model();
    if (!SelectOperands(a, b, static_cast<uint8_t>(kind), calls)) return nullptr;
    // Copied before the run, since look may itself be an operand that the run frees.
    const std::string colour = look->colourName;
    // Cleared so that a code left by an earlier run is not taken for a failure of this one.
    booleanEngine().BooleanCheckCode = 0;
    const Outcome<BooleanRecord> run =
        RunBooleanOnSelection({operation, colour, look->lineWidth, look->group, true}, calls);
    ClearSelection();
    // A failed run has put back the model of before the cut: nothing held is valid.
    if (!run || m.ErrorCode > 0 || booleanEngine().BooleanCheckCode > 0 || m.LastKey != 0) return nullptr;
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
    if (section->firstFace) TellIfFailed(ComputeFacePlanes(section), CutTell(cut));
    RegisterNewObject(section, CutTell(cut));
    Vector3 centre;
    // The rectangle's centre set above stays as inner point unless both calls succeed.
    if (NormalizePolygon(section, protocolComposition().CurrentLine, CutTell(cut)) && CurveConicCentre(centre))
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
    // FaceToSectionObject has turned face to the copy inside the figure, so the source face keeps
    // its colour.
    face->colour = ColourFromText(cut.colour);
    SettleSectionObject(figure, cut);
    return figure;
}

}  // namespace plane_cut

bool CutAsSolid(const Objektdaten* object) { return object && (object->convex || object->modelled); }

bool CutObjectByPlane(Objektdaten* object, const Plane& plane, const PlaneCutOptions& options,
                      PlaneCutResult& result, const BooleanCalls& calls, const RunControl& control) {
    result = PlaneCutResult();
    if (!object || !PlaneSplitsObject(plane, object)) return false;
    // This comes before the snapshot is taken, which is why a later restore leaves the new
    // vertices in.
    if (options.exactCrossings) InsertExactCrossings(object, plane, calls.tell);
    ModelState& m = model();
    // Without history the state before is recorded, for a failure to go back to.
    PRhistory* before = calls.snapshotBefore ? calls.snapshotBefore() : m.CurrentSnapshot;
    plane_cut::CutSetting cut = plane_cut::PrepareCut(object, plane, options);
    cut.control = &control;
    cut.calls = &calls;
    const bool done = CutAsSolid(object) ? plane_cut::CutSolid(cut, result) : plane_cut::CutOther(cut, result);
    plane_cut::FreeCorners(cut);
    if (done) return true;
    // Read before restore runs, so that the failed step's code survives whatever restore does to
    // ErrorCode.
    const int32_t code = m.ErrorCode;
    if (calls.restore) calls.restore(before);
    result = PlaneCutResult();
    result.failureCode = code;
    return false;
}

Plane UserSystemCoordinatePlane(int kind, Extended d, const BKSliste& system) {
    const Vector3& axis = kind == 1 ? system.xAxis : (kind == 2 ? system.yAxis : system.zAxis);
    // The plane's constant is the dot product of its normal with a point on it. Axis (0,0,1),
    // origin (1,2,5) and d = 3 give 8, the plane z = 8; d is a true distance only for a unit axis.
    return Plane{axis, VecDot(axis, system.origin) + d};
}

}  // namespace kiv
