#pragma once
// The commands on every constructed point at once: a point object is a PUNKT
// marker of 9 points and 8 edges without faces.

namespace kiv {

// The selection := every visible point object of an unlocked group.
void SelectAllPointObjects();
// Every visible object is a point object (true for none visible).
bool AllVisibleObjectsArePoints();

// Fades out every visible point object.
void CmdHideAllPointObjects();
// Shows everything first, then deletes every point object.
void CmdDeleteAllPointObjects();

}  // namespace kiv
