// The pyramid that cuts a corner off, and the Boolean run that takes it away.

#include <algorithm>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/object_operations.h"
#include "core/text_case.h"
#include "geometry/face_planes.h"
#include "kernel/boolean_engine.h"
#include "kernel/boolean_operation.h"
#include "kernel/corner_cuts.h"
#include "platform/view_services.h"
#include "protocol/definition_lines.h"
#include "protocol/object_builder.h"
#include "protocol/object_store.h"
#include "protocol/object_text_writer.h"
#include "protocol/orient_faces.h"
#include "protocol/point_in_solid.h"
#include "protocol/project_management.h"
#include "protocol/protocol_append.h"
#include "protocol/save_object_text.h"

namespace kiv {

namespace {

struct Look {
    std::string colour;
    int32_t lineWidth = 1;
    int32_t group = 1;
};

// Which side of the base, as its points run, the apex lies on.
Extended Winding(const std::vector<Vector3>& base, const Vector3& apex) {
    Vector3 normal{0, 0, 0};
    for (size_t k = 0; k < base.size(); ++k) {
        Vector3 term;
        VecCross(base[k], base[(k + 1) % base.size()], term);
        normal = normal + term;
    }
    return VecDot(normal, apex - base.front());
}

// The catalogue's faces run one way round; a base put in the other way would
// mirror them, and a solid that is not convex reads its face sides from them.
std::vector<Vector3> BaseAsCatalogue(const Objektdaten& pyramid, const Vector3& corner,
                                     std::vector<Vector3> polygon) {
    std::vector<Vector3> catalogue;
    for (const PointNode* point : Walk(pyramid.firstPoint, pyramid.lastPoint)) catalogue.push_back(point->position);
    const Vector3 apex = catalogue.back();
    catalogue.pop_back();
    if ((Winding(catalogue, apex) > 0) != (Winding(polygon, corner) > 0)) std::reverse(polygon.begin(), polygon.end());
    return polygon;
}

// The catalogue pyramid with the polygon as its base and the corner as its
// apex, its header line appended to the protocol; nil when it cannot be built.
Objektdaten* BuildPyramid(const Vector3& corner, const std::vector<Vector3>& polygonGiven, const Look& look) {
    const std::string name = "PY" + std::to_string(polygonGiven.size()) + "G1";
    ModelState& m = model();
    Objektdaten* before = m.ObjectListTail;
    if (!BuildNewObject(nullptr, 1, name + ".DAT", look.colour) || m.ObjectListTail == before) return nullptr;
    Objektdaten* pyramid = m.ObjectListTail;
    if (pyramid->pointCount != static_cast<int32_t>(polygonGiven.size()) + 1) {
        DeleteObject(0, pyramid);
        return nullptr;
    }
    const std::vector<Vector3> polygon = BaseAsCatalogue(*pyramid, corner, polygonGiven);
    ProtocolComposition& c = protocolComposition();
    c.CurrentLine = ObjectHeaderLine(name, look.colour, look.lineWidth, look.group);
    AppendProtocolLine();
    pyramid->firstLine = pyramid->lastLine = c.LastAppendedLine;
    size_t k = 0;
    for (PointNode* point : Walk(pyramid->firstPoint, pyramid->lastPoint)) {
        point->position = k < polygon.size() ? polygon[k] : corner;
        ++k;
    }
    viewServices().projectObject(pyramid);
    return pyramid;
}

// The inside point comes before the planes, which it turns outwards: first
// the middle of the base's centre and the apex, then, as the planes allow,
// a point beside the first face halfway to the apex.
void PlacePyramidInside(Objektdaten* pyramid, const Vector3& corner, const std::vector<Vector3>& polygon,
                        const Tell& tell) {
    Vector3 centre{0, 0, 0};
    for (const Vector3& p : polygon) centre = centre + p;
    centre = (1.0L / polygon.size()) * centre;
    pyramid->insidePoint = 0.5L * (centre + corner);
    TellIfFailed(ComputeFacePlanes(pyramid), tell);
    Vector3 onFace;
    if (PointInsideFace(pyramid, pyramid->firstFace, onFace)) {
        pyramid->insidePoint = 0.5L * (onFace + corner);
        TellIfFailed(ComputeFacePlanes(pyramid), tell);
    }
    UpdateObjectBounds(pyramid);
}

bool StorePyramid(Objektdaten* pyramid, const Look& look, const Tell& tell) {
    pyramid->visible = 1;
    pyramid->convex = 0;
    pyramid->modelled = 1;
    pyramid->colourName = look.colour;
    pyramid->lineWidth = look.lineWidth;
    pyramid->group = look.group;
    protocolComposition().CurrentLine = Trim(TempObjectName(NewTempNumber()));
    return SaveObjectAsDatFile(pyramid, tell);
}

bool BooleanRunFailed() {
    const ModelState& m = model();
    return m.ErrorCode > 0 || booleanEngine().BooleanCheckCode >= 1 || m.LastKey != 0;
}

// The result keeps the solid's inside point where that still lies inside,
// and its stored text is written again with it.
void FinishResult(Objektdaten* result, const Look& look, const Vector3& inside, const Tell& tell) {
    SetObjectColour(result, look.colour);
    if (PointInSolid(result, inside) != 1 || PointsEqual(result->insidePoint, inside)) return;
    result->insidePoint = inside;
    if (!result->firstLine) return;
    std::string name, colour;
    int width = 1;
    ParseObjectLine(result->firstLine->line, name, colour, width);
    TellIfFailed(WriteObjectText(name + ".dat", result), tell);
}

}  // namespace

Objektdaten* CutCornerWithPyramid(const Vector3& corner, Objektdaten* object, const std::vector<Vector3>& polygon,
                                  const BooleanCalls& calls) {
    if (polygon.size() < 3) return nullptr;
    // A failed run goes back to the last snapshot: there must be one of the state before the cut.
    if (calls.snapshotBefore) calls.snapshotBefore();
    const Look look{object->colourName, object->lineWidth, object->group};
    Objektdaten* pyramid = BuildPyramid(corner, polygon, look);
    if (!pyramid) return nullptr;
    PlacePyramidInside(pyramid, corner, polygon, calls.tell);
    const int operation = PointInSolid(object, pyramid->insidePoint) == -1 ? BooleanUnion : BooleanDifference;
    const Vector3 inside = object->insidePoint;
    if (!StorePyramid(pyramid, look, calls.tell) ||
        !SelectOperands(object, pyramid, static_cast<uint8_t>(operation), calls)) {
        ClearSelection();
        DeleteObject(1, pyramid);  // with its line
        return nullptr;
    }
    ModelState& m = model();
    m.LastKey = 0;
    booleanEngine().BooleanCheckCode = 0;
    const Outcome<BooleanRecord> run =
        RunBooleanOnSelection({operation, look.colour, look.lineWidth, look.group}, calls);
    if (!run || BooleanRunFailed()) return nullptr;
    Objektdaten* result = m.ObjectListTail;
    FinishResult(result, look, inside, calls.tell);
    return result;
}

}  // namespace kiv
