#pragma once
// The commands that fade objects out and in: the chosen objects, every object
// but the chosen ones, and everything back again.

namespace kiv {

// Asks for objects unless a pop-up preset them, then fades them out; refuses
// with message 21 to fade out every geometric object.
void CmdHideObjects();
// Fades out every visible object that is not chosen.
void CmdHideOtherObjects();
// Shows every object and removes every fade mark from the protocol.
void CmdShowAllObjects();

}  // namespace kiv
