#include "kernel/boolean_contacts.h"

#include "core/model_bounds.h"
#include "kernel/boolean_contact_moves.h"
#include "kernel/boolean_contact_rests.h"
#include "kernel/boolean_operand_backup.h"
#include "kernel/boolean_run.h"

namespace kiv {

namespace {

// A move brings corners within the tolerance of faces they kept off before
// (a face resting on one edge comes near with the opposite one): the search
// is made again on what moved, a few times at most.
constexpr int SettlingRounds = 3;

// The ways one round took: each operand settled on the other as it now lies.
ContactWays SettleRound(BooleanRun& run, Extended tolerance, ContactWays allowed, OperandBackup* unsettled) {
    if (ObjectBoxesApart(run.operands[0], run.operands[1], tolerance)) return 0;
    // Wide enough to hold, after the first operand settled, every pair the
    // second operand's search needs, and the face boxes' snapping near zero.
    const FacePairs pairs = FindFacePairs(run, 3 * tolerance + Epsilon);
    ContactWays taken = 0;
    for (size_t own : {size_t{0}, size_t{1}}) {
        Objektdaten* o = run.operands[own];
        if (!run.operands[1 - own]->firstFace) continue;
        const ContactRests rests = FindContactRests(run, own, tolerance, pairs);
        if (!rests.Any()) continue;
        MovedCorners moved;
        const ContactWays way = MoveOntoRests(o, rests, tolerance, allowed, moved);
        if (way == 0) continue;
        // The copy is of the operands as they were: only a move that stands costs one.
        if (unsettled && !unsettled->Taken()) {
            moved.Undo();
            unsettled->Take();
            moved.Redo();
        }
        taken |= way;
        UpdateObjectBounds(o);
        run.IndexFaces(own);
    }
    return taken;
}

}  // namespace

ContactWays SettleContacts(BooleanRun& run, Extended tolerance, ContactWays allowed, OperandBackup* unsettled) {
    if (run.operands.size() != 2 || allowed == 0) return 0;
    ContactWays taken = 0;
    for (int round = 0; round < SettlingRounds; ++round) {
        const ContactWays now = SettleRound(run, tolerance, allowed, unsettled);
        if (now == 0) break;
        taken |= now;
    }
    return taken;
}

}  // namespace kiv
