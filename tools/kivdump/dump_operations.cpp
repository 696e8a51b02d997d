#include "dump_operations.h"

#include <cstdio>

#include "core/list.h"
#include "core/model_state.h"
#include "core/number_format.h"

namespace kiv::dump {

const std::vector<DumpOperation>& DumpOperations() {
    static const std::vector<DumpOperation> operations = {
        {"--boolean", 3, "union|intersection|difference A B", RunBooleanOption},
        {"--corner", 5, "A x y z a", RunCornerOption}, {"--all-corners", 2, "A a", RunAllCornersOption},
    };
    return operations;
}

Objektdaten* ObjectArgument(const std::string& text) {
    ModelState& m = model();
    int32_t n = 0;
    Objektdaten* object = nullptr;
    if (TryParseInteger(text, n) && n >= 1 && m.ObjectListHead) object = At(n, m.ObjectListHead, m.ObjectListTail);
    if (!object) std::fprintf(stderr, "kivdump: there is no object %s\n", text.c_str());
    return object;
}

void PrintMessages(const HeadlessUi& headless) {
    for (const MessageRequest& message : headless.messages()) std::fprintf(stderr, "%s\n", message.text.c_str());
}

}  // namespace kiv::dump
