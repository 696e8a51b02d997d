/*
 * Keeps the list of recently used project files in the model and lets an installed menu follow it.
 * AddRecentProject takes the items out of the menu, drops entries whose files are gone, makes room
 * at the head, appends the new name at the tail and puts the items back. The menu is a borrowed
 * pointer, and without one the list changes alone.
 */
#include "protocol/recent_projects.h"

#include "core/list.h"
#include "core/model_state.h"
#include "core/text_case.h"
#include "core/text_lines.h"
#include "protocol/text_file_save.h"

namespace kiv {

namespace {

RecentProjectsMenu*& InstalledMenu() {
    static RecentProjectsMenu* menu = nullptr;
    return menu;
}

void DropEntry(Texte* entry) {
    ModelState& m = model();
    Unlink(entry, m.RecentProjectsHead, m.RecentProjectsTail);
    FreeNode(entry);
}

void DropMissingFiles() {
    ModelState& m = model();
    for (Texte* entry = m.RecentProjectsHead; entry;) {
        if (!FileExists(entry->line)) {
            DropEntry(entry);
            entry = m.RecentProjectsHead;  // the walk starts again after each removal
        } else {
            // The end is found by comparing with the tail, before next is followed.
            entry = entry == m.RecentProjectsTail ? nullptr : entry->next;
        }
    }
}

bool IsListed(const std::string& fileName) {
    ModelState& m = model();
    if (!m.RecentProjectsHead) return false;
    const std::string wanted = UpperCase(fileName);
    for (Texte* entry : Walk(m.RecentProjectsHead, m.RecentProjectsTail))
        if (UpperCase(entry->line).find(wanted) != std::string::npos) return true;
    return false;
}

}  // namespace

void setRecentProjectsMenu(RecentProjectsMenu* menu) { InstalledMenu() = menu; }

void RemoveRecentProjectItems() {
    if (InstalledMenu()) InstalledMenu()->removeItems();
}

void InsertRecentProjectItems() {
    if (InstalledMenu()) InstalledMenu()->insertItems();
}

void AddRecentProject(const std::string& fileName) {
    if (LowerCase(FileExtension(fileName)) == "dat") return;
    RemoveRecentProjectItems();
    DropMissingFiles();
    ModelState& m = model();
    // A listed name keeps its place. Otherwise the trimming leaves room for one more: with a
    // maximum of 4 and 6 entries, three go and the new name makes 4 again.
    if (!fileName.empty() && !IsListed(fileName)) {
        // Also trims a list that a smaller maximum from the settings left too long.
        while (m.RecentProjectsHead && Length(m.RecentProjectsHead, m.RecentProjectsTail) >= m.RecentProjectsMax)
            DropEntry(m.RecentProjectsHead);
        AppendTextLine(fileName, m.RecentProjectsHead, m.RecentProjectsTail);
    }
    InsertRecentProjectItems();
}

}  // namespace kiv
