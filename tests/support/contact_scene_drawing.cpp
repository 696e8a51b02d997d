/*
 * Works out where an operand's corners lie while writing the protocol lines that will put them
 * there. A catalogue solid is built once through the protocol and kept as plain numbers; an
 * Operand copies its points and moves them with each line it adds. The matrix functions find turns
 * between directions and turn them into the three angles such a line takes. Whether the protocol
 * would snap a value is tracked along the way, and one such line marks the operand inexact for
 * good.
 */
#include "support/contact_scene_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "core/list.h"
#include "core/model_state.h"
#include "protocol/object_store.h"
#include "support/protocol_lines.h"

namespace kiv::test {

// The product applies b first, then a.
Matrix operator*(const Matrix& a, const Matrix& b) {
    Matrix c;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) c.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
    return c;
}

Matrix AxisTurn(const Vector3& k, Extended angle) {
    const Extended c = std::cos(angle), s = std::sin(angle), t = 1 - c;
    Matrix r;
    r.m[0][0] = t * k.x * k.x + c, r.m[0][1] = t * k.x * k.y - s * k.z, r.m[0][2] = t * k.x * k.z + s * k.y;
    r.m[1][0] = t * k.x * k.y + s * k.z, r.m[1][1] = t * k.y * k.y + c, r.m[1][2] = t * k.y * k.z - s * k.x;
    r.m[2][0] = t * k.x * k.z - s * k.y, r.m[2][1] = t * k.y * k.z + s * k.x, r.m[2][2] = t * k.z * k.z + c;
    return r;
}

Vector3 Perpendicular(const Vector3& n) {
    // The axis chosen is never near n: for a unit n with |n.x| of 0.6 or more, |n.y| is at most
    // 0.8, so the cross product has a length of at least 0.6.
    const Vector3 axis = std::fabs(n.x) < 0.6L ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
    return Unit(Cross(n, axis));
}

Matrix Turning(const Vector3& from, const Vector3& to) {
    const Vector3 axis = Cross(from, to);
    const Extended s = VecLength(axis), c = VecDot(from, to);
    // Directions this nearly parallel give no usable axis: the same way needs no turn, the
    // opposite way a half turn about any axis across.
    if (s < 1e-15L) return c > 0 ? Matrix{} : AxisTurn(Perpendicular(from), Pi);
    return AxisTurn((1 / s) * axis, std::atan2(s, c));
}

Vector3 LineAngles(const Matrix& r) {
    // Rounding may carry the entry just past 1, where asin would give NaN.
    const Extended v = std::asin(std::clamp(-r.m[2][0], Extended(-1), Extended(1)));
    const Extended u = std::atan2(r.m[2][1], r.m[2][2]), w = std::atan2(r.m[1][0], r.m[0][0]);
    return {u * RadToDeg, v * RadToDeg, w * RadToDeg};
}

const Shape& CatalogueShape(const std::string& keyword) {
    static std::map<std::string, Shape> shapes;
    if (const auto found = shapes.find(keyword); found != shapes.end()) return found->second;
    // The entry is made before the build, so a keyword that fails stays cached as an empty shape.
    Shape& shape = shapes[keyword];
    // The first call for a keyword wipes the global model, so no object in it may still be needed.
    ClearModel();
    ClearProtocolAndHistory();
    const Objektdaten* object = RunProtocolLines({keyword + " rot,1,Projekt"}) ? model().ObjectListTail : nullptr;
    if (!object || !object->firstFace) return shape;
    std::map<const PointNode*, int> numbers;
    for (const PointNode* p : Walk(object->firstPoint, object->lastPoint)) {
        numbers[p] = static_cast<int>(shape.points.size());
        shape.points.push_back(p->position);
    }
    for (const EdgeNode* e : Walk(object->firstEdge, object->lastEdge))
        shape.edges.push_back({numbers[e->startPoint], numbers[e->endPoint]});
    for (const FaceNode* f : Walk(object->firstFace, object->lastFace)) {
        std::vector<int> corners;
        for (const EdgeUseNode* use : Walk(f->firstEdgeUse, f->lastEdgeUse))
            for (const PointNode* p : {use->edge->startPoint, use->edge->endPoint}) corners.push_back(numbers[p]);
        // Each corner comes up once for every edge that meets there; sorting brings the repeats
        // together for unique.
        std::sort(corners.begin(), corners.end());
        corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
        shape.faces.push_back(corners);
    }
    return shape;
}

Operand::Operand(const std::string& keyword, const char* colour)
    : lines_{keyword + " " + colour + ",1,Projekt"}, points_(CatalogueShape(keyword).points) {}

void Operand::Apply(const std::string& code, const Vector3& v, std::vector<Vector3*> followed) {
    lines_.push_back(TransformLine(code, v));
    // Read back from the line's text, so the corners move by the values as written and not by v
    // itself.
    const Vector3 w = TransformValues(lines_.back());
    for (Vector3& p : points_) Move(code, w, p, true);
    for (Vector3* p : followed) Move(code, w, *p, false);
}

void Operand::NoteSnap(Extended x) {
    // An angle of 0.00001 degrees has a sine of about 1.7e-7 and spoils the draw; an angle of 0
    // gives exactly 0 and 1 and does not.
    if ((std::fabs(x) < 1e-6L && x != 0) || (std::fabs(1 - std::fabs(x)) < Epsilon && std::fabs(x) != 1))
        exact_ = false;
}

void Operand::Move(const std::string& code, const Vector3& w, Vector3& p, bool checked) {
    if (code == "T") p = p + w;
    if (code == "S") p = {p.x * w.x, p.y * w.y, p.z * w.z};
    if (code == "D") {
        const Extended cu = cosl(w.x * DegToRad), su = sinl(w.x * DegToRad), cv = cosl(w.y * DegToRad),
                       sv = sinl(w.y * DegToRad), cw = cosl(w.z * DegToRad), sw = sinl(w.z * DegToRad);
        for (const Extended x : {cu, su, cv, sv, cw, sw}) NoteSnap(x);
        p = {cv * cw * p.x + (su * sv * cw - cu * sw) * p.y + (cu * sv * cw + su * sw) * p.z,
             cv * sw * p.x + (cu * cw + su * sv * sw) * p.y + (cu * sv * sw - su * cw) * p.z,
             -sv * p.x + su * cv * p.y + cu * cv * p.z};
    }
    // Followed points are helpers and not corners, so their coordinates are neither zeroed nor
    // judged.
    if (!checked) return;
    for (Extended* x : {&p.x, &p.y, &p.z})
        if (std::fabs(*x) < Epsilon) {
            // Up to 1e-13 the rest counts as rounding and is zeroed without spoiling the draw.
            if (std::fabs(*x) > 1e-13L) exact_ = false;
            *x = 0;
        }
}

Vector3 AwayFromZero(Draw& draw, Extended scale) {
    // At scale 1, r is 3 and each coordinate lies between 1.2 and 3 in size, with either sign.
    const Extended r = 1 + 2 * scale;
    const auto c = [&] { return (draw.Chance(0.5L) ? r : -r) * draw.Uniform(0.4L, 1); };
    const Extended x = c(), y = c(), z = c();
    return {x, y, z};
}

}  // namespace kiv::test
