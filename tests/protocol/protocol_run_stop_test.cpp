// A protocol run stopped through its control: wherever the stop comes, the
// lines stay as they were and the model holds the objects built before it,
// each whole; the object under construction is not built.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "protocol/object_store.h"
#include "protocol/protocol_run.h"
#include "protocol/run_state.h"
#include "support/model_fixture.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

// A copy of what a run built, taken out of the model so that it can still be compared after
// ClearModel. The defaulted comparison is exact: the same lines must give equal coordinates,
// without a tolerance.
struct BuiltObject {
    std::vector<std::array<Extended, 3>> points;
    std::string firstLine, lastLine;
    bool operator==(const BuiltObject&) const = default;
};

std::vector<BuiltObject> BuiltObjects() {
    std::vector<BuiltObject> objects;
    const ModelState& m = model();
    if (!m.ObjectListHead) return objects;
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail)) {
        BuiltObject built;
        if (object->firstPoint)
            for (PointNode* p : Walk(object->firstPoint, object->lastPoint))
                built.points.push_back({p->position.x, p->position.y, p->position.z});
        if (object->firstLine) built.firstLine = object->firstLine->line;
        if (object->lastLine) built.lastLine = object->lastLine->line;
        objects.push_back(built);
    }
    return objects;
}

std::vector<std::string> ProtocolTexts() {
    std::vector<std::string> texts;
    for (Texte* line : Walk(model().ProtocolHead, model().ProtocolTail)) texts.push_back(line->line);
    return texts;
}

// Stops at the poll numbered stopAt (counting from 1); 0 never stops.
struct CountingControl {
    int polls = 0;
    int stopAt = 0;
    RunControl control() {
        RunControl c;
        // The count rises in the first operand, so a poll is counted exactly once. After the stop,
        // later polls also answer yes: with stopAt 3, polls 1 and 2 go on, and 3, 4 and so on
        // stop. The lambda keeps a pointer to this object, which must outlive the control.
        c.cancelRequested = [this] { return ++polls == stopAt || (stopAt > 0 && polls > stopAt); };
        return c;
    }
};

const std::vector<std::string> Lines = {
    "EW rot,1,Projekt",        "  T(2,0,0)",
    "' a comment between objects",
    "KUGEL8 blau,1,Projekt",  "  S(2,2,2)", "  T(0,5,0)",
    "TORUS gelb,1,Projekt",    "  DEF(0.5,8,2,360,12)",
    "W blau,1,Projekt",
    "PR6G2 rot,1,Projekt",     "  D(0,0,30)",
};
// The headers EW, KUGEL8, TORUS, W and PR6G2; the comment and the indented lines belong to no
// further object.
constexpr int ObjectsInLines = 5;

using ProtocolRunStopTest = test::ModelTest;

TEST_F(ProtocolRunStopTest, AStopAnywhereKeepsTheLinesAndWholeObjects) {
    Texte* first = test::AppendProtocolLines(Lines);
    Texte* last = model().ProtocolTail;
    // Runs both passes without a stop, to count their polls and to keep the complete result as the
    // reference.
    CountingControl full;
    RunControl fullControl = full.control();
    ASSERT_TRUE(RunProtocol("kvp", 0, {first, last}, fullControl)) << model().ErrorText;
    ASSERT_TRUE(RunProtocol("kvp", 1, {first, last}, fullControl)) << model().ErrorText;
    const std::vector<BuiltObject> whole = BuiltObjects();
    ASSERT_EQ(whole.size(), static_cast<size_t>(ObjectsInLines));
    // Two passes over five headers would account for 10 polls, so a larger number means that polls
    // happen elsewhere as well.
    ASSERT_GT(full.polls, 2 * ObjectsInLines);  // the builds are asked too, not only the headers

    for (int stopAt = 1; stopAt <= full.polls; ++stopAt) {
        // Clears the objects but not the protocol, so first and last stay valid for the next
        // round.
        ClearModel();
        CountingControl stopping{0, stopAt};
        RunControl control = stopping.control();
        bool ran = RunProtocol("kvp", 0, {first, last}, control);
        // Both passes share one control, so the polls are numbered across them. A stop in the
        // checking pass skips the build and leaves no objects.
        if (ran) ran = RunProtocol("kvp", 1, {first, last}, control);
        ASSERT_FALSE(ran) << stopAt;
        EXPECT_TRUE(runState().Stopped) << stopAt;
        // A stop is not an error, so neither text nor code may be set.
        EXPECT_EQ(model().ErrorText, "") << stopAt;
        EXPECT_EQ(model().ErrorCode, 0) << stopAt;
        EXPECT_EQ(ProtocolTexts(), Lines) << stopAt;

        const std::vector<BuiltObject> built = BuiltObjects();
        // Strictly fewer, even for a stop at the very last poll: the object being built then is
        // dropped, not finished.
        ASSERT_LT(built.size(), whole.size()) << stopAt;
        for (size_t i = 0; i < built.size(); ++i) EXPECT_EQ(built[i], whole[i]) << stopAt << " object " << i;
        EXPECT_EQ(model().ObjectCount, static_cast<int32_t>(built.size())) << stopAt;
        // With two objects built, for example, three must be reported as not built.
        EXPECT_EQ(runState().ObjectsNotBuilt, ObjectsInLines - static_cast<int>(built.size())) << stopAt;
    }

    // Run again without a stop, the lines build every object as before.
    ClearModel();
    ASSERT_TRUE(RunProtocol("kvp", 0, {first, last}));
    ASSERT_TRUE(RunProtocol("kvp", 1, {first, last}));
    EXPECT_FALSE(runState().Stopped);
    EXPECT_EQ(BuiltObjects(), whole);
}

// A sphere of 20,000 faces asks for Esc while its faces are made, and a stop
// there leaves no part of it.
TEST_F(ProtocolRunStopTest, ALargeObjectIsStoppedWhileItsFacesAreMade) {
    const std::vector<std::string> lines = {"KUGEL200 rot,1,Projekt"};
    Texte* first = test::AppendProtocolLines(lines);
    // Taken before the small sphere is added, so the range from first to last covers only the
    // large one.
    Texte* last = model().ProtocolTail;
    CountingControl small;
    RunControl smallControl = small.control();
    // The small sphere gives the number of polls that a build needs apart from those made for a
    // great many faces.
    Texte* sphere = test::AppendProtocolLines({"KUGEL8 rot,1,Projekt"});
    ASSERT_TRUE(RunProtocol("kvp", 1, {sphere, sphere}, smallControl)) << model().ErrorText;
    ClearModel();
    CountingControl full;
    RunControl fullControl = full.control();
    ASSERT_TRUE(RunProtocol("kvp", 1, {first, last}, fullControl)) << model().ErrorText;
    // 20,000 / 8,192 is about 2.4, so two full blocks of faces are completed, each with a poll of
    // its own.
    ASSERT_GE(full.polls, small.polls + 2);  // 20,000 faces: a poll every 8,192

    for (int stopAt = 1; stopAt <= full.polls; ++stopAt) {
        ClearModel();
        CountingControl stopping{0, stopAt};
        RunControl control = stopping.control();
        // Only the build pass runs here, so each stop falls while the single object is still
        // unfinished and the object list must stay empty.
        EXPECT_FALSE(RunProtocol("kvp", 1, {first, last}, control)) << stopAt;
        EXPECT_TRUE(runState().Stopped) << stopAt;
        EXPECT_EQ(model().ObjectListHead, nullptr) << stopAt;
    }
}

}  // namespace
}  // namespace kiv
