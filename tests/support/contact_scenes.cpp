/*
 * Builds pairs of boxes with the volumes and areas worked out by arithmetic, and judges what a
 * boolean operation made of them. BoxScene supplies the figures, ExpectedVolume turns them into
 * the volume each operation should give, and CheckResult holds an outcome against it once
 * CheckClosed has accepted the shape. Faults come back as a kind and a text, which Summarised
 * shortens by counting like edge failures together.
 */
#include "support/contact_scenes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

#include "core/message_catalogue.h"
#include "kernel/boolean_engine.h"
#include "support/solid_check.h"

namespace kiv::test {

namespace {

std::string Number(Extended x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", double(x));
    return text;
}

}  // namespace

Extended Box::Thinnest() const { return std::min({size.x, size.y, size.z}); }

// Works axis by axis: the larger low end, then the smaller high end less it. Boxes apart on an
// axis get a negative size there: 0 to 1 against 1.5 to 2.5 gives low 1.5, size -0.5.
Box CommonBox(const Box& a, const Box& b) {
    const auto from = [](Extended lowA, Extended sizeA, Extended lowB, Extended sizeB) {
        const Extended low = std::max(lowA, lowB);
        return std::pair{low, std::min(lowA + sizeA, lowB + sizeB) - low};
    };
    const auto [x, dx] = from(a.low.x, a.size.x, b.low.x, b.size.x);
    const auto [y, dy] = from(a.low.y, a.size.y, b.low.y, b.size.y);
    const auto [z, dz] = from(a.low.z, a.size.z, b.low.z, b.size.z);
    return {{x, y, z}, {dx, dy, dz}};
}

Scene BoxScene(const Box& a, const Box& b) {
    const Box common = CommonBox(a, b);
    Scene s{BoxLines(a.low, a.size), BoxLines(b.low, b.size), a.Volume(), b.Volume(), common.Content()};
    // A negative thickness counts as thin too, so boxes that are apart or just touch are marked as
    // well.
    s.thinCommon = common.Thinnest() < PointTolerance;
    s.area = a.Area() + b.Area();
    return s;
}

ObjectLines InFrame(ObjectLines lines, const Frame& frame) {
    lines.insert(lines.end(), frame.lines.begin(), frame.lines.end());
    return lines;
}

const std::vector<Operation> Operations{{"union", true, BooleanUnion},
                                        {"intersection", true, BooleanIntersection},
                                        {"first less second", true, BooleanDifference},
                                        {"second less first", false, BooleanDifference}};

// With volumes 8 and 6 sharing 1, the union is 13, the intersection 1, and the differences 7 and 5
// by operand order.
Extended ExpectedVolume(const Scene& s, const Operation& op) {
    switch (op.mode) {
        case BooleanUnion: return s.volume1 + s.volume2 - s.common;
        case BooleanIntersection: return s.common;
        default: return (op.firstFirst ? s.volume1 : s.volume2) - s.common;
    }
}

ResultFault CheckClosed(BooleanOutcome& out, bool mayBeRefused, Extended planeTolerance,
                        std::optional<int> boundaryEuler) {
    if (!out.result) {
        if (!mayBeRefused) return {FaultKind::ThickRefused, "refused: " + out.errorText};
        // An accepted refusal returns no fault yet leaves no result, so callers must still test
        // out.result before using it.
        if (out.errorText == MessageText(62)) return {};
        return {FaultKind::WrongMessage, "refused with the wrong message: " + out.errorText};
    }
    // Solids that touch at a corner or along an edge stay two shells there.
    // Where the surface is known, its loops touch exactly, and are cut there.
    const SolidShape shape{.planeTolerance = planeTolerance,
                           .volumeTolerance = INFINITY,
                           .touchingShells = true,
                           .boundaryEuler = boundaryEuler,
                           .cutAtTouchingCorners = boundaryEuler.has_value()};
    const std::vector<std::string> failures = SolidCheckFailures(*out.result, shape);
    if (!failures.empty()) return {FaultKind::Unsound, "not a closed solid: " + JoinedFailures(failures)};
    return {};
}

std::string Summarised(const std::string& text) {
    // Must match the lead CheckClosed writes, or the first failure keeps it and is not counted as
    // an edge.
    const std::string lead = "not a closed solid: ";
    const bool unsound = text.rfind(lead, 0) == 0;
    std::map<std::string, int> edges;
    std::string others, line;
    std::istringstream lines(unsound ? text.substr(lead.size()) : text);
    while (std::getline(lines, line)) {
        // The search starts after "edge ", so "edge 12 open" is counted under "open", whatever its
        // number.
        const size_t number = line.rfind("edge ", 0) == 0 ? line.find(' ', 5) : std::string::npos;
        if (number != std::string::npos) ++edges[line.substr(number + 1)];
        else if (!line.empty()) others += (others.empty() ? "" : "; ") + line;
    }
    for (const auto& [what, count] : edges)
        others += (others.empty() ? "" : "; ") + what + " (" + std::to_string(count) + " edges)";
    return (unsound ? lead : "") + others;
}

ResultFault CheckResult(BooleanOutcome& out, Extended expected, Extended area, bool mayBeRefused,
                        std::optional<int> boundaryEuler) {
    // Leaves on a fault and also on an accepted refusal, where there is no volume to measure.
    if (ResultFault fault = CheckClosed(out, mayBeRefused, PointTolerance, boundaryEuler);
        fault.kind != FaultKind::None || !out.result)
        return fault;
    const Extended volume = OrientedLoopVolume(*out.result, boundaryEuler.has_value());
    // The allowance grows with the surface: for area 12, twelve times the tolerance. Written
    // negated so that a NaN volume fails.
    if (!(std::fabs(volume - expected) <= PointTolerance * area))
        return {FaultKind::WrongVolume, "volume " + Number(volume) + " for " + Number(expected)};
    return {};
}

}  // namespace kiv::test
