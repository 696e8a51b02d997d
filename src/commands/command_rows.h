/*
 * Builds table rows as constant expressions: Menu, Item and Separator all go through Entry, and
 * the modifiers each take a finished row by value, set one flag and return the copy. Modifiers can
 * therefore be nested around a builder, as in Basic(Ticked(Item(...))), in either order.
 */
#pragma once
// Short builders for the rows of the command table.

#include "commands/command_table.h"

namespace kiv::rows {

constexpr CommandRow Entry(EntryKind kind, std::string_view id, std::string_view parent, std::string_view german,
                           std::string_view english) {
    // Shortcut and flags keep their defaults, so a row is visible and not checkable until a
    // modifier says otherwise.
    CommandRow row;
    row.id = id;
    row.parent = parent;
    row.kind = kind;
    row.german = german;
    row.english = english;
    return row;
}

constexpr CommandRow Menu(std::string_view id, std::string_view parent, std::string_view german,
                          std::string_view english) {
    return Entry(EntryKind::Menu, id, parent, german, english);
}

constexpr CommandRow Item(std::string_view id, std::string_view parent, std::string_view german,
                          std::string_view english) {
    return Entry(EntryKind::Item, id, parent, german, english);
}

// The empty id keeps separators out of the lookup by id.
constexpr CommandRow Separator(std::string_view parent) { return Entry(EntryKind::Separator, {}, parent, {}, {}); }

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
