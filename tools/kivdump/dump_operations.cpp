/*
 * Ties each option word to its argument count, usage text and run function, and gives those
 * functions shared helpers for finding an object and printing messages. Run functions such as
 * RunCutOption index their arguments without checking the size, so the counts in the table must
 * cover the last word they read.
 */
#include "dump_operations.h"

#include <cstdio>

#include "core/list.h"
#include "core/model_state.h"
#include "core/number_format.h"

namespace kiv::dump {

const std::vector<DumpOperation>& DumpOperations() {
    // --bore has two forms: A, the kind, N, three coordinates, three direction parts and r make 10
    // words; A, drawn, three direction parts and one corner list make 6.
    static const std::vector<DumpOperation> operations = {
        {"--boolean", 3, "union|intersection|difference A B", RunBooleanOption},
        {"--split", 2, "A C (along the line of sight)", RunSplitOption},
        {"--chamfer", 9, "A x1 y1 z1 x2 y2 z2 a1 a2", RunChamferOption},
        {"--round", 9, "A x1 y1 z1 x2 y2 z2 R n", RunRoundOption},
        {"--bore", 10, "A regular|cylindrical N x y z dx dy dz r", RunBoreOption, "drawn", 6,
         "A drawn dx dy dz x1,y1,z1,x2,y2,z2,... (the corners of a drawn cross-section)"},
        {"--cut", 5, "A a b c d", RunCutOption},
        {"--corner", 5, "A x y z a", RunCornerOption}, {"--all-corners", 2, "A a", RunAllCornersOption},
        {"--round-corner", 5, "A x y z r", RunRoundCornerOption},
        {"--delete-edge", 7, "A x1 y1 z1 x2 y2 z2", RunDeleteEdgeOption},
        {"--delete-face", 10, "A x1 y1 z1 x2 y2 z2 x3 y3 z3", RunDeleteFaceOption},
        {"--delete-faces", 1, "A", RunDeleteFacesOption},
        {"--copy-face", 10, "A x1 y1 z1 x2 y2 z2 x3 y3 z3", RunCopyFaceOption},
        {"--face-colour", 11, "A colour x1 y1 z1 x2 y2 z2 x3 y3 z3", RunFaceColourOption},
        {"--prism", 9, "m x1 y1 z1 x2 y2 z2 r1 r2", RunPrismOption},
        {"--grid", 1, "A,B,... (curves of as many points, one row each)", RunGridOption},
        {"--outline", 1, "A,B,... (plane curves in one plane)", RunOutlineOption},
        {"--area", 4, "x y z A,B,... (the region of the curves around the point)", RunAreaOption},
        {"--unfold", 1, "N", RunUnfoldOption}, {"--glue-tabs", 2, "N W", RunGlueTabsOption},
        {"--export", 2, "FORMAT OUT (a file of the export menu)", RunExportOption},
    };
    return operations;
}

int ArgumentCountOf(const DumpOperation& operation, const char* const* next, int available) {
    // The count is tested first because next[1] exists only with two words left. The result may
    // exceed `available`: with one word left, --bore still gives 10.
    const bool other = operation.otherForm && available >= 2 && std::string(next[1]) == operation.otherForm;
    return other ? operation.otherCount : operation.argumentCount;
}

Objektdaten* ObjectArgument(const std::string& text) {
    ModelState& m = model();
    int32_t n = 0;
    Objektdaten* object = nullptr;
    // At is asked only for a number from 1 and a non-empty list; otherwise object stays null and
    // the message follows.
    if (TryParseInteger(text, n) && n >= 1 && m.ObjectListHead) object = At(n, m.ObjectListHead, m.ObjectListTail);
    if (!object) std::fprintf(stderr, "kivdump: there is no object %s\n", text.c_str());
    return object;
}

// Prints what has gathered since the last headless.clear(), which operations such as RunCutOption
// call just before their work to leave out earlier messages.
void PrintMessages(const HeadlessUi& headless) {
    for (const MessageRequest& message : headless.messages()) std::fprintf(stderr, "%s\n", message.text.c_str());
}

}  // namespace kiv::dump
