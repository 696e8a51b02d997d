#pragma once
// The net command: the faces of a source object are unfolded one by one into
// a plane figure, each by three corners the user picks on the source and the
// places they go to in the net; a strip of faces may go automatically.

#include <cstdint>

namespace kiv {

// Unfolds into a new net in a picked plane, or extends an existing net, in
// the colour of the index. False when the command ended without a net.
bool UnfoldNetCommand(int32_t colourIndex);

}  // namespace kiv
