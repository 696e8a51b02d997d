#pragma once
// Corners of a Boolean result where one shell's faces form several fans that
// lie on each other: a contact left a sheet of no thickness there, doubled.
// Shells that touch at a corner, and one shell pinched at a corner, keep
// their fans apart.

#include <cstdint>
#include <functional>
#include <vector>

#include "core/model_records.h"
#include "kernel/boolean_shells_near.h"

namespace kiv {

// Whether at a corner of the faces near the contacts two fans of one shell by `shellOf` (-1: none) hold faces in one
// plane that cover a sector round the corner both.
bool FansNearOverlap(const FacesNearContacts& near, const std::function<int32_t(const FaceNode*)>& shellOf);

}  // namespace kiv
