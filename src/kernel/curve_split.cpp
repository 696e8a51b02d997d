// Splitting an object along a curve: the checks, the prism, the choice of
// path and the finish shared by both paths.

#include "kernel/curve_split.h"

#include <cmath>

#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "core/vectors.h"
#include "geometry/curve_chains.h"
#include "kernel/boolean_engine.h"
#include "kernel/boolean_operation.h"
#include "kernel/curve_split_steps.h"
#include "protocol/object_store.h"
#include "protocol/solid_containment.h"

namespace kiv {

namespace {

bool GuideParallelTo(const Objektdaten& guide, const Vector3& d) {
    Plane plane;
    int32_t failed = 0;
    PlaneOfPointList({guide.firstPoint, guide.lastPoint}, plane, failed);
    if (failed || VecLength(plane.normal) < Epsilon) return false;
    return std::fabs(VecDot(Unit(plane.normal), d)) < Epsilon;
}

// The current snapshot is the model before the split; without history one is
// recorded so that a failure can go back to it.
void RememberState(CurveSplitRun& run) {
    ModelState& m = model();
    run.projectModified = m.ProjectModified;
    run.before = run.calls->snapshotBefore ? run.calls->snapshotBefore() : m.CurrentSnapshot;
    run.ahead = run.before ? run.before->next : nullptr;
}

void ForgetFlags(const CurveSplitRun& run) {
    ModelState& m = model();
    m.ProjectModified = run.projectModified;
    m.UndoSnapshotPending = 0;
}

void Finish(const CurveSplitRequest& request) {
    ClearSelection();
    // A locked group's guide curve always stays.
    if (!request.keepGuide && request.guide->group >= 0) DeleteObject(1, request.guide);
    FreeSectionLists();
}

}  // namespace

std::string CurveSplitNotCutText() {
    return prefs().CurrentLanguage == 1 ? "Die gewählte Trennfläche schneidet\rnicht das gewählte Objekt."
                                        : "The selected surface does not\rcut the selected object.";
}

void RestoreBeforeSplit(const CurveSplitRun& run) {
    if (run.before) {
        if (run.calls->restore) run.calls->restore(run.before);
        if (run.calls->dropSince) run.calls->dropSince(run.before, run.ahead);
    }
    ForgetFlags(run);
}

bool RunSplitOperation(CurveSplitRun& run, int operation, Objektdaten* first, Objektdaten* second,
                       uint8_t kind, const Objektdaten& look) {
    ModelState& m = model();
    if (!SelectOperands(first, second, kind, *run.calls)) {
        RestoreBeforeSplit(run);  // whose redraw clears any code
        return false;
    }
    const std::string colour = look.colourName;
    booleanEngine().BooleanCheckCode = 0;  // a code left by an earlier run is no failure of this one
    // The runs record no undo step of their own: the caller's redraw records the whole split as one.
    const Outcome<BooleanRecord> done =
        RunBooleanOnSelection({operation, colour, look.lineWidth, look.group, true}, *run.calls);
    // A failed run has already put back its own snapshot: every record held is gone.
    if (!done || m.ErrorCode > 0 || booleanEngine().BooleanCheckCode > 0 || m.LastKey != 0) {
        const int32_t code = m.ErrorCode > 0 ? m.ErrorCode : BooleanFaultCode;
        RestoreBeforeSplit(run);
        run.parts.failureCode = code;
        return false;
    }
    return true;
}

CurveSplitOutcome SplitObjectAlongCurve(const CurveSplitRequest& request, CurveSplitParts& parts,
                                        const BooleanCalls& calls, const RunControl& control) {
    ModelState& m = model();
    parts = {};
    if (VecDot(request.direction, request.direction) < Epsilon) return CurveSplitOutcome::NoDirection;
    if (!request.guide || request.guide->pointCount < 3 || request.guide->faceCount > 1)
        return CurveSplitOutcome::NoGuide;
    const Vector3 d = Unit(request.direction);
    if (GuideParallelTo(*request.guide, d)) return CurveSplitOutcome::GuideParallel;
    if (!request.object || request.object == request.guide) return CurveSplitOutcome::NoObject;
    CurveSplitRun run;
    run.object = request.object;
    run.direction = d;
    run.sectionFigure = request.sectionFigure;
    run.control = &control;
    run.calls = &calls;
    RememberState(run);
    const bool solid = request.object->convex || request.object->modelled;
    const std::string colour = request.sectionInObjectColour ? request.object->colourName : CurrentColourName();
    run.prism = BuildSplitPrism(*request.object, *request.guide, d, colour, solid, calls.tell);
    if (!run.prism) {
        RestoreBeforeSplit(run);
        return CurveSplitOutcome::Failed;
    }
    if (NoPointOutsideSolid(request.object, run.prism)) {
        DeleteObject(1, run.prism);
        ForgetFlags(run);
        return CurveSplitOutcome::NotCut;
    }
    run.prismCopy = CopyOfObject(*run.prism);
    if (!run.prismCopy) {
        RestoreBeforeSplit(run);
        return CurveSplitOutcome::Failed;
    }
    control.begin(CurveSplitPause);
    const CurveSplitOutcome outcome = solid ? SplitSolidAlongCurve(run) : SplitSurfaceAlongCurve(run);
    if (outcome != CurveSplitOutcome::Split) {
        parts.failureCode = run.parts.failureCode;
        return outcome;
    }
    Finish(request);
    m.UndoSnapshotPending = 1;
    parts = run.parts;
    return outcome;
}

}  // namespace kiv
