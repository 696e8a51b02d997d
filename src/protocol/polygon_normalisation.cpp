#include "protocol/polygon_normalisation.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/list.h"
#include "core/object_editing.h"
#include "core/object_searches.h"
#include "platform/view_services.h"
#include "protocol/builtin_catalogue.h"
#include "protocol/definition_lines.h"
#include "protocol/object_text_writer.h"

namespace kiv {

namespace {

bool HasSeveralEdges(const Objektdaten* object) {
    return object->firstEdge && object->firstEdge != object->lastEdge;
}

size_t PointTotal(const Objektdaten* object) {
    return static_cast<size_t>(Length(object->firstPoint, object->lastPoint));
}

size_t EdgeTotal(const Objektdaten* object) {
    return static_cast<size_t>(Length(object->firstEdge, object->lastEdge));
}

// ----- cleaning -----

bool MergeDuplicatePoints(Objektdaten* object) {
    bool changed = false;
    PointNode *keep, *drop;
    for (FindDuplicatePointPair(object, keep, drop); drop; FindDuplicatePointPair(object, keep, drop)) {
        RedirectEdgePoints(object, keep, drop);
        changed = true;
        if (!RemoveObjectPoint(drop, object)) break;
    }
    return changed;
}

// Deleting a null edge alone would leave a gap in the chain when its ends lie
// farther apart than the point tolerance: the later end is merged into the
// earlier one.
bool ContractNullEdge(Objektdaten* object, EdgeNode* edge) {
    PointNode* keep = edge->startPoint;
    PointNode* drop = edge->endPoint;
    if (IndexOf(drop, object->firstPoint, object->lastPoint)
        < IndexOf(keep, object->firstPoint, object->lastPoint))
        std::swap(keep, drop);
    if (!DeleteObjectEdge(object, edge)) return false;
    if (keep == drop) return true;
    RedirectEdgePoints(object, keep, drop);
    RemoveObjectPoint(drop, object);
    return true;
}

// The object keeps its last edge, null or not.
bool ContractNullEdges(Objektdaten* object) {
    bool changed = false;
    while (HasSeveralEdges(object)) {
        EdgeNode* edge = FindNullEdge(object);
        if (!edge || !ContractNullEdge(object, edge)) break;
        changed = true;
    }
    return changed;
}

bool RemoveDuplicateEdges(Objektdaten* object) {
    bool changed = false;
    EdgeNode *keep, *drop;
    for (FindDuplicateEdgePair(object, keep, drop); drop; FindDuplicateEdgePair(object, keep, drop)) {
        if (!DeleteObjectEdge(object, drop)) break;
        changed = true;
    }
    return changed;
}

// ----- ordering -----

// The chain to be: its positions in order, and the edge of each segment.
struct Chain {
    std::vector<Vector3> points;
    std::vector<EdgeNode*> edges;
};

bool Holds(const std::vector<Vector3>& points, const Vector3& p) {
    for (const Vector3& q : points)
        if (PointsEqual(p, q)) return true;
    return false;
}

bool Joins(const EdgeNode* edge, const Vector3& a, const Vector3& b) {
    const Vector3& s = edge->startPoint->position;
    const Vector3& t = edge->endPoint->position;
    return (PointsEqual(s, a) && PointsEqual(t, b)) || (PointsEqual(s, b) && PointsEqual(t, a));
}

bool InChainOrder(const Objektdaten* object) {
    for (const EdgeNode* e : Walk(object->firstEdge, object->lastEdge))
        if (e != object->lastEdge && !PointsEqual(e->endPoint->position, e->next->startPoint->position))
            return false;
    return true;
}

// A position met twice, other than a closed chain's return to its start, is a
// branch or a second loop, whatever the counts say.
bool ChainFromStoredOrder(const Objektdaten* object, Chain& chain) {
    for (EdgeNode* e : Walk(object->firstEdge, object->lastEdge)) {
        if (Holds(chain.points, e->startPoint->position)) return false;
        chain.points.push_back(e->startPoint->position);
        chain.edges.push_back(e);
    }
    const Vector3& end = object->lastEdge->endPoint->position;
    if (!PointsEqual(end, chain.points.front())) {
        if (Holds(chain.points, end)) return false;
        chain.points.push_back(end);
    }
    return chain.points.size() >= 2 && chain.points.size() == PointTotal(object);
}

// An open chain starts at the free end of its first edge that has one; a closed
// polygon at the start of its last edge. Nil for a closed polygon.
EdgeNode* OpenChainStart(const Objektdaten* object, PointNode*& first) {
    for (EdgeNode* e : Walk(object->firstEdge, object->lastEdge)) {
        const int free = FreeEdgeEnd(object, e);
        if (free == 0) continue;
        first = free == 2 ? e->endPoint : e->startPoint;
        return e;
    }
    first = object->lastEdge->startPoint;
    return nullptr;
}

// The walk of a closed polygon leaves one edge, which must lead from the last
// point back to the first.
bool AddClosingEdge(const Objektdaten* object, Chain& chain) {
    if (EdgeTotal(object) != chain.points.size()) return false;
    const std::unordered_set<const EdgeNode*> walked(chain.edges.begin(), chain.edges.end());
    for (EdgeNode* e : Walk(object->firstEdge, object->lastEdge)) {
        if (walked.count(e)) continue;
        if (!Joins(e, chain.points.back(), chain.points.front())) return false;
        chain.edges.push_back(e);
        return true;
    }
    return false;
}

// From point to point along the only further edge at each, until every point of
// the object is reached.
bool ChainFromWalk(const Objektdaten* object, Chain& chain) {
    PointNode* first = nullptr;
    EdgeNode* edge = OpenChainStart(object, first);
    const bool closed = edge == nullptr;
    if (closed) edge = object->lastEdge;
    PointNode* at = first == edge->startPoint ? edge->endPoint : edge->startPoint;
    if (PointsEqual(first->position, at->position)) return false;
    chain.points = {first->position, at->position};
    chain.edges = {edge};
    const size_t total = PointTotal(object);
    while (chain.points.size() < total) {
        int which = 0;
        EdgeNode* next = nullptr;
        FindOnlyEdgeAtPoint(object, edge, at, which, next);
        if (!next) return false;
        at = which == 1 ? next->endPoint : next->startPoint;
        if (Holds(chain.points, at->position)) return false;
        chain.points.push_back(at->position);
        chain.edges.push_back(next);
        edge = next;
    }
    if (chain.points.size() != total) return false;
    return closed ? AddClosingEdge(object, chain) : EdgeTotal(object) == total - 1;
}

// What an edge carries besides its ends.
struct EdgeContent {
    uint8_t kind, mark;
    FaceNode *face1, *face2;
};

// Point i takes the chain's i-th position and edge i its i-th segment. What the
// segment's edge carried (kind, faces, the faces' uses) moves along with it, so
// that an auxiliary segment stays auxiliary wherever it comes to lie.
void Relink(Objektdaten* object, const Chain& chain) {
    std::vector<PointNode*> points;
    for (PointNode* p : Walk(object->firstPoint, object->lastPoint)) {
        p->position = chain.points[points.size()];
        points.push_back(p);
    }
    std::vector<EdgeContent> contents;
    std::unordered_map<const EdgeNode*, EdgeNode*> movedTo;
    size_t i = 0;
    for (EdgeNode* slot : Walk(object->firstEdge, object->lastEdge)) {
        const EdgeNode* from = chain.edges[i++];
        contents.push_back({from->kind, from->mark, from->face1, from->face2});
        movedTo[from] = slot;
    }
    for (FaceNode* face : Walk(object->firstFace, object->lastFace))
        for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
            if (auto found = movedTo.find(use->edge); found != movedTo.end()) use->edge = found->second;
    i = 0;
    for (EdgeNode* slot : Walk(object->firstEdge, object->lastEdge)) {
        const EdgeContent& c = contents[i];
        slot->kind = c.kind;
        slot->mark = c.mark;
        slot->face1 = c.face1;
        slot->face2 = c.face2;
        slot->startPoint = points[i];
        slot->endPoint = points[(i + 1) % points.size()];
        ++i;
    }
}

// ----- storing -----

void Store(Objektdaten* object, const std::string& fileName, const Tell& tell) {
    viewServices().projectObject(object);
    TellIfFailed(WriteObjectText(fileName, object), tell);
}

bool NamesPlaneFigure(const std::string& fileName) {
    std::string name = FileNamePart(fileName);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos) name.erase(dot);
    return PlanarObjectType(name) > 0;
}

}  // namespace

bool NormalizePolygon(Objektdaten* object, const std::string& fileName, const Tell& tell) {
    if (!object || !object->firstEdge) return false;
    if (!HasSeveralEdges(object)) return true;
    bool changed = MergeDuplicatePoints(object);
    changed = ContractNullEdges(object) || changed;
    changed = RemoveDuplicateEdges(object) || changed;
    if (changed) Store(object, fileName, tell);

    Chain chain;
    if (InChainOrder(object)) {
        if (!ChainFromStoredOrder(object, chain)) return false;
        Relink(object, chain);
        viewServices().projectObject(object);
        if (!NamesPlaneFigure(fileName)) TellIfFailed(WriteObjectText(fileName, object), tell);
        return true;
    }
    if (!ChainFromWalk(object, chain)) return false;
    Relink(object, chain);
    Store(object, fileName, tell);
    return true;
}

}  // namespace kiv
