/*
 * Keeps bookmarks in two places: the name field of a history snapshot and the caller's list of
 * names. Setting and deleting change both, while going to one reads the history only. The search
 * runs from the head and stops at the first match, so a further snapshot of the same name is out
 * of reach until the first has lost it.
 */
#include "commands/bookmarks.h"

#include <algorithm>

#include "core/list.h"
#include "core/model_state.h"
#include "core/text_case.h"
#include "display/undo_history.h"

namespace kiv {

namespace {

PRhistory* FirstSnapshotNamed(const std::string& name) {
    const ModelState& m = model();
    // Snapshots without a bookmark have an empty name, which an empty search would match.
    if (!m.SnapshotsHead || name.empty()) return nullptr;
    for (PRhistory* snapshot : Walk(m.SnapshotsHead, m.SnapshotsTail))
        if (snapshot->name == name) return snapshot;
    return nullptr;
}

}  // namespace

bool BookmarkListed(const BookmarkNames& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Without a current snapshot the name would belong to no step at all.
bool SetBookmark(BookmarkNames& names, const std::string& typed) {
    const std::string name = Trim(typed);
    PRhistory* current = model().CurrentSnapshot;
    if (name.empty() || !current) return false;
    current->name = name;
    if (!BookmarkListed(names, name)) names.push_back(name);
    return true;
}

bool GoToBookmark(const std::string& typed) {
    PRhistory* snapshot = FirstSnapshotNamed(typed);
    if (!snapshot) return false;
    RestoreSnapshot(snapshot);
    return true;
}

bool DeleteBookmark(BookmarkNames& names, int selected, const std::string& text) {
    if (selected < 0 || selected >= static_cast<int>(names.size())) return false;
    PRhistory* snapshot = FirstSnapshotNamed(text);
    if (!snapshot) return false;
    snapshot->name.clear();
    // The text finds the snapshot, the index the entry; the caller must pass a pair that belongs
    // together.
    names.erase(names.begin() + selected);
    return true;
}

bool DeleteAllBookmarks(BookmarkNames& names) {
    const ModelState& m = model();
    if (!m.SnapshotsHead) return false;
    for (PRhistory* snapshot : Walk(m.SnapshotsHead, m.SnapshotsTail)) snapshot->name.clear();
    names.clear();
    return true;
}

}  // namespace kiv
