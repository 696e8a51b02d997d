/*
 * Finishes a merged object along one of two paths, chosen by whether it has a face. Without faces,
 * its edges are normalised to a polygon that may take one face. With faces, it is cleaned first
 * and only then tested for closure, and a closed one may be marked as a solid. The caller learns
 * from the returned pair whether to store the object again and which message to show.
 */
#include "kernel/merged_result.h"

#include <string>

#include "core/edge_face_lists.h"
#include "core/object_editing.h"
#include "core/object_operations.h"
#include "core/object_repair.h"
#include "geometry/curve_chains.h"
#include "geometry/face_planes.h"
#include "kernel/object_registration.h"
#include "protocol/inner_point.h"
#include "protocol/polygon_normalisation.h"

namespace kiv {

namespace {

// The text before the first blank: "N12 ABC" gives "N12". A line without a blank is returned
// whole, as find then gives npos; no line gives an empty name.
std::string HeaderName(const Objektdaten* result) {
    const std::string header = result->firstLine ? result->firstLine->line : std::string();
    return header.substr(0, header.find(' '));
}

constexpr int32_t SolidMessage = 291;
constexpr int32_t ConvexSolidMessage = 292;

// A closed plane polygon is offered a face.
bool OfferPolygonFace(Objektdaten* result, const std::function<bool()>& acceptFace, const Tell& tell) {
    if (!NormalizePolygon(result, HeaderName(result) + ".dat", tell)) return false;
    // An open chain of 4 points has 3 edges and stops here, reported as unchanged.
    if (result->edgeCount != result->pointCount) return false;
    Plane plane;
    int32_t failed = 1;
    PlaneOfPointList({result->firstPoint, result->lastPoint}, plane, failed);
    // True without a face too, so a polygon that is not plane or whose face is declined is still
    // stored again.
    if (failed != 0 || !acceptFace()) return true;
    // Held across AddPolygonFace and set afterwards, so the object keeps its colour.
    const std::string colour = result->colourName;
    AddPolygonFace(result, plane);
    SetObjectColour(result, colour);
    return true;
}

// The message of what it became; 0 when it stays open.
int32_t MakeSolid(Objektdaten* result, const Tell& tell) {
    RemoveIsolatedPoints(result);
    if (!ObjectIsClosed(result)) return 0;
    result->modelled = 1;
    if (IsConvex(result)) {
        result->convex = 1;
        result->modelled = 0;
        ComputeInnerPoint(result, result->insidePoint);
        TellIfFailed(ComputeFacePlanes(result), tell);
    }
    return result->convex ? ConvexSolidMessage : SolidMessage;
}

}  // namespace

MergedResultFinish FinishMergedResult(Objektdaten* result, bool noSolidOperands,
                                      const std::function<bool()>& acceptFace, const Tell& tell) {
    if (!result->firstFace) return {OfferPolygonFace(result, acceptFace, tell), 0};
    CleanUpSolid(result);
    RemoveRepeatedFaceEdges(result);
    MergedResultFinish finish{true, 0};
    if (result->faceCount > 1 && ObjectIsClosed(result) && noSolidOperands)
        finish.message = MakeSolid(result, tell);
    return finish;
}

}  // namespace kiv
