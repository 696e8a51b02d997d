#pragma once
// Whether one VRML Transform shows an object's animated lines as the model
// moves it: a Transform scales, then turns, then shifts, all about one centre,
// so the lines must act in that order, each field once, and a scaling and a
// turn must share their centre.

#include <vector>

#include "core/vectors.h"
#include "export/vrml_animation.h"

namespace kiv {

struct AnimatedStep {
    AnimatedKind kind = AnimatedKind::None;
    Vector3 centre;  // of a turn or scaling
};

bool OneTransformShowsSteps(const std::vector<AnimatedStep>& steps);

// The centre a line of the kind scales or turns about, from its start parameters.
Vector3 CentreOfLine(AnimatedKind kind, const std::vector<Extended>& start);

}  // namespace kiv
