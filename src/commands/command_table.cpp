/*
 * Joins the main menu rows and the pop-up rows into one vector on first use and answers the
 * lookups from it. The index by id holds pointers into that vector, which is never changed once
 * built, so rows handed out stay valid.
 */
#include "commands/command_table.h"

#include <unordered_map>

namespace kiv {

namespace {

constexpr std::string_view MetafileItem = "MetafileWMF1";

const std::vector<CommandRow>& AllRows() {
    static const std::vector<CommandRow> rows = [] {
        std::vector<CommandRow> all(MainMenuRows().begin(), MainMenuRows().end());
        all.insert(all.end(), PopupMenuRows().begin(), PopupMenuRows().end());
        return all;
    }();
    return rows;
}

// A duplicate id keeps its first row, because emplace does not overwrite; the main menu thus wins
// over a pop-up menu.
const std::unordered_map<std::string_view, const CommandRow*>& RowsById() {
    static const std::unordered_map<std::string_view, const CommandRow*> byId = [] {
        std::unordered_map<std::string_view, const CommandRow*> map;
        for (const CommandRow& row : AllRows())
            if (!row.id.empty()) map.emplace(row.id, &row);
        return map;
    }();
    return byId;
}

}  // namespace

std::span<const CommandRow> CommandRows() { return AllRows(); }

const CommandRow* FindCommand(std::string_view id) {
    const auto found = RowsById().find(id);
    return found == RowsById().end() ? nullptr : found->second;
}

std::vector<const CommandRow*> ChildrenOf(std::string_view parent) {
    std::vector<const CommandRow*> children;
    // Pop-up menus have an empty parent themselves, so an empty name would otherwise return them
    // as children.
    if (parent.empty()) return children;
    for (const CommandRow& row : AllRows())
        if (row.parent == parent) children.push_back(&row);
    return children;
}

std::string CommandCaption(const CommandRow& row, int32_t language, bool enhancedMetafiles) {
    if (row.id == MetafileItem) return MetafileExportCaption(enhancedMetafiles);
    return std::string(language == 0 ? row.english : row.german);
}

std::string MetafileExportCaption(bool enhancedMetafiles) {
    return enhancedMetafiles ? "Meta&file (EMF)" : "Meta&file (WMF)";
}

}  // namespace kiv
