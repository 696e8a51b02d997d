// The net items of the main window: each starts its command, which asks for
// its first pick and, on Esc, leaves the project as it was; the net refuses a
// multi-view layout.

#include <gtest/gtest.h>

#include <QAction>
#include <string>
#include <vector>

#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "display/view_state.h"

namespace kiv {
namespace {

using NetWindowTest = test::PickWindowTest;

// Copies the texts, so a list taken before a command can still be compared after the command has
// worked on the protocol.
std::vector<std::string> ProtocolTexts() {
    std::vector<std::string> texts;
    for (Texte* line : Walk(model().ProtocolHead, model().ProtocolTail)) texts.push_back(line->line);
    return texts;
}

// Searches the whole history and not just the last status, because a prompt may have been replaced
// by the time the command has ended. Part of a status is enough for a match.
bool StatusShown(const HeadlessUi& ui, const std::string& prompt) {
    for (const std::string& status : ui.statusHistory())
        if (status.find(prompt) != std::string::npos) return true;
    return false;
}

// Every wait of the headless script ends with Esc.
TEST_F(NetWindowTest, EachItemAsksForItsFirstPickAndEscChangesNothing) {
    // The headless ui takes the place of the window's own, so that prompts and messages are
    // recorded where the test can read them.
    setUi(&headless);
    const std::vector<std::string> before = ProtocolTexts();
    const std::pair<CommandId, const char*> items[] = {
        {CommandId::Net, "NETZ:  wähle Objekt (Quelle).."},
        {CommandId::SolidPopupNet, "NETZ:  wähle Objekt (Quelle).."},
        {CommandId::FacedObjectPopupNet, "NETZ:  wähle Objekt (Quelle).."},
        {CommandId::GlueTabs, "NETZ:  wähle bestehendes Netz.."},
        {CommandId::FacedObjectPopupAddGlueTabs, "NETZ:  wähle bestehendes Netz.."},
        {CommandId::DeleteGlueTabs, "NETZ:  wähle bestehendes Netz.."},
        {CommandId::FacedObjectPopupDeleteGlueTabs, "NETZ:  wähle bestehendes Netz.."},
    };
    for (const auto& [item, prompt] : items) {
        SCOPED_TRACE(item);
        // Several items share a prompt; without clearing, the status of the item before could pass
        // for this one's.
        headless.clear();
        QAction* action = window->menuItem(item);
        ASSERT_NE(action, nullptr);
        action->trigger();
        test::ProcessEventsFor(30);
        EXPECT_TRUE(StatusShown(headless, prompt));
        EXPECT_EQ(ProtocolTexts(), before);
        // The one object is the fixture's own: the command has neither added nor removed any.
        EXPECT_EQ(model().ObjectCount, 1);
    }
}

TEST_F(NetWindowTest, TheNetRefusesAMultiViewLayout) {
    setUi(&headless);
    view().ViewPlanFront = 1;
    window->menuItem(CommandId::Net)->trigger();
    test::ProcessEventsFor(30);
    // Put back before the assertions, since a failing ASSERT leaves the test at once and the view
    // would keep the setting.
    view().ViewPlanFront = 0;
    ASSERT_FALSE(headless.messages().empty());
    EXPECT_EQ(headless.messages().front().text, MessageText(9));
    // The refusal has to come before the command asks for its first pick, so no net prompt may
    // appear at all.
    EXPECT_FALSE(StatusShown(headless, "NETZ:"));
}

}  // namespace
}  // namespace kiv
