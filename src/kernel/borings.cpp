#include "kernel/borings.h"

#include <algorithm>
#include <cmath>

#include "core/list.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "core/object_lists.h"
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

bool SidesMeet(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Vector3& u) {
    const Extended abc = Turn(a, b, c, u), abd = Turn(a, b, d, u);
    const Extended cda = Turn(c, d, a, u), cdb = Turn(c, d, b, u);
    return ((abc <= 0 && abd >= 0) || (abc >= 0 && abd <= 0)) && ((cda <= 0 && cdb >= 0) || (cda >= 0 && cdb <= 0));
}

// A section whose sides cross, or that encloses nothing, would give a cutter
// turned inside out where it crosses.
bool SimpleSection(const std::vector<Vector3>& section, const Vector3& u) {
    const size_t n = section.size();
    if (std::fabs(VecDot(AreaVector(section), u)) < Epsilon) return false;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing side
            if (SidesMeet(section[i], section[(i + 1) % n], section[j], section[(j + 1) % n], u)) return false;
        }
    return true;
}

// Every turn of an anticlockwise section goes the same way.
bool ConvexSection(const std::vector<Vector3>& section, const Vector3& u) {
    const size_t n = section.size();
    for (size_t i = 0; i < n; ++i)
        if (Turn(section[i], section[(i + 1) % n], section[(i + 2) % n], u) < -Epsilon) return false;
    return true;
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

Objektdaten* BuildDrillingPrism(std::vector<Vector3> section, const Vector3& direction, Extended nearest,
                                Extended farthest, bool convex, bool cylinder, const std::string& colourName,
                                int32_t group, const Tell& tell) {
    ModelState& m = model();
    const size_t n = section.size();
    if (n < 3 || (cylinder && n != CylinderBoringCorners) || VecLength(direction) < Epsilon) return nullptr;
    const Vector3 u = Unit(direction);
    for (Vector3& corner : section) corner = corner - VecDot(corner, u) * u;
    if (VecDot(AreaVector(section), u) < 0) std::reverse(section.begin(), section.end());
    if (!SimpleSection(section, u)) return nullptr;
    const std::string name = TemplateName(n, cylinder);
    Objektdaten* before = m.ObjectListTail;
    if (!BuildNewObject(nullptr, 1, name + ".DAT", colourName) || m.ObjectListTail == before) return nullptr;
    Objektdaten* cutter = m.ObjectListTail;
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
    if (const int32_t refusal = AppendOperand(solid, BooleanDifference)) return Fail(Fault::BadOperands, refusal);
    // A failed run goes back to the last snapshot: there must be one of the state before the cutter.
    if (calls.snapshotBefore) calls.snapshotBefore();
    const Vector3 u = Unit(direction);
    Extended nearest = 0, farthest = 0;
    ObjectPlaneDistanceRange(solid, Plane{u, 0}, nearest, farthest);
    Objektdaten* cutter = BuildDrillingPrism(section, u, nearest, farthest, convex, cylinder, cutterColour,
                                             solid->group, calls.tell);
    int32_t refusal = 0;
    if (cutter && (refusal = AppendOperand(cutter, BooleanDifference)) != 0) {
        DeleteObject(1, cutter);
        cutter = nullptr;
    }
    if (!cutter) {
        ClearSelection();
        return Fail(Fault::BadOperands, refusal);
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
