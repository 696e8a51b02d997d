#pragma once
// The project files used last, oldest first, as the File menu lists them. The
// list is model().RecentProjectsHead/Tail with at most RecentProjectsMax entries.

#include <string>

namespace kiv {

// The File menu's entries of the list. The main window installs its own; until
// then the list changes without a menu.
struct RecentProjectsMenu {
    virtual ~RecentProjectsMenu() = default;
    // Called before the list changes: take the entries out of the menu.
    virtual void removeItems() = 0;
    // Called after the change: put the entries of the list into the menu.
    virtual void insertItems() = 0;
};

// Installs the menu (nullptr: none). Not owned.
void setRecentProjectsMenu(RecentProjectsMenu* menu);
void RemoveRecentProjectItems();
void InsertRecentProjectItems();

// Offers a file to the list; an empty name only drops the entries whose files
// are gone. Object texts (".dat") are not entered.
void AddRecentProject(const std::string& fileName = std::string());

}  // namespace kiv
