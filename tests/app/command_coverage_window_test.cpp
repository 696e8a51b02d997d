// Every item of the command table has its command in the fully wired main
// window, so that no item stays greyed for good: an item added to the table
// without a handler fails here.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/pick_window_fixture.h"
#include "commands/command_table.h"

namespace kiv {
namespace {

using CommandCoverageTest = test::PickWindowTest;

// Kept in their menus but never shown, so never chosen.
const std::set<std::string_view> HiddenRows = {"testen2", "VerzeichnisfrtempreDateien1"};

TEST_F(CommandCoverageTest, EveryRowHasACommand) {
    std::vector<std::string> missing;
    std::set<std::string_view> neverShown;
    for (const CommandRow& row : CommandRows()) {
        if (row.neverShown) neverShown.insert(row.id);
        if (row.kind != EntryKind::Item || HiddenRows.count(row.id)) continue;
        if (!window->hasCommand(std::string(row.id))) missing.push_back(std::string(row.id));
    }
    EXPECT_EQ(missing, std::vector<std::string>());
    EXPECT_EQ(neverShown, HiddenRows);
}

}  // namespace
}  // namespace kiv
