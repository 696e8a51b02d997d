#pragma once
// The commands on every constructed point at once: a point object is a PUNKT
// marker of 9 points and 8 edges without faces.

namespace kiv {

// The selection := every visible point object of an unlocked group.
void SelectAllPointObjects();
// Every visible object is a point object (true for none visible).
bool AllVisibleObjectsArePoints();
// Some visible, or some faded-out, object is a point object.
bool AnyVisiblePointObject();
bool AnyHiddenPointObject();
// The object panel's point icons: at least two visible objects, not all of
// them points, and a visible point object to fade out, or a visible or
// faded-out one to delete.
bool PointIconAllowed(bool deleting);

// Fades out every visible point object.
void CmdHideAllPointObjects();
// Shows everything first, then deletes every point object.
void CmdDeleteAllPointObjects();

}  // namespace kiv
