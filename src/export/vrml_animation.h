#pragma once
// The motion of objects whose transformation lines use the range variable, as
// VRML interpolators, timers and routes. The geometry is written at the
// variable's start, so every interpolator moves relative to that position.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

enum class AnimatedKind { None, T, S, D, DG, Z };

struct VrmlAnimationOptions {
    int32_t seconds = 8;          // the timers' cycle; 0 counts as 4
    bool repeat = false;          // timers loop
    bool individualTimers = false;
    bool returnToStart = false;   // forward and back in one cycle
    bool allowStopStart = false;  // a second touch stops, the next resumes
};

struct VrmlAnimationLines {
    std::vector<std::string> VrmlInterpolatorLines;
    std::vector<std::string> VrmlRouteLines;
};

// One sample: three components (T, S) or one value in the first slot.
using AnimationSample = std::array<Extended, 3>;

// A line whose keyword is T, S, D, DG or Z and whose parameters use the range
// (or a dependent) variable; kind None otherwise.
AnimatedKind AnimatedLineKind(const std::string& line);
bool ProtocolHasAnimatedTransform(const Texte* first, const Texte* last);

// Equal steps; rotations additionally turn less than half a turn in all,
// since an orientation interpolator takes the shorter way between two keys.
bool IsLinearSampling(AnimatedKind kind, const std::vector<AnimationSample>& samples);

// n of "Objekt_n" in an interpolator's header line; 0 when there is none.
int32_t ObjectNumberOfDefLine(const std::string& line);
// Moves every key of the key lists in lines into the k-th of m equal slots of the cycle.
void ShiftKeyLines(std::vector<std::string>& lines, int32_t k, int32_t m);

void AppendStopStartScript(const std::string& name, const std::string& timer, std::vector<std::string>& lines);

// A Transform of its own for one moving line, for its center and its route.
struct AnimatedTransform {
    std::string name;
    AnimatedKind kind = AnimatedKind::None;
    std::vector<Extended> startParameters;
};

struct AnimatedObject {
    bool animated = false;
    AnimatedKind kind = AnimatedKind::None;  // of the last animated line that is no translation
    std::vector<Extended> startParameters;   // of that line, for the Transform's center
    // When one Transform cannot show the lines in their order (two lines
    // moving one field, a shift before a turn, a turn and a scaling about
    // different centres), each line drives a Transform of its own, nested
    // inside the object's in the order the lines act, the first line's
    // innermost; kind and startParameters are then unused. Empty otherwise.
    std::vector<AnimatedTransform> nested;
};

// Appends the object's interpolators, timer and routes. False, with the message
// in ErrorText, when a line cannot be evaluated at some sample or a scaling
// starts from 0; the variables are back at their start either way.
bool WriteVrmlAnimation(const Objektdaten* object, const std::string& name, Extended scale,
                        const VrmlAnimationOptions& options, VrmlAnimationLines& lines, AnimatedObject& result);

}  // namespace kiv
