#include "kernel/boolean_contacts.h"

#include <array>

#include "core/list.h"
#include "core/model_bounds.h"
#include "kernel/boolean_contact_moves.h"
#include "kernel/boolean_contact_rests.h"
#include "kernel/boolean_operand_backup.h"
#include "kernel/boolean_run.h"

namespace kiv {

namespace {

// A move brings corners within the tolerance of faces they kept off before
// (a face resting on one edge comes near with the opposite one): the rests
// are taken again of what moved, a few times at most.
constexpr int SettlingRounds = 3;

// The ways one round took: each operand settled on the other as it now lies.
ContactWays SettleRound(BooleanRun& run, const std::array<ContactCandidates, 2>& candidates, Extended tolerance,
                        ContactWays allowed, OperandBackup* unsettled, CornerOrigins& origins, bool (&moved)[2]) {
    ContactWays taken = 0;
    for (size_t own : {size_t{0}, size_t{1}}) {
        if (candidates[own].Empty()) continue;
        Objektdaten* o = run.operands[own];
        const ContactRests rests = RestsNow(o, candidates[own], tolerance, origins);
        if (!rests.Any()) continue;
        MovedCorners move;
        const ContactWays way = MoveOntoRests(o, rests, tolerance, allowed, move, origins);
        if (way == 0) continue;
        // The copy is of the operands as they were: only a move that stands costs one.
        if (unsettled && !unsettled->Taken()) {
            move.Undo();
            unsettled->Take();
            move.Redo();
        }
        taken |= way;
        moved[own] = true;
    }
    return taken;
}

}  // namespace

ContactWays SettleContacts(BooleanRun& run, Extended tolerance, ContactWays allowed, OperandBackup* unsettled) {
    if (run.operands.size() != 2 || allowed == 0) return 0;
    if (!run.operands[0]->firstFace || !run.operands[1]->firstFace) return 0;
    if (ObjectBoxesApart(run.operands[0], run.operands[1], tolerance)) return 0;
    // Only contacts within the tolerance as the operands were built settle:
    // the search is made once, and each round takes the rests of what it found.
    const std::array<ContactCandidates, 2> candidates = FindContactCandidates(run, tolerance);
    if (candidates[0].Empty() && candidates[1].Empty()) return 0;
    CornerOrigins origins;
    bool moved[2] = {false, false};
    ContactWays taken = 0;
    for (int round = 0; round < SettlingRounds; ++round) {
        const ContactWays now = SettleRound(run, candidates, tolerance, allowed, unsettled, origins, moved);
        if (now == 0) break;
        taken |= now;
    }
    if (moved[0] || moved[1])
        for (const Objektdaten* o : run.operands)
            for (const EdgeNode* e : Walk(o->firstEdge, o->lastEdge))
                run.builtEdges.push_back({origins.Of(e->startPoint), origins.Of(e->endPoint)});
    for (size_t own : {size_t{0}, size_t{1}}) {
        if (!moved[own]) continue;
        UpdateObjectBounds(run.operands[own]);
        run.IndexFaces(own);
    }
    return taken;
}

}  // namespace kiv
