/*
 * Checks the wording of the prompt tables, where each entry is a pair with English at index 0 and
 * German at index 1. One test looks for empty entries, one searches the texts for known slips, and
 * one compares chosen entries character by character. Commands address the entries by index, so
 * moving an entry would show a different prompt, and the exact comparison catches that for the
 * entries it lists.
 */
#include "commands/command_prompts.h"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/status_texts.h"
#include "support/text_slips.h"

namespace kiv {
namespace {

// Every entry a command shows has both languages; the few no command shows are empty.
TEST(CommandPrompts, EveryShownEntryHasBothLanguages) {
    struct Table {
        char letter;
        std::span<const TextPair> entries;
        // Indexes whose two texts must be empty. The check works both ways: an entry that gets a
        // text has to leave this set, and one that is emptied has to join it.
        std::set<size_t> unused;
    };
    // Spans let tables of different lengths share one loop. Table C has no exceptions, so all of
    // its entries need both texts.
    for (const Table& t : {Table{'A', CommandPromptsA, {7, 8, 9, 16}}, Table{'B', CommandPromptsB, {19}},
                           Table{'C', CommandPromptsC, {}}}) {
        for (size_t i = 0; i < t.entries.size(); ++i) {
            const bool shown = !t.unused.contains(i);
            EXPECT_EQ(!t.entries[i][0].empty(), shown) << t.letter << i << " English";
            EXPECT_EQ(!t.entries[i][1].empty(), shown) << t.letter << i << " German";
        }
    }
}

// No prompt or status text shows a slip that was once in its wording.
TEST(CommandPrompts, NoTextShowsAKnownSlip) {
    // PromptTexts joins the three command tables here, although the test for empty entries does
    // not cover it.
    for (const auto& [letter, entries] : {std::pair{'A', std::span<const TextPair>(CommandPromptsA)},
                                          std::pair{'B', std::span<const TextPair>(CommandPromptsB)},
                                          std::pair{'C', std::span<const TextPair>(CommandPromptsC)},
                                          std::pair{'P', std::span<const TextPair>(PromptTexts)}})
        for (size_t i = 0; i < entries.size(); ++i) {
            // The search returns the slips it finds, and comparing with an empty list makes a
            // failure print them beside the table letter and index.
            EXPECT_EQ(test::EnglishSlipsIn(std::string(entries[i][0])), std::vector<std::string>{})
                << letter << i << ": " << entries[i][0];
            EXPECT_EQ(test::GermanSlipsIn(std::string(entries[i][1])), std::vector<std::string>{})
                << letter << i << ": " << entries[i][1];
        }
}

// The texts stand as the users know them, line breaks included.
TEST(CommandPrompts, TextsAsShown) {
    struct Case {
        // A reference into the table, not a copy. The tables outlive the loop, so it stays valid.
        const TextPair& entry;
        const char *english, *german;
    };
    // Blanks at either end and the carriage returns are part of the comparison: "Distance: " ends
    // with a blank and " KURVE" begins with one, so trimming a table text would fail here.
    for (const Case& c : {Case{CommandPromptsA[0], "Distance: ", "Abstand: "},
                          Case{CommandPromptsA[29], "keep layer?", "Gruppe beibehalten?"},
                          Case{CommandPromptsA[32], "DECOMPOSE(Facets):", "ZERLEGEN(Flächen):"},
                          Case{CommandPromptsA[37], " a color name must not be\ra part of the object name.",
                               " ein Farbname kann nicht\rTeil des Objektnamens sein."},
                          Case{CommandPromptsA[63],
                               "Parallel line to LINE (distance): select LINE or 1.POINT of the LINE",
                               "Parallele zu Gerade (Abstand): wähle GERADE oder 1.PUNKT der GERADEN"},
                          Case{CommandPromptsB[13], "select POINT of a curve", "Tangente in P: wähle PUNKT auf Kurve"},
                          Case{CommandPromptsB[55], "CURVE", " KURVE"},
                          Case{CommandPromptsC[4], "curve: select tangentT", "Kurve: wähle Tangente"},
                          Case{CommandPromptsC[18], "conic section P1,P2,P3,P4,P5: select ",
                               "Kegelschnitt P1,P2,P3,P4,P5: wähle "}}) {
        EXPECT_EQ(c.entry[0], c.english);
        EXPECT_EQ(c.entry[1], c.german);
    }
}

}  // namespace
}  // namespace kiv
