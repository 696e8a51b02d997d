#include "protocol/generators/cylinder_cone.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "protocol/curve_objects.h"
#include "protocol/generators/sampled_curves.h"
#include "protocol/object_sizes.h"

namespace kiv {

namespace {

// A formula directrix of 40 and more edges makes its generators auxiliary.
constexpr int32_t SmoothDivisions = 40;

struct Directrix {
    std::vector<Vector3> points;  // a closed formula curve keeps its repeated last point here
    CachedCurve* record = nullptr;
    bool formula = false;
    bool closed = false;
    bool solid = false;
    int32_t N = 0;  // points used
    int32_t M = 0;  // edges
};

bool SampleDirectrix(const GeneratorInput& input, Directrix& d) {
    // A gap would tear the surface.
    if (!SampleCurveFields(input.defText, 1, input.defValues[3], input.defValues[4], input.defValues[5], d.points))
        return false;
    d.formula = true;
    d.closed = EndsMeet(d.points);
    return true;
}

// Each object of the run takes the next record, whatever becomes of its build.
bool TakeDirectrix(Directrix& d) {
    d.record = TakeCachedCurve();
    if (!d.record) return false;
    d.points = PositionsOfChain({d.record->firstPoint, d.record->lastPoint});
    d.closed = d.record->closed != 0;
    return true;
}

// N directrix points joined by M edges, and their copy or the apex.
ObjectCounts SurfaceCounts(Extended N, Extended M, bool apex, Extended caps) {
    return {apex ? N + 1 : 2 * N, apex ? M + N : 2 * M + N, M + caps, (apex ? 3 : 4) * M + caps * M};
}

// Refused before the directrix is read: its steps + 1, or the points of the record.
bool SurfaceMayFit(const GeneratorInput& input) {
    const bool formula = input.defText.find(',') != std::string::npos;
    const Extended P =
        formula ? Extended(RoundHalfEven(input.defValues[5])) + 1 : CachedPointCount(NextCachedCurve());
    return CountsFitBeforeCurves(CylinderConeCountsAtMost(P), !formula, MaxSurfaceRecords);
}

bool ReadDirectrix(const GeneratorInput& input, Directrix& d) {
    const bool formula = input.defText.find(',') != std::string::npos;
    if (!(formula ? SampleDirectrix(input, d) : TakeDirectrix(d))) return false;
    const size_t used = d.points.size() - (d.formula && d.closed ? 1 : 0);
    if (d.points.size() < 2 || used < 2 || used > static_cast<size_t>(std::numeric_limits<int32_t>::max() / 4))
        return false;
    d.N = static_cast<int32_t>(used);
    d.M = d.closed ? d.N : d.N - 1;
    d.solid = d.closed && IsPlanar(d.points);
    return true;
}

// The side on which the second curve or the apex lies, seen along the normal of
// the directrix's polygon: positive turns the directrix round, so that every
// face runs round its outer side.
void TurnDirectrixOutwards(Directrix& d, bool cone, const Vector3& vector, Extended length) {
    if (!d.solid || d.M < 4) return;
    Vector3 normal;
    if (!PolygonNormal(d.points, static_cast<size_t>(d.N), d.M, normal)) return;
    // The apex's distance from the directrix's plane, along that normal.
    Extended side = VecDot(normal, vector);
    if (cone) side -= VecDot(normal, d.points.front());
    // A negative length puts the second curve beyond the directrix, away from the apex.
    if (cone && length < 0) side = -side;
    if (side <= 0) return;
    std::reverse(d.points.begin(), d.points.end());
    if (d.record) ReverseFirstChain(*d.record);
}

struct Layout {
    bool cone = false;
    bool apex = false;  // a full cone: the generators end at S
    Vector3 vector;     // v or S
    Extended length = 0;
};

void AddPoints(const Directrix& d, const Layout& k, BuiltinShape& shape) {
    const size_t N = static_cast<size_t>(d.N);
    shape.points.assign(d.points.begin(), d.points.begin() + static_cast<std::ptrdiff_t>(N));
    if (k.apex) {
        shape.points.push_back(k.vector);
        return;
    }
    const Extended f = k.length / 100;
    for (size_t i = 0; i < N; ++i) {
        const Vector3& p = d.points[i];
        if (k.cone)
            shape.points.push_back({p.x + (k.vector.x - p.x) * f, p.y + (k.vector.y - p.y) * f,
                                    p.z + (k.vector.z - p.z) * f});
        else
            shape.points.push_back({p.x + k.vector.x, p.y + k.vector.y, p.z + k.vector.z});
    }
}

void AddEdges(const Directrix& d, const Layout& k, BuiltinShape& shape) {
    const int32_t N = d.N, M = d.M;
    for (int32_t i = 1; i <= M; ++i) shape.edges.push_back({i, i < N ? i + 1 : 1});
    if (!k.apex) {
        // The second curve; a solid's first edge runs backwards, so that its end face runs round outwards.
        for (int32_t i = 1; i <= M; ++i) {
            const int32_t from = N + i, to = i < N ? N + i + 1 : N + 1;
            if (i == 1 && d.solid) shape.edges.push_back({to, from});
            else shape.edges.push_back({from, to});
        }
    }
    const int32_t sign = d.formula && M >= SmoothDivisions ? -1 : 1;
    for (int32_t i = 1; i <= N; ++i) shape.edges.push_back({sign * i, k.apex ? N + 1 : N + i});
}

void AddFaces(const Directrix& d, const Layout& k, BuiltinShape& shape) {
    const int32_t M = d.M;
    const int32_t generators = k.apex ? M : 2 * M;  // the edge before generator 1
    for (int32_t i = 1; i <= M; ++i) {
        const int32_t following = i == M && d.closed ? generators + 1 : generators + i + 1;
        if (k.apex) shape.faces.push_back({std::string(), {generators + i, i, following}});
        else shape.faces.push_back({std::string(), {generators + i, M + i, i, following}});
    }
    if (!d.solid) return;
    std::vector<int> directrix(static_cast<size_t>(M)), second(static_cast<size_t>(M));
    for (int32_t j = 1; j <= M; ++j) {
        directrix[static_cast<size_t>(j - 1)] = j;
        second[static_cast<size_t>(j - 1)] = M + j;
    }
    shape.faces.push_back({std::string(), std::move(directrix)});
    if (!k.apex) shape.faces.push_back({std::string(), std::move(second)});
}

bool MakeSurface(const GeneratorInput& input, bool cone, BuiltinShape& shape) {
    shape = BuiltinShape();
    Layout k;
    k.cone = cone;
    k.vector = {input.defValues[6], input.defValues[7], input.defValues[8]};
    k.length = input.defValues[9];
    k.apex = cone && k.length >= 100;
    Directrix d;
    if (!SurfaceMayFit(input) || !ReadDirectrix(input, d)) return false;
    if (!CountsFitOrRefuse(SurfaceCounts(d.N, d.M, k.apex, d.solid ? (k.apex ? 1 : 2) : 0), MaxSurfaceRecords)) return false;
    TurnDirectrixOutwards(d, cone, k.vector, k.length);
    shape.attributeText = d.solid ? AttributeClosed : AttributeOpen;
    shape.faceColour = DefaultFaceColour();
    AddPoints(d, k, shape);
    AddEdges(d, k, shape);
    AddFaces(d, k, shape);
    return true;
}

}  // namespace

ObjectCounts CylinderConeCountsAtMost(Extended P) { return SurfaceCounts(P, P, false, 2); }

bool MakeCylinderSurface(const GeneratorInput& input, BuiltinShape& shape) { return MakeSurface(input, false, shape); }

bool MakeConeSurface(const GeneratorInput& input, BuiltinShape& shape) { return MakeSurface(input, true, shape); }

}  // namespace kiv
