#pragma once
// The question a command asks before a closed plane polyline it made gets its
// face.

namespace kiv {

// Message 250, answered yes.
bool PolygonFaceWanted();

}  // namespace kiv
