#pragma once
// Cutting one object into two stored objects along a plane. A solid is cut by
// Boolean runs against a box-shaped cutter on the plane's positive side; any
// other object is merged with a rectangle in the plane and each copy loses one
// side directly.

#include <cstdint>

#include "core/model_records.h"
#include "core/outcome.h"
#include "kernel/boolean_operation.h"

namespace kiv {

struct PlaneCutOptions {
    bool sectionFigure = false;    // also the figure the plane cuts out
    bool keepCuttingPlane = false; // also the rectangle of the plane as an object
    bool drawingColour = false;    // extra objects in the current colour and width, else the object's
    bool exactCrossings = false;   // a sorted curve first gets its crossings with the plane as vertices
};

// The objects the cut made; nil where none was made. A solid's parts come in
// the object list as negative part, [section figure,] positive part; any other
// object's as positive part, negative part[, section figure].
struct PlaneCutResult {
    Objektdaten* negativePart = nullptr;
    Objektdaten* positivePart = nullptr;
    Objektdaten* sectionFigure = nullptr;
    Objektdaten* cuttingPlane = nullptr;
    bool noSectionEdges = false;  // a section figure was asked for, but the plane cut no edges
    int32_t failureCode = 0;      // after a failure: the ErrorCode the failed step left
};

// The cut begins this step through its run control between two parts of its
// work, where the command pauses.
inline constexpr int PlaneCutPause = 1;

// The object is a solid for the cut: convex or closed.
bool CutAsSolid(const Objektdaten* object);

// Cuts the object (which the plane must split) and records the parts; false
// when a step failed, the model then put back by calls.restore to the
// snapshot calls.snapshotBefore gave at the start (every object pointer held
// is then stale; crossings inserted first stay), the failed step's code in
// result.failureCode for the caller's ErrorCode. The Boolean runs record no
// undo step of their own: the caller redraws, which records the cut as one.
bool CutObjectByPlane(Objektdaten* object, const Plane& plane, const PlaneCutOptions& options,
                      PlaneCutResult& result, const BooleanCalls& calls, const RunControl& control = {});

// A plane parallel to a coordinate plane of the user system (kind 0 xy, 1 yz,
// 2 zx) at distance d from its origin, in world coordinates.
Plane UserSystemCoordinatePlane(int kind, Extended d, const BKSliste& system);

}  // namespace kiv
