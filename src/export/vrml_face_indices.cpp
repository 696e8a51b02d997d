#include "export/vrml_face_indices.h"

#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/point_lists.h"
#include "export/face_loop_tracing.h"
#include "geometry/face_triangulation.h"

namespace kiv {
namespace {

// The point numbers round the loop, starting with the given edge's start.
std::vector<int32_t> RingFrom(const FaceLoop* loop, const EdgeRefEntry* first) {
    std::vector<int32_t> ring;
    std::vector<const EdgeRefEntry*> edges;
    for (const EdgeRefEntry* ref : Walk(loop->firstEdgeRef, loop->lastEdgeRef)) edges.push_back(ref);
    size_t at = 0;
    while (at < edges.size() && edges[at] != first) ++at;
    for (size_t k = 0; k < edges.size(); ++k) ring.push_back(edges[(at + k) % edges.size()]->edge->startPoint->number);
    return ring;
}

// Where, counted from the entry, the bridge to the next hole leaves the ring.
size_t ExitPosition(const FaceLoop* hole) {
    size_t position = 0;
    bool started = false;
    const size_t size = static_cast<size_t>(hole->edgeCount);
    for (int pass = 0; pass < 2; ++pass)
        for (const EdgeRefEntry* ref : Walk(hole->firstEdgeRef, hole->lastEdgeRef)) {
            if (ref == EntryEdge(hole)) started = true;
            if (!started) continue;
            if (ref == ExitEdge(hole)) return (position + 1) % size;
            ++position;
        }
    return 0;
}

// The outer ring, then out along the bridges to every hole of the chain and
// back the same way.
void AppendLoopPolygon(FaceLoop* outer, const FaceNode* face, VrmlText& text, std::string& line) {
    AppendVrmlColourIndex(text, face->colour);
    for (int32_t index : RingFrom(outer, outer->firstEdgeRef)) AppendVrmlIndex(text, line, index);
    std::vector<FaceLoop*> chain;
    for (FaceLoop* hole = NextInChain(outer); hole; hole = NextInChain(hole)) chain.push_back(hole);
    if (!chain.empty()) {
        AppendVrmlIndex(text, line, outer->lastEdgeRef->edge->endPoint->number);
        for (size_t k = 0; k + 1 < chain.size(); ++k) {
            const std::vector<int32_t> ring = RingFrom(chain[k], EntryEdge(chain[k]));
            for (size_t i = 0; i <= ExitPosition(chain[k]); ++i) AppendVrmlIndex(text, line, ring[i]);
        }
        const std::vector<int32_t> last = RingFrom(chain.back(), EntryEdge(chain.back()));
        for (int32_t index : last) AppendVrmlIndex(text, line, index);
        AppendVrmlIndex(text, line, last.front());
        for (size_t k = chain.size() - 1; k-- > 0;) {
            const std::vector<int32_t> ring = RingFrom(chain[k], EntryEdge(chain[k]));
            for (size_t i = ExitPosition(chain[k]); i < ring.size(); ++i) AppendVrmlIndex(text, line, ring[i]);
            AppendVrmlIndex(text, line, ring.front());
        }
    }
    AppendVrmlIndex(text, line, -1);
}

}  // namespace

void WriteFaceIndices(Objektdaten* object, FaceNode* face, int32_t& failures, VrmlText& text,
                      std::string& indexLine) {
    int32_t loops = 0;
    TraceFaceLoops(face, loops);
    if (!model().ErrorText.empty()) {
        model().ErrorText.clear();
        FreeFaceLoops();
        if (!WriteTriangulatedFaceIndices(object, face, text, indexLine)) ++failures;
        return;
    }
    for (FaceLoop* loop : Walk(model().FaceLoopHead, model().FaceLoopTail)) {
        if (loop->kind == 1) continue;
        if (loops > 1) ChainHolesOfLoop(loop);
        AppendLoopPolygon(loop, face, text, indexLine);
    }
    FreeFaceLoops();
}

bool WriteTriangulatedFaceIndices(Objektdaten* object, FaceNode* face, VrmlText& text, std::string& indexLine) {
    std::vector<FaceTriangle> triangles;
    if (!BuildFaceTriangles(face, triangles) || triangles.empty()) return false;
    const ListEnds<PointNode> points{object->firstPoint, object->lastPoint};
    std::vector<int32_t> indices;
    for (FaceTriangle& t : triangles) {
        // Viewers may hide the back of a solid: every triangle faces along the normal.
        if (VecDot(Cross(t.b - t.a, t.c - t.a), face->plane.normal) < 0) std::swap(t.b, t.c);
        for (const Vector3* corner : {&t.a, &t.b, &t.c}) {
            const PointNode* point = FindPoint(*corner, points);
            if (!point) return false;
            indices.push_back(point->number);
        }
    }
    for (size_t i = 0; i < indices.size(); i += 3) {
        AppendVrmlColourIndex(text, face->colour);
        for (size_t k = 0; k < 3; ++k) AppendVrmlIndex(text, indexLine, indices[i + k]);
        AppendVrmlIndex(text, indexLine, -1);
    }
    return true;
}

}  // namespace kiv
