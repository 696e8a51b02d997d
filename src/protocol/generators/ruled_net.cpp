/*
 * Builds the mesh between two curves whose points are joined in pairs by rulings. Points, edges
 * and faces are appended in separate passes that hand no numbers to each other: each computes the
 * numbers it refers to from the net's sizes, partly through the numbering methods of RuledNet. The
 * order of the loops is therefore a contract, and changing one means changing the numbering
 * formulas with it. The counts come from closed formulas, so they can be had without building
 * anything.
 */
#include "protocol/generators/ruled_net.h"

#include <string>

namespace kiv {

namespace {

int32_t Fans(const RuledNet& net) { return (net.startPoint ? 1 : 0) + (net.endPoint ? 1 : 0); }

// Point number (from 1) of ruling j at level k.
int32_t GridPoint(const RuledNet& net, int32_t k, int32_t j) { return (k - 1) * net.G() + j; }

// The ruling after cell c's first one: the first ruling again after the last.
int32_t NextRuling(const RuledNet& net, int32_t c) { return c < net.G() ? c + 1 : 1; }

// Level k (from 1) of the ruling from P to Q; the last level is Q itself.
Vector3 LevelPoint(const Vector3& p, const Vector3& q, int32_t k, int32_t n) {
    // Returning q itself keeps the last level free of the rounding that p + 1 · (q − p) could
    // bring in.
    if (k == n + 1) return q;
    const Extended s = static_cast<Extended>(k - 1) / n;
    return {p.x + s * (q.x - p.x), p.y + s * (q.y - p.y), p.z + s * (q.z - p.z)};
}

// G() is the size of net.from, and net.to is read at the same indices, so net.to must be at least
// as long.
void AddNetPoints(const RuledNet& net, BuiltinShape& shape) {
    const int32_t G = net.G();
    for (int32_t k = 1; k <= net.n + 1; ++k)
        for (int32_t j = 0; j < G; ++j) shape.points.push_back(LevelPoint(net.from[j], net.to[j], k, net.n));
    for (int32_t k = 1; k <= net.n; ++k)
        for (int32_t c = 1; c <= net.CellsPerLevel(); ++c) {
            // Reads grid points back by number, which works only if the list was empty before the
            // first level went in. The lambda returns a copy, so growth of the vector cannot leave
            // a dangling reference.
            const auto at = [&](int32_t level, int32_t j) { return shape.points[GridPoint(net, level, j) - 1]; };
            const int32_t d = NextRuling(net, c);
            // The mean of the midpoints of the two diagonals.
            shape.points.push_back(Midpoint(Midpoint(at(k, c), at(k + 1, d)), Midpoint(at(k, d), at(k + 1, c))));
        }
    if (net.startPoint) shape.points.push_back(*net.startPoint);
    if (net.endPoint) shape.points.push_back(*net.endPoint);
}

void AddNetEdges(const RuledNet& net, BuiltinShape& shape) {
    const int32_t G = net.G(), n = net.n, C = net.CellsPerLevel();
    for (int32_t k = 1; k <= n + 1; ++k)
        for (int32_t c = 1; c <= C; ++c) shape.edges.push_back({GridPoint(net, k, c), GridPoint(net, k, NextRuling(net, c))});
    for (int32_t j = 1; j <= G; ++j)
        for (int32_t k = 1; k <= n; ++k) shape.edges.push_back({GridPoint(net, k, j), GridPoint(net, k + 1, j)});
    // Centres are numbered after the whole grid: in an open net with G = 3 and n = 2 the grid
    // takes 1 to 9, and the centre of cell 1 at level 2 is 9 + 2 + 1 = 12.
    const int32_t centres = (n + 1) * G;
    for (int32_t k = 1; k <= n; ++k)
        for (int32_t c = 1; c <= C; ++c) {
            const int32_t centre = centres + (k - 1) * C + c, d = NextRuling(net, c);
            // AddNetFaces reaches these four edges as CentreEdges plus 0, 1, 2 and 3, so the order
            // of the corners must stay.
            for (const int32_t corner : {GridPoint(net, k, c), GridPoint(net, k, d), GridPoint(net, k + 1, c),
                                         GridPoint(net, k + 1, d)})
                shape.edges.push_back({-centre, corner});
        }
    int32_t extra = centres + n * C;
    if (net.startPoint) {
        ++extra;
        for (int32_t k = 1; k <= n + 1; ++k) shape.edges.push_back({extra, GridPoint(net, k, 1)});
    }
    if (net.endPoint) {
        ++extra;
        for (int32_t k = 1; k <= n + 1; ++k) shape.edges.push_back({GridPoint(net, k, G), extra});
    }
}

void AddTriangle(BuiltinShape& shape, int a, int b, int c) { shape.faces.push_back({std::string(), {a, b, c}}); }

void AddNetFaces(const RuledNet& net, BuiltinShape& shape) {
    const int32_t n = net.n;
    for (int32_t k = 1; k <= n; ++k)
        for (int32_t c = 1; c <= net.CellsPerLevel(); ++c) {
            const int32_t lowerLeft = net.CentreEdges(k, c), lowerRight = lowerLeft + 1;
            const int32_t upperLeft = lowerLeft + 2, upperRight = lowerLeft + 3;
            AddTriangle(shape, lowerLeft, net.LevelEdge(k, c), lowerRight);
            AddTriangle(shape, upperLeft, net.RulingEdge(c, k), lowerLeft);
            AddTriangle(shape, upperRight, net.LevelEdge(k + 1, c), upperLeft);
            AddTriangle(shape, lowerRight, net.RulingEdge(NextRuling(net, c), k), upperRight);
        }
    // In an open net with G = 3 and n = 2 the last cell has centre edges 25 to 28, so the fans
    // begin at 29. The n triangles of a fan need n + 1 edges, hence the step before the second
    // fan.
    int32_t fan = net.CentreEdges(n, net.CellsPerLevel()) + 4;  // the first fan edge
    if (net.startPoint) {
        for (int32_t k = 1; k <= n; ++k) AddTriangle(shape, fan + k - 1, net.RulingEdge(1, k), fan + k);
        fan += n + 1;
    }
    if (net.endPoint)
        for (int32_t k = 1; k <= n; ++k) AddTriangle(shape, fan + k - 1, net.RulingEdge(net.G(), k), fan + k);
}

}  // namespace

int32_t FirstPointRuling(const std::vector<Vector3>& from, const std::vector<Vector3>& to) {
    for (size_t j = 0; j < from.size() && j < to.size(); ++j)
        if (PointDistance(from[j], to[j]) < Epsilon) return static_cast<int32_t>(j) + 1;
    return 0;
}

// Computing in Extended keeps large sizes from overflowing an integer. Open, G = 3, n = 2, one
// fan, with faces: 9 + 4 + 1 = 14 points, 6 + 6 + 16 + 3 = 31 edges, 16 + 2 = 18 triangles and 54
// edge uses.
ObjectCounts RuledNetCounts(Extended G, Extended n, bool closed, Extended fans, bool faces) {
    const Extended cells = closed ? G : G - 1;  // per level
    const Extended triangles = faces ? 4 * n * cells + n * fans : 0;
    return {(n + 1) * G + n * cells + fans, (n + 1) * cells + n * G + 4 * n * cells + (n + 1) * fans, triangles,
            3 * triangles};
}

ObjectCounts RuledNetCounts(const RuledNet& net) {
    return RuledNetCounts(net.G(), net.n, net.closed, Fans(net), net.faces);
}

void AddRuledNet(const RuledNet& net, BuiltinShape& shape) {
    AddNetPoints(net, shape);
    AddNetEdges(net, shape);
    if (net.faces) AddNetFaces(net, shape);
}

}  // namespace kiv
