#pragma once
// Bookmarks name steps of the undo history: a bookmark is the name of a
// snapshot, and going to it restores that snapshot. The list of names the
// user has set (in the order set) is kept apart: a name may stay listed after
// its snapshot has left the history, and then leads nowhere.

#include <string>
#include <vector>

namespace kiv {

using BookmarkNames = std::vector<std::string>;

// The name stands in the list exactly (case and blanks count).
bool BookmarkListed(const BookmarkNames& names, const std::string& name);

// The typed text, trimmed, names the current snapshot and is listed once.
// False, and nothing changes, for an empty name or without a current snapshot.
bool SetBookmark(BookmarkNames& names, const std::string& typed);

// Restores the snapshot nearest the head of the history that carries the text
// exactly. False when none does (nothing is run then).
bool GoToBookmark(const std::string& typed);

// The first snapshot carrying the text loses its name and the listed entry at
// `selected` goes. False, and nothing changes, when no entry is selected or no
// snapshot carries the name.
bool DeleteBookmark(BookmarkNames& names, int selected, const std::string& text);

// Every snapshot loses its name and the list empties; nothing changes while the
// history is empty.
bool DeleteAllBookmarks(BookmarkNames& names);

}  // namespace kiv
