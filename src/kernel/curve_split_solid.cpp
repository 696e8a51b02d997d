// A solid split along a curve: the object minus the prism is the part outside
// the cylinder, the intersection of copies of both the part inside.

#include "core/model_state.h"
#include "kernel/boolean_engine.h"
#include "kernel/curve_split_steps.h"
#include "kernel/intersection_edges_object.h"
#include "kernel/new_objects.h"
#include "protocol/object_store.h"

namespace kiv {

CurveSplitOutcome SplitSolidAlongCurve(CurveSplitRun& run) {
    ModelState& m = model();
    Objektdaten* objectCopy = CopyOfObject(*run.object);
    if (!objectCopy) {
        RestoreBeforeSplit(run);
        return CurveSplitOutcome::Failed;
    }
    run.control->begin(CurveSplitSolidRuns);
    if (!RunSplitOperation(run, BooleanDifference, run.object, run.prism, 4, *run.object))
        return CurveSplitOutcome::Failed;
    run.parts.outside = m.ObjectListTail;
    run.control->begin(CurveSplitPause);
    if (!RunSplitOperation(run, BooleanIntersection, run.prismCopy, objectCopy, 3, *objectCopy))
        return CurveSplitOutcome::Failed;
    run.parts.inside = m.ObjectListTail;
    if (!run.sectionFigure) return CurveSplitOutcome::Split;
    Objektdaten* before = m.ObjectListTail;
    IntersectionEdgesAsObject(run.calls->copyResult, run.calls->tell);
    if (m.ObjectListTail != before) run.parts.section = m.ObjectListTail;
    return CurveSplitOutcome::Split;
}

}  // namespace kiv
