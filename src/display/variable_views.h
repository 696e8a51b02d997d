#pragma once
// The view around a redraw or an animation with the variables: the view windows'
// fields may use variables, so every frame reads the window of the view in use
// again, and afterwards the projection the user had comes back.

namespace kiv {

// Keeps the projection: its type, the view angles of every projection, the
// principal point and distance, the image plane and the view direction.
void KeepProjection();
// Puts the kept projection back; nothing when none was kept.
void RestoreKeptProjection();

// Reads the view window of the axonometric, central or an oblique view in use,
// unless the view was set by a picked direction. False when the window refused
// its fields (ErrorText tells why); true when there was nothing to read.
bool ReadViewWindowInUse();

}  // namespace kiv
