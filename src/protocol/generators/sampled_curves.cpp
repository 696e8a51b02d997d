/*
 * Moves curves between plain vectors of positions and the linked point chains that the geometry
 * routines take. The tests and the normal build a temporary chain, run a chain routine on it and
 * let the owning list go at the end of the call, so the caller's vector is never changed. Only the
 * reversal works on a cached record in place.
 */
#include "protocol/generators/sampled_curves.h"

#include <limits>

#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/point_lists.h"
#include "core/text_utils.h"
#include "geometry/curve_chains.h"
#include "geometry/face_planes.h"
#include "protocol/builtin_shape.h"
#include "protocol/formula_curves.h"
#include "protocol/object_sizes.h"

namespace kiv {

OwnedList<PointNode> ChainOfPoints(const std::vector<Vector3>& points, size_t count) {
    OwnedList<PointNode> chain;
    // A count beyond the size is cut to the size, so callers may pass a larger one.
    for (size_t i = 0; i < count && i < points.size(); ++i) {
        PointNode* p = NewNode<PointNode>();
        p->position = points[i];
        chain.Append(p);
    }
    return chain;
}

std::vector<Vector3> PositionsOfChain(ListEnds<const PointNode> chain) {
    std::vector<Vector3> positions;
    if (chain.head)
        for (const PointNode* p : chain) positions.push_back(p->position);
    return positions;
}

bool SampleCurveFields(const std::string& text, int field, Extended t0, Extended t1, Extended steps,
                       std::vector<Vector3>& points) {
    int at = 0;
    const std::string fx = ExtractListField(',', text, field, at);
    const std::string fy = ExtractListField(',', text, field + 1, at);
    const std::string fz = ExtractListField(',', text, field + 2, at);
    OwnedList<PointNode> chain;
    const bool sampled = SampleFormulaCurve(fx, fy, fz, t0, t1, steps, chain.ends());
    // The points are handed over even when sampling failed, so the result must be tested before
    // they are used.
    points = PositionsOfChain(chain);
    return sampled;
}

bool EndsMeet(const std::vector<Vector3>& points) {
    // A single point would equal itself; asking for two keeps it from passing as a closed curve.
    return points.size() >= 2 && PointsEqual(points.front(), points.back());
}

bool IsPlanar(const std::vector<Vector3>& points) {
    const OwnedList<PointNode> chain = ChainOfPoints(points, points.size());
    Plane plane;
    // Starting from failure means that only an explicit 0 from the routine counts as success.
    int32_t failed = 1;
    PlaneOfPointList(chain, plane, failed);
    return failed == 0;
}

bool PolygonNormal(const std::vector<Vector3>& points, size_t count, int mode, Vector3& normal) {
    const OwnedList<PointNode> chain = ChainOfPoints(points, count);
    Plane plane;
    int32_t failed = 1;
    PolygonPlaneFromInnerCorner(mode, chain, failed, plane);
    // Assigned on failure too, so the normal means something only when the function returns true.
    normal = plane.normal;
    return failed == 0;
}

void ReverseFirstChain(CachedCurve& record) {
    PointNode *first = nullptr, *last = nullptr;
    // The copy has to be made before the old nodes are freed; the record then takes over the new
    // ends.
    CopyPointListReversed(record.firstPoint, record.lastPoint, first, last);
    FreePointList(record.firstPoint, record.lastPoint);
    record.firstPoint = first;
    record.lastPoint = last;
}

bool ShapeFits(int64_t points, int64_t edges, int64_t faces, int64_t uses) {
    return CountsFitOrRefuse({Extended(points), Extended(edges), Extended(faces), Extended(uses)});
}

}  // namespace kiv
