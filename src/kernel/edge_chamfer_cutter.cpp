// The cutter way: a prism over the cross-section, long enough to pass through
// the whole solid along the edge, taken away by the Boolean difference.

#include <string>

#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/object_operations.h"
#include "core/point_lists.h"
#include "geometry/face_planes.h"
#include "geometry/object_plane_range.h"
#include "kernel/boolean_engine.h"
#include "kernel/boolean_operation.h"
#include "kernel/edge_chamfer.h"
#include "kernel/template_objects.h"
#include "protocol/definition_lines.h"
#include "protocol/object_store.h"
#include "protocol/object_text_writer.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

// The Boolean engine is steadier on solids that are not tiny.
Extended ScaleFor(const Objektdaten* solid) {
    const Vector3 size{solid->xMax - solid->xMin, solid->yMax - solid->yMin, solid->zMax - solid->zMin};
    return VecLength(size) < 20 ? 10 : 1;
}

void ScaleShape(EdgeChamferShape& shape, Extended k) {
    shape.r *= k;
    shape.s *= k;
    shape.radius *= k;
}

// The cross-section at both ends of the prism, first polygon then second.
void PrismCorners(const Objektdaten* solid, const EdgeNode* edge, const std::vector<Vector3>& section,
                  PointNode*& head, PointNode*& tail) {
    const Vector3 along = Unit(edge->endPoint->position - edge->startPoint->position);
    Plane across;
    PlaneFromPointNormal(section.front(), along, across);
    Extended low = 0, high = 0;
    ObjectPlaneDistanceRange(solid, across, low, high);
    for (const Extended offset : {low, high})
        for (const Vector3& p : section) {
            PointNode* corner = NewNode<PointNode>();
            corner->position = p + offset * along;
            Append(corner, head, tail);
        }
}

Vector3 PrismInsidePoint(const std::vector<Vector3>& section, bool rounding) {
    const Vector3 far = rounding ? section[section.size() / 2] : Midpoint(section[1], section[2]);
    return Midpoint(section.front(), far);
}

// The strips of a fine rounding are drawn without their dividing lines.
void HideStripLines(Objektdaten* prism, size_t d) {
    long n = 0;
    for (EdgeNode* edge : Walk(prism->firstEdge, prism->lastEdge))
        if (++n >= static_cast<long>(2 * d + 2)) edge->kind = EdgeAuxiliary;
}

// The prism at the object list's tail, stored; nil when it could not be built.
Objektdaten* BuildCutterPrism(const Objektdaten* solid, const EdgeNode* edge, const std::vector<Vector3>& section,
                              const EdgeChamferShape& shape, const Tell& tell) {
    ModelState& m = model();
    Objektdaten* before = m.ObjectListTail;
    PointNode *head = nullptr, *tail = nullptr;
    PrismCorners(solid, edge, section, head, tail);
    const std::string name = "PR" + std::to_string(section.size()) + "G2";
    const Status added = AddTemplateObject(
        {"", name, solid->colourName, PrismInsidePoint(section, shape.rounding()), solid->group, 1, tell}, head,
        tail);
    FreePointList(head, tail);
    FreePickMarks();
    Objektdaten* prism = m.ObjectListTail;
    if (!added || prism == before) return nullptr;
    prism->colourName = solid->colourName;
    prism->convex = shape.rounding() ? 0 : 1;
    prism->modelled = shape.rounding() ? 1 : 0;
    if (shape.rounding() && shape.segments >= 10) HideStripLines(prism, section.size());
    TellIfFailed(ComputeFacePlanes(prism), tell);
    TellIfFailed(WriteObjectText(protocolComposition().CurrentLine, prism), tell);
    return prism;
}

// The result's object text follows its last changes.
void StoreResultAgain(Objektdaten* result, const Tell& tell) {
    std::string name, colour;
    int width = 1;
    ParseObjectLine(result->firstLine->line, name, colour, width);
    TellIfFailed(WriteObjectText(name + ".DAT", result), tell);
}

int32_t Fail(Objektdaten* solid, Extended k) {
    if (k != 1) ScaleObject(solid, 1 / k);
    model().ObjectFileCacheOff = 0;
    return 30;
}

}  // namespace

int32_t CutEdgeWithPrism(Objektdaten* solid, EdgeNode* edge, const EdgeChamferShape& wanted,
                         const BooleanCalls& calls) {
    ModelState& m = model();
    const uint8_t wasConvex = solid->convex;
    const std::string colour = solid->colourName;
    const int32_t width = solid->lineWidth, group = solid->group;
    // A failed run goes back to the last snapshot: there must be one of the
    // state before the solid is scaled and the cutter added.
    if (calls.snapshotBefore) calls.snapshotBefore();
    EdgeChamferShape shape = wanted;
    const Extended k = ScaleFor(solid);
    if (k != 1) {
        // Scaled texts must not reach the cache of object texts.
        m.ObjectFileCacheOff = 1;
        ScaleObject(solid, k);
        ScaleShape(shape, k);
    }
    const std::vector<Vector3> section = EdgeCrossSection(solid, edge, shape);
    if (section.size() < 3) return Fail(solid, k);
    Objektdaten* prism = BuildCutterPrism(solid, edge, section, shape, calls.tell);
    if (!prism) return Fail(solid, k);

    if (!SelectOperands(solid, prism, BooleanDifference, calls)) {  // the refusal has been told
        DeleteObject(1, prism);
        Fail(solid, k);
        return -1;
    }
    booleanEngine().BooleanCheckCode = 0;
    const Outcome<BooleanRecord> run = RunBooleanOnSelection({BooleanDifference, colour, width, group}, calls);
    // A failed run has put the model back: the solid and the prism are gone.
    if (!run || m.ErrorCode != 0 || booleanEngine().BooleanCheckCode >= 1) {
        m.ObjectFileCacheOff = 0;
        return -1;
    }
    Objektdaten* result = m.ObjectListTail;
    result->convex = wasConvex;
    if (k != 1) ScaleObject(result, 1 / k);
    m.ObjectFileCacheOff = 0;
    StoreResultAgain(result, calls.tell);
    return 0;
}

}  // namespace kiv
