/*
 * Builds table rows at compile time: one function fills the common columns, and the modifiers take
 * a row by value and hand back a changed copy, so they can be nested around one another, as in
 * Basic(Ticked(Item(...))).
 */
#pragma once
// Short builders for the rows of the command table.

#include "menus/command_table.h"

namespace kiv::rows {

using Id = CommandId;

// The texts are kept as views, so they must outlive the row, as string literals do. The flags and
// the shortcut keep their defaults.
constexpr CommandRow Entry(EntryKind kind, CommandId id, std::string_view name, CommandId parent,
                           std::string_view german, std::string_view english) {
    CommandRow row;
    row.id = id;
    row.name = name;
    row.parent = parent;
    row.kind = kind;
    row.german = german;
    row.english = english;
    return row;
}

constexpr CommandRow Menu(CommandId id, std::string_view name, CommandId parent, std::string_view german,
                          std::string_view english) {
    return Entry(EntryKind::Menu, id, name, parent, german, english);
}

constexpr CommandRow Item(CommandId id, std::string_view name, CommandId parent, std::string_view german,
                          std::string_view english) {
    return Entry(EntryKind::Item, id, name, parent, german, english);
}

// Without an id or a name a separator stays out of both lookup maps; only its parent places it.
constexpr CommandRow Separator(CommandId parent) {
    return Entry(EntryKind::Separator, CommandId::None, {}, parent, {}, {});
}

// Hidden while the basic module is on.
constexpr CommandRow Basic(CommandRow row) {
    row.basicHidden = true;
    return row;
}

constexpr CommandRow Ticked(CommandRow row) {
    row.checkable = true;
    return row;
}

constexpr CommandRow NeverShown(CommandRow row) {
    row.neverShown = true;
    return row;
}

}  // namespace kiv::rows
