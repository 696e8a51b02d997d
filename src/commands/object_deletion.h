#pragma once
// Deleting the chosen objects: their lines leave the protocol. Deleting every
// object asks first and then starts a new project.

namespace kiv {

// Asks for objects unless a pop-up preset them. When every visible object is
// chosen while faded-out ones remain, those are shown again and stay.
void CmdDeleteObjects();

}  // namespace kiv
