#pragma once
// Corners of a Boolean result where one shell's faces form several fans that
// meet where no solid's boundary does: faces of two fans lie on each other
// round the corner, a sheet of no thickness a contact left doubled, or two
// fans each hold an edge to the same far corner, the shell touching itself
// along a seam the contact should have closed. Shells that touch at a
// corner, and one shell pinched at a corner, keep their fans apart, however
// flat the angle between their faces there.

#include <cstdint>
#include <functional>
#include <vector>

#include "core/model_records.h"
#include "kernel/boolean_shells_near.h"

namespace kiv {

// Whether such a corner is among those of the faces near the contacts, the
// shells told by `shellOf` (-1: none). A face that passes a corner more than
// once stands in a fan for each pass. Faces closer than `tolerance` lie on
// each other.
bool FansNearOverlap(const FacesNearContacts& near, const std::function<int32_t(const FaceNode*)>& shellOf,
                     Extended tolerance);

}  // namespace kiv
