/*
 * Sorts animated lines into three stages and accepts only a strictly rising sequence of them with
 * a common centre.
 */
#include "export/vrml_transform_order.h"

namespace kiv {
namespace {

// The order in which a Transform applies its fields.
int Stage(AnimatedKind kind) {
    switch (kind) {
        case AnimatedKind::S:
        case AnimatedKind::Z: return 0;
        case AnimatedKind::D:
        case AnimatedKind::DG: return 1;
        default: return 2;
    }
}

}  // namespace

bool OneTransformShowsSteps(const std::vector<AnimatedStep>& steps) {
    int last = -1;
    const AnimatedStep* centred = nullptr;
    for (const AnimatedStep& step : steps) {
        const int stage = Stage(step.kind);
        // Equal stages fail too, as each field can be used once: stages 0, 1, 2 pass, 1, 0 and 1,
        // 1 do not. No steps at all pass.
        if (stage <= last) return false;
        last = stage;
        if (stage == 2) continue;
        if (centred && !PointsEqual(centred->centre, step.centre)) return false;
        centred = &step;
    }
    return true;
}

Vector3 CentreOfLine(AnimatedKind kind, const std::vector<Extended>& start) {
    // The centre starts at the second parameter: {30, 1, 2, 3} gives (1, 2, 3).
    if ((kind == AnimatedKind::DG || kind == AnimatedKind::Z) && start.size() >= 4)
        return {start[1], start[2], start[3]};
    return {};
}

}  // namespace kiv
