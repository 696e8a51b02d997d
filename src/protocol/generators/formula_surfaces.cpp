/*
 * Samples one or three formulas over a rectangular grid and builds a net of triangles from the
 * samples, for a graph optionally closed to a solid by walls and a floor. MakeShape first builds
 * the complete net, with a placeholder and a mark for each failed sample, because edges and faces
 * are numbered by arithmetic on m and n alone. Only then does LeaveOutGaps remove the faces at
 * failed samples and number the rest anew. Points, edges and faces are numbered from 1, and the
 * functions that add them must run in that order and agree on the numbering.
 */
#include "protocol/generators/formula_surfaces.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/text_utils.h"
#include "core/variables.h"
#include "protocol/formula_curves.h"
#include "protocol/object_sizes.h"

namespace kiv {

namespace {

// The grid of one object: m values a (x or u) by n values b (y or v).
struct SurfaceGrid {
    // In the examples below m = 3 and n = 4: 12 grid points, 6 cells, 9 row edges and 8 edges
    // between rows, so 17 grid edges. The diagonals follow as edges 18 to 41.
    bool graph = true;
    bool solid = false;
    int m = 0, n = 0;
    Extended a0 = 0, a1 = 0, da = 0;
    Extended b0 = 0, b1 = 0, db = 0;
    int32_t variableA = VariableX, variableB = VariableY;

    // The graph's last values are the range ends themselves, as its check sampled them.
    Extended A(int r) const { return graph && r == m - 1 ? a1 : a0 + r * da; }
    // Rows and columns count from 0 here, although the numbers stored in the shape count from 1.
    // Taking the range end itself keeps the rounding of c * db out of the graph's border, which
    // the floor corners must meet exactly in x and y.
    Extended B(int c) const { return graph && c == n - 1 ? b1 : b0 + c * db; }
    Extended CentreA(int r) const { return a0 + r * da + da / 2; }
    Extended CentreB(int c) const { return b0 + c * db + db / 2; }
    int Cells() const { return (m - 1) * (n - 1); }
    int RowEdges() const { return (n - 1) * m; }
    int GridEdges() const { return RowEdges() + (m - 1) * n; }
};

struct Formulas {
    std::string f1, f2, f3;
};

std::string Field(const std::string& text, int k) {
    int position = 0;
    return ExtractListField(',', text, k, position);
}

Formulas FormulasOf(const GeneratorInput& input, bool graph) {
    if (graph) return {Field(input.defText, 1), std::string(), std::string()};
    return {Field(input.defText, 1), Field(input.defText, 2), Field(input.defText, 3)};
}

SurfaceGrid GridOf(const GeneratorInput& input, bool graph) {
    const Extended* v = input.defValues;
    SurfaceGrid g;
    g.graph = graph;
    // Only a graph can be solid; for a parametric surface value 7 is ignored.
    g.solid = graph && RoundHalfEven(v[6]) == 1;
    g.m = input.m;
    g.n = input.n;
    g.a0 = v[0];
    g.a1 = v[1];
    g.da = (v[1] - v[0]) / v[2];
    g.b0 = v[3];
    g.b1 = v[4];
    g.db = (v[4] - v[3]) / v[5];
    if (!graph) {
        g.variableA = VariableU;
        g.variableB = VariableV;
    }
    return g;
}


// ----- points

struct Sampling {
    // Runs parallel to the shape's points, so each point added there needs an entry here.
    std::vector<uint8_t> valid;  // per point; 0 where a formula failed
    bool failed = false;
    Extended failedA = 0, failedB = 0;  // the first failed sample
};

void AddSample(const FormulaSurface& surface, Extended a, Extended b, BuiltinShape& shape, Sampling& s) {
    Vector3 p;
    const bool ok = surface.PointAt(a, b, p);
    // A failed sample still takes its place as a zero point. Without it, the numbers of the later
    // points would shift and the edges would join the wrong ones.
    shape.points.push_back(ok ? p : Vector3{});
    s.valid.push_back(ok ? 1 : 0);
    if (!ok && !s.failed) {
        s.failed = true;
        s.failedA = a;
        s.failedB = b;
    }
}

// Puts the floor below the lowest grid point: a lowest value of 3 gives a floor at 0, a lowest
// value of -1 gives one at -3.
Extended FloorHeight(Extended lowest) { return lowest >= Epsilon ? 0 : lowest - 2; }

void AddPoints(const SurfaceGrid& g, const FormulaSurface& surface, Extended lowest, BuiltinShape& shape,
               Sampling& s) {
    // The order fixes the point numbers: grid points row by row (1 to 12 in the example), then
    // cell centres (13 to 18), then the floor corners of a solid (19 to 22).
    for (int r = 0; r < g.m; ++r)
        for (int c = 0; c < g.n; ++c) AddSample(surface, g.A(r), g.B(c), shape, s);
    for (int r = 0; r + 1 < g.m; ++r)
        for (int c = 0; c + 1 < g.n; ++c) AddSample(surface, g.CentreA(r), g.CentreB(c), shape, s);
    if (!g.solid) return;
    const Extended z = FloorHeight(lowest);
    for (const Vector3& p : {Vector3{g.a0, g.b0, z}, Vector3{g.a1, g.b0, z}, Vector3{g.a1, g.b1, z},
                             Vector3{g.a0, g.b1, z}}) {
        shape.points.push_back(p);
        s.valid.push_back(1);
    }
}

// ----- edges and faces

void AddEdges(const SurfaceGrid& g, BuiltinShape& shape) {
    const int m = g.m, n = g.n;
    for (int i = 1; i <= g.RowEdges(); ++i) {
        // The quotient skips the step from the end of one row to the start of the next: with n =
        // 4, edges 1 to 3 start at points 1 to 3, and edge 4 starts at 5, not 4.
        const int a = (i - 1) / (n - 1) + i;
        shape.edges.push_back({a, a + 1});
    }
    for (int a = 1; a <= (m - 1) * n; ++a) shape.edges.push_back({a, a + n});
    // Four auxiliary diagonals per cell from its centre; c is the cell's lower corner.
    int c = 1;
    for (int k = 0; k < g.Cells(); ++k) {
        const int centre = m * n + k + 1;
        for (const int end : {c, c + 1, c + n, c + n + 1}) shape.edges.push_back({-centre, end});
        // The last point of a row is no cell's lower corner, so c jumps over it: 1, 2, 3, 5, 6, 7
        // for n = 4. The negative start number above marks the edge as auxiliary.
        if (++c % n == 0) ++c;
    }
    if (!g.solid) return;
    // The floor corners F1 to F4 lie under grid points 1, (m - 1) * n + 1, m * n and n. Four
    // upright edges come first, then the four floor edges; AddWallsAndFloor relies on this order.
    const int F1 = m * n + g.Cells() + 1, F2 = F1 + 1, F3 = F1 + 2, F4 = F1 + 3;
    for (const BuiltinEdge e : {BuiltinEdge{1, F1}, BuiltinEdge{(m - 1) * n + 1, F2}, BuiltinEdge{m * n, F3},
                                BuiltinEdge{n, F4}, BuiltinEdge{F2, F1}, BuiltinEdge{F2, F3},
                                BuiltinEdge{F3, F4}, BuiltinEdge{F4, F1}})
        shape.edges.push_back(e);
}

void AddFace(BuiltinShape& shape, std::vector<int> edges) { shape.faces.push_back({std::string(), std::move(edges)}); }

// Four triangles per cell, turning about its centre.
void AddTriangles(const SurfaceGrid& g, BuiltinShape& shape) {
    const int n = g.n;
    int R = 1;                   // the cell's edge along its lower row
    int C = g.RowEdges() + 1;    // its edge between the rows at its lower corner
    for (int q = 1; q <= g.Cells(); ++q) {
        // D + 1 to D + 4 are the cell's diagonals to corners c, c + 1, c + n and c + n + 1. The
        // first cell of the example has D = 17, R = 1 and C = 10 and gets the faces 19-1-18,
        // 18-10-20, 20-4-21 and 21-11-19.
        const int D = g.GridEdges() + 4 * (q - 1);
        AddFace(shape, {D + 2, R, D + 1});
        AddFace(shape, {D + 1, C, D + 3});
        AddFace(shape, {D + 3, R + n - 1, D + 4});
        AddFace(shape, {D + 4, C + 1, D + 2});
        ++R;
        ++C;
        // A row has n - 1 cells but n edges leading to the next row, so C takes one extra step at
        // the end of each row.
        if (q % (n - 1) == 0) ++C;
    }
}

// The side walls at y start, x end, y end and x start, then the floor.
void AddWallsAndFloor(const SurfaceGrid& g, BuiltinShape& shape) {
    const int m = g.m, n = g.n;
    // Finds the solid's own edges by counting back from the end, so the eight must be the last
    // ones in the list when this runs.
    const int B = static_cast<int>(shape.edges.size()) - 8;
    std::vector<int> walls[4] = {{B + 1, B + 2, B + 5}, {B + 2, B + 3, B + 6}, {B + 3, B + 4, B + 7},
                                 {B + 4, B + 1, B + 8}};
    // Each wall also takes the grid edges along its upper border. In the example these are 10 and
    // 14 at y start, 7 to 9 at x end, 13 and 17 at y end, and 1 to 3 at x start.
    for (int r = 0; r + 1 < m; ++r) {
        walls[0].push_back(g.RowEdges() + 1 + r * n);
        walls[2].push_back(g.RowEdges() + n + r * n);
    }
    for (int j = 0; j + 1 < n; ++j) {
        walls[1].push_back((m - 1) * (n - 1) + 1 + j);
        walls[3].push_back(j + 1);
    }
    for (std::vector<int>& wall : walls) AddFace(shape, std::move(wall));
    AddFace(shape, {B + 5, B + 6, B + 7, B + 8});
}

// ----- gaps

int Magnitude(int v) { return v < 0 ? -v : v; }

// Turns a number counted from 1 into a position in a vector. The sign is dropped because it marks
// only an auxiliary edge or a direction; zero is not a valid number here.
size_t Index(int number) { return static_cast<size_t>(Magnitude(number) - 1); }

bool FaceIsWhole(const BuiltinShape& shape, const BuiltinFace& face, const std::vector<uint8_t>& valid) {
    for (const int e : face.edges) {
        const BuiltinEdge& edge = shape.edges[Index(e)];
        if (!valid[Index(edge.start)] || !valid[Index(edge.end)]) return false;
    }
    return true;
}

// Keeps the points and edges marked, numbered anew in their order.
void KeepMarked(BuiltinShape& shape, const std::vector<uint8_t>& pointKept, const std::vector<uint8_t>& edgeKept) {
    // An unmarked entry keeps the new number 0, which names nothing. The caller must therefore
    // mark both ends of each marked edge and each edge of the remaining faces. With point 2
    // dropped, old point 3 becomes 2.
    std::vector<int> pointNumber(shape.points.size(), 0), edgeNumber(shape.edges.size(), 0);
    std::vector<Vector3> points;
    for (size_t p = 0; p < shape.points.size(); ++p)
        if (pointKept[p]) {
            points.push_back(shape.points[p]);
            pointNumber[p] = static_cast<int>(points.size());
        }
    std::vector<BuiltinEdge> edges;
    for (size_t e = 0; e < shape.edges.size(); ++e)
        if (edgeKept[e]) {
            const BuiltinEdge& old = shape.edges[e];
            const int start = pointNumber[Index(old.start)];
            // The sign of the start carries the auxiliary mark and has to survive the new
            // numbering.
            edges.push_back({old.start < 0 ? -start : start, pointNumber[Index(old.end)]});
            edgeNumber[e] = static_cast<int>(edges.size());
        }
    for (BuiltinFace& face : shape.faces)
        for (int& e : face.edges) e = e < 0 ? -edgeNumber[Index(e)] : edgeNumber[Index(e)];
    shape.points = std::move(points);
    shape.edges = std::move(edges);
}

// Leaves out every face that touches a failed sample, then the edges and points
// that no remaining face uses. False when no face is left.
bool LeaveOutGaps(BuiltinShape& shape, const std::vector<uint8_t>& valid) {
    std::vector<uint8_t> edgeKept(shape.edges.size(), 0), pointKept(shape.points.size(), 0);
    std::vector<BuiltinFace> faces;
    for (BuiltinFace& face : shape.faces) {
        // A failed centre costs its cell all four triangles; a failed grid point costs each cell
        // around it the two triangles that meet there.
        if (!FaceIsWhole(shape, face, valid)) continue;
        for (const int e : face.edges) {
            edgeKept[Index(e)] = 1;
            pointKept[Index(shape.edges[Index(e)].start)] = 1;
            pointKept[Index(shape.edges[Index(e)].end)] = 1;
        }
        faces.push_back(std::move(face));
    }
    // Nothing has been moved out of the shape in this case, since no face was whole.
    if (faces.empty()) return false;
    // The remaining faces must be in the shape before KeepMarked runs, because it renumbers the
    // edges of the shape's own face list.
    shape.faces = std::move(faces);
    KeepMarked(shape, pointKept, edgeKept);
    return true;
}

// Every point, edge and face as the grid numbers them; failed samples are marked.
Sampling MakeShape(const GeneratorInput& input, const SurfaceGrid& g, const FormulaSurface& surface,
                   BuiltinShape& shape) {
    const Extended* v = input.defValues;
    shape = BuiltinShape{};
    shape.attributeText = g.solid ? AttributeClosed : AttributeOpen;
    // The reference height lies midway between the floor and the lowest grid point: 1.5 for a
    // lowest value of 3, -2 for one of -1.
    if (g.graph) shape.referencePoint = {v[7], v[8], v[9] > Epsilon ? v[9] / 2 : v[9] - 1};
    shape.faceColour = DefaultFaceColour();
    Sampling sampling;
    const size_t cells = static_cast<size_t>(g.Cells());
    const size_t points = static_cast<size_t>(g.m) * static_cast<size_t>(g.n) + cells + (g.solid ? 4 : 0);
    shape.points.reserve(points);
    sampling.valid.reserve(points);
    shape.edges.reserve(static_cast<size_t>(g.GridEdges()) + 4 * cells + (g.solid ? 8 : 0));
    shape.faces.reserve(4 * cells + (g.solid ? 5 : 0));
    AddPoints(g, surface, v[9], shape, sampling);
    AddEdges(g, shape);
    AddTriangles(g, shape);
    if (g.solid) AddWallsAndFloor(g, shape);
    return sampling;
}

bool Refuse(const std::string& text) {
    model().ErrorText = text;
    return false;
}

void SetParameterVariable(int32_t index, Extended value) {
    std::vector<Tvarliste>& list = variables().UserVariableList;
    // An index outside the list is passed over silently, so a missing variable does not stop the
    // build.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
    list[static_cast<size_t>(index)].Value = value;
    list[static_cast<size_t>(index)].ValueText = FormatNumber(NumberDecimals, value);
}

}  // namespace

bool MakeFormulaSurface(const GeneratorInput& input, BuiltinShape& shape) {
    const bool graph = input.keyword == "FLAECHE";
    const SurfaceGrid g = GridOf(input, graph);
    // With fewer than two values in a direction there is no cell, and AddEdges and AddTriangles
    // would divide by n - 1 = 0.
    if (g.m < 2 || g.n < 2) return Refuse(MessageText(188));
    if (!CountsFitOrRefuse(TriangulatedGridCounts(g.m, g.n), MaxSurfaceRecords)) return false;
    // Formulas with IF or NLS leave texts behind while they are sampled; a build
    // that succeeds leaves the error text as it found it.
    const std::string errorText = model().ErrorText;
    const Formulas f = FormulasOf(input, graph);
    FormulaSurface surface;
    if (graph) surface.CompileGraph(f.f1);
    else surface.CompileParametric(f.f1, f.f2, f.f3);
    const Sampling sampling = MakeShape(input, g, surface, shape);

    // The parameters keep the values of the last point evaluated: the last centre,
    // or the sample that failed when the object is refused.
    const bool refuse = sampling.failed && (g.solid || !LeaveOutGaps(shape, sampling.valid));
    const Extended a = refuse ? sampling.failedA : g.CentreA(g.m - 2);
    const Extended b = refuse ? sampling.failedB : g.CentreB(g.n - 2);
    SetParameterVariable(g.variableA, a);
    SetParameterVariable(g.variableB, b);
    if (refuse) {
        Vector3 unused;
        std::string message;
        // Sampling kept only the place of the failure, so the sample is evaluated once more for
        // its message; the general text stands in when there is none.
        surface.PointAt(a, b, unused, message);
        return Refuse((message.empty() ? MessageText(171) : message) + "\n" + input.defText);
    }
    model().ErrorText = errorText;
    return true;
}

}  // namespace kiv
