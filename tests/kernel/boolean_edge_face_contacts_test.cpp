// Edges and faces that touch, or poke into or miss each other by less than
// the point tolerance: boxes stacked, side by side, overlapping in part,
// nearly flush or corner to corner, and a turned cube's edge on a box's top,
// axis-parallel and turned as a whole, at the origin and far from it. Each
// operation gives a closed solid of the volume the boxes give exactly, to the
// tolerance times their area; only a common part thinner than the tolerance
// may be refused, with the message that nothing is left. The settling of the
// contacts never refuses what the run without it builds.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cmath>
#include <string>
#include <vector>

#include "core/model_state.h"
#include "kernel/boolean_engine.h"
#include "protocol/object_store.h"
#include "support/boolean_cases.h"
#include "support/contact_scenes.h"
#include "support/hang_limit.h"
#include "support/model_fixture.h"
#include "support/protocol_lines.h"

namespace kiv::test {
namespace {

using BooleanEdgeFaceContacts = ModelTest;

// The second box is placed by `place` from the offset: positive pokes in.
struct BoxPair {
    const char* name;
    Box first;
    Box (*place)(Extended offset);
};

const std::vector<BoxPair> BoxPairs{
    {"stacked, a quarter overlapping", {{0, 0, 0}, {2, 2, 2}},
     [](Extended o) { return Box{{1, 1, 2 - o}, {2, 2, 2}}; }},
    {"side by side, in part", {{0, 0, 0}, {2, 2, 2}}, [](Extended o) { return Box{{2 - o, 1, 1}, {2, 2, 2}}; }},
    {"a face over the whole top and beyond", {{0, 0, 0}, {2, 2, 2}},
     [](Extended o) { return Box{{-1, -0.5L, 2 - o}, {4, 3, 1}}; }},
    {"nearly flush, 3e-6 short", {{0, 0, 0}, {2, 2, 2}},
     [](Extended o) { return Box{{1, 0.5L, 2 - o}, {0.999997L, 1, 1}}; }},
    {"nearly flush, 2e-6 short", {{0, 0, 0}, {2, 2, 2}},
     [](Extended o) { return Box{{1, 1, 2 - o}, {0.999998L, 2, 2}}; }},
    {"corner to corner", {{0, 0, 0}, {2, 2, 2}}, [](Extended o) { return Box{{2 - o, 2 - o, 2 - o}, {1, 1, 1}}; }},
};

// A unit cube turned so that an edge is lowest, that edge `offset` into the
// top face of a box below.
struct EdgeOnBox {
    const char* name;
    Box box;  // its top at z = 1
};

const std::vector<EdgeOnBox> EdgesOnBoxes{
    {"an edge across the whole top", {{-0.2L, -0.2L, 0}, {0.4L, 0.4L, 1}}},
    {"an edge with one end beyond the top", {{0, -1, 0}, {2, 2, 1}}},
    {"an edge within the top", {{-1, -1, 0}, {2, 2, 1}}},
};

const ObjectLines TurnedCube{"EW blau,1,Projekt", "  T(-0.5,-0.5,-0.5)", "  D(45,0,0)", "  D(0,0,30)"};

// The turned cube's lowest z, as the protocol builds it.
Extended TurnedCubeBottom() {
    static const Extended bottom = [] {
        ClearModel();
        ClearProtocolAndHistory();
        return RunProtocolLines(TurnedCube) && model().ObjectListTail ? model().ObjectListTail->zMin : NAN;
    }();
    return bottom;
}

Scene EdgeScene(const EdgeOnBox& edge, Extended offset) {
    Scene s{BoxLines(edge.box.low, edge.box.size), TurnedCube, edge.box.Volume(), 1};
    s.second.push_back(TransformLine("T", {0, 0, 1 - offset - TurnedCubeBottom()}));
    s.area = edge.box.Area() + 6;
    return s;  // the common part is a groove as deep as the offset
}

// Positive: into the other; negative: a gap.
const std::vector<Extended> Offsets{0, 1e-7L, -1e-7L, 1e-6L, 3e-6L, 6e-6L, 9e-6L};

const std::vector<Frame> Frames{
    {"axis-parallel", {}},
    {"turned", {"  D(0,0,30)", "  D(25,0,0)"}},
    {"axis-parallel near 1e4", {"  T(10000,-10000,10000)"}},
    {"turned near 1e4", {"  D(0,0,30)", "  D(25,0,0)", "  T(10000,-10000,10000)"}},
};

std::string RunOperation(const Scene& s, const Frame& frame, const Operation& op, bool settle, BooleanOutcome& out) {
    const ObjectLines first = InFrame(s.first, frame), second = InFrame(s.second, frame);
    out = op.firstFirst ? RunBooleanCase(first, second, op.mode, settle)
                        : RunBooleanCase(second, first, op.mode, settle);
    return CheckResult(out, ExpectedVolume(s, op), s.area, op.mode == BooleanIntersection && s.thinCommon).text;
}

// Every scene of the table, in every frame, at every offset.
template <class Check> void ForEachCase(Check check) {
    for (const Frame& frame : Frames)
        for (const Extended offset : Offsets) {
            char at[40];
            std::snprintf(at, sizeof at, ", offset %g: ", double(offset));
            const std::string where = frame.name + std::string(at);
            for (const BoxPair& pair : BoxPairs)
                check(where + pair.name, BoxScene(pair.first, pair.place(offset)), frame);
            for (const EdgeOnBox& edge : EdgesOnBoxes) check(where + edge.name, EdgeScene(edge, offset), frame);
        }
}

// The table is run under the sanitizers with every other test: only a hang
// ends it, its time is the contact benchmark's.
TEST_F(BooleanEdgeFaceContacts, ContactsOfEdgesAndFacesGiveClosedSolids) {
    const HangLimit limit(std::chrono::minutes(30));
    ASSERT_FALSE(std::isnan(double(TurnedCubeBottom())));
    ForEachCase([](const std::string& name, const Scene& s, const Frame& frame) {
        for (const Operation& op : Operations) {
            BooleanOutcome out;
            const std::string fault = RunOperation(s, frame, op, true, out);
            EXPECT_EQ(fault, "") << name << ", " << op.name;
        }
    });
}

TEST_F(BooleanEdgeFaceContacts, SettlingNeverRefusesWhatTheRunBuilds) {
    ASSERT_FALSE(std::isnan(double(TurnedCubeBottom())));
    ForEachCase([](const std::string& name, const Scene& s, const Frame& frame) {
        for (const Operation& op : Operations) {
            BooleanOutcome settled;
            // A result thinner than the tolerance is rightly refused.
            const bool allowed = RunOperation(s, frame, op, true, settled).empty();
            if (settled.result || allowed) continue;
            BooleanOutcome unsettled;
            const bool built = RunOperation(s, frame, op, false, unsettled).empty() && unsettled.result;
            EXPECT_FALSE(built) << name << ", " << op.name << ": refused with settling (" << settled.errorText
                                 << ") but right without it";
        }
    });
}

}  // namespace
}  // namespace kiv::test
