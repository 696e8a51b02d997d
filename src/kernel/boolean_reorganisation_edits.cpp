/*
 * Edits the global face, edge and point lists in batches: each sweep takes a set of addresses,
 * unlinks and frees the matches in one walk, and the model's counts drop by what it returns. What
 * refers to a record goes or is cleared before the record is freed, so uses leave before their
 * edge and edges forget a face before it goes.
 */
#include "kernel/boolean_reorganisation_edits.h"

#include "core/model_state.h"
#include "kernel/boolean_working_lists.h"

namespace kiv {

// An edge without a counted use gets no entry rather than a zero. A face using an edge twice adds
// two.
std::unordered_map<const EdgeNode*, int> CountEdgeUses(const EdgeSet& edges, bool (*counted)(const EdgeUseNode*)) {
    std::unordered_map<const EdgeNode*, int> uses;
    if (edges.empty()) return uses;
    ModelState& m = model();
    for (const FaceNode* face : Walk(m.FaceListHead, m.FaceListTail))
        for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
            if (edges.count(use->edge) && counted(use)) ++uses[use->edge];
    return uses;
}

// The same node changes lists, so a caller walking the uses of `from` must read the next one
// before calling.
void MoveEdgeUse(EdgeUseNode* use, FaceNode* from, FaceNode* into) {
    Unlink(use, from->firstEdgeUse, from->lastEdgeUse);
    --from->edgeCount;
    Append(use, into->firstEdgeUse, into->lastEdgeUse);
    ++into->edgeCount;
    EdgeNode* edge = use->edge;
    // Only one slot changes, so an edge naming `from` twice still names it once.
    if (edge->face1 == from) edge->face1 = into;
    else if (edge->face2 == from) edge->face2 = into;
}

void RemoveEdgesFromAllFaces(const EdgeSet& edges) {
    if (edges.empty()) return;
    ModelState& m = model();
    for (FaceNode* face : Walk(m.FaceListHead, m.FaceListTail))
        RemoveFaceUses(face, [&](const EdgeUseNode* use) { return edges.count(use->edge) != 0; });
}

// End points stay in the point list, even where no edge is left at them.
void DeleteEdges(const EdgeSet& edges) {
    if (edges.empty()) return;
    RemoveEdgesFromAllFaces(edges);
    ModelState& m = model();
    m.EdgeCount -= SweepList(m.EdgeListHead, m.EdgeListTail,
                             [&](const EdgeNode* edge) { return edges.count(edge) != 0; });
}

void DeletePoints(const PointSet& points) {
    if (points.empty()) return;
    ModelState& m = model();
    m.PointCount -= SweepList(m.PointListHead, m.PointListTail,
                              [&](const PointNode* point) { return points.count(point) != 0; });
}

void DeleteUnusedPoints() {
    ModelState& m = model();
    // Taken from the edges still listed, so edges must be deleted first for their points to go.
    const PointSet used = PointsUsedByEdges();
    m.PointCount -= SweepList(m.PointListHead, m.PointListTail,
                              [&](const PointNode* point) { return used.count(point) == 0; });
}

void FreeFaces(const FaceSet& faces) {
    if (faces.empty()) return;
    ModelState& m = model();
    for (EdgeNode* edge : Walk(m.EdgeListHead, m.EdgeListTail)) {
        if (faces.count(edge->face1)) edge->face1 = nullptr;
        if (faces.count(edge->face2)) edge->face2 = nullptr;
    }
    BooleanWorkingLists& lists = booleanLists();
    // Entries are emptied, not removed: the list is read two by two, and a missing entry would
    // shift every later pair.
    for (FaceRefEntry* entry : Walk(lists.CoplanarFacePairsHead, lists.CoplanarFacePairsTail))
        if (faces.count(entry->face)) entry->face = nullptr;
    m.FaceCount -= SweepList(m.FaceListHead, m.FaceListTail,
                             [&](const FaceNode* face) { return faces.count(face) != 0; });
}

PointSet PointsUsedByEdges() {
    PointSet used;
    ModelState& m = model();
    for (const EdgeNode* edge : Walk(m.EdgeListHead, m.EdgeListTail)) {
        used.insert(edge->startPoint);
        used.insert(edge->endPoint);
    }
    return used;
}

}  // namespace kiv
