#include "kernel/boolean_contacts.h"

#include <algorithm>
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

Extended BoxVolume(const Objektdaten* o) {
    return (o->xMax - o->xMin) * (o->yMax - o->yMin) * (o->zMax - o->zMin);
}

// What the index of an operand's faces must follow of a move.
void Follow(const MovedCorners& move, ContactWays way, FaceMoves& faces) {
    if (move.Shift()) faces.shifts.push_back(*move.Shift());
    else if (way == Turned) faces.turned = true;
    else move.ForEachFace([&faces](FaceNode* face) { faces.refitted.insert(face); });
}

// The ways one round took: each operand settled on the other as it now lies,
// or, where `halfway`, on planes midway where it cannot.
ContactWays SettleRound(BooleanRun& run, const std::array<ContactCandidates, 2>& candidates, Extended tolerance,
                        ContactWays allowed, OperandBackup* unsettled, CornerOrigins& origins, FaceMoves (&moved)[2],
                        bool halfway) {
    ContactWays taken = 0;
    const size_t lead = SettlesFirst(run.operands[0], run.operands[1]) ^ size_t(run.otherFirst);
    const bool loose = run.looseSettling;
    const RestRules rules{(allowed & Turned) != 0 && !loose, run.facePlanesFirst};
    for (size_t own : {lead, 1 - lead}) {
        if (candidates[own].Empty()) continue;
        Objektdaten* o = run.operands[own];
        const ContactRests rests = RestsNow(o, candidates[own], tolerance, origins, rules);
        if (!rests.Any()) continue;
        // The copy is of the operands as they were: only a move that stands costs one.
        const auto copy = [unsettled] {
            if (unsettled && !unsettled->Taken()) unsettled->Take();
        };
        MovedCorners move(copy);
        ContactWays way = MoveOntoRests(o, rests, tolerance, allowed, loose, move, origins);
        if (way == 0 && halfway) way = MoveOntoRests(o, Halfway(rests), tolerance, allowed, loose, move, origins);
        if (way == 0) continue;
        // A move of corners one by one stood before it was known to.
        if (unsettled && !unsettled->Taken()) {
            move.Undo();
            copy();
            move.Redo();
        }
        taken |= way;
        Follow(move, way, moved[own]);
    }
    return taken;
}

}  // namespace

int CompareSizes(const Objektdaten* a, const Objektdaten* b) {
    if (a->pointCount != b->pointCount) return a->pointCount < b->pointCount ? -1 : 1;
    const Extended va = BoxVolume(a), vb = BoxVolume(b);
    return va < vb ? -1 : va > vb ? 1 : 0;
}

size_t SettlesFirst(const Objektdaten* a, const Objektdaten* b) {
    if (const int sizes = CompareSizes(a, b)) return sizes < 0 ? 0 : 1;
    const Extended ka[] = {a->xMin, a->yMin, a->zMin}, kb[] = {b->xMin, b->yMin, b->zMin};
    return std::lexicographical_compare(kb, kb + 3, ka, ka + 3) ? 1 : 0;
}

ContactWays SettleContacts(BooleanRun& run, Extended tolerance, ContactWays allowed, OperandBackup* unsettled) {
    if (run.operands.size() != 2 || allowed == 0) return 0;
    if (!run.operands[0]->firstFace || !run.operands[1]->firstFace) return 0;
    if (ObjectBoxesApart(run.operands[0], run.operands[1], tolerance)) return 0;
    // Only contacts within the tolerance as the operands were built settle:
    // the search is made once, and each round takes the rests of what it found.
    const std::array<ContactCandidates, 2> candidates = FindContactCandidates(run, tolerance);
    if (candidates[0].Empty() && candidates[1].Empty()) return 0;
    run.firstMatters = !candidates[0].Empty() && !candidates[1].Empty();
    run.contactBoxes = ContactBoxes(candidates, 2 * tolerance);
    CornerOrigins origins;
    FaceMoves moved[2];
    ContactWays taken = 0;
    for (int round = 0; round < SettlingRounds; ++round) {
        ContactWays now = SettleRound(run, candidates, tolerance, allowed, unsettled, origins, moved, false);
        // Where neither operand can move onto the other, both meet midway.
        if (now == 0 && taken == 0)
            now = SettleRound(run, candidates, tolerance, allowed, unsettled, origins, moved, true);
        if (now == 0) break;
        taken |= now;
    }
    // Contacts that none of the moves reached: a refused run may be tried farther.
    if (taken == 0 && unsettled && !unsettled->Taken()) unsettled->Take();
    for (size_t own : {size_t{0}, size_t{1}}) {
        if (moved[own].shifts.empty() && moved[own].refitted.empty() && !moved[own].turned) continue;
        run.FollowFaceMoves(own, moved[own]);
    }
    return taken;
}

}  // namespace kiv
