// The prism that carries the cylinder of a split along a curve.

#include <string>

#include "core/intersections.h"
#include "core/list.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "core/vectors.h"
#include "geometry/face_planes.h"
#include "geometry/object_plane_range.h"
#include "kernel/curve_split.h"
#include "kernel/new_objects.h"
#include "platform/view_services.h"
#include "protocol/object_builder.h"
#include "protocol/object_store.h"
#include "protocol/orient_faces.h"

namespace kiv {

namespace {

// Guide point k moved along d onto the reference plane, then by `shift` along d.
bool PlacePrismPoints(Objektdaten* prism, const Objektdaten& guide, const Vector3& d, const Plane& reference,
                      Extended nearShift, Extended farShift) {
    const int32_t n = guide.pointCount;
    PointNode* target = prism->firstPoint;
    // One cursor runs on through both passes: with a guide of 4 points the first pass fills prism
    // points 1 to 4 at the far end, the second points 5 to 8 at the near end, so matching corners
    // lie n apart.
    for (int pass = 0; pass < 2; ++pass) {
        for (const PointNode* p : Walk(guide.firstPoint, guide.lastPoint)) {
            if (!target) return false;
            Extended t = 0;
            int32_t parallel = 0;
            Vector3 onPlane;
            LinePlaneIntersection(p->position, d, reference, t, onPlane, parallel);
            if (parallel) return false;
            target->position = onPlane + (pass == 0 ? farShift : nearShift) * d;
            viewServices().projectPoint(target->position, target->projected);
            target = target->next;
        }
    }
    return n > 0;
}

}  // namespace

Objektdaten* BuildSplitPrism(const Objektdaten& object, const Objektdaten& guide, const Vector3& unitDirection,
                             const std::string& headerColour, bool solid, const Tell& tell) {
    ModelState& m = model();
    const int32_t n = guide.pointCount;
    if (n < 3 || !guide.firstPoint) return nullptr;
    const std::string name = "PR" + IntToText(n) + "G2";
    Objektdaten* before = m.ObjectListTail;
    // The new object is picked up from the list's tail, so an unchanged tail counts as failure;
    // otherwise the steps below would overwrite an older object.
    if (!BuildNewObject(nullptr, 1, name + ".DAT", headerColour) || m.ObjectListTail == before) return nullptr;
    Objektdaten* prism = m.ObjectListTail;
    // Both shifts are measured from this one plane, whose normal is the direction itself, so they
    // can be applied along it directly.
    Plane reference;
    PlaneFromPointNormal(object.insidePoint, unitDirection, reference);
    Extended nearShift = 0, farShift = 0;
    ObjectPlaneDistanceRange(&object, reference, nearShift, farShift);
    if (!PlacePrismPoints(prism, guide, unitDirection, reference, nearShift, farShift)) {
        DeleteObject(1, prism);
        return nullptr;
    }
    prism->visible = 1;
    prism->convex = 0;
    prism->modelled = 1;
    prism->group = prefs().ActiveGroup;
    prism->lineWidth = 1;
    // For a guide (0,0), (4,0), (0,4) the far base gives (2,0); the last point, on the near base,
    // moves that to (1,2), halfway between the two ends.
    const Vector3 base = Midpoint(prism->firstPoint->position, prism->firstPoint->next->position);
    prism->insidePoint = Midpoint(base, prism->lastPoint->position);
    // The first 2n edges belong to the two bases; with n = 4, edges 9 onwards become auxiliary.
    // KeepCutEdgesOnly later recognises leftover side edges by that kind.
    if (!solid) {
        int32_t k = 0;
        for (EdgeNode* edge : Walk(prism->firstEdge, prism->lastEdge))
            if (++k > 2 * n) edge->kind = EdgeAuxiliary;
    }
    TellIfFailed(ComputeFacePlanes(prism), tell);
    // Its planes face out, as a solid's built by the protocol do.
    TurnSealedShellOutward(prism);
    // Comes last, once positions, edge kinds and face directions are final, because the caller
    // copies the prism soon after.
    RegisterNewObject(prism, tell);
    return prism;
}

}  // namespace kiv
