/*
 * Builds a model object by hand: corners become points, each loop step becomes an edge use, and
 * faces that share a pair of corners share one edge. The corner list's order must hold throughout,
 * since loops refer to it by index.
 */
#include "support/loop_solids.h"

#include <map>
#include <utility>

#include "core/list.h"
#include "core/stretch.h"
#include "kernel/new_objects.h"

namespace kiv::test {
namespace {

Plane PlaneOfLoop(const std::vector<Vector3>& corners, const std::vector<int>& loop) {
    Vector3 n;
    for (size_t i = 0; i < loop.size(); ++i) {
        const Vector3& p = corners[static_cast<size_t>(loop[i])];
        const Vector3& q = corners[static_cast<size_t>(loop[(i + 1) % loop.size()])];
        // Summing over the whole loop (Newell's method) copes with collinear corners and concave
        // outlines. The unit square (0,0), (1,0), (1,1), (0,1) at z = 0 gives n.z = 2, so the
        // normal points up.
        n.x += (p.y - q.y) * (p.z + q.z);
        n.y += (p.z - q.z) * (p.x + q.x);
        n.z += (p.x - q.x) * (p.y + q.y);
    }
    n = Unit(n);
    return {n, VecDot(n, corners[static_cast<size_t>(loop[0])])};
}

}  // namespace

Objektdaten* SolidFromLoops(const std::vector<Vector3>& corners, const std::vector<FaceLoopIndices>& faces) {
    Objektdaten* object = StartNewObject("rot", 1, "Projekt");
    std::vector<PointNode*> points;
    for (const Vector3& c : corners) points.push_back(AddNewPoint(object, c));
    std::map<std::pair<int, int>, EdgeNode*> edges;
    for (const FaceLoopIndices& loops : faces) {
        FaceNode* face = NewNode<FaceNode>();
        face->plane = PlaneOfLoop(corners, loops.front());
        AddFaceToStretch(face, object);
        for (const std::vector<int>& loop : loops)
            for (size_t i = 0; i < loop.size(); ++i) {
                const int a = loop[i], b = loop[(i + 1) % loop.size()];
                // Sorting the pair makes 2-5 and 5-2 one edge; the first face goes to face1, a
                // later one to face2.
                EdgeNode*& edge = edges[{std::min(a, b), std::max(a, b)}];
                if (!edge) edge = AddNewEdge(object, points[static_cast<size_t>(a)], points[static_cast<size_t>(b)]);
                (edge->face1 ? edge->face2 : edge->face1) = face;
                EdgeUseNode* use = NewNode<EdgeUseNode>();
                use->edge = edge;
                Append(use, face->firstEdgeUse, face->lastEdgeUse);
                ++face->edgeCount;
            }
    }
    object->modelled = 1;
    return object;
}

}  // namespace kiv::test
