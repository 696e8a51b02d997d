/*
 * Brings the object left by a merge into its final form. Without faces it is treated as a polygon
 * that may take one; with faces it is cleaned, and made a solid if it is closed and had no solid
 * operands. Both ways change the object in place.
 */
#include "modelling/merged_result.h"

#include <string>

#include "constructions/attribute_commands.h"
#include "core/edge_face_lists.h"
#include "core/message_catalogue.h"
#include "core/message_window.h"
#include "core/object_editing.h"
#include "core/object_repair.h"
#include "geometry/curve_chains.h"
#include "geometry/face_planes.h"
#include "modelling/boolean_commands.h"
#include "modelling/object_registration.h"
#include "protocol/inner_point.h"
#include "protocol/polygon_normalisation.h"

namespace kiv {

namespace {

// The name is the header up to the first blank, as "~0000012" from "~0000012 RED 1". A header
// without a blank is returned whole.
std::string HeaderName(const Objektdaten* result) {
    const std::string header = result->firstLine ? result->firstLine->line : std::string();
    return header.substr(0, header.find(' '));
}

// A closed plane polygon is offered a face.
bool OfferPolygonFace(Objektdaten* result) {
    if (!NormalizePolygon(result, HeaderName(result) + ".dat")) return false;
    // A closed polygon has as many edges as points: a square has 4 and 4, an open line through 4
    // points only 3 edges.
    if (result->edgeCount != result->pointCount) return false;
    Plane plane;
    // Preset to failure, so only a 0 written by the call counts as a plane found.
    int32_t failed = 1;
    PlaneOfPointList({result->firstPoint, result->lastPoint}, plane, failed);
    // The question is asked only when there is a plane. Either way out returns true, because the
    // polygon has already been normalised.
    if (failed != 0 || ConfirmYesNo(MessageText(250)) != ConfirmYes) return true;
    const std::string colour = result->colourName;
    AddPolygonFace(result, plane);
    SetObjectColour(result, colour);
    return true;
}

void MakeSolid(Objektdaten* result) {
    RemoveIsolatedPoints(result);
    if (!ObjectIsClosed(result)) return;
    result->modelled = 1;
    if (IsConvex(result)) {
        result->convex = 1;
        // Only one of the two flags stays set: convex for a convex solid, modelled for any other.
        result->modelled = 0;
        ComputeInnerPoint(result, result->insidePoint);
        ComputeFacePlanes(result);
    }
    ShowMessageNear(MessageText(result->convex ? 292 : 291), 0, 0);
}

}  // namespace

bool FinishMergedResult(Objektdaten* result) {
    if (!result->firstFace) return OfferPolygonFace(result);
    CleanUpSolid(result);
    RemoveRepeatedFaceEdges(result);
    if (result->faceCount > 1 && ObjectIsClosed(result) && booleanCommands().NoSolidOperands) MakeSolid(result);
    return true;
}

}  // namespace kiv
