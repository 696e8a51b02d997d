/*
 * Builds a tube along a path as rings of points joined by triangles, with a radius that is linear
 * or follows a profile. MakeProfileSurface reads the layout of the DEF text, gets path and radii
 * from a cached curve record or from formulas, and lets SettleEnds turn the tube so that a zero
 * radius lies at its end. LayOutTube then fixes the counts in a Tube, ShapePath classifies the
 * path to choose a ring builder, and AddRings, AddEdges and AddFaces fill the shape. Those three
 * share the numbering defined by Tube, so they must change together.
 */
#include "protocol/generators/profile_surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#include "core/linear_solver.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/object_text_cache.h"
#include "core/point_lists.h"
#include "core/small_geometry.h"
#include "core/splines.h"
#include "core/text_case.h"
#include "core/text_utils.h"
#include "geometry/curve_chains.h"
#include "geometry/curve_recognisers.h"
#include "geometry/pipe_rings.h"
#include "protocol/catalogue_query.h"
#include "protocol/curve_objects.h"
#include "protocol/curve_predicates.h"
#include "protocol/formula_curves.h"
#include "protocol/generators/sampled_curves.h"
#include "protocol/object_sizes.h"
#include "protocol/run_state.h"

namespace kiv {

namespace {

// Ring and longitudinal edges become auxiliary from this many divisions in both directions.
constexpr int32_t SmoothDivisions = 40;

// Fields count from 1. Each call searches from the start of the text, so fields can be read in any
// order.
std::string Field(const std::string& text, int k) {
    int start = 0;
    return ExtractListField(',', text, k, start);
}

bool Refuse(int32_t message) {
    model().ErrorText = MessageText(message);
    return false;
}

using Chain = OwnedList<PointNode>;

// Copies the positions out, so that reversing or shortening the result leaves the chain, which may
// belong to a cached record, as it was.
std::vector<Vector3> Positions(ListEnds<const PointNode> chain) {
    std::vector<Vector3> positions;
    for (const PointNode* p : chain) positions.push_back(p->position);
    return positions;
}

// ----- path and radii

struct Path {
    std::vector<Vector3> points;  // a closed path without its repeated first point
    bool closed = false;
};

bool SamplePath(const GeneratorInput& input, Path& path) {
    Chain chain;
    const std::string& d = input.defText;
    const bool sampled = SampleFormulaCurve(Field(d, 1), Field(d, 2), Field(d, 3), input.defValues[3],
                                            input.defValues[4], input.defValues[5], chain.ends());
    if (!sampled) return false;  // a gap would tear the tube
    path.points = Positions(chain);
    if (path.points.size() < 2) return false;
    const Vector3& a = path.points.front();
    const Vector3& b = path.points.back();
    // The ends count as one point when each coordinate differs by less than Epsilon. The repeated
    // point is then dropped, because the numbering leads the last strip back to ring 0.
    path.closed = fabsl(a.x - b.x) < Epsilon && fabsl(a.y - b.y) < Epsilon && fabsl(a.z - b.z) < Epsilon;
    if (path.closed) path.points.pop_back();
    return true;
}

bool SampleProfile(const GeneratorInput& input, bool curvePath, std::vector<Extended>& radii) {
    const std::string& d = input.defText;
    // After a path given by name the profile formulas are fields 2 to 4, after a formula path
    // fields 7 to 9. The range and step count come from the same three values in both layouts, so
    // these must be filled there either way.
    const int first = curvePath ? 2 : 7;
    std::string radius;
    if (!ProfileRadiusFormula(Trim(Field(d, first)), Trim(Field(d, first + 1)), Trim(Field(d, first + 2)), radius))
        return false;
    return SampleRadiusFunction(radius, input.defValues[9], input.defValues[10], input.defValues[11], radii);
}

struct Radii {
    std::vector<Extended> profile;  // empty for a linear radius
    Extended start = 0;
    Extended end = 0;
    bool apex = false;
};

// A tube that starts with radius 0 runs the other way, so that it ends in the apex.
void SettleEnds(const GeneratorInput& input, Path& path, Radii& radii) {
    const bool profile = !radii.profile.empty();
    // A profile overrides the two linear radii, which are read only when there is none.
    const Extended r1 = profile ? radii.profile.front() : input.defValues[6];
    const Extended r2 = profile ? radii.profile.back() : input.defValues[7];
    radii.start = r1;
    radii.end = r2;
    if (r1 < Epsilon) {
        // Path and profile have to be reversed together, or radii would move to other path points.
        // With linear radii 0 and 2 the tube then starts with 2 at the former end and closes at
        // the former start.
        std::reverse(path.points.begin(), path.points.end());
        std::reverse(radii.profile.begin(), radii.profile.end());
        radii.start = r2;
        radii.end = 0;
        radii.apex = true;
    } else if (r2 < Epsilon) {
        radii.end = 0;
        radii.apex = true;
    }
    // A closed tube has no end to narrow to a point.
    if (path.closed) radii.apex = false;
}

// ----- layout

struct Tube {
    // Holds the counts that fix all numbering. Points go ring by ring, then the apex; edges go
    // rings first, then lengthwise edges, then diagonals. Rings k and strips s count from 0,
    // places j on a ring from 1. An open tube with n = 4 and M = 6 has K = 5 and S = 4: ring edges
    // 1 to 30, lengthwise edges 31 to 54, diagonals 55 to 78.
    int32_t n = 0;  // path segments
    int32_t M = 0;  // points per ring
    int32_t K = 0;  // rings
    int32_t S = 0;  // strips with diagonals
    bool closed = false;
    bool apex = false;
    bool large = false;

    int32_t Next(int32_t j) const { return j < M ? j + 1 : 1; }
    int32_t ApexPoint() const { return K * M + 1; }
    // In a closed tube ring n is ring 0 again, so asking for the far ring of the last strip wraps
    // round.
    int32_t RingEdge(int32_t k, int32_t j) const { return (closed && k == n ? 0 : k) * M + j; }
    // For the tube with n = 4 and M = 6, strip 1 and place 2 give 30 + 6 + 2 = 38.
    int32_t LongEdge(int32_t s, int32_t j) const { return K * M + s * M + j; }
    int32_t DiagonalEdge(int32_t s, int32_t j) const { return K * M + n * M + s * M + j; }
};

// K rings of M points, n path segments, S strips with diagonals.
ObjectCounts TubeCounts(Extended K, Extended n, Extended S, Extended M, bool apex) {
    // The terms are ring points with the apex, edges, triangles with two caps, and the edge
    // entries of all faces. For n = 4 and M = 6, open, that is 30, 78, 50 and 156. Closed and
    // pointed tubes have fewer caps, so for them the face terms are upper bounds. Extended
    // arithmetic keeps large products from overflowing an integer.
    return {K * M + (apex ? 1 : 0), (K + n + S) * M, (n + S) * M + 2, 3 * (n + S) * M + 2 * M};
}

bool TubeFits(const Tube& t) { return CountsFitOrRefuse(TubeCounts(t.K, t.n, t.S, t.M, t.apex), MaxSurfaceRecords); }

// Refused before the path is read: a path of P points makes at most P rings,
// segments and strips.
bool TubeMayFit(const GeneratorInput& input, const CachedCurve* record, bool curvePath) {
    // A formula path has one point more than its steps; a cached curve already knows its number of
    // points.
    const Extended P = curvePath ? CachedPointCount(record) : Extended(RoundHalfEven(input.defValues[5])) + 1;
    return CountsFitOrRefuse(ProfileSurfaceCountsAtMost(P, input.m), MaxSurfaceRecords);
}

bool LayOutTube(const Path& path, const Radii& radii, int32_t M, Tube& t) {
    const size_t count = path.points.size();
    if (count < 2) return Refuse(257);
    // Keeps the conversion to int32_t below in range, along with the one extra entry that
    // ShapePath adds to a closed path.
    if (count > static_cast<size_t>(std::numeric_limits<int32_t>::max()) - 1) return Refuse(188);
    t.closed = path.closed;
    t.apex = radii.apex;
    t.M = M;
    // A closed path has as many segments as points, an open one has one fewer.
    t.n = static_cast<int32_t>(t.closed ? count : count - 1);
    // A closed tube through fewer than three points would lie flat on itself.
    if (t.n < 1 || (t.closed && t.n < 3)) return Refuse(257);
    // The apex replaces the last ring. Five open points give n = 4 with K = 5 and S = 4, or K = 4
    // and S = 3 with an apex; five closed points give 5 for all three.
    t.K = t.closed || t.apex ? t.n : t.n + 1;
    t.S = t.apex ? t.n - 1 : t.n;
    t.large = t.M >= SmoothDivisions && t.n >= SmoothDivisions;
    // Ring k takes profile point k + 1.
    if (!radii.profile.empty() && radii.profile.size() < static_cast<size_t>(t.K)) return Refuse(257);
    return TubeFits(t);
}

// ----- rings

// The path in the forms the ring builders read it.
struct PathShape {
    matrix x, y, z;  // n + 1 entries; a closed path repeats its first point
    Chain chain;     // the path points, a closed path's once
    // Collinear and planar exclude each other, and convex and conic are set only for a planar
    // path. BuildRing branches on these flags in the same order in which ShapePath settles them.
    bool collinear = false;
    bool planar = false;
    bool convex = false;
    bool conic = false;
    Plane plane;
    // The spline through an open space path: values, first and second derivatives.
    matrix sx, sy, sz, x1, y1, z1, x2, y2, z2;
};

// 0 when every z is 0, else 1 when every x is, else 2 when every y is, else 3.
int32_t ZeroCoordinateCode(const PathShape& p) {
    auto allZero = [](const matrix& v) {
        return std::all_of(v.begin(), v.end(), [](Extended c) { return fabsl(c) < Epsilon; });
    };
    if (allZero(p.z)) return PlaneXY;
    if (allZero(p.x)) return PlaneYZ;
    if (allZero(p.y)) return PlaneZX;
    return PlaneGeneral;
}

bool ShapePath(const Path& path, PathShape& p) {
    p.chain = ChainOfPoints(path.points, path.points.size());
    // The closing entry gives x, y and z n + 1 entries for open and closed tubes alike, while the
    // chain holds each path point once.
    const size_t entries = path.closed ? path.points.size() + 1 : path.points.size();
    for (size_t i = 0; i < entries; ++i) {
        const Vector3& q = path.points[i < path.points.size() ? i : 0];
        p.x.push_back(q.x);
        p.y.push_back(q.y);
        p.z.push_back(q.z);
    }
    p.collinear = PointListCollinear(p.chain);
    int32_t failed = 1;
    PlaneOfPointList(p.chain, p.plane, failed);
    // Points on one line lie in many planes, so a plane found for them is not taken.
    p.planar = failed == 0 && !p.collinear;
    if (p.planar) {
        p.convex = IsPlaneCurveConvex(path.closed, p.plane, p.chain) == 1;
        p.conic = RecognizeCurveAsConic(p.chain).recognised;
    }
    // The spline is needed only for an open path that bends in space; in the other cases its
    // arrays stay empty and BuildRing must not read them.
    if (p.collinear || p.planar || path.closed) return true;
    std::string error;
    SplineCurveDerivatives(p.x, p.y, p.z, ZeroCoordinateCode(p), static_cast<int32_t>(p.x.size()), p.sx, p.sy, p.sz,
                           p.x1, p.y1, p.z1, p.x2, p.y2, p.z2, error);
    // Two neighbouring points in one place leave the path without a tangent there.
    return error.empty() || Refuse(257);
}

Vector3 ConicTangent(const PathShape& p, int32_t k, bool closed) {
    Vector3 tangent;
    if (!p.conic) return tangent;
    // Rings count from 0, but the chain positions asked for here count from 1.
    PointNode* vertex = At(static_cast<long>(k) + 1, p.chain.head(), p.chain.tail());
    Plane plane;
    if (!vertex || !PlaneCurveTangentByConic(vertex, closed, p.chain, plane, tangent)) return {};
    return tangent;
}

void BuildRing(const PathShape& p, const Tube& t, int32_t k, Extended r, Extended endRadius, Chain& ring) {
    if (p.collinear) {
        // Taken from the two ends of the path and not from ring k, so all rings of a straight tube
        // start in the same direction and do not twist against each other.
        const Vector3 d = LinePerpendicular(p.chain.head()->position, p.chain.tail()->position);
        BuildRingAroundLinePoint(k, t.M, d, ring.ends(), p.chain, r);
    } else if (p.planar) {
        BuildRingAroundCurvePoint(k, t.M, ConicTangent(p, k, t.closed), ring.ends(), p.x, p.y, p.z,
                                  p.convex, t.closed, r);
    } else if (t.closed) {
        // Closed space paths are framed from the plain coordinates, since ShapePath makes no
        // spline for them.
        BuildRingOsculatingFrame(k, t.M, CoordinateArrays{p.x, p.y, p.z}, r, ring.ends(), runState().RunTell);
    } else {
        BuildRingCarriedFrame(k, t.M, CoordinateArrays{p.sx, p.sy, p.sz}, CoordinateArrays{p.x1, p.y1, p.z1},
                              CoordinateArrays{p.x2, p.y2, p.z2}, r, endRadius, ring.ends());
    }
}

void AddRings(const PathShape& p, const Tube& t, const Radii& radii, BuiltinShape& shape) {
    // Both resets belong before the first ring and not between rings; the rings are then built in
    // rising order of k.
    ResetPipeRingState();
    ResetCurveRingState();
    // Used only without a profile. From 2 to 1 over four segments the radii are 2, 1.75, 1.5, 1.25
    // and 1; from 2 to an apex they are 2, 1.5, 1 and 0.5, and the tip follows as a single point.
    const Extended step = (radii.end - radii.start) / t.n;
    shape.points.reserve(static_cast<size_t>(t.K) * static_cast<size_t>(t.M) + 1);
    for (int32_t k = 0; k < t.K; ++k) {
        const Extended r = radii.profile.empty() ? radii.start + k * step : radii.profile[static_cast<size_t>(k)];
        Chain ring;
        BuildRing(p, t, k, r, radii.end, ring);
        std::vector<Vector3> points = Positions(ring.ends());
        // A ring of no radius shrinks to its centre.
        const size_t k0 = static_cast<size_t>(k);
        // The numbering needs exactly M points per ring, so a longer ring is cut and a shorter one
        // is filled up with the path point.
        points.resize(static_cast<size_t>(t.M), Vector3{p.x[k0], p.y[k0], p.z[k0]});
        shape.points.insert(shape.points.end(), points.begin(), points.end());
    }
    // SettleEnds has already turned the path, so its last point is the one with radius 0.
    if (t.apex) shape.points.push_back(p.chain.tail()->position);
}

// ----- edges and faces

void AddEdges(const Tube& t, BuiltinShape& shape) {
    const int32_t M = t.M;
    // An auxiliary edge carries a negative start point. Point numbers begin at 1, so the sign
    // always shows.
    auto add = [&](int32_t from, int32_t to, bool auxiliary) {
        shape.edges.push_back({auxiliary ? -from : from, to});
    };
    shape.edges.reserve(static_cast<size_t>(t.K + t.n + t.S) * static_cast<size_t>(M));
    for (int32_t k = 0; k < t.K; ++k) {
        // The end rings of an open tube are its outline.
        const bool outline = !t.closed && (k == 0 || (!t.apex && k == t.K - 1));
        for (int32_t j = 1; j <= M; ++j) {
            // The closing edge of the last ring of an open tube runs from place M to place 1,
            // against the direction of the other closing edges. AddFaces orders the triangle at
            // this edge differently to match.
            if (!t.closed && !t.apex && k == t.K - 1 && j == M) add(t.K * M, (t.K - 1) * M + 1, t.large && !outline);
            else add(k * M + t.Next(j), k * M + j, t.large && !outline);
        }
    }
    for (int32_t s = 0; s < t.n; ++s)
        for (int32_t j = 1; j <= M; ++j) {
            // Lengthwise edges run from the far ring back to the near one. In the last strip the
            // far end is ring 0 for a closed tube and the one apex point for a pointed tube.
            int32_t from = (s + 1) * M + j;
            if (s == t.n - 1 && t.closed) from = j;
            else if (s == t.n - 1 && t.apex) from = t.ApexPoint();
            add(from, s * M + j, t.large);
        }
    // Each diagonal joins place j of the far ring to the next place of the near ring and is
    // auxiliary at any size. It is the side shared by the two triangles of a cell.
    for (int32_t s = 0; s < t.S; ++s)
        for (int32_t j = 1; j <= M; ++j) add(t.closed && s == t.n - 1 ? j : (s + 1) * M + j, s * M + t.Next(j), true);
}

void AddFace(BuiltinShape& shape, std::vector<int> edges) { shape.faces.push_back({std::string(), std::move(edges)}); }

void AddFaces(const Tube& t, BuiltinShape& shape) {
    const int32_t M = t.M, n = t.n;
    shape.faces.reserve(static_cast<size_t>(n + t.S) * static_cast<size_t>(M) + 2);
    // The triangles on the near rings all come first, running along the tube for one place j after
    // another. With n = 4, strip 2 and place 3 make face 2 * 4 + 2 + 1 = 11.
    for (int32_t j = 1; j <= M; ++j)
        for (int32_t s = 0; s < n; ++s) {
            // At the tip two neighbouring lengthwise edges meet, so one triangle fills the cell
            // and no diagonal exists to refer to.
            if (t.apex && s == n - 1) AddFace(shape, {t.LongEdge(s, j), t.RingEdge(s, j), t.LongEdge(s, t.Next(j))});
            else AddFace(shape, {t.LongEdge(s, j), t.RingEdge(s, j), t.DiagonalEdge(s, j)});
        }
    for (int32_t j = 1; j <= M; ++j)
        for (int32_t s = 0; s < t.S; ++s) {
            // The far triangle of a cell uses the lengthwise edge of the next place, which for j =
            // M is that of place 1.
            const int ring = t.RingEdge(s + 1, j), along = t.LongEdge(s, t.Next(j)), diagonal = t.DiagonalEdge(s, j);
            if (!t.closed && !t.apex && j == M && s == n - 1) AddFace(shape, {diagonal, along, ring});
            else AddFace(shape, {ring, along, diagonal});
        }
    // The last strip of a closed tube joins ring 0, so there are no ends to cap.
    if (t.closed) return;
    std::vector<int> first(static_cast<size_t>(M));
    for (int32_t j = 1; j <= M; ++j) first[static_cast<size_t>(j - 1)] = t.RingEdge(0, j);
    AddFace(shape, std::move(first));
    // A pointed tube has only the cap on its first ring.
    if (t.apex) return;
    std::vector<int> last = {t.RingEdge(n, M)};
    for (int32_t j = 2; j < M; ++j) last.push_back(t.RingEdge(n, j));
    last.push_back(t.RingEdge(n, 1));
    AddFace(shape, std::move(last));
}

}  // namespace

ProfileSurfaceForm ProfileSurfaceFormOf(const std::string& params) {
    ProfileSurfaceForm form;
    int32_t c = CountChar(",", params);
    if (c == 7) {
        const std::string first = Trim(Field(params, 1));
        // Seven commas fit two layouts: a formula path with a profile curve, or a named path with
        // profile formulas. The first field decides, and -7 stands for the second layout when it
        // names a cached object.
        if (!first.empty() && FindCachedObjectFile(first) >= 0) c = -7;
    }
    switch (c) {
    case 3: form.curvePath = true; break;
    case 8: break;
    case 2: form.curvePath = form.profileCurve = true; form.profileField = 2; break;
    case 7: form.profileCurve = true; form.profileField = 7; break;
    case -7: form.curvePath = form.profileFormula = true; form.profileField = 2; break;
    case 12: form.profileFormula = true; form.profileField = 7; break;
    // An unknown number of commas leaves commas at its initial value, which MakeProfileSurface
    // tests against 0.
    default: return form;
    }
    form.commas = c;
    // The last field holds the count: eight commas put it in field 9, and -7 and 7 both put it in
    // field 8.
    form.countField = std::abs(c) + 1;
    return form;
}

bool ProfileRadiusFormula(const std::string& px, const std::string& py, const std::string& pz,
                          std::string& radius) {
    auto is = [](const std::string& text, const char* word) { return UpperCase(Trim(text)) == word; };
    std::string r;
    // The forms are (0, t, r), (t, 0, r) and (t, r, 0), compared without regard to case. The
    // fields t, 0, 0 match the second form with radius 0 and are refused below.
    if (is(px, "0") && is(py, "T")) r = pz;
    else if (is(px, "T") && is(py, "0")) r = pz;
    else if (is(px, "T") && is(pz, "0")) r = py;
    else return false;
    // One field is "0", one is "t", and the radius is a third one: (t, t, 0) is none of the forms.
    if (is(r, "0") || is(r, "T")) return false;
    radius = r;
    return true;
}

bool ProfileRadii(ListEnds<const PointNode> chain, std::vector<Extended>& radii) {
    const int32_t plane = CoordinatePlaneOfPoints(chain);
    if (plane == 0) return false;
    radii.clear();
    // Code 3 reads the radius from y, as the form (t, r, 0) does; the other planes read it from z.
    // On a refused curve the list keeps its old content.
    for (const PointNode* p : chain) radii.push_back(plane == 3 ? p->position.y : p->position.z);
    return true;
}

bool SampleRadiusFunction(const std::string& radius, Extended start, Extended end, Extended count,
                          std::vector<Extended>& radii) {
    Chain chain;
    radii.clear();
    // The radius formula runs as the z coordinate of a curve, so z is read back below. The list is
    // already cleared, so it stays empty on failure.
    if (!SampleFormulaCurve("0", "t", radius, start, end, count, chain.ends())) return false;
    for (const PointNode* p : Walk(chain.head(), chain.tail())) radii.push_back(p->position.z);
    return true;
}

std::string ProfileRadiiFault(const std::vector<Extended>& radii) {
    // An empty result means the radii are usable. One end may be 0 but not both, and no value
    // between may fall below Epsilon: 0, 1, 2 passes, while 0, 1, 0 and 1, 0, 1 are faults.
    const std::string fault = "r > 0 !";
    if (radii.empty()) return fault;
    const Extended first = radii.front(), last = radii.back();
    if (first < 0 || last < 0 || (first == 0 && last == 0)) return fault;
    // Written as i + 1 < size so that a list of one value does not wrap the unsigned size below
    // zero.
    for (size_t i = 1; i + 1 < radii.size(); ++i)
        if (radii[i] < Epsilon) return fault;
    return {};
}

std::string RadiusFunctionFault(const std::string& radius, Extended start, Extended end, Extended count,
                                std::vector<Extended>& radii) {
    // A parameter range shorter than 0.1 is refused before sampling, whichever way it runs.
    if (fabsl(end - start) < 0.1L) return MessageText(139);
    if (!SampleRadiusFunction(radius, start, end, count, radii)) return model().ErrorText;
    return ProfileRadiiFault(radii);
}

// Counts P rings, segments and strips plus an apex, more than a tube of P points can have. P = 5
// and m = 6 give 31 points and 90 edges, against 30 and 78 for the open tube.
ObjectCounts ProfileSurfaceCountsAtMost(Extended P, Extended m) { return TubeCounts(P, P, P, fabsl(m), true); }

bool MakeProfileSurface(const GeneratorInput& input, BuiltinShape& shape) {
    shape = BuiltinShape();
    const ProfileSurfaceForm form = ProfileSurfaceFormOf(input.defText);
    const int32_t M = std::abs(input.m);
    if (form.commas == 0 || M < 3) return false;
    // Path and profile objects of one line share one record.
    const CachedCurve* record = form.curvePath || form.profileCurve ? TakeCachedCurve() : nullptr;
    if ((form.curvePath || form.profileCurve) && !record) return Refuse(257);
    if (!TubeMayFit(input, record, form.curvePath)) return false;

    Path path;
    if (form.curvePath) {
        path.points = Positions({record->firstPoint, record->lastPoint});
        path.closed = record->closed != 0;
    } else if (!SamplePath(input, path)) {
        return false;
    }
    Radii radii;
    // The profile is the second point list of the same record, the path its first.
    if (form.profileCurve && !ProfileRadii({record->firstPoint2, record->lastPoint2}, radii.profile))
        return Refuse(257);
    if (form.profileFormula && !SampleProfile(input, form.curvePath, radii.profile)) return false;
    if (!form.Linear() && radii.profile.empty()) return Refuse(257);
    // Has to come before LayOutTube, whose ring count depends on the apex, and before ShapePath,
    // which copies the path in its final direction.
    SettleEnds(input, path, radii);

    Tube tube;
    if (!LayOutTube(path, radii, M, tube)) return false;
    PathShape p;
    if (!ShapePath(path, p)) return false;
    // Stays 0 for straight paths and for paths that bend in space, since convexity is tested only
    // in a plane.
    CatalogueQuery().pathConvex = p.convex ? 1 : 0;
    shape.attributeText = AttributeClosed;
    // The arrays hold n + 1 entries, so this index is valid for open and closed paths; n = 4 takes
    // entry 2, the middle of five.
    const size_t middle = static_cast<size_t>(tube.n / 2);
    shape.referencePoint = {p.x[middle], p.y[middle], p.z[middle]};
    shape.faceColour = DefaultFaceColour();
    AddRings(p, tube, radii, shape);
    AddEdges(tube, shape);
    AddFaces(tube, shape);
    return true;
}

}  // namespace kiv
