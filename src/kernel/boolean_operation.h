#pragma once
// One Boolean operation on the selection, recorded in the project as a stored
// object; and what it, and every operation built on it, asks of whoever runs
// it: the views, the engine's run control, the user's answers, the undo
// history. The operation never talks to the user itself.

#include <cstdint>
#include <functional>
#include <string>

#include "core/model_records.h"
#include "core/outcome.h"
#include "kernel/boolean_engine.h"

namespace kiv {

// Operation 1..4 (BooleanModeValue) on the objects of the selection list (two;
// any number for 1), the result stored with the given look.
struct BooleanRequest {
    int operation = 0;
    std::string colour;
    int32_t lineWidth = 1;
    int32_t group = 0;
    // One run of a larger operation, whose caller records one undo step at its end.
    bool partOfLarger = false;
};

// The stored result (the object list's last) and the engine's warning, empty
// when there is none.
struct BooleanRecord {
    Objektdaten* result = nullptr;
    std::string warning;
    bool repaired = false;  // an edge off its faces was mended: the stored text differs from the model
};

// Every member may be left empty: the operation then runs the engine without
// a control and asks and records nothing.
struct BooleanCalls {
    // Before the engine: the views project the operands; false refuses them.
    std::function<bool()> prepareViews;
    // The engine with Esc and progress; empty: RunBooleanEngine with control.
    std::function<Outcome<BooleanRunResult>(const BooleanOptions&)> runEngine;
    RunControl control;
    // The merge of all intersections: whether a closed plane polygon takes its
    // face, and whether none of the operands was a solid.
    std::function<bool()> acceptFace;
    bool noSolidOperands = false;
    // What the user is told while the operation goes on (what a merge's result
    // became; an operand refused), at once.
    std::function<void(const Failure&)> tell;
    // A result has been recorded: the caller's undo step or redraw. It may build
    // the model anew; record.result is then found again.
    std::function<void(const BooleanRequest&, BooleanRecord&)> recorded;
    // A run has failed, the model's lists half processed: the caller shows the
    // failure and puts back its state before the operation, before the
    // operation that ran this one goes on (or returns). Without it the caller
    // must put that state back itself before it uses the model.
    std::function<void(const Failure&)> failed;
    // The undo history of an operation that must be able to go back to the
    // state before it (one run, or several): the current snapshot (recorded
    // first when there is none), putting one back, and dropping those
    // recorded after it up to ahead.
    std::function<PRhistory*()> snapshotBefore;
    std::function<void(PRhistory*)> restore;
    std::function<void(PRhistory* snapshot, PRhistory* ahead)> dropSince;
    // A plain copy of the object list's tail, built at once; nil when it
    // could not be made (for the intersection edges as an object).
    std::function<Objektdaten*()> copyResult;
};

// Runs the engine for the request on the selection: the faded-out objects and
// those not chosen are set aside, the operands' definition lines leave the
// protocol, and the result is stored with a new header line. A failure leaves
// the lists half processed and the operands' lines gone: it goes to
// calls.failed first, where the caller puts back its snapshot of the state
// before (no object pointer held stays valid; calls.snapshotBefore makes sure
// first that there is one), and then comes back as the value.
Outcome<BooleanRecord> RunBooleanOnSelection(const BooleanRequest& request, const BooleanCalls& calls);

// Adds the object to the selection as an operand of kind 1 (any object but a
// point) or 2..4 (a solid): 0 when added, else the message refusing it (20: a
// locked object or no solid; 79: chosen twice).
int32_t AppendOperand(Objektdaten* object, uint8_t kind);

// The operands in order as the only selection; the refusal of the first
// operand refused, which goes to calls.tell; the selection is then empty.
Status SelectOperands(Objektdaten* first, Objektdaten* second, uint8_t kind, const BooleanCalls& calls);

}  // namespace kiv
