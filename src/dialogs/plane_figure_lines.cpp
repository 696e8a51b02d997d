/*
 * Keeps a plane's index, its keyword letters and the axis order of its scaling line in step, so a
 * dialog passes only a stem and two field names.
 */
#include "dialogs/plane_figure_lines.h"

#include <algorithm>

#include "dialogs/dialog_lines.h"

namespace kiv {

ChoiceSpec PlaneChoice() {
    return {PlaneGroup,
            {"Ebene", "plane"},
            {{"[xy] - Ebene", "[xy] - plane"}, {"[yz] - Ebene", "[yz] - plane"}, {"[zx] - Ebene", "[zx] - plane"}},
            0};
}

ChoiceSpec ModelChoice(Caption closed) {
    return {ModelGroup, {"Modell", "model"}, {{"Bogen", "arc"}, std::move(closed)}, 1};
}

// The clamp lets PlaneOf index the planes array whatever number the choice holds.
int PlaneOf(const DialogEntries& e) { return std::clamp(e.choice(PlaneGroup), 0, 2); }
int ModelOf(const DialogEntries& e) { return std::clamp(e.choice(ModelGroup), 0, 1); }

std::string PlaneKeyword(const std::string& stem, const DialogEntries& e) {
    static const char* const planes[] = {"XY", "YZ", "XZ"};
    return stem + planes[PlaneOf(e)];
}

std::optional<std::string> PlaneScalingLine(const DialogEntries& e, const char* p, const char* q) {
    // Used only as a test; the line it returns is not in plane order.
    if (!ScalingLine(e, {p, q})) return std::nullopt;
    const std::string& a = e.text(p);
    const std::string& b = e.text(q);
    switch (PlaneOf(e)) {
        case 1: return ParameterLine("S", {"1", a, b});
        // Plane 2 is offered as [zx], but p still scales x and q scales z: 2 and 3 give S(2,1,3).
        case 2: return ParameterLine("S", {a, "1", b});
        default: return ParameterLine("S", {a, b, "1"});
    }
}


}  // namespace kiv
