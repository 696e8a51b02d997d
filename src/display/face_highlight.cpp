/*
 * Walks the boundary of a face and has each edge drawn as a straight line between its two end
 * positions.
 */
#include "display/face_highlight.h"

#include "core/list.h"
#include "platform/display_services.h"

namespace kiv {

namespace {
constexpr uint8_t HighlightStyle = 2;
}

void HighlightFace(const FaceNode* face, bool remember) {
    if (!face || !face->firstEdgeUse) return;
    for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        const EdgeNode* edge = use->edge;
        // An incomplete edge is skipped alone; the rest of the boundary is still drawn.
        if (!edge || !edge->startPoint || !edge->endPoint) continue;
        displayServices().drawEdgeInAllViews(edge->startPoint->position, edge->endPoint->position, HighlightStyle,
                                             remember);
    }
}

}  // namespace kiv
