#pragma once
// The motion of the chosen objects given by picks: up to three points in the
// drawing and the points they go to.

#include "kernel/transform_lines.h"

namespace kiv {

// Picks P1, Q1, then P2, Q2 (Enter at P2: the translation Q1 - P1 alone) and
// P3, Q3; Esc ends without a change. The motion is attached to every chosen
// object, or one copy of each is made with it (copying); animated ties it to
// the animation variable. A set of points that allows no motion is said and
// nothing is written. Returns whether anything was written.
bool ApplyRigidMotion(bool copying, const CopyStyle& style, bool animated);

}  // namespace kiv
