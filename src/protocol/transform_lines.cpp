/*
 * Parses transformation lines, keeps one current transformation and applies it to single points or
 * whole objects. StoreTransform fills the shared record and prepares the values derived from it;
 * TransformPoint and ApplyTransformToObject use whatever record is current, so storing has to come
 * first. ApplyTransformationLine goes the full way: evaluate, store, test for refusal, move the
 * points, bring planes, face directions and convexity up to date, then the bounds. A line refused
 * while parsing puts the previous transformation back and leaves its message in ErrorText.
 */
#include "protocol/transform_lines.h"

#include <cmath>

#include "core/face_removal.h"
#include "core/formula_parser.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "core/object_operations.h"
#include "core/rotations.h"
#include "core/status_texts.h"
#include "core/text_case.h"
#include "geometry/face_planes.h"
#include "geometry/solid_predicates.h"
#include "protocol/inner_point.h"
#include "protocol/orient_faces.h"

namespace kiv {

namespace {

TransformLineState& State() {
    static TransformLineState state;
    return state;
}

transform& Current() { return State().CurrentTransform; }

constexpr TextPair RotationAxisNotOk = {"rotation axis not ok.", "Drehachse nicht ok."};

// Missing values read as 0, so a short parameter list is no out-of-range access.
Extended ValueAt(const std::vector<Extended>& values, size_t i) { return i < values.size() ? values[i] : 0; }

// The sines and cosines of D and the mirror plane of SP, which the points need.
void Prepare(transform& t) {
    if (t.code == "D") {
        // Ordered as cosine and sine per angle, since the loop writes slots 2i and 2i + 1 for
        // angle i.
        Extended* slots[6] = {&t.cosU, &t.sinU, &t.cosV, &t.sinV, &t.cosW, &t.sinW};
        const Extended angles[3] = {t.p1, t.p2, t.p3};
        for (int i = 0; i < 3; ++i) {
            *slots[2 * i] = cosl(angles[i] * DegToRad);
            *slots[2 * i + 1] = sinl(angles[i] * DegToRad);
        }
        // Computed in floating point, the cosine of 90 degrees is a tiny number rather than 0,
        // which would leave quarter turns slightly off.
        for (Extended* s : slots) SnapToZeroOrUnit(*s);
    } else if (t.code == "SP") {
        t.plane = {{t.p1, t.p2, t.p3}, t.p4};
    }
}

bool IsShear(const std::string& code) { return code == "SXY" || code == "SYZ" || code == "SXZ"; }

int ShearMessage(const std::string& code) { return code == "SXY" ? 216 : code == "SYZ" ? 204 : 205; }

// Rz(w)·Ry(v)·Rx(u): x is turned first, z last.
void Rotate(const transform& t, Extended& x, Extended& y, Extended& z) {
    const Extended cu = t.cosU, su = t.sinU, cv = t.cosV, sv = t.sinV, cw = t.cosW, sw = t.sinW;
    // All three results come from the old coordinates before any is overwritten. With only w = 90
    // degrees, (1, 0, 0) becomes (0, 1, 0).
    const Extended nx = cv * cw * x + (su * sv * cw - cu * sw) * y + (cu * sv * cw + su * sw) * z;
    const Extended ny = cv * sw * x + (cu * cw + su * sv * sw) * y + (cu * sv * sw - su * cw) * z;
    const Extended nz = -sv * x + su * cv * y + cu * cv * z;
    x = nx;
    y = ny;
    z = nz;
}

void Map(const Extended m[9], Extended& x, Extended& y, Extended& z) {
    // The matrix is stored row by row: m[0] to m[2] give the new x.
    const Extended nx = m[0] * x + m[1] * y + m[2] * z;
    const Extended ny = m[3] * x + m[4] * y + m[5] * z;
    const Extended nz = m[6] * x + m[7] * y + m[8] * z;
    x = nx;
    y = ny;
    z = nz;
}

// A zero height would divide by zero; such a shear is refused before it gets here.
void Shear(const transform& t, Extended& x, Extended& y, Extended& z) {
    const Extended h = t.p3;
    if (h == 0) return;
    // p1 and p2 are the shifts reached at height h, and points at height 0 stay. For SXY with p1 =
    // 2 and h = 4, a point at z = 4 moves by 2 in x, one at z = 2 by 1.
    if (t.code == "SXY") {
        x += t.p1 * z / h;
        y += t.p2 * z / h;
    } else if (t.code == "SYZ") {
        y += t.p1 * x / h;
        z += t.p2 * x / h;
    } else {
        x += t.p1 * y / h;
        z += t.p2 * y / h;
    }
}

// False for a code that is no transformation.
bool MovePoint(const transform& t, Extended& x, Extended& y, Extended& z) {
    const std::string& c = t.code;
    if (c == "T") {
        x += t.p1;
        y += t.p2;
        z += t.p3;
    } else if (c == "S") {
        x *= t.p1;
        y *= t.p2;
        z *= t.p3;
    } else if (c == "Z") {
        // Scales about the centre (p2, p3, p4), which stays fixed. With k = 3 and a centre at x =
        // 2, x = 5 goes to -4 + 15 = 11, three times as far from the centre.
        const Extended k = t.p1;
        x = (1 - k) * t.p2 + k * x;
        y = (1 - k) * t.p3 + k * y;
        z = (1 - k) * t.p4 + k * z;
    } else if (c == "D") {
        Rotate(t, x, y, z);
    } else if (IsShear(c)) {
        Shear(t, x, y, z);
    } else if (c == "DG") {
        int32_t flag = 0;
        RotatePointAboutAxis(t.axisA, t.axisB, x, t.p1, y, z, flag);
    } else if (c == "SP") {
        ReflectPointInPlane(t.plane, x, y, z);
    } else if (c == "SZ") {
        // Only points within Epsilon of the height p3 belong to the layer; their z is kept.
        if (fabsl(z - t.p3) < Epsilon) {
            x *= t.p1;
            y *= t.p2;
        }
    } else if (c == "M") {
        Map(t.matrix, x, y, z);
    } else {
        return false;
    }
    return true;
}

void SnapSmall(Extended& v) {
    if (fabsl(v) < Epsilon) v = 0;
}

bool HasFaces(const Objektdaten* object) { return object->firstFace != nullptr; }

// A determinant near 0 means the matrix flattens space, so a solid loses its volume.
bool IsSingularMap(const transform& t) { return t.code == "M" && fabsl(Matrix3Determinant(t.matrix)) < Epsilon; }

// A mirror turns the ring direction of every face round, so the normals that
// follow it point inwards. Convex objects were set right by the inside point.
bool Mirrors(const transform& t) {
    if (t.code == "SP") return VecLength(t.plane.normal) >= ZeroEpsilon;  // else nothing moved
    // A negative factor on all three axes has the negative determinant k³ and so reverses
    // orientation, as a mirror does.
    return t.code == "Z" && t.p1 < 0;
}

// A layer scaled on its own may bend faces or change the convexity.
void RecheckAfterLayerScaling(Objektdaten* object, const Tell& tell) {
    if (!HasFaces(object)) return;
    // Bent faces rule out both flags, so neither convexity nor planes are worked out for them.
    if (!AllFacesPlanar(object)) {
        object->convex = 0;
        object->modelled = 0;
        return;
    }
    if (!object->modelled && !object->convex) return;
    object->convex = IsConvex(object) ? 1 : 0;
    object->modelled = 1;
    if (object->convex) {
        // The inside point comes first because the planes of a convex object are turned by it, and
        // the old one was not moved with the layer.
        ComputeInnerPoint(object, object->insidePoint);
        TellIfFailed(ComputeFacePlanes(object), tell);
    }
}

void FollowUpMap(Objektdaten* object, bool singular) {
    if (singular) {
        object->convex = 0;
        object->modelled = 0;
        bool done = false;
        if (HasFaces(object)) RemoveObjectFaces(object, nullptr, done);
    }
    // The run's channel: an undecided face leaves its message in ErrorText.
    if (!object->convex && object->modelled && HasFaces(object) && !OrientFacesOutward(object))
        model().ErrorText = MessageText(UndecidedFaceMessage);
}

}  // namespace

TransformLineState& transformLines() { return State(); }

void ResetTransformLines() { State() = TransformLineState{}; }

void StoreTransform(const std::string& code, const std::vector<Extended>& values) {
    transform t;
    t.code = code;
    t.p1 = ValueAt(values, 0);
    t.p2 = ValueAt(values, 1);
    t.p3 = ValueAt(values, 2);
    // For SP the fourth value completes the mirror plane, for Z it is the z of the centre.
    if (code == "SP" || code == "Z") t.p4 = ValueAt(values, 3);
    if (code == "DG") {
        // Value 1 is already in p1; values 2 to 4 and 5 to 7 are the two points that span the
        // axis.
        t.axisA = {ValueAt(values, 1), ValueAt(values, 2), ValueAt(values, 3)};
        t.axisB = {ValueAt(values, 4), ValueAt(values, 5), ValueAt(values, 6)};
    }
    if (code == "M")
        for (size_t i = 0; i < 9; ++i) t.matrix[i] = ValueAt(values, i);
    Prepare(t);
    // The whole record is replaced, so no axis, matrix or plane of an earlier transformation
    // lingers.
    Current() = t;
}

std::string TransformRefusal() {
    const transform& t = Current();
    if (IsShear(t.code) && t.p3 == 0) return MessageText(ShearMessage(t.code));
    // Two points this close together give no usable direction for the axis.
    if (t.code == "DG" && PointDistance(t.axisA, t.axisB) < Epsilon) return CurrentText(RotationAxisNotOk);
    return {};
}

bool ParseTransformationLine(const std::string& line, int32_t count) {
    std::string& error = model().ErrorText;
    error.clear();
    const size_t open = line.find('(');
    const std::string code = Trim(line.substr(0, open));
    std::vector<Extended> values;
    // Counts from 1, with 0 for no bracket: "SXY(1,0,2)" gives the code SXY and openPos 4.
    const auto openPos = static_cast<int32_t>(open == std::string::npos ? 0 : open + 1);
    if (!EvaluateParameterList(line, count, values, openPos, error)) return false;
    // TransformRefusal judges the current record, so the new one must be stored before the test
    // and the old one kept for a refusal.
    const transform kept = Current();
    StoreTransform(code, values);
    error = TransformRefusal();
    if (error.empty()) return true;
    Current() = kept;
    return false;
}

void TransformPoint(Extended& x, Extended& y, Extended& z) {
    // An unknown code leaves the point wholly untouched, without even the snapping of tiny values
    // to 0.
    if (!MovePoint(Current(), x, y, z)) return;
    SnapSmall(x);
    SnapSmall(y);
    SnapSmall(z);
}

bool ApplyTransformToObject(Objektdaten* object, const Tell& tell) {
    if (!object) return false;
    // Tested again here because StoreTransform can set a record without any test.
    const std::string refusal = TransformRefusal();
    if (!refusal.empty()) {
        model().ErrorText = refusal;
        return false;
    }
    transform& t = Current();
    // transformLines() gives callers write access to the record, so sines, cosines and the plane
    // are derived afresh from its parameters.
    Prepare(t);
    for (PointNode* p : Walk(object->firstPoint, object->lastPoint))
        TransformPoint(p->position.x, p->position.y, p->position.z);
    // The inside point has to move with the body. A layer scaling moves only part of the body, so
    // RecheckAfterLayerScaling finds a new point if the object is convex.
    if (t.code != "SZ") TransformPoint(object->insidePoint.x, object->insidePoint.y, object->insidePoint.z);
    const bool singular = IsSingularMap(t);
    // Flattened faces may have no usable plane; FollowUpMap removes them instead.
    if (!singular) TellIfFailed(ComputeFacePlanes(object), tell);
    if (Mirrors(t) && !object->convex && HasFaces(object)) ReverseFaceNormals(object);
    if (t.code == "SZ") RecheckAfterLayerScaling(object, tell);
    if (t.code == "M") FollowUpMap(object, singular);
    return true;
}

bool ApplyTransformationLine(const std::string& line, int32_t count, Objektdaten* object, const Tell& tell) {
    if (!ParseTransformationLine(line, count)) return false;
    if (!ApplyTransformToObject(object, tell)) return false;
    // ApplyTransformToObject does not call this itself, so code that uses it directly has to see
    // to the bounds.
    UpdateObjectBounds(object);
    return true;
}

}  // namespace kiv
