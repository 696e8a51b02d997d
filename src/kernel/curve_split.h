#pragma once
// Splitting an object by a general cylinder: the surface through a guide curve
// whose generators run in one direction. A solid is split by Boolean
// operations with a prism on the guide curve; any other object is merged with
// the prism and each copy of the merge loses one side of the cylinder. Both
// parts become stored objects.

#include <string>

#include "core/model_records.h"
#include "core/outcome.h"
#include "kernel/boolean_operation.h"

namespace kiv {

struct CurveSplitRequest {
    Objektdaten* object = nullptr;
    Objektdaten* guide = nullptr;  // at least 3 points, at most one face
    Vector3 direction;             // in world coordinates, any length
    bool sectionFigure = false;    // the intersection edges as a further object
    bool keepGuide = true;         // a guide curve of a locked group is kept anyway
    bool sectionInObjectColour = true;
};

enum class CurveSplitOutcome {
    Split,
    NoDirection,    // |d|² below Epsilon
    NoGuide,
    GuideParallel,  // d lies in the plane of a planar guide curve (message 259)
    NoObject,
    NotCut,         // the cylinder does not cut the object; nothing changed
    Failed,         // a Boolean run failed; the model is as before the split
};

struct CurveSplitParts {
    Objektdaten* outside = nullptr;
    Objektdaten* inside = nullptr;
    Objektdaten* section = nullptr;  // nil unless asked for and found
    int32_t failureCode = 0;          // the code a failed Boolean run left, for the caller's ErrorCode
};

// The steps a split begins through its run control: a pause between two
// parts of the work, and the Boolean runs on a solid, before which the
// command warns of a solid its templates do not describe.
enum CurveSplitStep : int { CurveSplitPause = 1, CurveSplitSolidRuns = 2 };

// Runs the split with the scene left for the caller to draw. On Split both
// parts are stored objects and the object's definition lines are gone from the
// protocol, and the caller's redraw records the split as one undo step; on any
// other outcome the model is as it was: put back through calls.restore to the
// snapshot of calls.snapshotBefore, those recorded since dropped
// (calls.dropSince). The copy of the result for a section figure is made by
// calls.copyResult.
CurveSplitOutcome SplitObjectAlongCurve(const CurveSplitRequest& request, CurveSplitParts& parts,
                                        const BooleanCalls& calls, const RunControl& control = {});

// The refusal when the cylinder does not cut the object, in the current language.
std::string CurveSplitNotCutText();

// The cutting prism, stored under a new name at the tail of the object list:
// bases through the guide points moved along the unit direction onto planes
// beyond both ends of the object (points 1..n at the far end), side faces on
// the cylinder. Side edges are auxiliary unless `solid`. Nil when it could not
// be built. What goes wrong on the way (a face plane, the text) is told.
Objektdaten* BuildSplitPrism(const Objektdaten& object, const Objektdaten& guide, const Vector3& unitDirection,
                             const std::string& headerColour, bool solid, const Tell& tell = {});

}  // namespace kiv
