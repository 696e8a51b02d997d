// The size text of new point markers: what may go into their scale lines.

#include "commands/point_size_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model_state.h"
#include "support/command_fixture.h"

namespace kiv {
namespace {

using PointSizeTextTest = test::CommandTest;

// The expected texts show the rules: blanks at the ends go, a decimal comma becomes a point, a
// formula stays as typed, and whatever else is refused gives "0.2". "1)+(2" has as many opening as
// closing brackets, yet would end the bracket of the S line early.
TEST_F(PointSizeTextTest, OnlyAPositiveFormulaOnOneLineIsTaken) {
    const std::pair<std::string, std::string> cases[] = {
        {"0.3", "0.3"},     {" 0,3 ", "0.3"},  {"2*0.1", "2*0.1"}, {"(1+1)/10", "(1+1)/10"},
        {"0", "0.2"},       {"-1", "0.2"},     {"", "0.2"},        {"abc", "0.2"},
        {"1)+(2", "0.2"},   {"1)", "0.2"},     {"0.1\n5", "0.2"},  {"1;2", "0.2"},
    };
    for (const auto& [typed, taken] : cases) EXPECT_EQ(UsablePointSizeText(typed), taken) << typed;
}

TEST_F(PointSizeTextTest, AMarkerWithAnUnusableSizeGetsTheDefault) {
    for (const std::string& typed : {std::string("0.5"), std::string("1)+(2")}) {
        commandState().PointSizeText = typed;
        // The length of the text shifts z, so the two markers stand at z = 6 and z = 8, not on one
        // place.
        AppendPointObject({1, 2, 3 + static_cast<Extended>(typed.size())}, "rot");
        const std::string s = typed == "0.5" ? "0.5" : "0.2";
        std::vector<std::string> lines;
        for (const Texte* t = model().ProtocolHead; t; t = t->next) lines.push_back(t->line);
        ASSERT_GE(lines.size(), 2u);
        // The S line is the last but one of the protocol.
        EXPECT_EQ(lines[lines.size() - 2], "  S(" + s + "," + s + "," + s + ")");
    }
}

}  // namespace
}  // namespace kiv
