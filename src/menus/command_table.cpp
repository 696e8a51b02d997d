/*
 * Joins the main menu's and the pop-up menus' rows into one list and answers lookups by id, by
 * name and by parent from it. The list and both maps are built on first use and not changed
 * afterwards. The maps point into the list, so the row pointers handed out stay valid while the
 * program runs.
 */
#include "menus/command_table.h"

#include <ostream>
#include <unordered_map>

namespace kiv {

namespace {

constexpr CommandId MetafileItem = CommandId::ExportMetafile;

const std::vector<CommandRow>& AllRows() {
    static const std::vector<CommandRow> rows = [] {
        // Main menu rows come first; this order is also the order in which ChildrenOf returns
        // entries.
        std::vector<CommandRow> all(MainMenuRows().begin(), MainMenuRows().end());
        all.insert(all.end(), PopupMenuRows().begin(), PopupMenuRows().end());
        return all;
    }();
    return rows;
}

const std::unordered_map<std::string_view, const CommandRow*>& RowsByName() {
    static const std::unordered_map<std::string_view, const CommandRow*> byName = [] {
        std::unordered_map<std::string_view, const CommandRow*> map;
        for (const CommandRow& row : AllRows())
            if (!row.name.empty()) map.emplace(row.name, &row);
        return map;
    }();
    return byName;
}

const std::unordered_map<CommandId, const CommandRow*>& RowsById() {
    static const std::unordered_map<CommandId, const CommandRow*> byId = [] {
        std::unordered_map<CommandId, const CommandRow*> map;
        for (const CommandRow& row : AllRows())
            if (row.id != CommandId::None) map.emplace(row.id, &row);
        return map;
    }();
    return byId;
}

}  // namespace

std::span<const CommandRow> CommandRows() { return AllRows(); }

const CommandRow* FindCommand(CommandId id) {
    const auto found = RowsById().find(id);
    return found == RowsById().end() ? nullptr : found->second;
}

const CommandRow* FindCommandByName(std::string_view name) {
    const auto found = RowsByName().find(name);
    return found == RowsByName().end() ? nullptr : found->second;
}

std::string_view CommandName(CommandId id) {
    // The menu bar has no row of its own, so its name is answered before the lookup.
    if (id == MainMenuBar) return MainMenuBarName;
    const CommandRow* row = FindCommand(id);
    return row ? row->name : std::string_view();
}

std::ostream& operator<<(std::ostream& out, CommandId id) { return out << CommandName(id); }

std::vector<const CommandRow*> ChildrenOf(CommandId parent) {
    std::vector<const CommandRow*> children;
    // Pop-up menus carry None as their parent; without this line a query for None would return
    // them as if they were entries of one menu.
    if (parent == CommandId::None) return children;
    for (const CommandRow& row : AllRows())
        if (row.parent == parent) children.push_back(&row);
    return children;
}

std::string CommandCaption(const CommandRow& row, int32_t language, bool enhancedMetafiles) {
    // The caption depends on the metafile kind here, so the row's own two texts are passed over.
    // For other rows every language number except 0 gives German.
    if (row.id == MetafileItem) return MetafileExportCaption(enhancedMetafiles);
    return std::string(language == 0 ? row.english : row.german);
}

std::string MetafileExportCaption(bool enhancedMetafiles) {
    return enhancedMetafiles ? "Meta&file (EMF)" : "Meta&file (WMF)";
}

}  // namespace kiv
