#pragma once
// Qt menus built from the command table: each entry of a menu in the table's
// order, every menu and item named after its row's control name, so that
// commands, texts and rules find it by its id.

#include <cstdint>

#include "commands/command_id.h"

class QMenu;
class QObject;

namespace kiv {

// Appends the table's entries below the parent id to the menu, sub-menus with
// their own entries.
void AddMenuEntries(QMenu* menu, CommandId parent);

// The captions, in the language, of every menu and item below the root that
// the table knows.
void ApplyMenuCaptions(QObject* root, int32_t language, bool enhancedMetafiles);

}  // namespace kiv
