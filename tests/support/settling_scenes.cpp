/*
 * Runs a scene's two solids through the operations in each frame and turns the outcome into test
 * expectations. Both operands are first put in the frame, and the first is built alone to learn
 * its corners. The cases then run with a look at each result, and only afterwards are their
 * verdicts, texts and volumes compared.
 */
#include "support/settling_scenes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/corner_check.h"

namespace kiv::test {

const std::vector<Frame> SettlingFrames{
    {"as typed", {}},
    {"turned", {"  D(0,0,30)", "  D(25,0,0)"}},
    {"moved far", {"  T(10000,-10000,10000)"}},
    {"turned and moved far", {"  D(0,0,30)", "  D(25,0,0)", "  T(10000,-10000,10000)"}},
};

OperandSource InFrame(const OperandSource& source, const Frame& frame) {
    OperandSource framed = source;
    framed.lines = InFrame(source.lines, frame);
    if (source.mode) framed.other = InFrame(source.other, frame);
    return framed;
}

void ExpectSettled(const SettlingScene& scene, const std::vector<Frame>& frames) {
    for (const Frame& frame : frames) {
        const OperandSource first = InFrame(scene.first, frame), second = InFrame(scene.second, frame);
        const std::vector<Vector3> corners = BuildAlone(first).corners;
        // Guards corners[0] in the look below; a failure leaves the function, so the remaining
        // frames are not run.
        ASSERT_FALSE(corners.empty()) << scene.name;
        const auto look = [&](size_t op, Objektdaten& result, ContactCase& c) {
            if (scene.firstCornerKept && op == Union && !HasCornerNear(result, corners[0]))
                c.Fault(Verdict::FarCorner, "the first operand's first corner is no corner of the union");
            if (scene.look) scene.look(frame.name, op, result, c);
        };
        const std::vector<ContactCase> cases =
            RunContactCases({first, second, scene.thin, scene.planeTolerance}, look, scene.bothOrders);
        for (size_t i = 0; i < cases.size(); ++i) {
            const std::string key = std::string(frame.name) + " | " + CaseName(i);
            const bool listed = std::find(scene.stillWrong.begin(), scene.stillWrong.end(), key) !=
                                scene.stillWrong.end();
            if (listed)
                EXPECT_NE(cases[i].verdict, Verdict::Pass) << scene.name << " | " << key << ": passes now";
            else
                EXPECT_EQ(cases[i].text, "") << scene.name << " | " << key;
        }
        for (const Known& k : scene.known)
            for (size_t i = k.operation; i < cases.size(); i += 4) {
                if (!cases[i].closed) continue;
                EXPECT_NEAR(double(cases[i].volume), double(k.volume), double(k.within))
                    << scene.name << " | " << frame.name << " | " << CaseName(i);
            }
    }
}

}  // namespace kiv::test
