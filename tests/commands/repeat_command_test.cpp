// Repeating the last command: when it runs, and what a transformation is
// given to apply to.

#include "commands/repeat_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/menu_command_fixture.h"

namespace kiv {
namespace {

class RepeatCommandTest : public test::MenuCommandTest {
protected:
    // The item run, and the selection it found; empty when nothing ran.
    std::string Repeat() {
        std::string ran;
        RepeatLastCommand([&](const std::string& item) {
            ran = item;
            selectionSeen = Selection();
        });
        return ran;
    }
    std::vector<Objektdaten*> selectionSeen;
};

TEST_F(RepeatCommandTest, RunsTheRememberedItemOnlyWhenItHasObjectsToWorkOn) {
    struct Case {
        const char* item;
        int segments;
        bool runs;
    };
    const std::vector<Case> cases = {
        {"", 2, false},        // nothing remembered
        {"Wue", 0, false},     // no visible object
        {"Wue", 1, true},      // the cube dialog
        {"Ver", 1, false},     // the Boolean operations need two objects
        {"all", 1, false},
        {"Dif", 2, true},
        {"Punkt1", 1, true},   // measuring
    };
    for (const Case& c : cases) {
        InitialiseAll();
        lastCommand().LastMenuItem = c.item;
        if (c.segments) DrawSegments(c.segments);
        EXPECT_EQ(Repeat(), c.runs ? c.item : "") << c.item << " with " << c.segments;
    }
}

TEST_F(RepeatCommandTest, ATransformationIsGivenWhatTheTransformMenuWouldSelect) {
    DrawSegments(3);
    MadeByLastCommand({Object(0), Object(2)});
    lastCommand().LastMenuItem = "Drehen1";
    EXPECT_EQ(Repeat(), "Drehen1");
    EXPECT_EQ(selectionSeen, (std::vector<Objektdaten*>{Object(0), Object(2)}));

    // Other commands choose their objects themselves.
    ClearSelection();
    lastCommand().LastMenuItem = "Kop";
    EXPECT_EQ(Repeat(), "Kop");
    EXPECT_TRUE(selectionSeen.empty());
}

TEST_F(RepeatCommandTest, TheTenTransformationItemsAreKnownByTheirIds) {
    for (const char* item : {"Skalxyz", "Schieben1", "Drehen1", "Verschrauben1", "SpiegelnanEbene1", "Bewegen1",
                             "Scherung1", "Skalierenxy1", "zentrischeStreckung1", "Matrix331"})
        EXPECT_TRUE(IsTransformationItem(item)) << item;
    for (const char* item : {"Haendern", "Ver", "Wue", ""}) EXPECT_FALSE(IsTransformationItem(item)) << item;
}

}  // namespace
}  // namespace kiv
