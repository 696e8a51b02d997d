#include "support/contact_scene_generator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "core/list.h"
#include "core/model_state.h"
#include "protocol/object_store.h"
#include "support/protocol_lines.h"
#include "support/seeded_draw.h"

namespace kiv::test {
namespace {

struct Matrix {
    Extended m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vector3 operator()(const Vector3& p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z, m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z,
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z};
    }
};

Matrix operator*(const Matrix& a, const Matrix& b) {
    Matrix c;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) c.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
    return c;
}

// Right-handed about the unit axis.
Matrix AxisTurn(const Vector3& k, Extended angle) {
    const Extended c = std::cos(angle), s = std::sin(angle), t = 1 - c;
    Matrix r;
    r.m[0][0] = t * k.x * k.x + c, r.m[0][1] = t * k.x * k.y - s * k.z, r.m[0][2] = t * k.x * k.z + s * k.y;
    r.m[1][0] = t * k.x * k.y + s * k.z, r.m[1][1] = t * k.y * k.y + c, r.m[1][2] = t * k.y * k.z - s * k.x;
    r.m[2][0] = t * k.x * k.z - s * k.y, r.m[2][1] = t * k.y * k.z + s * k.x, r.m[2][2] = t * k.z * k.z + c;
    return r;
}

Vector3 Perpendicular(const Vector3& n) {
    const Vector3 axis = std::fabs(n.x) < 0.6L ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
    return Unit(Cross(n, axis));
}

// The turn taking the unit vector `from` to `to`.
Matrix Turning(const Vector3& from, const Vector3& to) {
    const Vector3 axis = Cross(from, to);
    const Extended s = VecLength(axis), c = VecDot(from, to);
    if (s < 1e-15L) return c > 0 ? Matrix{} : AxisTurn(Perpendicular(from), Pi);
    return AxisTurn((1 / s) * axis, std::atan2(s, c));
}

// The angles u, v, w of a line D(u,v,w), which turns by Rz(w)·Ry(v)·Rx(u).
Vector3 LineAngles(const Matrix& r) {
    const Extended v = std::asin(std::clamp(-r.m[2][0], Extended(-1), Extended(1)));
    const Extended u = std::atan2(r.m[2][1], r.m[2][2]), w = std::atan2(r.m[1][0], r.m[0][0]);
    return {u * RadToDeg, v * RadToDeg, w * RadToDeg};
}

// A solid of the catalogue as its bare keyword builds it.
struct Shape {
    std::vector<Vector3> points;
    std::vector<std::array<int, 2>> edges;
    std::vector<std::vector<int>> faces;  // the corners of each, in no order
};

const Shape& CatalogueShape(const std::string& keyword) {
    static std::map<std::string, Shape> shapes;
    if (const auto found = shapes.find(keyword); found != shapes.end()) return found->second;
    Shape& shape = shapes[keyword];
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
        std::sort(corners.begin(), corners.end());
        corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
        shape.faces.push_back(corners);
    }
    return shape;
}

Vector3 MeanOf(const std::vector<Vector3>& points, const std::vector<int>& which) {
    Vector3 sum;
    for (const int i : which) sum = sum + points[i];
    return (1.0L / which.size()) * sum;
}

std::vector<int> AllOf(size_t n) {
    std::vector<int> all(n);
    for (size_t i = 0; i < n; ++i) all[i] = static_cast<int>(i);
    return all;
}

// A convex solid placed: its faces' outward planes.
struct Solid {
    const Shape* shape = nullptr;
    std::vector<Vector3> points;
    std::vector<Vector3> normal;
    std::vector<Extended> level;

    Solid(const Shape& s, std::vector<Vector3> placed) : shape(&s), points(std::move(placed)) {
        const Vector3 centre = MeanOf(points, AllOf(points.size()));
        for (const std::vector<int>& face : s.faces) AddFace(face, centre);
    }
    bool Inside(const Vector3& p, Extended slack) const {
        for (size_t f = 0; f < normal.size(); ++f)
            if (VecDot(normal[f], p) > level[f] + slack) return false;
        return true;
    }

private:
    void AddFace(const std::vector<int>& face, const Vector3& centre) {
        const Vector3 p0 = points[face[0]];
        Vector3 p1 = p0, n;
        for (const int i : face)
            if (PointDistance(p0, points[i]) > PointDistance(p0, p1)) p1 = points[i];
        for (const int i : face)
            if (const Vector3 c = Cross(p1 - p0, points[i] - p0); VecLength(c) > VecLength(n)) n = c;
        n = Unit(n);
        const Vector3 middle = MeanOf(points, face);
        if (VecDot(n, middle - centre) < 0) n = -n;
        Extended top = -INFINITY;
        for (const int i : face) top = std::max(top, VecDot(n, points[i]));
        normal.push_back(n);
        level.push_back(top);
    }
};

enum class Kind { Corner, Edge, Face };
constexpr const char* KindNames[] = {"corner", "edge", "face"};

struct Feature {
    std::vector<int> corners;
    Vector3 normal;  // inside its cone of outward normals: the feature is the solid's extreme that way
};

bool Holds(const std::vector<int>& face, const std::vector<int>& corners) {
    return std::all_of(corners.begin(), corners.end(),
                       [&](int i) { return std::binary_search(face.begin(), face.end(), i); });
}

Feature FeatureOf(const Solid& solid, Kind kind, int which) {
    const Shape& shape = *solid.shape;
    Feature f;
    if (kind == Kind::Corner) f.corners = {which};
    if (kind == Kind::Edge) f.corners = {shape.edges[which][0], shape.edges[which][1]};
    if (kind == Kind::Face) {
        f.corners = shape.faces[which];
        f.normal = solid.normal[which];
        return f;
    }
    Vector3 sum;
    for (size_t face = 0; face < shape.faces.size(); ++face)
        if (Holds(shape.faces[face], f.corners)) sum = sum + solid.normal[face];
    f.normal = Unit(sum);
    return f;
}

size_t FeatureCount(const Shape& shape, Kind kind) {
    return kind == Kind::Corner ? shape.points.size() : kind == Kind::Edge ? shape.edges.size() : shape.faces.size();
}

// A point of the feature away from its rim.
Vector3 PointOn(const Solid& solid, const Feature& f, Draw& draw) {
    const std::vector<Vector3>& p = solid.points;
    if (f.corners.size() == 1) return p[f.corners[0]];
    if (f.corners.size() == 2) {
        const Extended t = draw.Uniform(0.25L, 0.75L);
        return p[f.corners[0]] + t * (p[f.corners[1]] - p[f.corners[0]]);
    }
    const Vector3 middle = MeanOf(p, f.corners);
    const Vector3 corner = p[f.corners[draw.Below(f.corners.size())]];
    return middle + draw.Uniform(0, 0.6L) * (corner - middle);
}

// Its length: for a corner that of its longest edge.
Extended LengthOf(const Solid& solid, const Feature& f) {
    const std::vector<Vector3>& p = solid.points;
    Extended longest = 0;
    if (f.corners.size() == 1) {
        for (const auto& e : solid.shape->edges)
            if (e[0] == f.corners[0] || e[1] == f.corners[0])
                longest = std::max(longest, PointDistance(p[e[0]], p[e[1]]));
        return longest;
    }
    for (const int i : f.corners)
        for (const int j : f.corners) longest = std::max(longest, PointDistance(p[i], p[j]));
    return longest;
}

// The direction of an edge of the feature.
Vector3 EdgeDirection(const Solid& solid, const Feature& f) {
    const auto holds = [&](int i) { return std::find(f.corners.begin(), f.corners.end(), i) != f.corners.end(); };
    for (const auto& e : solid.shape->edges)
        if (holds(e[0]) && holds(e[1])) return Unit(solid.points[e[1]] - solid.points[e[0]]);
    return {};
}

// How far the common part of two convex solids reaches along n: its corners
// are corners of one inside the other or where an edge of one crosses a face
// of the other.
Extended CommonDepth(const Solid& a, const Solid& b, const Vector3& n, Extended size) {
    const Extended slack = 1e-12L * size;
    Extended low = INFINITY, high = -INFINITY;
    const auto take = [&](const Vector3& p) {
        if (!a.Inside(p, slack) || !b.Inside(p, slack)) return;
        low = std::min(low, VecDot(n, p));
        high = std::max(high, VecDot(n, p));
    };
    for (const Solid* s : {&a, &b}) {
        const Solid& other = s == &a ? b : a;
        for (const Vector3& p : s->points) take(p);
        for (const auto& e : s->shape->edges) {
            const Vector3 p = s->points[e[0]], q = s->points[e[1]];
            for (size_t f = 0; f < other.normal.size(); ++f) {
                const Extended fp = VecDot(other.normal[f], p) - other.level[f];
                const Extended fq = VecDot(other.normal[f], q) - other.level[f];
                if ((fp < 0) != (fq < 0)) take(p + (fp / (fp - fq)) * (q - p));
            }
        }
    }
    return high > low ? high - low : 0;
}

// The lines of one operand, and its corners moved as the protocol moves them.
// A line that the protocol would not carry out exactly as written (a sine or
// cosine or a coordinate snapped to 0 or 1) spoils the draw.
class Operand {
public:
    Operand(const std::string& keyword, const char* colour)
        : lines_{keyword + " " + colour + ",1,Projekt"}, points_(CatalogueShape(keyword).points) {}

    // Applies a line "T", "S" or "D" with the values as written, to the
    // corners and to the points followed besides them.
    void Apply(const std::string& code, const Vector3& v, std::vector<Vector3*> followed = {}) {
        lines_.push_back(TransformLine(code, v));
        const Vector3 w = TransformValues(lines_.back());
        for (Vector3& p : points_) Move(code, w, p, true);
        for (Vector3* p : followed) Move(code, w, *p, false);
    }
    const ObjectLines& Lines() const { return lines_; }
    const std::vector<Vector3>& Points() const { return points_; }
    bool Exact() const { return exact_; }

private:
    void NoteSnap(Extended x) {
        if ((std::fabs(x) < 1e-6L && x != 0) || (std::fabs(1 - std::fabs(x)) < Epsilon && std::fabs(x) != 1))
            exact_ = false;
    }
    void Move(const std::string& code, const Vector3& w, Vector3& p, bool checked) {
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
        if (!checked) return;
        for (Extended* x : {&p.x, &p.y, &p.z})
            if (std::fabs(*x) < Epsilon) {
                if (std::fabs(*x) > 1e-13L) exact_ = false;
                *x = 0;
            }
    }

    ObjectLines lines_;
    std::vector<Vector3> points_;
    bool exact_ = true;
};

struct Entry {
    const char* keyword;
    const char* name;
};

const std::vector<Entry> Catalogue{
    {"EW", "box"},
    {"PR3G2", "three-sided prism"},
    {"PR6G2", "six-sided prism"},
    {"PR12G2", "cylinder of 12 sides"},
    {"PY4G1", "four-sided pyramid"},
    {"PY5G1", "five-sided pyramid"},
    {"KUGEL8", "sphere of 8 meridians"},
    {"KUGEL12", "sphere of 12 meridians"},
    {"TETRAEDER", "tetrahedron"},
    {"OKTAEDER", "octahedron"},
    {"DODEKAEDER", "dodecahedron"},
    {"IKOSAEDER", "icosahedron"},
};

// What a scene is made of, drawn once; where it lies is drawn until the
// protocol builds it as drawn.
struct Design {
    const Entry *lower, *upper;
    Kind on, resting;  // the feature of the lower solid, and the upper's feature resting on it
    Extended scale, offset, tilt;  // tilt: times the tolerance over the resting feature's length
    Vector3 sizeA, sizeB;
    bool aligned, turned, far;
};

Design DrawDesign(Draw& draw) {
    Design d;
    d.lower = draw.Chance(0.5L) ? &Catalogue[0] : &Catalogue[draw.Below(Catalogue.size())];
    d.upper = &Catalogue[draw.Below(Catalogue.size())];
    d.on = static_cast<Kind>(draw.Below(3));
    d.resting = static_cast<Kind>(draw.Below(3));
    d.scale = std::pow(10.0L, draw.Uniform(-3, 3));
    d.offset = draw.Chance(0.125L) ? 0 : draw.Uniform(-2e-5L, 2e-5L);
    d.tilt = draw.Chance(0.5L) ? draw.Uniform(0.05L, 0.95L) : draw.Uniform(1.1L, 2.5L);
    const auto size = [&](Extended s) {
        return Vector3{s * draw.Uniform(0.6L, 1.6L), s * draw.Uniform(0.6L, 1.6L), s * draw.Uniform(0.6L, 1.6L)};
    };
    d.sizeA = size(d.scale);
    d.sizeB = size(d.scale * draw.Uniform(0.4L, 1.5L));
    d.aligned = d.on == d.resting && d.on != Kind::Corner && draw.Chance(1 / 3.0L);
    d.turned = draw.Chance(0.75L);
    d.far = draw.Chance(0.5L);
    return d;
}

// A shift of about the scene's size in no special direction, so that no
// coordinate passes near zero.
Vector3 AwayFromZero(Draw& draw, Extended scale) {
    const Extended r = 1 + 2 * scale;
    const auto c = [&] { return (draw.Chance(0.5L) ? r : -r) * draw.Uniform(0.4L, 1); };
    const Extended x = c(), y = c(), z = c();
    return {x, y, z};
}

std::string Describe(const Design& d, Extended depth) {
    char text[320];
    std::snprintf(text, sizeof text,
                  "%s %s %s on %s %s%s, offset %+.2e, tilt %.2f tolerances over its length, scale %.3g, %s%s, "
                  "common part %.2g deep",
                  d.upper->keyword, d.upper->name, KindNames[int(d.resting)], d.lower->keyword,
                  KindNames[int(d.on)], d.aligned ? " (aligned)" : "", double(d.offset), double(d.tilt),
                  double(d.scale), d.turned ? "turned" : "axis-parallel", d.far ? " near 1e4" : " near the origin",
                  double(depth));
    return text;
}

// The turn of the upper solid that puts its feature against the lower's
// normal, spun about it, tilted a little.
Matrix Facing(const Design& d, Draw& draw, const Solid& lower, const Feature& on, const Solid& upper,
              const Feature& resting) {
    const Vector3 n = on.normal;
    const Matrix facing = Turning(resting.normal, -n);
    Extended spin = draw.Uniform(-Pi, Pi);
    if (d.aligned) {
        const Vector3 mine = facing(EdgeDirection(upper, resting)), theirs = EdgeDirection(lower, on);
        spin = std::atan2(VecDot(n, Cross(mine, theirs)), VecDot(mine, theirs));
    }
    const Extended axisAngle = draw.Uniform(-Pi, Pi);
    const Vector3 e1 = Perpendicular(n), e2 = Cross(n, e1);
    const Vector3 axis = std::cos(axisAngle) * e1 + std::sin(axisAngle) * e2;
    const Extended tilt = d.tilt * Epsilon / LengthOf(upper, resting);
    return AxisTurn(axis, tilt) * AxisTurn(n, spin) * facing;
}

// Puts the upper solid's feature onto the lower's, the offset deep; how deep
// their common part is.
Extended Rest(const Design& d, Draw& draw, const Solid& lower, Operand& b) {
    const Solid upper(CatalogueShape(d.upper->keyword), b.Points());
    const Feature on = FeatureOf(lower, d.on, draw.Below(FeatureCount(*lower.shape, d.on)));
    const Feature resting = FeatureOf(upper, d.resting, draw.Below(FeatureCount(*upper.shape, d.resting)));
    const Vector3 at = PointOn(lower, on, draw);
    Vector3 contact = PointOn(upper, resting, draw);
    b.Apply("D", LineAngles(Facing(d, draw, lower, on, upper, resting)), {&contact});
    b.Apply("T", at - d.offset * on.normal - contact);
    const Solid placed(CatalogueShape(d.upper->keyword), b.Points());
    return CommonDepth(lower, placed, on.normal, 1 + 3 * d.scale);
}

GeneratedScene Place(const Design& d, Draw& draw) {
    Operand a(d.lower->keyword, "rot"), b(d.upper->keyword, "blau");
    a.Apply("S", d.sizeA);
    a.Apply("T", AwayFromZero(draw, d.scale));
    b.Apply("S", d.sizeB);
    b.Apply("T", AwayFromZero(draw, d.scale));
    // A turn in no special direction first: the turn onto the contact alone
    // may be about an axis by a tiny angle, which the protocol would snap.
    b.Apply("D", {draw.Uniform(-180, 180), draw.Uniform(-90, 90), draw.Uniform(-180, 180)});
    GeneratedScene scene;
    scene.depth = Rest(d, draw, Solid(CatalogueShape(d.lower->keyword), a.Points()), b);
    scene.thin = scene.depth < ThinContactDepth;
    if (d.turned) {
        const Vector3 frame{draw.Uniform(-180, 180), draw.Uniform(-90, 90), draw.Uniform(-180, 180)};
        a.Apply("D", frame);
        b.Apply("D", frame);
    }
    const Vector3 shift = (d.far ? Vector3{1e4L, -1e4L, 1e4L} : Vector3{}) + AwayFromZero(draw, d.scale);
    a.Apply("T", shift);
    b.Apply("T", shift);
    scene.first = a.Lines();
    scene.second = b.Lines();
    scene.corners1 = a.Points();
    scene.corners2 = b.Points();
    scene.description = Describe(d, scene.depth);
    scene.drawn = a.Exact() && b.Exact();
    return scene;
}

}  // namespace

GeneratedScene GenerateContactScene(uint64_t seed, int index) {
    Draw draw = SceneDraw(seed, index);
    const Design design = DrawDesign(draw);
    GeneratedScene scene;
    for (int attempt = 0; attempt < 1000 && !scene.drawn; ++attempt) scene = Place(design, draw);
    scene.id = std::to_string(seed) + ":" + std::to_string(index);
    return scene;
}

}  // namespace kiv::test
