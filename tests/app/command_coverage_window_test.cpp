// Every item of the command table has its command in the fully wired main
// window, so that no item stays greyed for good: an item added to the table
// without a handler fails here.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "app/pick_window_fixture.h"
#include "menus/command_table.h"

namespace kiv {
namespace {

using CommandCoverageTest = test::PickWindowTest;

// Kept in their menus but never shown, so never chosen.
const std::set<CommandId> HiddenRows = {CommandId::Test, CommandId::TemporaryFilesFolder};

TEST_F(CommandCoverageTest, EveryRowHasACommand) {
    std::vector<CommandId> missing;
    std::set<CommandId> neverShown;
    for (const CommandRow& row : CommandRows()) {
        if (row.neverShown) neverShown.insert(row.id);
        if (row.kind != EntryKind::Item || HiddenRows.count(row.id)) continue;
        if (!window->hasCommand(row.id)) missing.push_back(row.id);
    }
    EXPECT_EQ(missing, std::vector<CommandId>());
    EXPECT_EQ(neverShown, HiddenRows);
}

}  // namespace
}  // namespace kiv
