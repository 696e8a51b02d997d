#pragma once
// A project file keeps nothing of a group but its name in the object headers.
// A locked group therefore leaves a comment line after the protocol,
//   'GESPERRT <group>
// which other readers pass over as any comment, and which locks the group
// when the line is run.

#include <string>
#include <vector>

namespace kiv {

std::string GroupLockLine(const std::string& group);
// The group the lock line names; false for any other line.
bool IsGroupLockLine(const std::string& line, std::string& group);

// Run over a lock line: its group, when listed, is locked.
void RunGroupLockLine(const std::string& line);

// The lock lines of every locked group, in group order.
std::vector<std::string> GroupLockLines();
// Takes the lock lines of the group out of the protocol; true when there were any.
bool RemoveGroupLockLines(const std::string& group);

}  // namespace kiv
