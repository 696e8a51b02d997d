#pragma once
// Copies of objects in place: each chosen object's lines appended once more,
// in its own group or in the active one.



namespace kiv {

// Copies the chosen objects (text objects included); with more than one group
// the user tells whether the copies keep their groups.
void CmdCopyObjects();

}  // namespace kiv
