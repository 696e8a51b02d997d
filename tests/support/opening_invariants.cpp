#include "support/opening_invariants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <unistd.h>

#include "kernel/boolean_engine.h"
#include "support/face_cover_check.h"
#include "support/solid_check.h"

namespace kiv::test {
namespace {

constexpr size_t Union = 0, UnionSwapped = 1, Common = 2, CommonSwapped = 3, FirstLess = 4, SecondLess = 5;

// What the triangles of the result's faces give the STL file and the
// information, against the cells' volume and area; empty when all is right.
// A gap of no width in the file, where a face's triangulation leaves out a
// triangle of no area, is let pass.
std::string FacesFaults(Objektdaten& result, const CellAnswer& want, std::string id) {
    std::replace(id.begin(), id.end(), ':', '_');
    // Two runs of one seed at once, as when two builds are compared, must not share the file.
    const std::string path =
        ::testing::TempDir() + "generated_opening_" + std::to_string(getpid()) + "_" + id + ".stl";
    const std::string faults = TriangleFaults(result, want.area) + InformationFaults(result, want.volume, want.area) +
                               StlFaults(result, want.volume, want.area, path, {.admesh = false, .gapless = false});
    return faults.empty() ? "" : faults.substr(2);
}

ContactCase RunOne(const OpeningScene& s, const Operation& op, Extended area, Extended (&volumes)[2]) {
    const CellAnswer want = CellsOf(s.first, s.second, op);
    BooleanOutcome out = RunCutSolids(s.first, s.second, s.frame, op);
    if (op.firstFirst) volumes[0] = out.volume1, volumes[1] = out.volume2;
    ContactCase c;
    const ResultFault closed = CheckClosed(out, want.volume == 0, PointTolerance, want.boundaryEuler);
    const std::string code = out.result ? "" : " (code " + std::to_string(out.errorCode) + ")";
    if (closed.kind == FaultKind::ThickRefused) c.Fault(Verdict::Refused, closed.text + code);
    if (closed.kind == FaultKind::WrongMessage) c.Fault(Verdict::WrongMessage, closed.text + code);
    if (closed.kind == FaultKind::Unsound) c.Fault(Verdict::Unsound, Summarised(closed.text));
    if (!out.result) return c;
    c.closed = closed.kind == FaultKind::None;
    c.volume = OrientedLoopVolume(*out.result, true);
    if (c.closed && !(std::fabs(c.volume - want.volume) <= Epsilon * area))
        c.Fault(Verdict::Volume,
                "volume " + VolumeNumber(c.volume) + " for " + VolumeNumber(want.volume) + " by the cells");
    if (const std::string faces = c.closed ? FacesFaults(*out.result, want, s.id) : ""; !faces.empty())
        c.Fault(Verdict::Faces, faces);
    return c;
}

// The same operation in the other order leaves as much.
void JudgeOrders(ContactCase& first, ContactCase& swapped, Extended area) {
    if (first.closed && swapped.closed && !(std::fabs(first.volume - swapped.volume) <= Epsilon * area))
        swapped.Fault(Verdict::Volume,
                      "volume " + VolumeNumber(swapped.volume) + ", in the other order " + VolumeNumber(first.volume));
}

// A refused intersection that the cells say is not empty would put the
// others off their identities: its own fault is enough.
void JudgeIdentities(std::array<ContactCase, 6>& cases, const Extended (&volumes)[2], Extended area,
                     bool commonKnown) {
    for (size_t i = 0; i < cases.size(); ++i) JudgeVolumeBounds(cases[i], OperationsBothOrders[i], volumes, area);
    std::array<ContactCase, 4> four{cases[Union], cases[Common], cases[FirstLess], cases[SecondLess]};
    if (commonKnown) JudgeVolumeIdentities(four, volumes, area);
    cases[Union] = four[0], cases[Common] = four[1], cases[FirstLess] = four[2], cases[SecondLess] = four[3];
    JudgeOrders(cases[Union], cases[UnionSwapped], area);
    JudgeOrders(cases[Common], cases[CommonSwapped], area);
}

std::string LinesOf(const CutSolid& solid, const ObjectLines& frame) {
    std::string text;
    for (const Piece& piece : solid) {
        ObjectLines lines = piece.lines;
        lines.insert(lines.end(), frame.begin(), frame.end());
        text += (text.empty() ? "" : " less ") + OneLine(lines);
    }
    return text;
}

}  // namespace

std::array<ContactCase, 6> RunOpeningCases(const OpeningScene& scene) {
    std::array<ContactCase, 6> cases;
    for (const auto& [which, solid] : {std::pair{"first", &scene.first}, std::pair{"second", &scene.second}})
        if (const std::string fault = OperandFault(*solid, scene.frame); !fault.empty()) {
            for (ContactCase& c : cases) c.Fault(Verdict::Unbuilt, std::string(which) + " operand: " + fault);
            return cases;
        }
    const Extended area = AreaOf(scene.first) + AreaOf(scene.second);
    Extended volumes[2] = {0, 0};
    for (size_t i = 0; i < cases.size(); ++i) cases[i] = RunOne(scene, OperationsBothOrders[i], area, volumes);
    const bool commonKnown =
        cases[Common].closed || CellsOf(scene.first, scene.second, OperationsBothOrders[Common]).volume == 0;
    JudgeIdentities(cases, volumes, area, commonKnown);
    return cases;
}

std::string SceneLines(const OpeningScene& scene) {
    return "first: " + LinesOf(scene.first, scene.frame) + " | second: " + LinesOf(scene.second, scene.frame);
}

}  // namespace kiv::test
