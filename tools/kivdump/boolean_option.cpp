// --boolean union|intersection|difference A B: the operation on objects A and
// B (A the first chosen, the minuend of a difference); the result, with the
// colour, width and group of A, is the last object.

#include <cstdio>

#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "display/undo_history.h"
#include "dump_operations.h"
#include "commands/boolean_commands.h"
#include "kernel/boolean_engine.h"
#include "kernel/boolean_operation.h"

namespace kiv::dump {

namespace {

int OperationNamed(const std::string& text) {
    const struct {
        const char* name;
        int operation;
    } names[] = {{"union", BooleanUnion}, {"intersection", BooleanIntersection}, {"difference", BooleanDifference}};
    for (const auto& n : names)
        if (text == n.name) return n.operation;
    return 0;
}

}  // namespace

// The snapshot lets a failure put the project back.
bool RunBooleanOption(const std::vector<std::string>& arguments, HeadlessUi& headless) {
    ModelState& m = model();
    const int operation = OperationNamed(arguments[0]);
    if (operation == 0) {
        std::fprintf(stderr, "kivdump: no Boolean operation %s\n", arguments[0].c_str());
        return false;
    }
    Objektdaten* a = ObjectArgument(arguments[1]);
    Objektdaten* b = a ? ObjectArgument(arguments[2]) : nullptr;
    if (!a || !b) return false;
    if (a == b) {
        std::fprintf(stderr, "kivdump: a Boolean operation needs two different objects\n");
        return false;
    }
    SaveUndoSnapshot();
    // The command's own check of its operands: a locked object or no solid is refused.
    if (const Status chosen = SelectOperands(a, b, static_cast<uint8_t>(operation), {}); !chosen) {
        const int32_t refusal = chosen.failure().message;
        std::fprintf(stderr, "%s\nkivdump: the Boolean operation failed (%d)\n", MessageText(refusal).c_str(), refusal);
        return false;
    }
    headless.clear();
    const std::string colour = a->colourName;
    const Outcome<BooleanRecord> done = ApplyBooleanOperation({operation, colour, a->lineWidth, a->group}, false);
    const int32_t code = m.ErrorCode;  // the code the program keeps for a failure
    FreeSectionLists();
    ClearSelection();
    m.BooleanMode = 0;
    if (done) {
        if (!done.value().warning.empty()) std::fprintf(stderr, "%s\n", done.value().warning.c_str());
        return true;
    }
    PrintMessages(headless);
    std::fprintf(stderr, "kivdump: the Boolean operation failed (%d)\n", code);
    return false;
}

}  // namespace kiv::dump
