#pragma once
// What a transformation applies to when it starts from the menu: the only
// visible object, or else the objects the last command made that are still
// visible and not in a locked group.

namespace kiv {

void PreselectForTransformation();

}  // namespace kiv
