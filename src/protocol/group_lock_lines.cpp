/*
 * Turns group locks into protocol comment lines and back. GroupLockLines makes one line per locked
 * group, and RunGroupLockLine reads such a line and locks the members again. Running and removal
 * both recognise lines through IsGroupLockLine, so the format rests on LockMark alone.
 */
#include "protocol/group_lock_lines.h"

#include "core/groups.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/text_case.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

// The closing blank belongs to the mark: 'GESPERRTX is no lock line.
constexpr const char* LockMark = "'GESPERRT ";

}  // namespace

std::string GroupLockLine(const std::string& group) { return LockMark + group; }

// The group may be overwritten even on false: 'GESPERRT A B leaves "A B" there.
bool IsGroupLockLine(const std::string& line, std::string& group) {
    const std::string trimmed = Trim(line);
    const std::string mark = LockMark;
    if (!trimmed.starts_with(mark)) return false;
    group = Trim(trimmed.substr(mark.size()));
    // A group name holds no blank: a longer comment is the user's.
    return !group.empty() && group.find(' ') == std::string::npos;
}

void RunGroupLockLine(const std::string& line) {
    std::string group;
    if (!IsGroupLockLine(line, group)) return;
    const int n = GroupNumber(group);
    if (n >= 1) LockGroupMembers(n);
}

std::vector<std::string> GroupLockLines() {
    std::vector<std::string> lines;
    const int count = static_cast<int>(groups().names.size());
    for (int n = 1; n <= count; ++n)
        if (GroupLocked(n)) lines.push_back(GroupLockLine(GroupName(n)));
    return lines;
}

bool RemoveGroupLockLines(const std::string& group) {
    ModelState& m = model();
    ProtocolComposition& c = protocolComposition();
    bool removed = false;
    Texte* line = m.ProtocolHead;
    while (line) {
        // Taken before the unlinking, which may move the tail, and before the node is freed.
        Texte* following = line == m.ProtocolTail ? nullptr : line->next;
        std::string named;
        if (IsGroupLockLine(line->line, named) && named == group && Unlink(line, m.ProtocolHead, m.ProtocolTail)) {
            // Cleared before FreeNode, or the composition would keep pointers to a freed line.
            if (c.LastAppendedLine == line) c.LastAppendedLine = nullptr;
            if (c.NewObjectFirstLine == line) c.NewObjectFirstLine = nullptr;
            FreeNode(line);
            --m.ProtocolLineCount;
            removed = true;
        }
        line = following;
    }
    if (removed) m.ProjectModified = 1;
    return removed;
}

}  // namespace kiv
