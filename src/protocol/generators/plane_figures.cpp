/*
 * Fills a BuiltinShape with the points, edges and faces of wire and plane figures, either copied
 * from constant tables or computed from a circle or a quadratic. Each maker first tests the
 * keyword and returns false with the shape untouched when it does not fit. Only then does
 * StartFigure wipe the shape and set its attribute, reference point and colour, so points, edges
 * and faces have to be added after that call. Edges name points, and faces name edges, by their
 * position counted from 1, so the order of appending is part of the result.
 */
#include "protocol/generators/plane_figures.h"

#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "protocol/catalogue_query.h"
#include "protocol/object_sizes.h"

namespace kiv {

namespace {

// Two point numbers counted from 1 in the point table of the same figure; inserting a point in a
// table shifts the numbers after it.
struct EdgeRow {
    int start, end;
};

// Four edge numbers counted from 1. MakeFixedFigure copies all four, so a row with fewer would
// pass on zeros that name no edge.
struct FaceRow {
    int edges[4];
};

// The spans only refer to the tables, so these must have static storage, as the constexpr arrays
// here do.
struct FixedFigure {
    std::string_view keyword;
    Vector3 reference;
    std::span<const Vector3> points;
    std::span<const EdgeRow> edges;
    std::span<const FaceRow> faces;
};

// Coordinate axes with an arrow head on x: one small triangle in the xy plane, one in xz.
constexpr Vector3 AxesPoints[] = {{0, 0, 0},        {1, 0, 0}, {0.95L, 0.02L, 0}, {0.95L, -0.02L, 0},
                                  {0, 1, 0},        {0, 0, 1}, {0.95L, 0, 0.02L}, {0.95L, 0, -0.02L}};
constexpr EdgeRow AxesEdges[] = {{1, 2}, {2, 3}, {3, 4}, {4, 2}, {1, 5}, {1, 6}, {2, 7}, {2, 8}, {7, 8}};

// A star of the eight half-diagonals of a unit cube about the origin.
constexpr Vector3 StarPoints[] = {{0.5L, -0.5L, -0.5L}, {0.5L, 0.5L, -0.5L}, {-0.5L, 0.5L, -0.5L},
                                  {-0.5L, -0.5L, -0.5L}, {-0.5L, 0.5L, 0.5L}, {-0.5L, -0.5L, 0.5L},
                                  {0.5L, -0.5L, 0.5L},   {0.5L, 0.5L, 0.5L},  {0, 0, 0}};
constexpr EdgeRow StarEdges[] = {{1, 9}, {2, 9}, {3, 9}, {4, 9}, {5, 9}, {6, 9}, {7, 9}, {8, 9}};

constexpr Vector3 UnitX[] = {{0, 0, 0}, {1, 0, 0}};
constexpr Vector3 UnitY[] = {{0, 0, 0}, {0, 1, 0}};
constexpr Vector3 UnitZ[] = {{0, 0, 0}, {0, 0, 1}};
constexpr EdgeRow SegmentEdges[] = {{1, 2}};

// The three coordinate squares of side 1.5; edges 10 to 15 are the arrow head on x.
constexpr Vector3 PlanesPoints[] = {{0, 0, 0},          {1.5L, 0, 0},        {1.5L, 1.5L, 0},    {0, 1.5L, 0},
                                    {0, 0, 1.5L},       {1.5L, 0, 1.5L},     {0, 1.5L, 1.5L},    {1.4L, 0.05L, 0},
                                    {1.4L, -0.05L, 0},  {1.4L, 0, 0.05L},    {1.4L, 0, -0.05L}};
constexpr EdgeRow PlanesEdges[] = {{1, 2}, {2, 3}, {3, 4},  {4, 1},  {1, 5},  {6, 2},  {4, 7},  {5, 7},
                                   {5, 6}, {2, 8}, {8, 9},  {9, 2},  {2, 10}, {2, 11}, {10, 11}};
// The second face, for example, takes edges 4, 7, 8 and 5, which join the points 4-1, 4-7, 5-7 and
// 1-5: the square in the yz plane.
constexpr FaceRow PlanesFaces[] = {{{1, 2, 3, 4}}, {{4, 7, 8, 5}}, {{1, 5, 9, 6}}};

constexpr Vector3 SquareXY[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
constexpr Vector3 SquareXZ[] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
constexpr Vector3 SquareYZ[] = {{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}};
// The three unit squares list their corners in the same cyclic order, so one edge table and one
// face table serve them all.
constexpr EdgeRow SquareEdges[] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}};
constexpr FaceRow SquareFaces[] = {{{1, 2, 3, 4}}};

constexpr FixedFigure FixedFigures[] = {
    {"KA", {0, 0, 0}, AxesPoints, AxesEdges, {}},
    {"KE", {1.5L, 1.5L, 1.5L}, PlanesPoints, PlanesEdges, PlanesFaces},
    {"PUNKT", {0, 0, 0}, StarPoints, StarEdges, {}},
    {"EX", {0.5L, 0.5L, 0.5L}, UnitX, SegmentEdges, {}},
    {"EY", {0.5L, 0.5L, 0.5L}, UnitY, SegmentEdges, {}},
    {"EZ", {0.5L, 0.5L, 0.5L}, UnitZ, SegmentEdges, {}},
    {"QXY", {0.5L, 0.5L, 0}, SquareXY, SquareEdges, SquareFaces},
    {"QXZ", {0.5L, 0, 0.5L}, SquareXZ, SquareEdges, SquareFaces},
    {"QYZ", {0, 0.5L, 0.5L}, SquareYZ, SquareEdges, SquareFaces},
};

void StartFigure(BuiltinShape& shape, const Vector3& reference) {
    // Whatever the caller left in the shape is dropped here, so numbering starts again at 1.
    shape = BuiltinShape();
    shape.attributeText = AttributeOpen;
    shape.referencePoint = reference;
    shape.faceColour = DefaultFaceColour();
}

// A closed polygon of `count` points from point 1: edge i runs to point i + 1,
// the last one back to point 1.
void AddClosingEdges(BuiltinShape& shape, int count) {
    for (int i = 1; i <= count; ++i) shape.edges.push_back({i, i < count ? i + 1 : 1});
}

// Takes edges 1 to `count` as the boundary, so the outline must be the first edges put into the
// shape.
void AddFaceOfEdges(BuiltinShape& shape, int count) {
    std::vector<int> edges;
    for (int j = 1; j <= count; ++j) edges.push_back(j);
    shape.faces.push_back({std::string(), std::move(edges)});
}

// The coordinate plane named by two letters: the first coordinate a goes on its
// first axis, b on its second.
Vector3 InPlane(std::string_view plane, Extended a, Extended b) {
    // A name other than YZ and XZ falls through to the xy plane.
    if (plane == "YZ") return {0, a, b};
    if (plane == "XZ") return {a, 0, b};
    return {a, b, 0};
}

Vector3 Snapped(Vector3 p) {
    SnapPointToUnit(p.x, p.y, p.z);
    return p;
}

constexpr int CirclePointCount = 80;
constexpr int ParabolaPointCount = 81;
// The 80 steps between 81 points cover exactly 1, so t runs from 0.5 to -0.5 and point 41 has t =
// 0, the apex. Change the step and the point count together.
constexpr Extended ParabolaParameterStep = 0.0125L;

}  // namespace

bool MakeFixedFigure(const GeneratorInput& input, BuiltinShape& shape) {
    for (const FixedFigure& figure : FixedFigures) {
        if (figure.keyword != input.keyword) continue;
        StartFigure(shape, figure.reference);
        shape.points.assign(figure.points.begin(), figure.points.end());
        for (const EdgeRow& e : figure.edges) shape.edges.push_back({e.start, e.end});
        for (const FaceRow& f : figure.faces)
            shape.faces.push_back({std::string(), std::vector<int>(std::begin(f.edges), std::end(f.edges))});
        return true;
    }
    return false;
}

bool MakeRegularPolygon(const GeneratorInput& input, BuiltinShape& shape) {
    const std::string& k = input.keyword;
    const bool circle = k == "KXY" || k == "KYZ" || k == "KXZ";
    if (!circle && k != "POLY") return false;
    const int n = circle ? CirclePointCount : input.n;
    if (n < 3) return false;  // the name parser allows no fewer corners
    // Asked before the shape is touched and before any point is made, so a refused corner count
    // costs no memory.
    if (!CountsFitOrRefuse(PolygonCounts(n))) return false;
    // The plane is the rest of the keyword after the K: KXZ gives XZ.
    const std::string_view plane = circle ? std::string_view(k).substr(1) : "XY";
    const Extended angleStep = 2 * Pi / n;
    StartFigure(shape, {0, 0, 0});
    for (int i = 1; i <= n; ++i) {
        // The angle is multiplied out for each point, not summed, so rounding errors do not pile
        // up. With n = 4 the points lie at 0, 90, 180 and 270 degrees.
        const Extended a = (i - 1) * angleStep;
        shape.points.push_back(Snapped(InPlane(plane, cosl(a), sinl(a))));
    }
    AddClosingEdges(shape, n);
    AddFaceOfEdges(shape, n);
    return true;
}

bool MakeParabola(const GeneratorInput& input, BuiltinShape& shape) {
    const std::string& k = input.keyword;
    // The length test comes first, since the characters and the substring below rely on it. POLY
    // also has four letters and a P, but fails on its last one.
    if (k.size() != 4 || k[0] != 'P' || (k.back() != '0' && k.back() != '1')) return false;
    const std::string_view plane = std::string_view(k).substr(1, 2);
    if (plane != "XY" && plane != "YZ" && plane != "XZ") return false;
    const bool closed = k.back() == '1';
    StartFigure(shape, InPlane(plane, 0, 0.5L));
    for (int i = 1; i <= ParabolaPointCount; ++i) {
        const Extended t = 0.5L - (i - 1) * ParabolaParameterStep;
        // The first point has t = 0.5 and height 1 - 4 * 0.25 = 0; the second has t = 0.4875 and
        // height 0.049375.
        shape.points.push_back(Snapped(InPlane(plane, t, 1 - 4 * t * t)));
    }
    if (closed) {
        // Edge 81 runs from point 81 back to point 1 and is the chord; the open form stops at edge
        // 80 and gets no face.
        AddClosingEdges(shape, ParabolaPointCount);
        AddFaceOfEdges(shape, ParabolaPointCount);
    } else {
        for (int i = 1; i < ParabolaPointCount; ++i) shape.edges.push_back({i, i + 1});
    }
    return true;
}

}  // namespace kiv
