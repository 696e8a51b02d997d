#pragma once
// The common outline of plane curves in one plane, or the boundary of the
// region around a point: the selected curves are merged into one working
// object split at all their crossings, the bounding edges are chosen and
// chained into a new closed polyline. The selected curves stay in the project
// as copies; after a failure or a cancel the project and its undo history are
// as they were before.

#include <vector>

#include "core/model_records.h"
#include "kernel/boolean_operation.h"

namespace kiv {

enum class PolygonOutlineMode { Area = 0, Outline = 1 };

enum class PolygonOutlineResult {
    Ready,
    NotSuccessful,     // isolated curves, or no closed outline
    MergeFailed,       // the merge of the crossings failed and said why
    NoClosedArea,      // message 295
    NotInOnePlane,     // message 294
    PointNotEnclosed,  // message 297: pick again
    ChainOpen          // message 296: pick again
};

struct PolygonOutlineRun {
    PolygonOutlineMode mode = PolygonOutlineMode::Outline;
    std::vector<Texte*> closedCopies, openCopies;  // the copies' first protocol lines
    Objektdaten* working = nullptr;                // the merged object
    Plane plane;
    const BooleanCalls* calls = nullptr;  // the merge's, and the undo history's
    PRhistory* before = nullptr;  // the history's state at the start
    PRhistory* ahead = nullptr;
    uint8_t projectModified = 0;
    bool changed = false;
};

// Remembers the undo history (calls.snapshotBefore: the current state is
// recorded when there is none). The calls serve the whole run and must outlive it.
void BeginPolygonOutline(PolygonOutlineRun& run, PolygonOutlineMode mode, const BooleanCalls& calls);

// Copies the selection and merges it into the working object.
PolygonOutlineResult MergeSelectedPolygons(PolygonOutlineRun& run);

// The boundary as a new chain of points (the caller frees it); the point is
// the area's and is not used for the outline.
PolygonOutlineResult FindCommonBoundary(PolygonOutlineRun& run, const Vector3& point, PointNode*& first,
                                        PointNode*& last);

// The chain as a closed polyline object in the current colour and line width.
Objektdaten* RecordCommonBoundary(PointNode* first, PointNode* last);

// Deletes the working object. Without success the project and its history are
// put back as they were at the start (calls.restore, calls.dropSince). The
// caller draws the scene anew.
void EndPolygonOutline(PolygonOutlineRun& run, bool succeeded);

}  // namespace kiv
