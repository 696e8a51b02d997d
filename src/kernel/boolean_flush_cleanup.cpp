#include "kernel/boolean_flush_cleanup.h"

#include <unordered_map>
#include <vector>

#include "core/duplicate_index.h"
#include "core/model_state.h"
#include "core/object_searches.h"
#include "kernel/boolean_reorganisation_edits.h"
#include "kernel/boolean_working_lists.h"

namespace kiv {

namespace {

bool TouchesEnd(const EdgeNode* edge, const Vector3& position) {
    return PointsEqual(edge->startPoint->position, position) || PointsEqual(edge->endPoint->position, position);
}

// The faces standing first in the coincident-face pairs, in pair order; a
// face freed since is left out.
std::vector<FaceNode*> FirstFacesOfPairs() {
    BooleanWorkingLists& lists = booleanLists();
    std::vector<FaceNode*> faces;
    bool first = true;
    for (FaceRefEntry* entry : Walk(lists.CoplanarFacePairsHead, lists.CoplanarFacePairsTail)) {
        if (first && entry->face) faces.push_back(entry->face);
        first = !first;
    }
    return faces;
}

// An edge that repeats an earlier one: the same ends and the same faces; or,
// where shells touch along the earlier one and more than two faces hold it,
// the faces it names hold the earlier one too.
bool Repeats(const EdgeNode* edge, const EdgeNode* earlier) {
    if (EdgesCoincideWithSameFaces(edge, earlier)) return true;
    return edge != earlier && edge->face1 != edge->face2 && EdgesCoincide(edge, earlier) &&
           FaceUsesEdge(edge->face1, earlier) && FaceUsesEdge(edge->face2, earlier);
}

void RemoveRepeatedEdgeUses(const UseSet& turned) {
    ModelState& m = model();
    if (m.FaceCount <= 3) return;
    for (FaceNode* face : Walk(m.FaceListHead, m.FaceListTail)) {
        if (face->edgeCount <= 3) continue;
        for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
            use->mark = 0;
            for (const EdgeUseNode* earlier : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
                if (earlier == use) break;
                if (earlier->mark) continue;  // a use that goes repeats nothing
                const bool parting = use->edge == earlier->edge && turned.count(use) != turned.count(earlier);
                if (!parting && Repeats(use->edge, earlier->edge)) {
                    use->mark = 1;
                    break;
                }
            }
        }
        RemoveMarkedEdgeUses(face);
    }
    EdgeSet held;
    for (const FaceNode* face : Walk(m.FaceListHead, m.FaceListTail))
        for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) held.insert(use->edge);
    EdgeSet loose;
    for (const EdgeNode* edge : Walk(m.EdgeListHead, m.EdgeListTail))
        if (!held.count(edge)) loose.insert(edge);
    DeleteEdges(loose);
}

// The faces the dropped edge named fill the places the kept one left empty,
// as where each held a piece of an edge on which shells touch.
void NameFacesOfTwin(EdgeNode* kept, const EdgeNode* dropped) {
    for (FaceNode* face : {dropped->face1, dropped->face2}) {
        if (!face || kept->face1 == face || kept->face2 == face) continue;
        if (!kept->face1) kept->face1 = face;
        else if (!kept->face2) kept->face2 = face;
    }
}

// Each later coincident edge gives its uses to the earliest one and goes.
void MergeCoincidentEdges() {
    ModelState& m = model();
    if (m.FaceCount <= 3 || m.EdgeCount <= 6) return;
    EdgeTwins twins(StretchNodes(m.EdgeListHead, m.EdgeListTail));
    std::unordered_map<const EdgeNode*, EdgeNode*> replacement;
    EdgeSet replaced;
    for (size_t keep = 0; keep < twins.size(); ++keep) {
        if (twins.dropped(keep)) continue;
        for (size_t drop; (drop = twins.FirstLaterTwin(keep)) != NoPlace;) {
            replacement[twins.at(drop)] = twins.at(keep);
            NameFacesOfTwin(twins.at(keep), twins.at(drop));
            replaced.insert(twins.at(drop));
            twins.Drop(drop);
        }
    }
    if (replaced.empty()) return;
    for (FaceNode* face : Walk(m.FaceListHead, m.FaceListTail))
        for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
            const auto found = replacement.find(use->edge);
            if (found != replacement.end()) use->edge = found->second;
        }
    DeleteEdges(replaced);
}

// One merge per point: the first later equal point.
void MergeEqualPoints() {
    ModelState& m = model();
    PointTwins twins(StretchNodes(m.PointListHead, m.PointListTail));
    std::unordered_map<const PointNode*, PointNode*> replacement;
    PointSet merged;
    for (size_t keep = 0; keep < twins.size(); ++keep) {
        if (twins.dropped(keep)) continue;
        const size_t drop = twins.FirstLaterTwin(keep);
        if (drop == NoPlace) continue;
        replacement[twins.at(drop)] = twins.at(keep);
        merged.insert(twins.at(drop));
        twins.Drop(drop);
    }
    if (merged.empty()) return;
    for (EdgeNode* edge : Walk(m.EdgeListHead, m.EdgeListTail)) {
        if (const auto s = replacement.find(edge->startPoint); s != replacement.end()) edge->startPoint = s->second;
        if (const auto e = replacement.find(edge->endPoint); e != replacement.end()) edge->endPoint = e->second;
    }
    DeletePoints(merged);
}

// Boundary edges of the first faces of the pairs that lead nowhere or only
// into faces outside the pairs are taken out of those faces; edges left with
// no second face go altogether. The working marks are cleared first, so only
// this pass's marks delete anything.
void TrimCoincidentFaces() {
    ModelState& m = model();
    const std::vector<FaceNode*> firsts = FirstFacesOfPairs();
    if (!m.EdgeListHead || firsts.empty()) return;
    const FaceSet standFirst(firsts.begin(), firsts.end());
    auto inPairs = [&standFirst](const FaceNode* face) { return face && standFirst.count(face) != 0; };
    for (EdgeNode* edge : Walk(m.EdgeListHead, m.EdgeListTail)) edge->mark = 0;
    std::vector<EdgeUseNode*> elsewhere;
    for (FaceNode* fa : firsts) {
        RemoveDanglingEdgeUses(fa);
        for (EdgeUseNode* use : Walk(fa->firstEdgeUse, fa->lastEdgeUse)) {
            if (use->orientation != UseBoundary) continue;
            use->mark = 0;
            EdgeNode* edge = use->edge;
            const FaceNode* other = (edge->face1 == fa) ? edge->face2 : edge->face1;
            if (!other) {
                use->mark = 1;
                edge->mark = 1;
            } else if (!inPairs(edge->face1) && !inPairs(edge->face2)) {
                use->mark = 1;
                elsewhere.push_back(use);
            }
        }
    }
    // An edge where the face meets three others, as where a lid over a groove
    // lies flush with its wall, has two uses besides those its ends name: it
    // stays in the face.
    EdgeSet named;
    for (const EdgeUseNode* use : elsewhere) named.insert(use->edge);
    const std::unordered_map<const EdgeNode*, int> uses =
        CountEdgeUses(named, [](const EdgeUseNode* use) { return use->orientation == UseBoundary; });
    for (EdgeUseNode* use : elsewhere)
        if (const int n = uses.at(use->edge); n >= 4 && n % 2 == 0) use->mark = 0;
    for (FaceNode* fa : firsts)
        RemoveFaceUses(fa, [](const EdgeUseNode* use) { return use->mark != 0 && use->orientation == UseBoundary; });
    EdgeSet marked;
    for (const EdgeNode* edge : Walk(m.EdgeListHead, m.EdgeListTail))
        if (edge->mark) marked.insert(edge);
    DeleteEdges(marked);
}

void DeleteNullEdges() {
    ModelState& m = model();
    EdgeSet null;
    for (const EdgeNode* edge : Walk(m.EdgeListHead, m.EdgeListTail))
        if (PointsEqual(edge->startPoint->position, edge->endPoint->position)) null.insert(edge);
    DeleteEdges(null);
}

}  // namespace

void CleanUpFlushFaces(const UseSet& turned) {
    RemoveRepeatedEdgeUses(turned);
    DeleteUnusedPoints();
    MergeCoincidentEdges();
    MergeEqualPoints();
    TrimCoincidentFaces();
    DeleteNullEdges();
    ModelState& m = model();
    for (FaceNode* face : Walk(m.FaceListHead, m.FaceListTail))
        if (face->edgeCount > 3) RemoveDanglingEdgeUses(face);
}

bool EdgesCoincide(const EdgeNode* e, const EdgeNode* g) { return SameEndpoints(e, g); }

bool EdgesCoincideWithSameFaces(const EdgeNode* e, const EdgeNode* g) {
    const bool sameFaces = (e->face1 == g->face1 && e->face2 == g->face2) || (e->face1 == g->face2 && e->face2 == g->face1);
    return sameFaces && EdgesCoincide(e, g);
}

void RemoveDanglingEdgeUses(FaceNode* face) {
    auto touchedByOther = [face](const EdgeUseNode* use, const Vector3& position) {
        for (const EdgeUseNode* other : Walk(face->firstEdgeUse, face->lastEdgeUse))
            if (other != use && other->orientation == UseBoundary && TouchesEnd(other->edge, position)) return true;
        return false;
    };
    // Uses gone earlier in the pass no longer touch anything.
    RemoveFaceUses(face, [&](const EdgeUseNode* use) {
        return !touchedByOther(use, use->edge->startPoint->position) || !touchedByOther(use, use->edge->endPoint->position);
    });
}

void RemoveMarkedEdgeUses(FaceNode* face) {
    RemoveFaceUses(face, [](const EdgeUseNode* use) { return use->mark != 0; });
}

bool FaceInCoplanarList(const FaceNode* face) {
    if (!face) return false;
    BooleanWorkingLists& lists = booleanLists();
    bool first = true;
    for (const FaceRefEntry* entry : Walk(lists.CoplanarFacePairsHead, lists.CoplanarFacePairsTail)) {
        if (first && entry->face == face) return true;
        first = !first;
    }
    return false;
}

}  // namespace kiv
