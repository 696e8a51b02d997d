/*
 * Turns a keyword into a finished solid by looking it up in a constant table and copying the rows
 * found there into a shape. Solids of the same structure share their edge and face tables and
 * differ only in their points, so the order of the points in each array is what keeps the shared
 * tables valid. Edges refer to points, and faces to edges, by position counted from 1; reordering
 * any array means renumbering whatever refers to it. The lookup itself has no state, and both
 * public ways of making a solid go through the same copy step.
 */
#include "protocol/generators/table_solids.h"

#include <span>
#include <string_view>
#include <utility>

namespace kiv {

namespace {

// Point numbers count from 1 within the solid's own point array.
struct EdgeRow {
    int start, end;
};

// Only the first count entries of edges are meant; the rest are zero-filled and name no edge. Five
// slots are enough for the gable ends, the largest faces here, and a face with more edges needs a
// larger array.
struct FaceRow {
    const char* colour;  // "" takes the object's colour
    int count;
    int edges[5];
};

// The spans and the keyword only refer to data, so they must point to arrays and literals that
// live as long as the program, as the constants below do.
struct TableSolid {
    std::string_view keyword;
    Vector3 reference;
    std::span<const Vector3> points;
    std::span<const EdgeRow> edges;
    std::span<const FaceRow> faces;
    const char* faceColour;  // nullptr: the drawing colour
};

// Unit cubes.
constexpr Vector3 CubeEW[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                              {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
// The corners of CubeEW in the same order, each moved by −0.5 along every axis, which is why both
// use CubeEdges and CubeFaces.
constexpr Vector3 CubeCentred[] = {{-0.5L, -0.5L, -0.5L}, {0.5L, -0.5L, -0.5L}, {0.5L, 0.5L, -0.5L},
                                   {-0.5L, 0.5L, -0.5L},  {-0.5L, -0.5L, 0.5L}, {0.5L, -0.5L, 0.5L},
                                   {0.5L, 0.5L, 0.5L},    {-0.5L, 0.5L, 0.5L}};
// Edges 1 to 4 go round the bottom, 5 to 8 round the top, and 9 to 12 are the uprights at corners
// 1 to 4.
constexpr EdgeRow CubeEdges[] = {{2, 1}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7},
                                 {7, 8}, {8, 5}, {5, 1}, {2, 6}, {3, 7}, {4, 8}};
// The third row shows that neighbours in a row need not touch: edge 1 joins points 2 and 1, edge 5
// joins 5 and 6. Along the boundary the order would be 9, 1, 10, 5.
constexpr FaceRow CubeFaces[] = {{"", 4, {1, 2, 3, 4}},  {"", 4, {5, 6, 7, 8}},   {"", 4, {9, 1, 5, 10}},
                                 {"", 4, {2, 11, 6, 10}}, {"", 4, {3, 12, 7, 11}}, {"", 4, {4, 9, 8, 12}}};

// Wedges: the keyword's last letter names the side of the vertical face.
constexpr Vector3 WedgeEK[] = {{-0.5L, -0.5L, 0}, {0.5L, -0.5L, 0}, {0.5L, 0.5L, 0},
                               {-0.5L, 0.5L, 0},  {-0.5L, -0.5L, 1}, {0.5L, -0.5L, 1}};
// In each wedge points 5 and 6 stand above points 1 and 2, so the shared tables always put the
// vertical face there. Seen from above, the base runs counterclockwise in WedgeEK and WedgeEKV but
// clockwise in WedgeEKL and WedgeEKH, so the point order gives no common orientation.
constexpr Vector3 WedgeEKL[] = {{-0.5L, 0.5L, 0}, {0.5L, 0.5L, 0}, {0.5L, -0.5L, 0},
                                {-0.5L, -0.5L, 0}, {-0.5L, 0.5L, 1}, {0.5L, 0.5L, 1}};
constexpr Vector3 WedgeEKV[] = {{-0.5L, 0.5L, 0}, {-0.5L, -0.5L, 0}, {0.5L, -0.5L, 0},
                                {0.5L, 0.5L, 0},  {-0.5L, 0.5L, 1},  {-0.5L, -0.5L, 1}};
constexpr Vector3 WedgeEKH[] = {{0.5L, 0.5L, 0},  {0.5L, -0.5L, 0}, {-0.5L, -0.5L, 0},
                                {-0.5L, 0.5L, 0}, {0.5L, 0.5L, 1},  {0.5L, -0.5L, 1}};
// Edges 5 and 6 are the uprights, 7 and 8 the slanting sides, and 9 the top edge between points 5
// and 6.
constexpr EdgeRow WedgeEdges[] = {{2, 1}, {2, 3}, {3, 4}, {4, 1}, {2, 6}, {1, 5}, {3, 6}, {4, 5}, {5, 6}};
constexpr FaceRow WedgeFaces[] = {{"", 4, {1, 2, 3, 4}}, {"", 3, {2, 7, 5}}, {"", 3, {4, 8, 6}},
                                  {"", 4, {5, 1, 9, 6}}, {"", 4, {3, 8, 9, 7}}};

// Square pyramids.
constexpr Vector3 PyramidQPZ[] = {{-0.5L, -0.5L, 0}, {0.5L, -0.5L, 0}, {0.5L, 0.5L, 0}, {-0.5L, 0.5L, 0}, {0, 0, 1}};
constexpr Vector3 PyramidQP[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.5L, 0.5L, 1}};
// Edge 4 + i runs from base corner i to the apex, which must therefore be point 5 in both arrays.
constexpr EdgeRow PyramidEdges[] = {{2, 1}, {2, 3}, {3, 4}, {4, 1}, {1, 5}, {2, 5}, {3, 5}, {4, 5}};
constexpr FaceRow PyramidFaces[] = {{"", 4, {1, 2, 3, 4}}, {"", 3, {6, 1, 5}}, {"", 3, {7, 2, 6}},
                                    {"", 3, {8, 3, 7}},    {"", 3, {5, 4, 8}}};

// Houses with a gable roof.
constexpr Vector3 HouseHX[] = {{1, 0, 0},       {1, 1, 0}, {1, 1, 1}, {1, 0.5L, 1.5L}, {1, 0, 1},
                               {0, 0, 0},       {0, 1, 0}, {0, 1, 1}, {0, 0.5L, 1.5L}, {0, 0, 1}};
// HouseHX after a quarter turn, (x, y) becoming (1 − y, x): its first point (1, 0, 0) lands on (1,
// 1, 0). Points 1 to 5 form one gable end and 6 to 10 the other in matching order, so edge 10 + i
// joins point i to point 5 + i.
constexpr Vector3 HouseHY[] = {{1, 1, 0},       {0, 1, 0}, {0, 1, 1}, {0.5L, 1, 1.5L}, {1, 1, 1},
                               {1, 0, 0},       {0, 0, 0}, {0, 0, 1}, {0.5L, 0, 1.5L}, {1, 0, 1}};
constexpr EdgeRow GableEdges[] = {{2, 1}, {3, 2}, {4, 3}, {4, 5},  {5, 1},  {7, 6},  {7, 8}, {8, 9},
                                  {9, 10}, {10, 6}, {1, 6}, {2, 7}, {3, 8}, {4, 9}, {5, 10}};
// The two "rot" rows are the roof slopes, which share the ridge, edge 14. The row {1, 12, 6, 11}
// is the floor.
constexpr FaceRow GableFaces[] = {{"grau", 5, {4, 2, 3, 1, 5}}, {"grau", 4, {2, 12, 7, 13}},
                                  {"grau", 5, {6, 7, 8, 9, 10}}, {"grau", 4, {10, 11, 5, 15}},
                                  {"grau", 4, {1, 12, 6, 11}},   {"rot", 4, {3, 13, 8, 14}},
                                  {"rot", 4, {14, 9, 15, 4}}};

// Houses with a hipped roof.
constexpr Vector3 HouseWALMX[] = {{0, 1, 0}, {0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 1},
                                  {0, 0, 1}, {2, 0, 1}, {2, 1, 1}, {0.5L, 0.5L, 1.5L}, {1.5L, 0.5L, 1.5L}};
constexpr Vector3 HouseWALMY[] = {{0, 0, 0}, {1, 0, 0}, {1, 2, 0}, {0, 2, 0}, {0, 0, 1},
                                  {1, 0, 1}, {1, 2, 1}, {0, 2, 1}, {0.5L, 0.5L, 1.5L}, {0.5L, 1.5L, 1.5L}};
// Edges 5 to 8 run round the top of the walls, 9 to 12 climb from there to the ridge, edge 13, and
// 14 to 17 are the wall corners.
constexpr EdgeRow HipEdges[] = {{2, 1}, {2, 3},  {3, 4},  {4, 1},  {5, 6}, {6, 7}, {7, 8}, {8, 5}, {5, 9},
                                {6, 9}, {8, 10}, {7, 10}, {9, 10}, {6, 2}, {7, 3}, {8, 4}, {5, 1}};
// Only the four roof faces name a colour; the floor and walls are left to the object's colour.
constexpr FaceRow HipFaces[] = {{"", 4, {1, 2, 3, 4}},      {"", 4, {17, 5, 14, 1}}, {"", 4, {14, 2, 15, 6}},
                                {"", 4, {15, 3, 16, 7}},    {"", 4, {16, 4, 17, 8}}, {"rot", 3, {5, 10, 9}},
                                {"rot", 4, {6, 12, 13, 10}}, {"rot", 3, {7, 11, 12}}, {"rot", 4, {8, 11, 13, 9}}};

// Unit cubes on a corner: the stored values, not recomputed.
constexpr Vector3 CornerKWX[] = {
    {-0.28867513459L, 0, 0.81649658093L},
    {-0.86602540378L, 0, 0},
    {-0.28867513459L, 0.70710678119L, -0.40824829046L},
    {0.28867513459L, 0.70710678119L, 0.40824829046L},
    {0.28867513459L, -0.70710678119L, 0.40824829046L},
    {-0.28867513459L, -0.70710678119L, -0.40824829046L},
    {0.28867513459L, 0, -0.81649658093L},
    {0.86602540378L, 0, 0},
};
// Points 2 and 8 are the ends of the space diagonal, here along y, at half of √3 = 0.866 from the
// centre. Neighbouring corners stay one unit apart: from point 2 to point 1 it is 0.8165² +
// 0.5774² = 1.
constexpr Vector3 CornerKWY[] = {
    {-0.81649658093L, -0.28867513459L, 0},
    {0, -0.86602540378L, 0},
    {0.40824829046L, -0.28867513459L, -0.70710678119L},
    {-0.40824829046L, 0.28867513459L, -0.70710678119L},
    {-0.40824829046L, 0.28867513459L, 0.70710678119L},
    {0.40824829046L, -0.28867513459L, 0.70710678119L},
    {0.81649658093L, 0.28867513459L, 0},
    {0, 0.86602540378L, 0},
};
constexpr Vector3 CornerKWZ[] = {
    {-0.81649658093L, 0, -0.28867513459L},
    {0, 0, -0.86602540378L},
    {0.40824829046L, 0.70710678119L, -0.28867513459L},
    {-0.40824829046L, 0.70710678119L, 0.28867513459L},
    {-0.40824829046L, -0.70710678119L, 0.28867513459L},
    {0.40824829046L, -0.70710678119L, -0.28867513459L},
    {0.81649658093L, 0, 0.28867513459L},
    {0, 0, 0.86602540378L},
};
// Differs from CubeEdges only in edge 9, which runs from 1 to 5 instead of from 5 to 1.
constexpr EdgeRow CornerEdges[] = {{2, 1}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7},
                                   {7, 8}, {8, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}};
// The same faces as CubeFaces; only the third row lists its edges in another order.
constexpr FaceRow CornerFaces[] = {{"", 4, {1, 2, 3, 4}},   {"", 4, {5, 6, 7, 8}},   {"", 4, {10, 9, 5, 1}},
                                   {"", 4, {2, 11, 6, 10}}, {"", 4, {3, 12, 7, 11}}, {"", 4, {4, 9, 8, 12}}};

// One step of a spiral staircase: the stored values of radii 20 and 100 at 0° and 15°.
constexpr Vector3 StairStep[] = {{20, 0, 0},
                                 {100, 0, 0},
                                 {96.592583L, 25.881905L, 0},
                                 {19.318517L, 5.176381L, 0},
                                 {20, 0, 6},
                                 {100, 0, 6},
                                 {96.592583L, 25.881905L, 6},
                                 {19.318517L, 5.176381L, 6}};

// The wedges' reference points are their centroids. For WedgeEK the triangular section has y
// values −0.5, 0.5 and −0.5, with mean −1/6, and z values 0, 0 and 1, with mean 1/3.
constexpr Extended Sixth = 1.0L / 6.0L;
constexpr Extended Third = 1.0L / 3.0L;

// Each row must pair points with the edge and face tables written for their order, since nothing
// here checks the numbers. Some keywords are synonyms with equal data: W and HEXAEDER, EK and EKR.
constexpr TableSolid Solids[] = {
    {"EW", {0.5L, 0.5L, 0.5L}, CubeEW, CubeEdges, CubeFaces, nullptr},
    {"W", {0, 0, 0}, CubeCentred, CubeEdges, CubeFaces, nullptr},
    {"HEXAEDER", {0, 0, 0}, CubeCentred, CubeEdges, CubeFaces, nullptr},
    {"EK", {0, -Sixth, Third}, WedgeEK, WedgeEdges, WedgeFaces, nullptr},
    {"EKR", {0, -Sixth, Third}, WedgeEK, WedgeEdges, WedgeFaces, nullptr},
    {"EKL", {0, Sixth, Third}, WedgeEKL, WedgeEdges, WedgeFaces, nullptr},
    {"EKV", {-Sixth, 0, Third}, WedgeEKV, WedgeEdges, WedgeFaces, nullptr},
    {"EKH", {Sixth, 0, Third}, WedgeEKH, WedgeEdges, WedgeFaces, nullptr},
    {"QPZ", {0, 0, 0.5L}, PyramidQPZ, PyramidEdges, PyramidFaces, nullptr},
    {"QP", {0.5L, 0.5L, 0.5L}, PyramidQP, PyramidEdges, PyramidFaces, nullptr},
    {"HX", {0.5L, 0.5L, 0.75L}, HouseHX, GableEdges, GableFaces, "grau"},
    {"HY", {0.5L, 0.5L, 0.75L}, HouseHY, GableEdges, GableFaces, "grau"},
    {"WALMX", {0.5L, 0.5L, 0.75L}, HouseWALMX, HipEdges, HipFaces, "grau"},
    {"WALMY", {0.5L, 0.5L, 0.75L}, HouseWALMY, HipEdges, HipFaces, "grau"},
    {"KWX", {0, 0, 0}, CornerKWX, CornerEdges, CornerFaces, nullptr},
    {"KWY", {0, 0, 0}, CornerKWY, CornerEdges, CornerFaces, nullptr},
    {"KWZ", {0, 0, 0}, CornerKWZ, CornerEdges, CornerFaces, nullptr},
    {"STUFE", {60, 7.5L, 3}, StairStep, CornerEdges, CornerFaces, nullptr},
};

// The match is exact, including case. The pointer leads into the constant table, so it stays valid
// and must not be freed.
const TableSolid* FindSolid(const std::string& keyword) {
    for (const TableSolid& solid : Solids)
        if (solid.keyword == keyword) return &solid;
    return nullptr;
}

BuiltinShape ShapeOf(const TableSolid& solid) {
    BuiltinShape shape;
    // Every solid gets this attribute, so a new row must describe a convex body.
    shape.attributeText = AttributeConvex;
    shape.referencePoint = solid.reference;
    shape.points.assign(solid.points.begin(), solid.points.end());
    for (const EdgeRow& edge : solid.edges) shape.edges.push_back({edge.start, edge.end});
    // The default is asked for at each call rather than stored in the table, because a constant
    // row cannot hold a value known only at run time.
    shape.faceColour = solid.faceColour != nullptr ? std::string(solid.faceColour) : DefaultFaceColour();
    for (const FaceRow& row : solid.faces) {
        BuiltinFace face;
        face.colour = row.colour;
        // Copies count entries only, so the zero filling of shorter rows never reaches the shape
        // as an edge number.
        face.edges.assign(row.edges, row.edges + row.count);
        shape.faces.push_back(std::move(face));
    }
    return shape;
}

}  // namespace

bool IsTableSolid(const std::string& keyword) { return FindSolid(keyword) != nullptr; }

BuiltinShape MakeTableSolid(const std::string& keyword) {
    const TableSolid* solid = FindSolid(keyword);
    return solid != nullptr ? ShapeOf(*solid) : BuiltinShape{};
}

bool GenerateTableSolid(const GeneratorInput& input, BuiltinShape& shape) {
    const TableSolid* solid = FindSolid(input.keyword);
    // For an unknown keyword the caller's shape is left untouched, whereas MakeTableSolid returns
    // an empty one.
    if (solid == nullptr) return false;
    shape = ShapeOf(*solid);
    return true;
}

}  // namespace kiv
