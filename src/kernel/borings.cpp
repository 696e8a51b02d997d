#include "kernel/borings.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/list.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "geometry/face_planes.h"
#include "geometry/object_plane_range.h"
#include "kernel/boolean_engine.h"
#include "kernel/boolean_operation.h"
#include "platform/view_services.h"
#include "protocol/object_builder.h"
#include "protocol/object_store.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

constexpr int32_t FaceWithoutPlaneMessage = 219;

std::string CrossingSidesText() {
    return prefs().CurrentLanguage == 0 ? "The sides of the cross-section cross each other."
                                        : "Die Seiten des Querschnitts schneiden sich.";
}

// Two unit vectors across the unit vector u, u first in right-handed order.
void AxesAcross(const Vector3& u, Vector3& e1, Vector3& e2) {
    const Vector3 helper = std::fabs(u.x) < 0.9L ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
    e1 = Unit(Cross(helper, u));
    e2 = Cross(u, e1);
}

// Twice the section's area vector.
Vector3 AreaVector(const std::vector<Vector3>& section) {
    Vector3 sum{0, 0, 0};
    for (size_t k = 0; k < section.size(); ++k) sum = sum + Cross(section[k], section[(k + 1) % section.size()]);
    return sum;
}

std::string TemplateName(size_t corners, bool cylinder) {
    return cylinder ? "DZ2" : "PR" + std::to_string(corners) + "G2";
}

// The template's first n points lie at the near end, the others above them.
void PlaceCorners(Objektdaten* cutter, const std::vector<Vector3>& section, const Vector3& u, Extended nearest,
                  Extended farthest) {
    const size_t n = section.size();
    size_t i = 0;
    for (PointNode* point : Walk(cutter->firstPoint, cutter->lastPoint)) {
        const Extended reach = i < n ? nearest : farthest;
        point->position = section[i % n] + reach * u;
        ++i;
    }
    viewServices().projectObject(cutter);
}

Texte* AppendCutterLine(const std::string& name, const std::string& colourName) {
    protocolComposition().CurrentLine = name + " " + colourName;
    AppendProtocolLine();
    return protocolComposition().LastAppendedLine;
}

// The turn at b seen along u: positive anticlockwise.
Extended Turn(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& u) {
    return VecDot(Cross(b - a, c - b), u);
}

// A corner closer to a side's line than this share of the section's size
// lies on that line: rounding moves the corners of a section drawn in space
// off the lines they share. Its size alone sets the share, so that a section
// is judged alike wherever it lies.
constexpr Extended OnLineShare = 1e-9L;

// The side of the line a b that p lies on, seen along u: 0 on the line.
int SideOfLine(const Vector3& a, const Vector3& b, const Vector3& p, const Vector3& u, Extended tolerance) {
    const Extended turn = Turn(a, b, p, u);
    if (std::fabs(turn) <= tolerance * VecLength(b - a)) return 0;
    return turn > 0 ? 1 : -1;
}

// c d lies on the line of a b: they meet where their spans along it overlap or touch.
bool SpansMeet(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, Extended tolerance) {
    const Extended length = VecLength(b - a);
    const Vector3 along = (1 / length) * (b - a);
    const Extended tc = VecDot(c - a, along), td = VecDot(d - a, along);
    return std::max(tc, td) >= -tolerance && std::min(tc, td) <= length + tolerance;
}

// Sides on one line meet only where they overlap or touch; others where
// each has the other's ends on both sides of its line, or one on it.
bool SidesMeet(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Vector3& u,
               Extended tolerance) {
    const int abc = SideOfLine(a, b, c, u, tolerance), abd = SideOfLine(a, b, d, u, tolerance);
    if (abc == 0 && abd == 0) return SpansMeet(a, b, c, d, tolerance);
    const int cda = SideOfLine(c, d, a, u, tolerance), cdb = SideOfLine(c, d, b, u, tolerance);
    if (cda == 0 && cdb == 0) return SpansMeet(c, d, a, b, tolerance);
    return abc * abd <= 0 && cda * cdb <= 0;
}

// How far the corners lie from the first: the same when turned or moved.
Extended SectionSize(const std::vector<Vector3>& section) {
    Extended size = 0;
    for (const Vector3& corner : section) size = std::max(size, VecLength(corner - section[0]));
    return size;
}

bool SidesCross(const std::vector<Vector3>& section, const Vector3& u) {
    const size_t n = section.size();
    const Extended tolerance = OnLineShare * SectionSize(section);
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing side
            if (SidesMeet(section[i], section[(i + 1) % n], section[j], section[(j + 1) % n], u, tolerance))
                return true;
        }
    return false;
}

struct SideLengths {
    Extended shortest, longest;
};

SideLengths SideLengthsOf(const std::vector<Vector3>& section) {
    SideLengths sides{VecLength(section[1] - section[0]), 0};
    for (size_t k = 0; k < section.size(); ++k) {
        const Extended side = VecLength(section[(k + 1) % section.size()] - section[k]);
        sides.shortest = std::min(sides.shortest, side);
        sides.longest = std::max(sides.longest, side);
    }
    return sides;
}

// A side shorter than the tolerance, or a section narrower than it, leaves a
// face of the cutter without a plane; sides that cross would turn the cutter
// inside out where they cross. Size is judged by lengths alone, so that a
// small section in a small solid drills as a large one does.
std::optional<Failure> SectionFault(const std::vector<Vector3>& section, const Vector3& u) {
    const SideLengths sides = SideLengthsOf(section);
    if (sides.shortest < Epsilon) return Fail(Fault::BadOperands, FaceWithoutPlaneMessage);
    if (SidesCross(section, u)) return Fail(Fault::BadOperands, 0, CrossingSidesText());
    // Twice the area over the longest side: about the width across it.
    if (std::fabs(VecDot(AreaVector(section), u)) < Epsilon * sides.longest)
        return Fail(Fault::BadOperands, FaceWithoutPlaneMessage);
    return std::nullopt;
}

// Every turn of an anticlockwise section goes the same way.
bool ConvexSection(const std::vector<Vector3>& section, const Vector3& u) {
    const size_t n = section.size();
    for (size_t i = 0; i < n; ++i)
        if (Turn(section[i], section[(i + 1) % n], section[(i + 2) % n], u) < -Epsilon) return false;
    return true;
}

// A refusal before the difference: nothing chosen, and the user told why.
Failure Refused(const Failure& failure, const BooleanCalls& calls) {
    ClearSelection();
    if (calls.tell) calls.tell(failure);
    return failure;
}

}  // namespace

std::vector<Vector3> RegularSectionCorners(const Vector3& centre, const Vector3& direction, Extended radius,
                                           int32_t count) {
    std::vector<Vector3> corners;
    if (count < 3 || VecLength(direction) < Epsilon) return corners;
    Vector3 e1, e2;
    AxesAcross(Unit(direction), e1, e2);
    for (int32_t k = 0; k < count; ++k) {
        const Extended angle = 2 * Pi * k / count;
        corners.push_back(centre + (radius * cosl(angle)) * e1 + (radius * sinl(angle)) * e2);
    }
    return corners;
}

Outcome<Objektdaten*> BuildDrillingPrism(std::vector<Vector3> section, const Vector3& direction, Extended nearest,
                                         Extended farthest, bool convex, bool cylinder, const std::string& colourName,
                                         int32_t group, const Tell& tell) {
    const size_t n = section.size();
    if (n < 3 || (cylinder && n != CylinderBoringCorners) || VecLength(direction) < Epsilon)
        return Fail(Fault::BadOperands);
    const Vector3 u = Unit(direction);
    for (Vector3& corner : section) corner = corner - VecDot(corner, u) * u;
    if (VecDot(AreaVector(section), u) < 0) std::reverse(section.begin(), section.end());
    if (std::optional<Failure> fault = SectionFault(section, u)) return *fault;
    const std::string name = TemplateName(n, cylinder);
    const Outcome<Objektdaten*> built = BuildNewObject(nullptr, 1, name + ".DAT", colourName);
    if (!built) return built.failure();
    Objektdaten* cutter = built.value();
    PlaceCorners(cutter, section, u, nearest, farthest);
    cutter->visible = 1;
    cutter->modelled = 1;
    cutter->convex = convex && ConvexSection(section, u) ? 1 : 0;
    cutter->firstLine = cutter->lastLine = AppendCutterLine(name, colourName);
    cutter->insidePoint = Midpoint(Midpoint(cutter->firstPoint->position, cutter->firstPoint->next->position),
                                   cutter->lastPoint->position);
    cutter->group = group;
    TellIfFailed(ComputeFacePlanes(cutter), tell);
    UpdateObjectBounds(cutter);
    return cutter;
}

Outcome<Objektdaten*> DrillHole(Objektdaten* solid, const std::vector<Vector3>& section, const Vector3& direction,
                                bool convex, bool cylinder, const std::string& cutterColour,
                                const BooleanCalls& calls) {
    ModelState& m = model();
    if (!solid || section.size() < 3 || VecLength(direction) < Epsilon) return Fail(Fault::BadOperands);
    ClearSelection();
    if (const int32_t refusal = AppendOperand(solid, BooleanDifference))
        return Refused(Fail(Fault::BadOperands, refusal), calls);
    // A failed run goes back to the last snapshot: there must be one of the state before the cutter.
    if (calls.snapshotBefore) calls.snapshotBefore();
    const Vector3 u = Unit(direction);
    Extended nearest = 0, farthest = 0;
    ObjectPlaneDistanceRange(solid, Plane{u, 0}, nearest, farthest);
    const Outcome<Objektdaten*> cutter = BuildDrillingPrism(section, u, nearest, farthest, convex, cylinder,
                                                            cutterColour, solid->group, calls.tell);
    if (!cutter) return Refused(cutter.failure(), calls);
    if (const int32_t refusal = AppendOperand(cutter.value(), BooleanDifference)) {
        DeleteObject(1, cutter.value());
        return Refused(Fail(Fault::BadOperands, refusal), calls);
    }
    const Outcome<BooleanRecord> drilled =
        RunBooleanOnSelection({BooleanDifference, solid->colourName, solid->lineWidth, solid->group}, calls);
    // The solid and the cutter may be freed from here on.
    FreeSectionLists();
    ClearSelection();
    m.BooleanMode = 0;
    if (!drilled) return drilled.failure();
    if (m.ErrorCode != 0 || m.LastKey != 0) return Fail(Fault::NoResult);  // the redraw after it failed
    return drilled.value().result;
}

}  // namespace kiv
