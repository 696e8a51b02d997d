#include "kernel/boolean_engine.h"

#include <algorithm>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "core/list.h"
#include "core/model_bounds.h"
#include "core/model_chains.h"
#include "core/model_state.h"
#include "core/object_operations.h"
#include "kernel/boolean_contacts.h"
#include "kernel/boolean_edge_split.h"
#include "kernel/boolean_intersection_edges.h"
#include "kernel/boolean_operand_backup.h"
#include "kernel/boolean_result_check.h"
#include "kernel/boolean_run.h"
#include "kernel/boolean_run_inputs.h"
#include "kernel/boolean_working_lists.h"

namespace kiv {

namespace {

thread_local BooleanTryCounts tryCounts;  // of this thread: no thread waits for another

void ScaleOperands(Extended scale) {
    ModelState& m = model();
    for (SelectionEntry* s : Walk(m.SelectionHead, m.SelectionTail)) {
        ScaleObject(s->object, scale);
        UpdateObjectBounds(s->object);
    }
}

void FreeEverything() {
    FreeBooleanWorkingLists();
    FreeSectionLists();
}

// A union, intersection or difference needs its two operands, and the object
// list must hold just them.
bool OperandsFitMode(int32_t mode) {
    const ModelState& m = model();
    if (mode == BooleanAllIntersections) return true;
    return mode >= BooleanUnion && mode <= BooleanDifference && Length(m.ObjectListHead, m.ObjectListTail) == 2 &&
           Length(m.SelectionHead, m.SelectionTail) == 2;
}

Failure EngineFault() { return Fail(Fault::Inconsistent, BooleanFaultMessage); }

void RunPhaseOne(BooleanRun& run) {
    try {
        ComputeIntersectionEdges(run);
    } catch (const std::bad_alloc&) {
        run.Fail(Fail(Fault::OutOfMemory, BooleanMemoryMessage));
    } catch (...) {
        run.Fail(EngineFault());
    }
}

void RunLaterPhases(BooleanRun& run) {
    try {
        SplitAndClassifyEdges(run);
        if (run.Cancelled() || run.Failed()) return;
        if (run.mode == BooleanAllIntersections) SettleAllIntersections();
        else if (Status settled = ReorganiseBooleanResult(run); !settled) run.Fail(settled.failure());
    } catch (const std::bad_alloc&) {
        run.Fail(Fail(Fault::OutOfMemory, BooleanMemoryMessage));
    } catch (...) {
        run.Fail(EngineFault());
    }
}

// Every failure frees what the run built beside the model.
Outcome<BooleanRunResult> Stop(const Failure& failure) {
    FreeEverything();
    return failure;
}

Outcome<BooleanRunResult> Finish(BooleanRun& run) {
    if (run.Failed()) return Stop(*run.failure);
    if (run.Cancelled()) return Stop(Fail(Fault::Cancelled));
    FreeBooleanWorkingLists();
    return BooleanRunResult{run.intersectionEdgeCount, run.flushContact, std::move(run.faceTurns)};
}

}  // namespace

BooleanTryCounts BooleanTriesMade() { return tryCounts; }

BooleanEngineState& booleanEngine() {
    static BooleanEngineState state;
    return state;
}

void FreeSectionLists() {
    BooleanEngineState& e = booleanEngine();
    FreeList(e.SectionPointsHead, e.SectionPointsTail);
    FreeList(e.SectionEdgesHead, e.SectionEdgesTail);
}

void ResetBooleanEngineState() {
    FreeEverything();
    booleanEngine() = BooleanEngineState{};
}

namespace {

// How a run settles: the ways it may take, and whether the operand that
// settles first by rule settles second.
struct Try {
    ContactWays ways;
    bool otherFirst = false;
    Extended reach = 1;  // BooleanRun::settlingReach
    bool loose = false;       // BooleanRun::looseSettling
    bool facePlanes = false;  // BooleanRun::facePlanesFirst
};

// What a run tells the tries after it.
struct RunNotes {
    ContactWays settledBy = 0;  // the ways its contacts were settled
    Doubt doubt = Doubt::None;  // how doubtful its result was (see DoubtRule)
    bool firstMatters = false;  // the other operand settling first might settle otherwise
    // Where the contacts lay: a try that settles nothing looks for doubts there too.
    std::vector<BoundingBox> contactBoxes;
};

// Esc or a lack of memory: no other try can help.
bool Stopped(const Failure& failure) {
    return failure.fault == Fault::Cancelled || failure.fault == Fault::OutOfMemory;
}

// A doubt depends on more than the input (where the contacts lay, how the run
// settled): only a refusal without one comes from the input alone.
Outcome<BooleanRunResult> Finish(BooleanRun& run, const RunInput& input, RefusedInputs& refused) {
    if (run.Failed() && !run.Cancelled() && run.doubt == Doubt::None && !Stopped(*run.failure))
        refused.Refused(input, *run.failure);
    return Finish(run);
}

// One run on the scaled operands; the settling fills `unsettled` before a
// move of it stands. A run whose settled input was refused before, for no
// doubt, is refused again without the work.
Outcome<BooleanRunResult> RunOnce(const BooleanOptions& options, const RunControl& control, Try settling,
                                  DoubtRule doubts, OperandBackup& unsettled, RunNotes& notes,
                                  RefusedInputs& refused) {
    FreeSectionLists();  // each run records its own
    BooleanRun run;
    run.control = &control;
    run.scale = options.scale;
    run.doubts = doubts;
    run.otherFirst = settling.otherFirst;
    run.settlingReach = settling.reach;
    run.looseSettling = settling.loose;
    run.facePlanesFirst = settling.facePlanes;
    run.Prepare(options.mode, settling.ways, &unsettled);
    if (run.contactBoxes.empty()) run.contactBoxes = std::move(notes.contactBoxes);
    notes = {run.settledBy, Doubt::None, run.firstMatters, run.contactBoxes};
    const RunInput input = InputOf(run);
    ++tryCounts.tries;
    if (const std::optional<Failure> before = refused.RefusalOf(input)) {
        if (run.EscapeRequested()) return Stop(Fail(Fault::Cancelled));
        return Stop(*before);
    }
    ++tryCounts.worked;
    RunPhaseOne(run);
    run.Begin(BooleanBetweenSteps);
    if (run.Cancelled()) return Stop(Fail(Fault::Cancelled));  // Esc outweighs a fault of this phase
    if (run.Failed()) return Finish(run, input, refused);
    run.Begin(BooleanSplittingStep);
    run.flushContact = false;  // only what the splitting meets counts
    RunLaterPhases(run);
    notes.doubt = run.doubt;
    return Finish(run, input, refused);
}

// The ways a refused run is tried again in, in turn.
constexpr ContactWays RetriedWays[] = {CornerByCorner,          Shifted, Turned, CornerByCorner | Shifted,
                                       CornerByCorner | Turned, Shifted | Turned, 0};

// The runs made so far: the ways allowed and the ways taken. Each move takes
// the first allowed way that fits, so a run allowed the ways it took and no
// others than one before allowed, the same operand first, is that run again;
// and one that took none is every run allowed fewer ways.
class SettlingTries {
public:
    void Ran(Try allowed, ContactWays taken) { runs_.push_back({allowed, taken}); }
    bool SameRunAsOneBefore(Try allowed) const {
        for (const auto& [before, taken] : runs_)
            if ((taken & ~allowed.ways) == 0 && (allowed.ways & ~before.ways) == 0 &&
                (taken == 0 || allowed.otherFirst == before.otherFirst))
                return true;
        return false;
    }

private:
    std::vector<std::pair<Try, ContactWays>> runs_;
};

// A doubtful run that may stand where no other does better.
struct StandIn {
    Try settling;
    Doubt doubt;
    bool moved;  // whether the run settled contacts that a run as built may do without
    // Of two alike in doubt, the run on the operands as built.
    bool OutdoneBy(Doubt other, bool otherMoved) const {
        return other < doubt || (other == doubt && moved && !otherMoved);
    }
};

// Esc, a lack of memory and a result too thin to be a solid are no fault of
// the settling; but where a doubtful run gave a solid, a try that finds it
// too thin did no better.
bool RefusalOfTheSettling(const Failure& failure, bool afterADoubtfulSolid) {
    return !Stopped(failure) && (failure.message != ThinResultMessage || afterADoubtfulSolid);
}

// Contacts a little beyond the tolerance, a corner poking into the other's
// corner, may leave slivers no run can cut: a last try lets the settling reach
// and move twice as far. It stands only where every corner of its result lies
// within the tolerance of a corner as the protocol built it, so that what moved
// farther left nothing of itself behind.
constexpr Extended FartherReach = 2;

bool CornersAsBuilt(std::vector<Vector3> built, Extended tolerance) {
    std::sort(built.begin(), built.end(), [](const Vector3& a, const Vector3& b) { return a.x < b.x; });
    const ModelState& m = model();
    for (const PointNode* p : Walk(m.PointListHead, m.PointListTail)) {
        auto k = std::lower_bound(built.begin(), built.end(), p->position.x - tolerance,
                                  [](const Vector3& a, Extended x) { return a.x < x; });
        while (k != built.end() && k->x <= p->position.x + tolerance && !(PointDistance(*k, p->position) <= tolerance))
            ++k;
        if (k == built.end() || k->x > p->position.x + tolerance) return false;
    }
    return true;
}

// What stands of the runs of one order of the operands, and its doubt.
struct Standing {
    Outcome<BooleanRunResult> run;
    Try made;  // the try whose run stands
    Doubt doubt = Doubt::None;
    bool bent = false;  // corners moved one by one, not the operand whole
    bool Clean() const { return run && doubt == Doubt::None; }
};

// A last try with either operand settling first, the run, made or refused,
// standing where it `stands`; nothing where neither does.
template <class Stands>
std::optional<Standing> TryEitherFirst(const BooleanOptions& options, const RunControl& control, Try last,
                                       OperandBackup& unsettled, RunNotes& notes, RefusedInputs& refused,
                                       Stands stands) {
    for (const bool otherFirst : {false, true}) {
        unsettled.Restore();
        control.begin(BooleanCrossingStep);
        last.otherFirst = otherFirst;
        Outcome<BooleanRunResult> run = RunOnce(options, control, last, DoubtRule::LookedAt, unsettled, notes, refused);
        if (stands(run, notes) || (!run && Stopped(run.failure()))) return Standing{std::move(run), last};
    }
    return std::nullopt;
}

// Contacts a little beyond the tolerance: either operand may be the one that
// moves and leaves nothing of itself. Contacts the strict rests settle in no
// way: the looser ones, then with the planes of faces the other lies flush
// on before those through their edges, where the result is clean.
std::optional<Standing> TryLast(const BooleanOptions& options, const RunControl& control, OperandBackup& unsettled,
                                RunNotes& notes, RefusedInputs& refused) {
    const std::vector<Vector3> built = unsettled.Corners();
    const auto asBuilt = [&](const Outcome<BooleanRunResult>& run, const RunNotes&) {
        return run && CornersAsBuilt(built, Epsilon * options.scale);
    };
    const Try farther{.ways = EveryContactWay, .reach = FartherReach};
    if (auto stands = TryEitherFirst(options, control, farther, unsettled, notes, refused, asBuilt)) return stands;
    // A common part too thin to be a solid is no fault of the settling.
    const auto clean = [](const Outcome<BooleanRunResult>& run, const RunNotes& n) {
        return run ? n.doubt == Doubt::None : run.failure().message == ThinResultMessage;
    };
    Try loose{.ways = EveryContactWay, .loose = true};
    if (auto stands = TryEitherFirst(options, control, loose, unsettled, notes, refused, clean)) return stands;
    loose.facePlanes = true;
    return TryEitherFirst(options, control, loose, unsettled, notes, refused, clean);
}

// The runs of one order of the operands: settled, tried again where refused
// or doubtful.
Standing RunInOrder(const BooleanOptions& options, const RunControl& control, RefusedInputs& refused) {
    OperandBackup unsettled;
    const Try every{options.settleContacts ? EveryContactWay : ContactWays{0}};
    RunNotes notes;
    Outcome<BooleanRunResult> run =
        RunOnce(options, control, every, DoubtRule::LookedAtWhenSettled, unsettled, notes, refused);
    // The first ways whose run was refused, or made, with the least doubt.
    std::optional<StandIn> standIn;
    // A union cuts nothing away: a contact it leaves as built leaves no sliver
    // behind, so of two of its runs alike in doubt the one that moved nothing stands.
    const auto moved = [&notes, &options] { return options.mode == BooleanUnion && notes.settledBy != 0; };
    if (notes.doubt != Doubt::None) standIn = {every, notes.doubt, moved()};
    // A contact the settling could not make clean: the run again with the
    // other operand settling first, in each way on its own, then in each pair
    // of ways, each with either operand first where both have contacts, at
    // last without the settling.
    SettlingTries tries;
    tries.Ran(every, notes.settledBy);
    std::vector<Try> retries;
    const bool eitherFirst = notes.firstMatters;
    if (eitherFirst) retries.push_back({every.ways, true});
    for (const ContactWays ways : RetriedWays) {
        retries.push_back({ways});
        if (eitherFirst && ways != 0) retries.push_back({ways, true});
    }
    Try last = every;
    for (const Try settling : retries) {
        const bool clean = run && notes.doubt == Doubt::None;
        if (clean || !unsettled.Taken() || (!run && !RefusalOfTheSettling(run.failure(), standIn.has_value())))
            break;
        if (tries.SameRunAsOneBefore(settling)) continue;
        unsettled.Restore();
        control.begin(BooleanCrossingStep);
        run = RunOnce(options, control, settling, DoubtRule::LookedAt, unsettled, notes, refused);
        last = settling;
        tries.Ran(settling, notes.settledBy);
        if (notes.doubt != Doubt::None && (!standIn || standIn->OutdoneBy(notes.doubt, moved())))
            standIn = {settling, notes.doubt, moved()};
    }
    if (!run && !standIn && options.settleContacts && unsettled.Taken() &&
        RefusalOfTheSettling(run.failure(), false)) {
        if (std::optional<Standing> last = TryLast(options, control, unsettled, notes, refused)) return std::move(*last);
    }
    // No way did better than a doubtful result: the first of the least doubt stands.
    if (standIn && (run ? notes.doubt >= standIn->doubt : RefusalOfTheSettling(run.failure(), true))) {
        unsettled.Restore();
        control.begin(BooleanCrossingStep);
        run = RunOnce(options, control, standIn->settling, DoubtRule::Ignored, unsettled, notes, refused);
        return {std::move(run), standIn->settling, standIn->doubt, (notes.settledBy & CornerByCorner) != 0};
    }
    const Doubt doubt = run ? notes.doubt : Doubt::None;
    return {std::move(run), last, doubt, (notes.settledBy & CornerByCorner) != 0};
}

// Where every try was refused and one of them found the common part too thin
// to be a solid, that is the refusal given: the faults the others found in a
// sliver of the tolerance's size follow from its thinness.
Outcome<BooleanRunResult> ThinWhereFound(Outcome<BooleanRunResult> run, const RefusedInputs& refused) {
    if (run || Stopped(run.failure())) return run;
    if (const std::optional<Failure> thin = refused.RefusalWith(ThinResultMessage)) return Stop(*thin);
    return run;
}

// The run of the try that stood, made again on the operands as taken: the
// tries that led to it need not run again.
Outcome<BooleanRunResult> MakeAgain(const BooleanOptions& options, const RunControl& control, Try made) {
    OperandBackup unsettled;
    RefusedInputs refused;
    RunNotes notes;
    control.begin(BooleanCrossingStep);
    return RunOnce(options, control, made, DoubtRule::Ignored, unsettled, notes, refused);
}

// A union or an intersection is the same whichever operand was chosen first:
// the operands take one order, the other only where that one is refused or
// doubtful.
bool EitherOrder(int32_t mode) { return mode == BooleanUnion || mode == BooleanIntersection; }

// The larger operand is taken first: a solid is mostly drawn before what is
// put on it, and such a result keeps its records' order. Of two alike, the
// one that settles first.
bool TakenSecond(const Objektdaten* a, const Objektdaten* b) {
    const int sizes = CompareSizes(a, b);
    return sizes != 0 ? sizes < 0 : SettlesFirst(a, b) == 1;
}

// The operands as they were taken, `first` before `second`, the other way
// round where `swapped`.
void RestoreOperands(OperandBackup& operands, Objektdaten* first, Objektdaten* second, bool swapped) {
    operands.Restore();
    ModelState& m = model();
    m.ObjectListHead = first;
    first->next = second;
    second->next = nullptr;
    m.ObjectListTail = second;
    if (swapped) SwapObjectOrder(first, second);
}

// Whether the other order did better: a clean result before a doubtful one,
// the less doubtful first, of two alike one whose faces no corner move bent,
// and any result before a refusal.
bool DidBetter(const Standing& other, const Standing& first) {
    if (other.run && first.run)
        return other.doubt < first.doubt || (other.doubt == first.doubt && first.bent && !other.bent);
    return bool(other.run);
}

}  // namespace

Outcome<BooleanRunResult> RunBooleanEngine(const BooleanOptions& options, const RunControl& control) {
    FreeBooleanWorkingLists();
    if (!OperandsFitMode(options.mode)) return Fail(Fault::BadOperands, BooleanFaultMessage);
    ModelState& m = model();
    const bool eitherOrder = EitherOrder(options.mode);
    if (eitherOrder && TakenSecond(m.ObjectListHead, m.ObjectListTail))
        SwapObjectOrder(m.ObjectListHead, m.ObjectListTail);
    Objektdaten *first = m.ObjectListHead, *second = m.ObjectListTail;
    control.begin(BooleanCrossingStep);
    ScaleOperands(options.scale);
    OperandBackup chosen;
    if (eitherOrder) chosen.Take();
    RefusedInputs refused;
    Standing run = RunInOrder(options, control, refused);
    // A try that settles twice as far may find too thin a common part the
    // other order makes: only the order's own last refusal ends it.
    if (!eitherOrder || run.Clean() || (!run.run && !RefusalOfTheSettling(run.run.failure(), false)))
        return ThinWhereFound(std::move(run.run), refused);
    RestoreOperands(chosen, first, second, true);
    control.begin(BooleanCrossingStep);
    Standing other = RunInOrder(options, control, refused);
    if (DidBetter(other, run) || (!other.run && Stopped(other.run.failure())))
        return ThinWhereFound(std::move(other.run), refused);
    // The first order stands: its result is made again, a refusal given again.
    RestoreOperands(chosen, first, second, false);
    if (!run.run) return ThinWhereFound(std::move(run.run), refused);
    return MakeAgain(options, control, run.made);
}

}  // namespace kiv
