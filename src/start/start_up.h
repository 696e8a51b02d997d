#pragma once
// Start-up and shut-down of the Qt-free state, in the order the owners depend on
// each other. Tests start from InitialiseAll().

namespace kiv {

void InitialiseAll();
void FinaliseAll();

}  // namespace kiv
