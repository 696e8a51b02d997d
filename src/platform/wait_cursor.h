#pragma once
// The cursor of the drawing area while a command works.

namespace kiv {

inline constexpr int ArrowCursor = 0x8000;
inline constexpr int HourglassCursor = 255;

// ArrowCursor ends the busy state, any other kind starts it. While an
// animation runs the drawing area keeps its cursor hidden, so nothing changes.
void SetWaitCursor(int kind);

}  // namespace kiv
