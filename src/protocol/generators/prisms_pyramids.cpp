/*
 * Builds prisms, pyramids and four Platonic solids as numbered points, edges and faces. Prisms and
 * pyramids check their side and cap numbers and then the resulting object size, before StartSolid
 * clears the shape; the Platonic solids have fixed sizes and start at once. Points come first,
 * then edges that name points, then faces that name edges, all counted from 1. The face formulas
 * and tables rely on that order, so a change in how points or edges are appended means renumbering
 * the faces.
 */
#include "protocol/generators/prisms_pyramids.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "protocol/catalogue_query.h"
#include "protocol/object_sizes.h"

namespace kiv {
namespace {

Vector3 SnappedCirclePoint(Extended angle, Extended z) {
    Vector3 p{cosl(angle), sinl(angle), z};
    SnapPointToUnit(p.x, p.y, p.z);
    return p;
}

// Returns false in every case, so that a maker can leave the message and give up in one return
// statement.
bool Refuse(int message) {
    model().ErrorText = MessageText(message);
    return false;
}

// Sides and caps come checked from the name parsers; anything else would index
// outside the object. INT_MIN has no magnitude of its own.
bool SizesValid(const GeneratorInput& input, int maxCaps) {
    // The INT_MIN test has to stand before std::abs, whose result would not be defined for it.
    return input.n != INT_MIN && std::abs(input.n) >= 3 && input.m >= 0 && input.m <= maxCaps;
}

// Seams of a round side surface are drawn only below 40 sides.
int SeamSign(int n) { return (n < 0 || n >= 40) ? -1 : 1; }

// Appends a closed ring of edges over consecutive points. With first = 5 and count = 4 these are
// 5-6, 6-7, 7-8 and 8-5.
void AddPolygonEdges(BuiltinShape& shape, int first, int count) {
    for (int k = 1; k <= count; ++k)
        shape.edges.push_back({first + k - 1, k < count ? first + k : first});
}

void AddFace(BuiltinShape& shape, std::vector<int> edges) {
    shape.faces.push_back({std::string(), std::move(edges)});
}

// Needs the boundary edges under consecutive numbers, as AddPolygonEdges leaves them.
void AddPolygonFace(BuiltinShape& shape, int firstEdge, int count) {
    std::vector<int> edges;
    for (int j = 0; j < count; ++j) edges.push_back(firstEdge + j);
    AddFace(shape, std::move(edges));
}

void StartSolid(BuiltinShape& shape, const char* attribute, Vector3 reference) {
    shape = BuiltinShape();
    shape.attributeText = attribute;
    shape.referencePoint = reference;
    shape.faceColour = DefaultFaceColour();
}

struct FixedEdge {
    int start, end;
};

// The numbers in the tables count from 1 within the whole shape, so the points must already be in
// their final order and no edge may have been added before.
void AddTables(BuiltinShape& shape, std::initializer_list<FixedEdge> edges,
               std::initializer_list<std::initializer_list<int>> faces) {
    for (const FixedEdge& e : edges) shape.edges.push_back({e.start, e.end});
    for (const auto& f : faces) AddFace(shape, std::vector<int>(f));
}

// Takes degrees and does not snap the result, unlike SnappedCirclePoint, which takes radians.
Vector3 PolarPoint(Extended radius, Extended degrees, Extended z) {
    const Extended a = degrees * DegToRad;
    return {radius * cosl(a), radius * sinl(a), z};
}

}  // namespace

bool MakePrism(const GeneratorInput& input, BuiltinShape& shape) {
    if (!SizesValid(input, 2)) return Refuse(109);
    const int n = std::abs(input.n);
    const int caps = input.m;
    // Runs before the loops below, so that an oversized prism is refused without being built.
    if (!CountsFitOrRefuse(PrismCounts(n, caps))) return false;
    const int sign = SeamSign(input.n);
    const Extended step = 2 * Pi / n;
    StartSolid(shape, caps == 2 ? AttributeConvex : AttributeOpen, {0, 0, 0.5L});

    // Points 1 to n are the lower ring and n + 1 to 2n the upper one. The angle of the upper ring
    // runs on past a full turn, so point n + i stands above point i.
    for (int i = 1; i <= 2 * n; ++i) shape.points.push_back(SnappedCirclePoint((i - 1) * step, i <= n ? 0 : 1));

    AddPolygonEdges(shape, 1, n);
    AddPolygonEdges(shape, n + 1, n);
    // Side edges take the numbers 2n + 1 to 3n. A negative start point marks a seam that is not
    // drawn; point numbers begin at 1, so the sign is never lost on a zero.
    for (int k = 1; k <= n; ++k) shape.edges.push_back({k * sign, n + k});
    // With a base, edge 1 runs from point 2 to point 1 instead. It keeps its number, so the face
    // lists stay as they are.
    if (caps >= 1) shape.edges[0] = {2, 1};

    if (caps >= 1) AddPolygonFace(shape, 1, n);
    if (caps == 2) AddPolygonFace(shape, n + 1, n);
    // For n = 4 and k = 1 this gives edges 10, 9, 5 and 1, joining the points 2-6, 1-5, 5-6 and
    // 1-2.
    for (int k = 1; k < n; ++k) AddFace(shape, {2 * n + k + 1, 2 * n + k, n + k, k});
    // The last side closes the round: its second upright is the first one, 2n + 1, where the
    // formula of the loop would give 3n + 1, which does not exist.
    AddFace(shape, {n, 3 * n, 2 * n, 2 * n + 1});
    return true;
}

bool MakePyramid(const GeneratorInput& input, BuiltinShape& shape) {
    if (!SizesValid(input, 1)) return Refuse(109);
    const int n = std::abs(input.n);
    const int base = input.m;
    if (!CountsFitOrRefuse(PyramidCounts(n, base))) return false;
    const int sign = SeamSign(input.n);
    const Extended step = 2 * Pi / n;
    StartSolid(shape, base == 1 ? AttributeConvex : AttributeOpen, {0, 0, 0.5L});

    for (int i = 1; i <= n; ++i) shape.points.push_back(SnappedCirclePoint((i - 1) * step, 0));
    // The apex is point n + 1, the end of all the side edges.
    shape.points.push_back({0, 0, 1});

    AddPolygonEdges(shape, 1, n);
    for (int k = 1; k <= n; ++k) shape.edges.push_back({k * sign, n + 1});
    if (base == 1) shape.edges[0] = {2, 1};

    if (base == 1) AddPolygonFace(shape, 1, n);
    // The base edges are 1 to n and the side edges n + 1 to 2n. For n = 4 and k = 1 the face has
    // edges 6, 5 and 1, joining the points 2-5, 1-5 and 1-2.
    for (int k = 1; k < n; ++k) AddFace(shape, {n + k + 1, n + k, k});
    AddFace(shape, {n + 1, n, 2 * n});
    return true;
}

bool MakeTetrahedron(const GeneratorInput&, BuiltinShape& shape) {
    // An equilateral triangle of side 1 has its corners at distance r, about 0.577, from its
    // centre. The apex is then at h, about 0.816, and the reference point at a quarter of that,
    // the centroid.
    const Extended r = sqrtl(3.0L) / 3;
    const Extended h = sqrtl(2.0L / 3);
    StartSolid(shape, AttributeConvex, {0, 0, sqrtl(6.0L) / 12});
    for (int i = 1; i <= 3; ++i) shape.points.push_back(PolarPoint(r, 120.0L * (i - 1), 0));
    shape.points.push_back({0, 0, h});
    AddTables(shape, {{2, 1}, {2, 3}, {3, 1}, {1, 4}, {2, 4}, {3, 4}},
              {{1, 2, 3}, {5, 4, 1}, {6, 5, 2}, {4, 3, 6}});
    return true;
}

bool MakeOctahedron(const GeneratorInput&, BuiltinShape& shape) {
    // Neighbouring corners are sqrt(a * a + a * a) = 1 apart, which gives the edge length.
    const Extended a = sqrtl(2.0L) / 2;
    StartSolid(shape, AttributeConvex, {0, 0, 0});
    shape.points = {{a, 0, 0}, {0, a, 0}, {-a, 0, 0}, {0, -a, 0}, {0, 0, -a}, {0, 0, a}};
    AddTables(shape,
              {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {1, 6}, {2, 6}, {3, 6}, {4, 6}},
              {{5, 1, 6}, {6, 2, 7}, {7, 3, 8}, {8, 5, 4}, {1, 9, 10}, {2, 10, 11}, {3, 11, 12}, {4, 12, 9}});
    return true;
}

bool MakeDodecahedron(const GeneratorInput&, BuiltinShape& shape) {
    const Extended d = DegToRad;
    const Extended R = 0.5L / sinl(36 * d);
    // The height of a pentagon of side 1, about 1.539. A side face leans outward with horizontal
    // share u, about 0.447, and vertical share w, about 0.894, of each length measured up the
    // face.
    const Extended s = cosl(18 * d) + cosl(54 * d);
    const Extended r2 = tanl(54 * d) * tanl(18 * d) * s + 0.5L / tanl(36 * d);
    const Extended u = tanl(18 * d) * tanl(54 * d);
    const Extended w = sqrtl(1 - u * u);
    const Extended h1 = cosl(18 * d) * w;
    const Extended h2 = s * w;
    StartSolid(shape, AttributeConvex, {0, 0, (h1 + h2) / 2});
    for (int i = 1; i <= 5; ++i) shape.points.push_back(PolarPoint(R, 72.0L * (i - 1), 0));
    // Ten points 36 degrees apart alternate between the heights h1, about 0.851, for even numbers
    // and h2, about 1.376, for odd ones. The edge table relies on this: the even points join the
    // lower pentagon, the odd ones the upper.
    for (int i = 6; i <= 15; ++i) shape.points.push_back(PolarPoint(r2, 36.0L * (i - 6), i % 2 == 0 ? h1 : h2));
    for (int i = 16; i <= 20; ++i) shape.points.push_back(PolarPoint(R, 36 + 72.0L * (i - 16), h1 + h2));
    AddTables(shape,
              {{2, 1},   {2, 3},   {3, 4},   {4, 5},   {5, 1},   {1, 6},   {2, 8},   {3, 10},
               {4, 12},  {5, 14},  {7, 16},  {9, 17},  {11, 18}, {13, 19}, {15, 20}, {6, 7},
               {7, 8},   {8, 9},   {9, 10},  {10, 11}, {11, 12}, {12, 13}, {13, 14}, {14, 15},
               {15, 6},  {20, 16}, {17, 16}, {18, 17}, {19, 18}, {20, 19}},
              {{1, 2, 3, 4, 5},
               {7, 6, 16, 17, 1},
               {2, 7, 18, 19, 8},
               {3, 8, 20, 21, 9},
               {4, 9, 22, 23, 10},
               {5, 10, 24, 25, 6},
               {11, 15, 25, 16, 26},
               {27, 11, 17, 18, 12},
               {28, 12, 19, 20, 13},
               {29, 13, 21, 22, 14},
               {30, 14, 23, 24, 15},
               {26, 27, 28, 29, 30}});
    return true;
}

bool MakeIcosahedron(const GeneratorInput&, BuiltinShape& shape) {
    const Extended d = DegToRad;
    const Extended root3 = sqrtl(3.0L);
    const Extended r1 = root3 / 3;
    const Extended r2 = root3 / 3 + 2 * sinl(18 * d) / root3;
    const Extended u = tanl(18 * d) / root3;
    const Extended w = sqrtl(1 - u * u);
    const Extended h1 = cosl(18 * d) * w;
    const Extended h2 = sinl(36 * d) * w;
    StartSolid(shape, AttributeConvex, {0, 0, (h1 + h2) / 2});
    for (int i = 1; i <= 3; ++i) shape.points.push_back(PolarPoint(r1, 120.0L * (i - 1), 0));
    // Here the even points are the higher ones: h1 is about 0.934 and h2 about 0.577. Point 4
    // stands above point 1 and is 1 away from it.
    for (int i = 4; i <= 9; ++i) shape.points.push_back(PolarPoint(r2, 60.0L * (i - 4), i % 2 == 0 ? h1 : h2));
    for (int i = 10; i <= 12; ++i) shape.points.push_back(PolarPoint(r1, 60 + 120.0L * (i - 10), h1 + h2));
    AddTables(shape,
              {{2, 1},  {2, 3},  {3, 1},  {1, 4},   {2, 6},  {3, 8},   {5, 10},  {7, 11},
               {9, 12}, {4, 5},  {5, 6},  {6, 7},   {7, 8},  {8, 9},   {9, 4},   {1, 5},
               {2, 5},  {2, 7},  {7, 3},  {3, 9},   {9, 1},  {4, 12},  {4, 10},  {10, 6},
               {6, 11}, {11, 8}, {8, 12}, {10, 11}, {11, 12}, {12, 10}},
              {{1, 2, 3},    {17, 16, 1},  {2, 18, 19},  {3, 20, 21},  {16, 10, 4},
               {7, 10, 23},  {5, 11, 17},  {11, 7, 24},  {18, 12, 5},  {8, 12, 25},
               {6, 13, 19},  {13, 8, 26},  {20, 14, 6},  {9, 14, 27},  {4, 15, 21},
               {22, 15, 9},  {24, 25, 28}, {26, 27, 29}, {23, 22, 30}, {28, 29, 30}});
    return true;
}

}  // namespace kiv
