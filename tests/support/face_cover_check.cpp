/*
 * Checks what is derived from a solid's faces: their triangles, the exported STL file, and the
 * reported area and volume. For the triangles, three tests work together: each centre lies inside
 * its face, no two overlap, and the areas over all faces sum to the expected one. The STL check
 * exports the solid, reads the file back and compares edges and volume, with a tolerance widened
 * for float coordinates. Faults are gathered as text, so one call can report several; a failed
 * export or an unreadable file ends the STL check at once.
 */
#include "support/face_cover_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "commands/object_information.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/small_geometry.h"
#include "export/stl_export.h"
#include "geometry/face_corner_pairs.h"
#include "geometry/face_triangulation.h"
#include "support/cut_solids.h"
#include "support/stl_reading.h"

namespace kiv::test {
namespace {

using Flat = std::array<FacePlanePoint, 3>;

// The interiors meet: no side of either has the other wholly on its far side.
bool Overlap(const Flat& s, const Flat& t, Extended slack) {
    // Two triangles are apart exactly when a side of one of them separates them, so the sides of
    // both are tried. With (0,0), (1,0), (0,1) and a neighbour (1,0), (1,1), (0,1), the shared
    // side gives the values 0, -1 and 0 for the neighbour: its reach is 0, so they only touch.
    for (const auto& [p, q] : {std::pair{&s, &t}, std::pair{&t, &s}})
        for (int i = 0; i < 3; ++i) {
            const FacePlanePoint a = (*p)[i], b = (*p)[(i + 1) % 3];
            const auto side = [&](const FacePlanePoint& x) {
                return (b.u - a.u) * (x.v - a.v) - (b.v - a.v) * (x.u - a.u);
            };
            // The third corner tells which side is the inner one, so triangles turned either way
            // are handled.
            const Extended sign = side((*p)[(i + 2) % 3]) < 0 ? -1 : 1;
            const Extended reach = std::max({sign * side((*q)[0]), sign * side((*q)[1]), sign * side((*q)[2])});
            // side() gives the distance times the side's length, so the slack, a distance, is
            // multiplied by that length too.
            if (reach <= slack * std::hypot(b.u - a.u, b.v - a.v)) return false;
        }
    return true;
}

// The faults of one face's triangles; their areas added to the sum.
std::string FaceFaults(const FaceNode* face, int number, Extended slack, Extended& sum) {
    std::string faults;
    const std::string which = " of face " + std::to_string(number);
    std::vector<FaceTriangle> triangles;
    // Triangles delivered in spite of a failure are still checked and still add to the sum.
    if (!BuildFaceTriangles(face, triangles)) faults += "; face " + std::to_string(number) + " not covered";
    std::vector<EdgeUseNode*> uses;
    for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) uses.push_back(use);
    const Vector3& n = face->plane.normal;
    std::vector<Flat> flat;
    for (const FaceTriangle& t : triangles) {
        sum += SpaceTriangleArea(t.a, t.b, t.c);
        // The centre lies within the triangle, away from its sides, which may run along the face's
        // boundary where the inside test would hang on rounding.
        const Vector3 centre = (1 / Extended(3)) * (t.a + t.b + t.c);
        if (!InsideBoundary(OnFacePlane(centre, n), uses, n)) faults += "; a triangle" + which + " lies outside it";
        flat.push_back({OnFacePlane(t.a, n), OnFacePlane(t.b, n), OnFacePlane(t.c, n)});
    }
    for (size_t i = 0; i < flat.size(); ++i)
        for (size_t j = i + 1; j < flat.size(); ++j)
            if (Overlap(flat[i], flat[j], slack)) return faults + "; two triangles" + which + " overlap";
    return faults;
}

// The share is relative to the wanted value; if that is 0, only exactly 0 passes.
bool Near(Extended x, Extended want, Extended share) { return std::fabs(x - want) <= share * std::fabs(want); }

// How far the volume of the file may lie off: its corners are floats, each
// as far off as half a float's step at the largest coordinate, moving the
// surface by as much.
Extended FloatShare(const Objektdaten& solid, Extended volume, Extended area) {
    Extended largest = 0;
    for (const PointNode* p : Walk(solid.firstPoint, solid.lastPoint))
        largest = std::max({largest, std::fabs(p->position.x), std::fabs(p->position.y), std::fabs(p->position.z)});
    // A float keeps 24 significant bits, so rounding shifts a coordinate by at most 2^-24 of its
    // size. A cube of side 10 at the origin has area 600 and volume 1000, which gives 1e-6 + 24 *
    // 2^-24, about 2.4e-6. The volume must be above zero.
    return 1e-6L + 4 * area * largest * std::ldexp(Extended(1), -24) / volume;
}

}  // namespace

std::string TriangleFaults(const Objektdaten& solid, Extended area) {
    std::string faults;
    Extended sum = 0;
    int number = 0;
    // The overlap slack is a length, so it grows with the root of the area and the check works
    // alike for small and large solids.
    for (const FaceNode* face : Walk(solid.firstFace, solid.lastFace))
        faults += FaceFaults(face, ++number, 1e-9L * std::sqrt(area), sum);
    if (!Near(sum, area, 1e-9L)) faults += "; the triangles' areas sum to " + LineNumber(sum);
    return faults;
}

std::string StlFaults(const Objektdaten& solid, Extended volume, Extended area, const std::string& path,
                      StlCheck check) {
    // A surface shifted by offPlane changes the volume by about offPlane times the area; dividing
    // by the volume makes this a share like the first term.
    const Extended share = FloatShare(solid, volume, area) + check.offPlane * area / volume;
    // The flags are not set back: after the call the other objects remain hidden.
    for (Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail)) o->visible = o == &solid ? 1 : 0;
    if (ExportStl(path) != StlExportResult::Written) return "; the STL export failed";
    // Lengths in the file carry the model scale, so volumes carry its cube: at a scale of 10 they
    // are divided by 1000.
    const Extended cube = std::pow(StlModelScale(), 3);
    const StlRead stl = ReadStl(path);
    const AdmeshReport read = check.admesh ? RunAdmesh(path) : AdmeshReport{};
    // Removed only after both readers are done with it, and before any return that follows a
    // successful export.
    std::remove(path.c_str());
    if (!stl.ok) return "; the STL file does not read";
    std::string faults;
    const FacetEdgeRuns runs = RunsOfFacetEdges(stl);
    if (runs.turned || (check.gapless && runs.open))
        faults += "; STL: " + std::to_string(runs.turned) + " edges run more often one way, " +
                  std::to_string(runs.open) + " open";
    // The sign counts: facets all turned inwards enclose a negative volume, which is far from a
    // positive one.
    if (const Extended enclosed = SignedVolume(stl) / cube; !Near(enclosed, volume, share))
        faults += "; the STL file encloses " + LineNumber(enclosed);
    if (read.ran && read.facetsReversed != 0)
        faults += "; admesh reverses " + std::to_string(read.facetsReversed) + " facets";
    if (read.ran && !Near(read.volume / cube, volume, share))
        faults += "; admesh finds the volume " + LineNumber(read.volume / cube);
    return faults;
}

std::string InformationFaults(Objektdaten& solid, Extended volume, Extended area) {
    std::string faults;
    // These values come from the model itself and not from floats in a file, so they are held to
    // 1e-9 without the STL check's wider share.
    if (const Extended a = SurfaceArea(&solid); !Near(a, area, 1e-9L))
        faults += "; the information's area is " + LineNumber(a);
    if (const Extended v = SolidVolume(&solid); !Near(v, volume, 1e-9L))
        faults += "; the information's volume is " + LineNumber(v);
    return faults;
}

}  // namespace kiv::test
