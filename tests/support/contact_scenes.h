#pragma once
// Two solids that meet within the point tolerance or just beyond it, seen in a
// frame, and what each Boolean operation of them must give: the volumes the
// boxes give exactly, and the check of a result against them.

#include <optional>
#include <string>
#include <vector>

#include "core/model_state.h"
#include "support/boolean_cases.h"

namespace kiv::test {

constexpr Extended PointTolerance = Epsilon;

struct Box {
    Vector3 low, size;
    Extended Volume() const { return size.x * size.y * size.z; }
    Extended Area() const { return 2 * (size.x * size.y + size.y * size.z + size.z * size.x); }
    Extended Thinnest() const;
    // The volume, 0 for a box with a side not above zero.
    Extended Content() const { return Thinnest() > 0 ? Volume() : 0; }
};

// What both boxes hold: a side not above zero when they hold nothing, negative
// by the gap between them.
Box CommonBox(const Box& a, const Box& b);

// A scene's operands in the axis-parallel frame at the origin and the volumes
// each operation leaves.
struct Scene {
    ObjectLines first, second;
    Extended volume1 = 0, volume2 = 0, common = 0;
    Extended area = 0;       // of both operands
    bool thinCommon = true;  // the common part is thinner than the tolerance, or empty
};

Scene BoxScene(const Box& a, const Box& b);

// The whole scene seen turned or moved: lines after each object's own.
struct Frame {
    const char* name;
    ObjectLines lines;
    Extended scale = 1;  // of the scene's solids; their offsets of contact stay as they are
};

ObjectLines InFrame(ObjectLines lines, const Frame& frame);

// One operation of a scene: its operands in order, what it leaves.
struct Operation {
    const char* name;
    bool firstFirst;
    int mode;
};

extern const std::vector<Operation> Operations;

Extended ExpectedVolume(const Scene& s, const Operation& op);

enum class FaultKind { None, ThickRefused, WrongMessage, Unsound, WrongVolume, WrongInfoVolume };

struct ResultFault {
    FaultKind kind = FaultKind::None;
    std::string text;  // empty when sound
};

// A closed solid, its faces flat to `planeTolerance`, or, where `mayBeRefused`,
// the refusal that nothing is left; its surface of the Euler characteristic
// given.
ResultFault CheckClosed(BooleanOutcome& out, bool mayBeRefused, Extended planeTolerance = PointTolerance,
                        std::optional<int> boundaryEuler = std::nullopt);

// A fault's text on one line, the edges of each fault of the solid check
// counted.
std::string Summarised(const std::string& text);

// A closed solid whose volume is `expected` to the tolerance times `area`, or,
// where `mayBeRefused`, the refusal that nothing is left.
ResultFault CheckResult(BooleanOutcome& out, Extended expected, Extended area, bool mayBeRefused,
                        std::optional<int> boundaryEuler = std::nullopt);

}  // namespace kiv::test
