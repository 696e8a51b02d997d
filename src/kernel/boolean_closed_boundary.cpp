#include "kernel/boolean_closed_boundary.h"

#include <cstdint>

#include "core/list.h"
#include "core/model_state.h"
#include "core/pointer_table.h"

namespace kiv {

namespace {

// How often one face's boundary meets a point; the face whose count it is.
struct Meetings {
    const FaceNode* face = nullptr;
    int32_t count = 0;
};

struct EdgeUses {
    int32_t bounding = 0;
    int32_t faces = 0;     // the faces it bounds, each once
    const FaceNode* last = nullptr;
    bool drawn = false;    // a line drawn inside some face
    bool unnamed = false;  // bounds a face it does not name
};

bool Bounds(const EdgeUseNode* use) { return use->orientation != UseInnerLine; }

// A bridge to a hole, used twice by the face, meets its ends twice each.
bool FaceCloses(const FaceNode* face, PointerTable<PointNode, Meetings>& meetings) {
    const auto meet = [&](const PointNode* point) {
        Meetings& at = meetings[point];
        if (at.face != face) at = {face, 0};
        ++at.count;
    };
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        if (Bounds(use)) {
            meet(use->edge->startPoint);
            meet(use->edge->endPoint);
        }
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        if (Bounds(use) && (meetings[use->edge->startPoint].count % 2 || meetings[use->edge->endPoint].count % 2))
            return false;
    return true;
}

}  // namespace

bool ResultBoundaryCloses() {
    const ModelState& m = model();
    PointerTable<PointNode, Meetings> meetings;
    PointerTable<EdgeNode, EdgeUses> uses;
    for (const FaceNode* face : Walk(m.FaceListHead, m.FaceListTail)) {
        if (!FaceCloses(face, meetings)) return false;
        for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
            EdgeUses& edge = uses[use->edge];
            if (Bounds(use)) {
                ++edge.bounding;
                // A face's uses come together: a face other than the last is a face more.
                if (edge.last != face) {
                    ++edge.faces;
                    edge.last = face;
                }
                edge.unnamed = edge.unnamed || (use->edge->face1 != face && use->edge->face2 != face);
            } else {
                edge.drawn = true;
            }
        }
    }
    for (const EdgeNode* edge : Walk(m.EdgeListHead, m.EdgeListTail)) {
        const EdgeUses* found = uses.Find(edge);
        const int32_t bounding = found ? found->bounding : 0;
        if (bounding % 2 != 0 || (bounding == 0 && !(found && found->drawn))) return false;
        // Where shells touch along an edge, an even number of faces meet
        // there, and it can name but two of them.
        if (found && found->unnamed && (found->faces <= 2 || found->faces % 2 != 0)) return false;
    }
    return true;
}

}  // namespace kiv
