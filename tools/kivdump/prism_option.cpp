// --prism m x1 y1 z1 x2 y2 z2 r1 r2: the regular m-sided prism, pyramid or
// frustum whose axis runs from the first point (radius r1) to the second
// (radius r2), written and run as the profile surface dialog writes it for a
// straight centre; the solid is the last object.

#include <cmath>
#include <cstdio>

#include "core/model_state.h"
#include "dialogs/dialog_frame.h"
#include "dialogs/prism_between_points.h"
#include "dump_operations.h"
#include "element_arguments.h"

namespace kiv::dump {

namespace {

// The dialog's own checks, and a segment of some length.
bool Acceptable(const std::vector<Extended>& v) {
    const Extended m = v[0], r1 = v[7], r2 = v[8];
    const char* refusal = nullptr;
    if (!(m >= 3 && m <= 2147483647.0L && m == std::nearbyint(m))) refusal = "m = 3,4,...";
    else if (r1 < 0) refusal = "r1 >= 0 !";
    else if (r2 < 0) refusal = "r2 >= 0 !";
    else if (r1 + r2 < Epsilon) refusal = "r1 + r2 > 0 !";
    else if (PointsEqual({v[1], v[2], v[3]}, {v[4], v[5], v[6]})) refusal = "kivdump: the two points are equal";
    if (refusal) std::fprintf(stderr, "%s\n", refusal);
    return refusal == nullptr;
}

}  // namespace

bool RunPrismOption(const std::vector<std::string>& arguments, HeadlessUi& headless) {
    std::vector<Extended> v;
    if (!NumberArguments(arguments, 0, v) || !Acceptable(v)) return false;
    const PrismLines prism =
        PrismBetweenPointsLines(static_cast<int32_t>(v[0]), {v[1], v[2], v[3]}, {v[4], v[5], v[6]}, v[7], v[8]);
    const HeaderStyle style = CurrentHeaderStyle();
    std::vector<std::string> lines{DialogHeaderLine(prism.keyword, style, style.width)};
    for (const std::string& line : prism.Lines()) lines.push_back(line);
    ModelState& m = model();
    const Objektdaten* before = m.ObjectListTail;
    m.ErrorCode = 0;
    m.ErrorText.clear();
    headless.clear();
    WriteObjectLines(lines, true);
    if (m.ObjectListTail != before && m.ErrorCode == 0) return true;
    PrintMessages(headless);
    std::fprintf(stderr, "%s\nkivdump: the solid was not built\n", m.ErrorText.c_str());
    return false;
}

}  // namespace kiv::dump
