// Fitting the point markers to the model: only point objects' scale lines
// change, whatever else carries "punkt" in its name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model_state.h"
#include "dialogs/point_dialogs.h"
#include "support/headless_fixture.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

using PointSizesTest = test::HeadlessModelTest;

TEST_F(PointSizesTest, OnlyPointObjectsTakeTheFittedSize) {
    // A cube of edge 4: its diagonal 4·√3 gives 4·√3·0.2/17.3 = 0.080...
    ASSERT_TRUE(test::RunProtocolLines({"EW rot,1,Projekt", "  S(4,4,4)"}));
    test::AppendProtocolLines({"ENDPUNKT rot,1,Projekt", "  S(2,2,2)", "Mittelpunkt blau,1,Projekt",
                               "  S(3,3,3)", "PUNKT rot,1,Projekt", "  S(0.2,0.2,0.2)", "  T(1,2,3)",
                               "\"punkt rot,1,Projekt", "\"  S(0.5,0.5,0.5)"});
    EXPECT_EQ(FitPointSizes(), "0.08");
    std::vector<std::string> fitted;
    for (Texte* t = model().ProtocolHead; t; t = t->next) fitted.push_back(t->line);
    EXPECT_EQ(fitted, (std::vector<std::string>{"EW rot,1,Projekt", "  S(4,4,4)", "ENDPUNKT rot,1,Projekt",
                                                "  S(2,2,2)", "Mittelpunkt blau,1,Projekt", "  S(3,3,3)",
                                                "PUNKT rot,1,Projekt", "  S(0.08,0.08,0.08)", "  T(1,2,3)",
                                                "punkt rot,1,Projekt", "  S(0.08,0.08,0.08)"}));
}

}  // namespace
}  // namespace kiv
