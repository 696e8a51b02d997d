/*
 * Flattens an object's linked points, edges and faces into lists that refer to each other by
 * numbers from 1, and tests the stored face planes by their signs. One test compares them with a
 * given point, the other with loops oriented from the flattened shape alone, so a plane cannot
 * vouch for itself.
 */
#include "support/model_shape.h"

#include <unordered_map>

#include "core/list.h"
#include "support/shape_checks.h"

namespace kiv::test {

BuiltinShape ShapeOfObject(const Objektdaten& object) {
    BuiltinShape shape;
    shape.referencePoint = object.insidePoint;
    std::unordered_map<const PointNode*, int> pointIndex;
    std::unordered_map<const EdgeNode*, int> edgeIndex;
    if (object.firstPoint)
        for (const PointNode* p : Walk(object.firstPoint, object.lastPoint)) {
            shape.points.push_back(p->position);
            // Taken after the push, so the first point gets 1.
            pointIndex[p] = static_cast<int>(shape.points.size());
        }
    if (object.firstEdge)
        for (const EdgeNode* e : Walk(object.firstEdge, object.lastEdge)) {
            // Needs the finished point map: a point missing from it would be entered here as 0,
            // which numbers no point.
            shape.edges.push_back({pointIndex[e->startPoint], pointIndex[e->endPoint]});
            edgeIndex[e] = static_cast<int>(shape.edges.size());
        }
    if (object.firstFace)
        for (const FaceNode* f : Walk(object.firstFace, object.lastFace)) {
            BuiltinFace face;
            if (f->firstEdgeUse)
                for (const EdgeUseNode* u : Walk(f->firstEdgeUse, f->lastEdgeUse)) {
                    int index = edgeIndex[u->edge];
                    // The sign carries the direction: edge 5 used as an inner line becomes -5.
                    // Numbering from 0 would leave the first edge without a sign.
                    face.edges.push_back(u->orientation == UseInnerLine ? -index : index);
                }
            shape.faces.push_back(face);
        }
    return shape;
}

bool FacePlanesPointAwayFrom(const Objektdaten& object, const Vector3& inside) {
    if (!object.firstFace) return true;
    for (const FaceNode* f : Walk(object.firstFace, object.lastFace)) {
        const Plane& e = f->plane;
        const Extended side = e.normal.x * inside.x + e.normal.y * inside.y + e.normal.z * inside.z - e.d;
        // Negated so that a point on the plane, or a side that is not a number, fails too.
        if (!(side < 0)) return false;
    }
    return true;
}

bool FacePlanesAgreeWithOutwardLoops(const Objektdaten& object) {
    const BuiltinShape shape = ShapeOfObject(object);
    const auto loops = OutwardLoops(shape);
    if (!loops || !object.firstFace) return false;
    size_t i = 0;
    for (const FaceNode* f : Walk(object.firstFace, object.lastFace)) {
        // ShapeOfObject adds one face per node in list order, so the loops and this walk keep
        // step.
        const std::vector<int>& loop = (*loops)[i++];
        Vector3 n;  // Newell's normal of the loop
        for (size_t k = 0; k < loop.size(); ++k) {
            const Vector3& a = shape.points[static_cast<size_t>(loop[k] - 1)];
            const Vector3& b = shape.points[static_cast<size_t>(loop[(k + 1) % loop.size()] - 1)];
            n.x += (a.y - b.y) * (a.z + b.z);
            n.y += (a.z - b.z) * (a.x + b.x);
            n.z += (a.x - b.x) * (a.y + b.y);
        }
        const Vector3& p = f->plane.normal;
        // Only the direction counts, so the loop's normal is left unscaled; a loop of no area
        // gives 0 and fails.
        if (!(n.x * p.x + n.y * p.y + n.z * p.z > 0)) return false;
    }
    return true;
}

}  // namespace kiv::test
