// An object's definition frozen into a reference to its object text.

#include "protocol/definition_replacement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "protocol/protocol_append.h"
#include "support/def_lines.h"
#include "support/model_fixture.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

class DefinitionReplacementTest : public test::ModelTest {};

// Five protocol lines make two objects, so the test can watch the list being cut in the middle and
// then at its end. After each replacement the line count, the object's line range and the links of
// the list have to agree.
TEST_F(DefinitionReplacementTest, TheHeaderNamesTheTextAndTheOtherLinesGo) {
    test::CacheCurve("ZUG", {"0 0 0", "1 0 0", "1 1 0"});
    ASSERT_TRUE(test::RunProtocolLines({"ZUG rot,2,Projekt", "  T(1,0,0)", "  D(0,0,30)", "ZUG blau,1,Projekt",
                                        "  T(0,5,0)"}))
        << model().ErrorText;
    Objektdaten* first = model().ObjectListHead;
    Objektdaten* second = model().ObjectListTail;
    // The new name is taken from this path, without folder and extension: "~0000042". Colour comes
    // from the argument, while width 2 and the group are kept from the old header.
    protocolComposition().CurrentLine = "C:\\Daten/~0000042.DAT";
    ReplaceDefinitionByFileReference(first, "gelb");

    std::vector<std::string> lines;
    for (Texte* line : Walk(model().ProtocolHead, model().ProtocolTail)) lines.push_back(line->line);
    const std::vector<std::string> expected = {"~0000042 gelb,2,Projekt", "ZUG blau,1,Projekt", "  T(0,5,0)"};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(model().ProtocolLineCount, 3);
    // With its two transformations gone, the object's range shrinks to the header, which must link
    // straight to the next object's header.
    EXPECT_EQ(first->lastLine, first->firstLine);
    EXPECT_EQ(first->firstLine->next, second->firstLine);

    // The last object of the protocol: the tail moves to its header.
    ReplaceDefinitionByFileReference(second, "blau");
    EXPECT_EQ(model().ProtocolTail, second->firstLine);
    EXPECT_EQ(model().ProtocolLineCount, 2);
    // CurrentLine hasn't changed, so the second header gets the same name.
    EXPECT_EQ(second->firstLine->line, "~0000042 blau,1,Projekt");
}

}  // namespace
}  // namespace kiv
