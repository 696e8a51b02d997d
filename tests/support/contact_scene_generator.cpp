#include "support/contact_scene_generator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "support/contact_scene_drawing.h"

namespace kiv::test {
namespace {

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

// A box's sides about s, each on its own.
Vector3 DrawSize(Draw& draw, Extended s) {
    const Extended x = s * draw.Uniform(0.6L, 1.6L), y = s * draw.Uniform(0.6L, 1.6L), z = s * draw.Uniform(0.6L, 1.6L);
    return {x, y, z};
}

Design DrawDesign(Draw& draw) {
    Design d;
    d.lower = draw.Chance(0.5L) ? &Catalogue[0] : &Catalogue[draw.Below(Catalogue.size())];
    d.upper = &Catalogue[draw.Below(Catalogue.size())];
    d.on = static_cast<Kind>(draw.Below(3));
    d.resting = static_cast<Kind>(draw.Below(3));
    d.scale = std::pow(10.0L, draw.Uniform(-3, 3));
    d.offset = draw.Chance(0.125L) ? 0 : draw.Uniform(-2e-5L, 2e-5L);
    d.tilt = draw.Chance(0.5L) ? draw.Uniform(0.05L, 0.95L) : draw.Uniform(1.1L, 2.5L);
    d.sizeA = DrawSize(draw, d.scale);
    d.sizeB = DrawSize(draw, d.scale * draw.Uniform(0.4L, 1.5L));
    d.aligned = d.on == d.resting && d.on != Kind::Corner && draw.Chance(1 / 3.0L);
    d.turned = draw.Chance(0.75L);
    d.far = draw.Chance(0.5L);
    return d;
}

// "scale s, turned near 1e4, common part d deep"
std::string Placing(Extended scale, bool turned, bool far, Extended depth) {
    char text[96];
    std::snprintf(text, sizeof text, "scale %.3g, %s%s, common part %.2g deep", double(scale),
                  turned ? "turned" : "axis-parallel", far ? " near 1e4" : " near the origin", double(depth));
    return text;
}

std::string Describe(const Design& d, Extended depth) {
    char text[320];
    std::snprintf(text, sizeof text, "%s %s %s on %s %s%s, offset %+.2e, tilt %.2f tolerances over its length, %s",
                  d.upper->keyword, d.upper->name, KindNames[int(d.resting)], d.lower->keyword,
                  KindNames[int(d.on)], d.aligned ? " (aligned)" : "", double(d.offset), double(d.tilt),
                  Placing(d.scale, d.turned, d.far, depth).c_str());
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

// Both solids sized and put apart, the upper turned in no special direction:
// the turn onto the contact alone may be about an axis by a tiny angle, which
// the protocol would snap.
void SizeAndSpread(Operand& a, Operand& b, const Vector3& sizeA, const Vector3& sizeB, Extended scale, Draw& draw) {
    a.Apply("S", sizeA);
    a.Apply("T", AwayFromZero(draw, scale));
    b.Apply("S", sizeB);
    b.Apply("T", AwayFromZero(draw, scale));
    b.Apply("D", {draw.Uniform(-180, 180), draw.Uniform(-90, 90), draw.Uniform(-180, 180)});
}

// The scene seen turned or not, near the origin or near 1e4: its lines.
void SeeInFrame(Operand& a, Operand& b, bool turned, bool far, Extended scale, Draw& draw, GeneratedScene& scene) {
    if (turned) {
        const Vector3 frame{draw.Uniform(-180, 180), draw.Uniform(-90, 90), draw.Uniform(-180, 180)};
        a.Apply("D", frame);
        b.Apply("D", frame);
    }
    const Vector3 shift = (far ? Vector3{1e4L, -1e4L, 1e4L} : Vector3{}) + AwayFromZero(draw, scale);
    a.Apply("T", shift);
    b.Apply("T", shift);
    scene.first = a.Lines();
    scene.second = b.Lines();
    scene.solids = {{a.Lines(), a.Points()}, {b.Lines(), b.Points()}};
    scene.drawn = a.Exact() && b.Exact();
}

GeneratedScene Place(const Design& d, Draw& draw) {
    Operand a(d.lower->keyword, "rot"), b(d.upper->keyword, "blau");
    SizeAndSpread(a, b, d.sizeA, d.sizeB, d.scale, draw);
    GeneratedScene scene;
    scene.depth = Rest(d, draw, Solid(CatalogueShape(d.lower->keyword), a.Points()), b);
    scene.thin = scene.depth < ThinContactDepth;
    SeeInFrame(a, b, d.turned, d.far, d.scale, draw, scene);
    scene.description = Describe(d, scene.depth);
    return scene;
}

// An edge of the upper solid lying across a face of the lower with one end at
// the face's outline: on an edge of its rim, a little inside or beyond it;
// that end within the tolerance, the other deeper, mostly beyond it.
struct OutlineDesign {
    const Entry *lower, *upper;
    Extended scale;
    Extended nearDepth, farDepth;  // below the face, of the end at the outline and of the other
    Extended beyond;               // of the near end past the rim, negative inside
    Vector3 sizeA, sizeB;
    bool turned, far;
};

OutlineDesign DrawOutlineDesign(Draw& draw) {
    OutlineDesign d;
    d.lower = draw.Chance(0.5L) ? &Catalogue[0] : &Catalogue[draw.Below(Catalogue.size())];
    d.upper = draw.Chance(0.25L) ? &Catalogue[0] : &Catalogue[draw.Below(Catalogue.size())];
    d.scale = std::pow(10.0L, draw.Uniform(-2, 2));
    d.nearDepth = draw.Uniform(0.1L, 1) * Epsilon;
    d.farDepth = draw.Uniform(0.6L, 2.3L) * Epsilon;
    d.beyond = draw.Chance(1 / 3.0L) ? 0 : draw.Uniform(-0.4L, 0.4L) * Epsilon;
    d.sizeA = DrawSize(draw, d.scale);
    d.sizeB = DrawSize(draw, d.scale * draw.Uniform(0.3L, 1));
    d.turned = draw.Chance(0.75L);
    d.far = draw.Chance(0.5L);
    return d;
}

std::string DescribeOutline(const OutlineDesign& d, Extended depth) {
    char text[320];
    std::snprintf(text, sizeof text,
                  "%s %s edge across %s face from its outline, that end %.2e deep and %+.2e beyond the outline, "
                  "the other %.2e deep, %s",
                  d.upper->keyword, d.upper->name, d.lower->keyword, double(d.nearDepth), double(d.beyond),
                  double(d.farDepth), Placing(d.scale, d.turned, d.far, depth).c_str());
    return text;
}

// A point of an edge of the face's rim away from its ends, and the direction
// across the rim into the face.
std::pair<Vector3, Vector3> PointOnRim(const Solid& solid, int face, Draw& draw) {
    const Shape& shape = *solid.shape;
    std::vector<std::array<int, 2>> rim;
    for (const auto& e : shape.edges)
        if (Holds(shape.faces[face], {e[0], e[1]})) rim.push_back(e);
    const auto& e = rim[draw.Below(rim.size())];
    const Vector3 p = solid.points[e[0]], q = solid.points[e[1]];
    const Vector3 at = p + draw.Uniform(0.25L, 0.75L) * (q - p);
    Vector3 inward = Unit(Cross(solid.normal[face], q - p));
    if (VecDot(inward, MeanOf(solid.points, shape.faces[face]) - at) < 0) inward = -inward;
    return {at, inward};
}

// How far the face reaches from the point on its rim in the direction given.
Extended ReachInFace(const Solid& solid, int face, const Vector3& from, const Vector3& along) {
    Extended reach = INFINITY;
    for (size_t g = 0; g < solid.normal.size(); ++g) {
        const Extended towards = VecDot(solid.normal[g], along);
        if (int(g) != face && towards > 0)
            reach = std::min(reach, (solid.level[g] - VecDot(solid.normal[g], from)) / towards);
    }
    return reach;
}

// Lays an edge of the upper solid from the rim of a face across it, the near
// end the depth and the offset given, the upper made smaller or larger so
// that the other end lies inside the face, clear of its rim; the face's
// normal, none when that end would not lie there after all.
std::optional<Vector3> LayAcross(const OutlineDesign& d, Draw& draw, const Solid& lower, Operand& b) {
    const int face = draw.Below(lower.normal.size());
    const Vector3 n = lower.normal[face];
    const auto [at, inward] = PointOnRim(lower, face, draw);
    const Solid upper(CatalogueShape(d.upper->keyword), b.Points());
    const Feature resting = FeatureOf(upper, Kind::Edge, draw.Below(upper.shape->edges.size()));
    Vector3 nearEnd = upper.points[resting.corners[0]], farEnd = upper.points[resting.corners[1]];
    // Across the rim at up to 60 degrees from straight in.
    const Extended slant = draw.Uniform(-Pi / 3, Pi / 3);
    const Vector3 along = std::cos(slant) * inward + std::sin(slant) * Cross(n, inward);
    const Extended reach = ReachInFace(lower, face, at, along);
    const Extended k = draw.Uniform(0.3L, 0.8L) * reach / PointDistance(nearEnd, farEnd);
    b.Apply("S", {k, k, k}, {&nearEnd, &farEnd});
    const Extended length = PointDistance(nearEnd, farEnd);
    const Matrix facing = Turning(resting.normal, -n);
    const Vector3 mine = Unit(facing(farEnd - nearEnd));
    const Matrix spun = AxisTurn(n, std::atan2(VecDot(n, Cross(mine, along)), VecDot(mine, along))) * facing;
    const Extended dip = std::asin((d.farDepth - d.nearDepth) / length);
    b.Apply("D", LineAngles(AxisTurn(Unit(Cross(n, along)), dip) * spun), {&nearEnd, &farEnd});
    const Vector3 shift = at - d.beyond * inward - d.nearDepth * n - nearEnd;
    b.Apply("T", shift);
    const Vector3 reached = farEnd + shift;
    const Extended margin = 0.02L * d.scale;
    for (size_t g = 0; g < lower.normal.size(); ++g)
        if (int(g) != face && VecDot(lower.normal[g], reached) > lower.level[g] - margin) return std::nullopt;
    return n;
}

GeneratedScene PlaceAcrossOutline(const OutlineDesign& d, Draw& draw) {
    Operand a(d.lower->keyword, "rot"), b(d.upper->keyword, "blau");
    SizeAndSpread(a, b, d.sizeA, d.sizeB, d.scale, draw);
    const Solid lower(CatalogueShape(d.lower->keyword), a.Points());
    GeneratedScene scene;
    const std::optional<Vector3> across = LayAcross(d, draw, lower, b);
    const Solid placed(CatalogueShape(d.upper->keyword), b.Points());
    scene.depth = across ? CommonDepth(lower, placed, *across, 1 + 3 * d.scale) : 0;
    scene.thin = scene.depth < ThinContactDepth;
    SeeInFrame(a, b, d.turned, d.far, d.scale, draw, scene);
    scene.drawn = scene.drawn && across;
    scene.description = DescribeOutline(d, scene.depth);
    return scene;
}

}  // namespace

GeneratedScene GenerateContactScene(uint64_t seed, int index) {
    Draw draw = SceneDraw(seed, index);
    const Design design = DrawDesign(draw);
    return DrawnScene([&] { return Place(design, draw); }, seed, std::to_string(index));
}

GeneratedScene GenerateOutlineContactScene(uint64_t seed, int index) {
    // Apart from the other scenes' draws of the same seed and index.
    Draw draw = SceneDraw(seed, index, 0x0E7A1111ULL);
    const OutlineDesign design = DrawOutlineDesign(draw);
    return DrawnScene([&] { return PlaceAcrossOutline(design, draw); }, seed, "o" + std::to_string(index));
}

}  // namespace kiv::test
