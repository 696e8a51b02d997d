// Every built-in object written as an object text and built again from that
// text is the same object, and writes the same text again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model_state.h"
#include "core/object_text_cache.h"
#include "core/preferences.h"
#include "protocol/object_text_writer.h"
#include "support/model_fixture.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

using BuiltinRoundTripTest = test::ModelTest;

TEST_F(BuiltinRoundTripTest, ObjectTextsOfBuiltInObjectsReadBackExactly) {
    // The torus is the one entry with DEF and D lines of its own, so the round trip also covers an
    // object shaped and moved by further protocol lines.
    const std::vector<std::vector<std::string>> protocols = {
        {"EW rot,1,Projekt"},         {"EKL rot,1,Projekt"},     {"HY rot,1,Projekt"},
        {"WALMY rot,1,Projekt"},      {"STUFE rot,1,Projekt"},    {"KWZ rot,1,Projekt"},
        {"PR7G1 rot,1,Projekt"},      {"PY6G0 rot,1,Projekt"},    {"DZ0 rot,1,Projekt"},
        {"DODEKAEDER rot,1,Projekt"}, {"IKOSAEDER rot,1,Projekt"}, {"KUGEL rot,1,Projekt"},
        {"HKUG0 rot,1,Projekt"},      {"PARA12G1 rot,1,Projekt"},
        {"TORUS rot,1,Projekt", "  DEF(1,40,3,270,5)", "  D(10,20,30)"},
    };
    for (const auto& protocol : protocols) {
        SCOPED_TRACE(protocol.front());
        InitialiseAll();
        ASSERT_TRUE(test::RunProtocolLines(protocol)) << model().ErrorText;
        // The text is written under the name COPY because the second protocol asks for the object
        // by that name; using it for both writes keeps the name out of the comparison.
        const StringList written = ObjectTextLines(*model().ObjectListTail, "COPY", false);

        // Clearing the model again makes the tail of the object list the rebuilt object, not the
        // first one. The text must be taken before this and cached after it.
        InitialiseAll();
        CacheObjectFile(written);
        ASSERT_TRUE(test::RunProtocolLines({"COPY rot,1,Projekt"})) << model().ErrorText;
        EXPECT_EQ(ObjectTextLines(*model().ObjectListTail, "COPY", false), written);
    }
}

}  // namespace
}  // namespace kiv
