// --split A C: object A split along the guide curve object C, the cylinder's
// generators running along the current line of sight (choose it with --view).
// The part outside the cylinder, then the part inside, end the object list.

#include <cstdio>

#include "core/model_state.h"
#include "core/vectors.h"
#include "display/projection.h"
#include "display/view_state.h"
#include "dump_operations.h"
#include "commands/boolean_commands.h"
#include "commands/curve_split_command.h"
#include "kernel/curve_split.h"

namespace kiv::dump {

bool RunSplitOption(const std::vector<std::string>& arguments, HeadlessUi& headless) {
    Objektdaten* object = ObjectArgument(arguments[0]);
    Objektdaten* guide = object ? ObjectArgument(arguments[1]) : nullptr;
    if (!object || !guide) return false;
    headless.clear();
    SetUpProjection();  // the line of sight of the chosen view
    CurveSplitParts parts;
    const CurveSplitOutcome outcome =
        SplitObjectAlongCurve({object, guide, -view().ViewDirection, false, true, true}, parts,
                              BooleanWindowCalls(false), CurveSplitWindowControl(object, false));
    if (parts.failureCode) model().ErrorCode = parts.failureCode;
    if (outcome == CurveSplitOutcome::Split) return true;
    PrintMessages(headless);
    if (outcome == CurveSplitOutcome::NotCut) std::fprintf(stderr, "%s\n", CurveSplitNotCutText().c_str());
    std::fprintf(stderr, "kivdump: the split along a curve failed (%d, %d)\n", static_cast<int>(outcome),
                 model().ErrorCode);
    return false;
}

}  // namespace kiv::dump
