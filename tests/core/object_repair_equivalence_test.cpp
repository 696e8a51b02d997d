// CleanUpSolid and the duplicate searches find their pairs through spatial
// indexes and sweep each family once. They must do exactly what the former
// code did, which searched every pair again after each merge: that code is
// kept here word for word as the reference, and both run on equal objects,
// random ones full of near and exact duplicates and the catalogue's surfaces
// that the builder cleans up. The whole model must come out the same, record
// for record.

#include "core/object_repair.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/face_removal.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_editing.h"
#include "core/object_searches.h"
#include "core/stretch.h"
#include "protocol/builtin_catalogue.h"
#include "protocol/builtin_shape.h"
#include "protocol/catalogue_query.h"
#include "protocol/def_line.h"
#include "protocol/object_text_writer.h"
#include "protocol/protocol_run.h"
#include "protocol/run_state.h"
#include "start/start_up.h"
#include "support/def_lines.h"
#include "support/model_fixture.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

// ----- the reference: the former searches and passes. Calls are qualified
// only where the new functions of the same name would make them ambiguous.

namespace reference {

bool SameEndpoints(const EdgeNode* e, const EdgeNode* f) {
    const Vector3& a = e->startPoint->position;
    const Vector3& b = e->endPoint->position;
    const Vector3& c = f->startPoint->position;
    const Vector3& d = f->endPoint->position;
    return (PointsEqual(a, c) && PointsEqual(b, d)) || (PointsEqual(a, d) && PointsEqual(b, c));
}

Extended EdgeLength(const EdgeNode* edge) {
    return PointDistance(edge->startPoint->position, edge->endPoint->position);
}

template <class N, class Pred> N* FindAfter(N* node, N* last, Pred pred) {
    if (node == last) return nullptr;
    for (N* p : Walk(node->next, last))
        if (pred(p)) return p;
    return nullptr;
}

void FindDuplicatePointPair(const Objektdaten* object, PointNode*& keep, PointNode*& drop) {
    keep = drop = nullptr;
    if (!object) return;
    for (PointNode* p : Walk(object->firstPoint, object->lastPoint)) {
        PointNode* twin = FindAfter(p, object->lastPoint,
                                    [p](PointNode* q) { return PointsEqual(p->position, q->position); });
        if (twin) {
            keep = p;
            drop = twin;
            return;
        }
    }
}

void ScanDuplicateEdges(const Objektdaten* object, EdgeNode*& keep, EdgeNode*& drop) {
    keep = drop = nullptr;
    if (!object) return;
    for (EdgeNode* e : Walk(object->firstEdge, object->lastEdge)) {
        keep = e;
        drop = FindAfter(e, object->lastEdge, [e](EdgeNode* f) { return reference::SameEndpoints(e, f); });
        if (drop) return;
    }
}

void FindDuplicateEdgePair(const Objektdaten* object, EdgeNode*& keep, EdgeNode*& drop) {
    reference::ScanDuplicateEdges(object, keep, drop);
    if (!drop) keep = nullptr;
}

EdgeNode* FindNullEdge(const Objektdaten* object) {
    if (!object) return nullptr;
    const Extended limit = model().NullEdgeLength;
    for (EdgeNode* e : Walk(object->firstEdge, object->lastEdge))
        if (EdgeLength(e) < limit) return e;
    return nullptr;
}

FaceNode* FindDegenerateFace(const Objektdaten* object) {
    if (!object) return nullptr;
    for (FaceNode* f : Walk(object->firstFace, object->lastFace))
        if (f->edgeCount <= 2) return f;
    return nullptr;
}

bool FaceHasEdgeAt(const Vector3& a, const Vector3& b, const FaceNode* face) {
    if (!face) return false;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        const Vector3& p = use->edge->startPoint->position;
        const Vector3& q = use->edge->endPoint->position;
        if ((PointsEqual(a, p) && PointsEqual(b, q)) || (PointsEqual(a, q) && PointsEqual(b, p)))
            return true;
    }
    return false;
}

void ContractNullEdge(Objektdaten* object, EdgeNode* edge) {
    PointNode* keep = edge->startPoint;
    PointNode* drop = edge->endPoint;
    if (IndexOf(drop, object->firstPoint, object->lastPoint)
        < IndexOf(keep, object->firstPoint, object->lastPoint))
        std::swap(keep, drop);
    DeleteObjectEdge(object, edge);
    if (keep == drop) return;
    RedirectEdgePoints(object, keep, drop);
    RemoveObjectPoint(drop, object);
}

void RemoveNullEdges(Objektdaten* object) {
    while (EdgeNode* edge = reference::FindNullEdge(object)) ContractNullEdge(object, edge);
}

void MergeDuplicatePoints(Objektdaten* object) {
    PointNode *keep, *drop;
    for (reference::FindDuplicatePointPair(object, keep, drop); drop;
         reference::FindDuplicatePointPair(object, keep, drop)) {
        RedirectEdgePoints(object, keep, drop);
        if (!RemoveObjectPoint(drop, object)) return;
    }
}

void MergeDuplicateEdges(Objektdaten* object) {
    EdgeNode *keep, *drop;
    for (reference::FindDuplicateEdgePair(object, keep, drop); drop;
         reference::FindDuplicateEdgePair(object, keep, drop)) {
        if (!keep->face1 && !keep->face2) DeleteObjectEdge(object, keep);
        else MergeDuplicateEdge(object, keep, drop);
    }
}

void RemoveDegenerateFaces(Objektdaten* object) {
    while (FaceNode* face = reference::FindDegenerateFace(object)) {
        bool done = false;
        RemoveObjectFaces(object, face, done);
        if (!done) return;
    }
}

bool FaceEdgesWithin(const FaceNode* face, const FaceNode* other) {
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        if (!reference::FaceHasEdgeAt(use->edge->startPoint->position, use->edge->endPoint->position, other))
            return false;
    return true;
}

FaceNode* FirstFaceRepeatingAnother(const Objektdaten* object) {
    for (FaceNode* face : Walk(object->firstFace, object->lastFace))
        for (FaceNode* other : Walk(object->firstFace, object->lastFace))
            if (other != face && other->edgeCount == face->edgeCount && reference::FaceEdgesWithin(face, other))
                return other;
    return nullptr;
}

void RemoveDuplicateFaces(Objektdaten* object) {
    while (FaceNode* face = FirstFaceRepeatingAnother(object)) {
        bool done = false;
        RemoveObjectFaces(object, face, done);
        if (!done) return;
    }
}

void CleanUpSolid(Objektdaten* object) {
    if (!object) return;
    RemoveNullEdges(object);
    MergeDuplicatePoints(object);
    MergeDuplicateEdges(object);
    RemoveDegenerateFaces(object);
    RemoveDuplicateFaces(object);
}

}  // namespace reference

// ----- objects described as plain data, so that equal ones can be built twice

struct Recipe {
    struct Edge {
        int start = 0, end = 0;  // places in `points`
        uint8_t kind = EdgeNormal, mark = 0;
    };
    struct Use {
        int edge = 0;  // place in `edges`
        uint8_t orientation = UseBoundary, mark = 0;
    };
    struct Face {
        std::vector<Use> uses;
        int32_t colour = 0;
        int32_t edgeCount = -1;  // the count of uses unless set
    };
    std::vector<Vector3> points;
    std::vector<Edge> edges;
    std::vector<Face> faces;
};

// Every record's place in the order it was made, across all objects.
using Numbers = std::unordered_map<const void*, int>;

// The records as the object builder makes them: points, edges, then each face
// with its uses, each use taking the first free face slot of its edge.
Objektdaten* Build(const Recipe& r, Numbers& numbers) {
    ModelState& m = model();
    Objektdaten* object = NewNode<Objektdaten>();
    Append(object, m.ObjectListHead, m.ObjectListTail);
    ++m.ObjectCount;
    std::vector<PointNode*> points;
    for (const Vector3& p : r.points) {
        PointNode* point = NewNode<PointNode>();
        point->position = p;
        AddPointToStretch(point, object);
        numbers[point] = int(numbers.size()) + 1;
        points.push_back(point);
    }
    std::vector<EdgeNode*> edges;
    for (const Recipe::Edge& e : r.edges) {
        EdgeNode* edge = NewNode<EdgeNode>();
        edge->startPoint = points[size_t(e.start)];
        edge->endPoint = points[size_t(e.end)];
        edge->kind = e.kind;
        edge->mark = e.mark;
        AddEdgeToStretch(edge, object);
        numbers[edge] = int(numbers.size()) + 1;
        edges.push_back(edge);
    }
    for (const Recipe::Face& f : r.faces) {
        FaceNode* face = NewNode<FaceNode>();
        face->colour = f.colour;
        AddFaceToStretch(face, object);
        numbers[face] = int(numbers.size()) + 1;
        for (const Recipe::Use& u : f.uses) {
            EdgeUseNode* use = NewNode<EdgeUseNode>();
            use->edge = edges[size_t(u.edge)];
            use->orientation = u.orientation;
            use->mark = u.mark;
            Append(use, face->firstEdgeUse, face->lastEdgeUse);
            if (!use->edge->face1) use->edge->face1 = face;
            else if (!use->edge->face2) use->edge->face2 = face;
        }
        face->edgeCount = f.edgeCount >= 0 ? f.edgeCount : int32_t(f.uses.size());
    }
    return object;
}

Recipe FromShape(const BuiltinShape& shape) {
    Recipe r;
    r.points = shape.points;
    for (const BuiltinEdge& e : shape.edges)
        r.edges.push_back({std::abs(e.start) - 1, e.end - 1, e.start < 0 ? EdgeAuxiliary : EdgeNormal, 0});
    for (const BuiltinFace& f : shape.faces) {
        Recipe::Face face;
        for (int e : f.edges) face.uses.push_back({std::abs(e) - 1, e < 0 ? UseInnerLine : UseBoundary, 0});
        r.faces.push_back(face);
    }
    return r;
}

// The whole model, each record by its number: objects with counts and flags,
// every stretch in order, every edge's points, kind, mark and face slots,
// every face's uses; then the global lists and counters.
std::vector<std::string> ModelRecords(const Numbers& numbers) {
    auto number = [&numbers](const void* node) {
        if (!node) return std::string("nil");
        const auto found = numbers.find(node);
        return found == numbers.end() ? std::string("foreign") : std::to_string(found->second);
    };
    const ModelState& m = model();
    std::vector<std::string> lines;
    for (const Objektdaten* o : Walk(m.ObjectListHead, m.ObjectListTail)) {
        lines.push_back("object " + std::to_string(o->pointCount) + " " + std::to_string(o->edgeCount) + " " +
                        std::to_string(o->faceCount) + " " + std::to_string(o->convex) + " " +
                        std::to_string(o->modelled) + " " + number(o->firstPoint) + " " + number(o->lastPoint) +
                        " " + number(o->firstEdge) + " " + number(o->lastEdge) + " " + number(o->firstFace) +
                        " " + number(o->lastFace));
        if (o->firstPoint)
            for (const PointNode* p : Walk(o->firstPoint, o->lastPoint)) lines.push_back("p " + number(p));
        if (o->firstEdge)
            for (const EdgeNode* e : Walk(o->firstEdge, o->lastEdge))
                lines.push_back("e " + number(e) + " " + number(e->startPoint) + " " + number(e->endPoint) + " " +
                                std::to_string(e->kind) + " " + std::to_string(e->mark) + " " +
                                number(e->face1) + " " + number(e->face2));
        if (o->firstFace)
            for (const FaceNode* f : Walk(o->firstFace, o->lastFace)) {
                lines.push_back("f " + number(f) + " " + std::to_string(f->edgeCount) + " " +
                                std::to_string(f->colour));
                if (f->firstEdgeUse)
                    for (const EdgeUseNode* u : Walk(f->firstEdgeUse, f->lastEdgeUse))
                        lines.push_back("u " + number(u->edge) + " " + std::to_string(u->orientation) + " " +
                                        std::to_string(u->mark));
            }
    }
    lines.push_back("counts " + std::to_string(m.PointCount) + " " + std::to_string(m.EdgeCount) + " " +
                    std::to_string(m.FaceCount));
    lines.push_back("ends " + number(m.PointListHead) + " " + number(m.PointListTail) + " " +
                    number(m.EdgeListHead) + " " + number(m.EdgeListTail) + " " + number(m.FaceListHead) + " " +
                    number(m.FaceListTail));
    std::string global = "points";
    if (m.PointListHead)
        for (const PointNode* p : Walk(m.PointListHead, m.PointListTail)) global += " " + number(p);
    lines.push_back(global);
    global = "edges";
    if (m.EdgeListHead)
        for (const EdgeNode* e : Walk(m.EdgeListHead, m.EdgeListTail)) global += " " + number(e);
    lines.push_back(global);
    global = "faces";
    if (m.FaceListHead)
        for (const FaceNode* f : Walk(m.FaceListHead, m.FaceListTail)) global += " " + number(f);
    lines.push_back(global);
    return lines;
}

// Where two record listings first part, with the lines around it.
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    if (i == a.size() && i == b.size()) return "";
    std::string text = "at line " + std::to_string(i) + ":\n";
    for (size_t k = i > 3 ? i - 3 : 0; k < i + 3; ++k)
        text += "  " + (k < a.size() ? a[k] : "-") + "  |  " + (k < b.size() ? b[k] : "-") + "\n";
    return text;
}

// ----- random objects

// A grid of nodes, each node one or more points at or near one place; the
// cells become quadrangles or triangle pairs whose edges are shared or made
// again between other points of the same nodes; then the damage: copies of
// faces, faces of at most two edges, loose edges, null edges and loops, uses
// repeated within a face. Points, edges and faces are shuffled at the end.
class RandomRecipe {
public:
    explicit RandomRecipe(uint32_t seed) : rng_(seed) {}

    Recipe Make() {
        Recipe r;
        recipe_ = &r;
        MakeNodes();
        MakeFaces();
        AddDamage();
        Shuffle();
        return r;
    }

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    template <class T> const T& OneOf(const std::vector<T>& v) { return v[size_t(Pick(int(v.size())))]; }

    // Offsets around the point tolerance (1e-5), the null edge length (5e-4)
    // and the grid's cell size (2e-5).
    Vector3 Offset() {
        static const std::vector<Extended> sizes = {0,       0.3e-5L,  0.99999e-5L, 1.00001e-5L, 1.5e-5L,
                                                    1.99e-5L, 2.01e-5L, 2.5e-4L,     4.999e-4L,   5.001e-4L,
                                                    1e-3L};
        Vector3 v;
        const int axes = 1 + Pick(7);
        for (int a = 0; a < 3; ++a) {
            if (!(axes & (1 << a))) continue;
            const Extended s = OneOf(sizes) * (Chance(0.5) ? -1 : 1);
            (a == 0 ? v.x : a == 1 ? v.y : v.z) = s;
        }
        return v;
    }

    int AddPoint(const Vector3& p) {
        recipe_->points.push_back(p);
        return int(recipe_->points.size()) - 1;
    }

    void MakeNodes() {
        static const std::vector<Extended> spacings = {1, 0.01L, 3e-5L, 1.2e-5L, 0.7e-5L};
        static const std::vector<Extended> origins = {0, 1000, -7.5e6L, 1e9L, 1e13L, 5e13L, 1e20L};
        static const std::vector<Extended> cellFractions = {0, 0.5L, 0.999999L};
        const Extended spacing = OneOf(spacings);
        const Extended origin = OneOf(origins) + (Pick(1000) + OneOf(cellFractions)) * 2e-5L;
        const bool large = Chance(0.05);
        nx_ = 2 + Pick(large ? 16 : 6);
        ny_ = 2 + Pick(large ? 16 : 5);
        const bool seam = Chance(0.5);
        const Vector3 seamOffset = Chance(0.5) ? Vector3{} : Offset();
        nodes_.assign(size_t(nx_ * ny_), {});
        for (int j = 0; j < ny_; ++j)
            for (int i = 0; i < nx_; ++i) {
                Vector3 base{origin + i * spacing, origin / 3 + j * spacing, Extended((i * j) % 3) * spacing / 3};
                if (seam && i == nx_ - 1) {
                    const Vector3& first = recipe_->points[size_t(Node(0, j)[0])];
                    base = {first.x + seamOffset.x, first.y + seamOffset.y, first.z + seamOffset.z};
                }
                std::vector<int>& copies = Node(i, j);
                copies.push_back(AddPoint(base));
                if (!Chance(0.35)) continue;
                for (int k = 1 + Pick(3); k > 0; --k) {
                    // A chain of copies: each near the one before, not always near the first.
                    const Vector3& from = recipe_->points[size_t(Chance(0.5) ? copies.back() : copies[0])];
                    const Vector3 d = Offset();
                    copies.push_back(AddPoint({from.x + d.x, from.y + d.y, from.z + d.z}));
                }
            }
    }

    std::vector<int>& Node(int i, int j) { return nodes_[size_t(j * nx_ + i)]; }

    int NewEdge(int start, int end) {
        if (Chance(0.5)) std::swap(start, end);
        recipe_->edges.push_back({start, end, uint8_t(Pick(3)), uint8_t(Pick(2))});
        return int(recipe_->edges.size()) - 1;
    }

    // An edge between two nodes: one made before for them, or a new one
    // between any of their points.
    int EdgeOf(int a, int b, double reuse) {
        std::vector<int>& made = made_[{std::min(a, b), std::max(a, b)}];
        if (!made.empty() && Chance(reuse)) return OneOf(made);
        const int e = NewEdge(OneOf(nodes_[size_t(a)]), OneOf(nodes_[size_t(b)]));
        made.push_back(e);
        return e;
    }

    void AddFace(const std::vector<int>& cycle, double reuse) {
        Recipe::Face face;
        face.colour = Pick(3);
        const size_t n = cycle.size();
        const size_t first = size_t(Pick(int(n)));
        for (size_t k = 0; k < n; ++k) {
            const int a = cycle[(first + k) % n];
            const int b = cycle[(first + k + 1) % n];
            face.uses.push_back({EdgeOf(a, b, reuse), uint8_t(Chance(0.1) ? UseInnerLine : UseBoundary),
                                 uint8_t(Pick(2))});
        }
        recipe_->faces.push_back(face);
        cycles_.push_back(cycle);
    }

    void MakeFaces() {
        for (int j = 0; j + 1 < ny_; ++j)
            for (int i = 0; i + 1 < nx_; ++i) {
                const int a = j * nx_ + i, b = a + 1, c = a + nx_ + 1, d = a + nx_;
                if (Chance(0.5)) {
                    AddFace({a, b, c, d}, 0.7);
                } else {
                    AddFace({a, b, c}, 0.7);
                    AddFace({a, c, d}, 0.7);
                }
            }
    }

    void AddDamage() {
        Recipe& r = *recipe_;
        const int nodes = int(nodes_.size());
        for (int k = Pick(4); k > 0 && !r.faces.empty(); --k) {  // copies of faces
            const size_t f = size_t(Pick(int(r.faces.size())));
            if (Chance(0.5)) {
                Recipe::Face copy = r.faces[f];
                std::rotate(copy.uses.begin(), copy.uses.begin() + Pick(int(copy.uses.size())), copy.uses.end());
                if (Chance(0.5)) std::reverse(copy.uses.begin(), copy.uses.end());
                r.faces.push_back(copy);
                cycles_.push_back(cycles_[f]);
            } else {
                const std::vector<int> cycle = cycles_[f];
                AddFace(cycle, 0.2);
            }
        }
        for (int k = Pick(3); k > 0; --k) {  // faces of at most two edges
            Recipe::Face face;
            const int a = Pick(nodes), b = (a + 1) % nodes;
            for (int u = Pick(3); u > 0; --u) face.uses.push_back({EdgeOf(a, b, 0.5), UseBoundary, 0});
            r.faces.push_back(face);
            cycles_.push_back({a, b});
        }
        for (int k = Pick(5); k > 0; --k) {  // loose edges, often doubling a face's edge
            const int a = Pick(nodes);
            const int b = Chance(0.7) ? (a + (Chance(0.5) ? 1 : nx_)) % nodes : Pick(nodes);
            EdgeOf(a, b, 0);
        }
        for (int k = Pick(3); k > 0; --k) {  // null edges, some in a face's boundary
            std::vector<int>& copies = nodes_[size_t(Pick(nodes))];
            const Vector3& p = r.points[size_t(copies[0])];
            const Extended d = Chance(0.5) ? 2e-4L : 4.9e-4L;
            copies.push_back(AddPoint({p.x + d, p.y, p.z}));
            const int e = NewEdge(copies[0], copies.back());
            if (!r.faces.empty() && Chance(0.7))
                r.faces[size_t(Pick(int(r.faces.size())))].uses.push_back({e, UseBoundary, 0});
        }
        if (Chance(0.2)) {  // a loop at one point
            const int p = Pick(int(r.points.size()));
            const int e = NewEdge(p, p);
            if (!r.faces.empty()) r.faces[size_t(Pick(int(r.faces.size())))].uses.push_back({e, UseBoundary, 0});
        }
        if (Chance(0.3) && !r.faces.empty()) {  // a use repeated within a face
            Recipe::Face& face = r.faces[size_t(Pick(int(r.faces.size())))];
            if (!face.uses.empty()) face.uses.push_back(OneOf(face.uses));
        }
        if (Chance(0.1) && !r.faces.empty()) {  // a face whose edge count is not that of its uses
            Recipe::Face& face = r.faces[size_t(Pick(int(r.faces.size())))];
            face.edgeCount = std::max(0, int32_t(face.uses.size()) + (Chance(0.5) ? 1 : -1));
        }
        if (Chance(0.05)) {  // a point that equals nothing, not even itself
            const int p = AddPoint({std::numeric_limits<Extended>::infinity(), 0, 0});
            NewEdge(p, OneOf(nodes_[0]));
        }
    }

    void Shuffle() {
        Recipe& r = *recipe_;
        std::vector<int> pointOrder(r.points.size()), edgeOrder(r.edges.size());
        for (size_t i = 0; i < pointOrder.size(); ++i) pointOrder[i] = int(i);
        for (size_t i = 0; i < edgeOrder.size(); ++i) edgeOrder[i] = int(i);
        std::shuffle(pointOrder.begin(), pointOrder.end(), rng_);
        std::shuffle(edgeOrder.begin(), edgeOrder.end(), rng_);
        std::vector<int> pointPlace(pointOrder.size()), edgePlace(edgeOrder.size());
        std::vector<Vector3> points(r.points.size());
        for (size_t i = 0; i < pointOrder.size(); ++i) {
            pointPlace[size_t(pointOrder[i])] = int(i);
            points[i] = r.points[size_t(pointOrder[i])];
        }
        std::vector<Recipe::Edge> edges(r.edges.size());
        for (size_t i = 0; i < edgeOrder.size(); ++i) {
            edgePlace[size_t(edgeOrder[i])] = int(i);
            Recipe::Edge e = r.edges[size_t(edgeOrder[i])];
            e.start = pointPlace[size_t(e.start)];
            e.end = pointPlace[size_t(e.end)];
            edges[i] = e;
        }
        for (Recipe::Face& f : r.faces)
            for (Recipe::Use& u : f.uses) u.edge = edgePlace[size_t(u.edge)];
        std::shuffle(r.faces.begin(), r.faces.end(), rng_);
        r.points = std::move(points);
        r.edges = std::move(edges);
    }

    std::mt19937 rng_;
    Recipe* recipe_ = nullptr;
    int nx_ = 0, ny_ = 0;
    std::vector<std::vector<int>> nodes_;  // point places of each node
    std::vector<std::vector<int>> cycles_;  // the node cycle of each face
    std::map<std::pair<int, int>, std::vector<int>> made_;
};

// A small object to put before or after the one repaired, so that its
// stretches lie at the start, inside or at the end of the global lists.
Recipe Neighbour(bool withFaces) {
    Recipe r;
    r.points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}};
    r.edges = {{0, 1}, {1, 2}, {2, 3}, {3, 1}};
    if (withFaces) r.faces = {{{{0}, {1}, {2}}, 0}};
    return r;
}

using Repair = void (*)(Objektdaten*);

// Where the repaired object lies: bit 0 a neighbour before it, bit 1 one
// after it, bit 2 the neighbours without faces.
enum Layout { Alone = 0, Before = 1, After = 2, Between = 3, NoFaces = 4 };

// The model after building the recipe with its neighbours and repairing it.
std::vector<std::string> Repaired(const Recipe& recipe, Repair repair, int layout = Between) {
    InitialiseAll();
    Numbers numbers;
    if (layout & Before) Build(Neighbour(!(layout & NoFaces)), numbers);
    Objektdaten* object = Build(recipe, numbers);
    if (layout & After) Build(Neighbour(!(layout & NoFaces)), numbers);
    repair(object);
    std::vector<std::string> records = ModelRecords(numbers);
    FinaliseAll();
    return records;
}

class ObjectRepairEquivalenceTest : public test::ModelTest {};

TEST_F(ObjectRepairEquivalenceTest, RandomObjectsComeOutAsWithTheFormerPasses) {
    for (uint32_t seed = 1; seed <= 600; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Recipe recipe = RandomRecipe(seed).Make();
        const int layout = int(seed % 8);
        const std::vector<std::string> expected = Repaired(recipe, reference::CleanUpSolid, layout);
        const std::vector<std::string> actual = Repaired(recipe, CleanUpSolid, layout);
        ASSERT_EQ(FirstDifference(expected, actual), "");
    }
    InitialiseAll();
}

// Objects that lack a family, or lose all of one.
TEST_F(ObjectRepairEquivalenceTest, ObjectsWithoutFacesEdgesOrPoints) {
    const Vector3 o{0, 0, 0}, x{1, 0, 0}, y{0, 1, 0}, near{0.3e-5L, 0, 0}, short_{3e-4L, 0, 0};
    struct Case {
        const char* name;
        Recipe recipe;
    };
    const Case cases[] = {
        {"nothing", {}},
        {"points only", {{o, x, near, o, y}, {}, {}}},
        {"loose edges", {{o, x, y, near, short_}, {{0, 1}, {3, 1}, {1, 0}, {0, 4}, {2, 2}, {1, 2}, {2, 1}}, {}}},
        {"every edge null",
         {{o, near, short_, o}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}}, {{{{0}, {1}, {2}}}, {{{3}, {0}}}}}},
        {"faces without uses", {{o, x, y}, {{0, 1}, {1, 2}, {2, 0}}, {{{}, 1}, {{{0}, {1}, {2}}, 2}, {{}, 3}}}},
        {"faces counted but without uses",
         {{o, x, y}, {{0, 1}, {1, 2}, {2, 0}}, {{{}, 1, 3}, {{{0}, {1}, {2}}, 2}, {{}, 3, 3}, {{}, 4, 4}}}},
        {"faces of two edges only", {{o, x, y}, {{0, 1}, {1, 2}}, {{{{0}, {1}}}, {{{1}, {0}}}, {{{0}}}}}},
    };
    for (const Case& c : cases)
        for (int layout : {Alone, Before, After, Between}) {
            SCOPED_TRACE(std::string(c.name) + ", layout " + std::to_string(layout));
            const std::vector<std::string> expected = Repaired(c.recipe, reference::CleanUpSolid, layout);
            const std::vector<std::string> actual = Repaired(c.recipe, CleanUpSolid, layout);
            EXPECT_EQ(FirstDifference(expected, actual), "");
        }
    InitialiseAll();
}

TEST_F(ObjectRepairEquivalenceTest, RandomObjectsGiveTheFormerPairs) {
    for (uint32_t seed = 1001; seed <= 1400; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Numbers numbers;
        const Objektdaten* o = Build(RandomRecipe(seed).Make(), numbers);
        PointNode *keep, *drop, *oldKeep, *oldDrop;
        FindDuplicatePointPair(o, keep, drop);
        reference::FindDuplicatePointPair(o, oldKeep, oldDrop);
        EXPECT_EQ(keep, oldKeep);
        EXPECT_EQ(drop, oldDrop);
        EdgeNode *edgeKeep, *edgeDrop, *oldEdgeKeep, *oldEdgeDrop;
        FindDuplicateEdgePair(o, edgeKeep, edgeDrop);
        reference::FindDuplicateEdgePair(o, oldEdgeKeep, oldEdgeDrop);
        EXPECT_EQ(edgeKeep, oldEdgeKeep);
        EXPECT_EQ(edgeDrop, oldEdgeDrop);
        ScanDuplicateEdges(o, edgeKeep, edgeDrop);
        reference::ScanDuplicateEdges(o, oldEdgeKeep, oldEdgeDrop);
        EXPECT_EQ(edgeKeep, oldEdgeKeep);
        EXPECT_EQ(edgeDrop, oldEdgeDrop);
    }
}

// Between merges the pairs change: each search, run after each merge of the
// former loop, must still find the former pair.
TEST_F(ObjectRepairEquivalenceTest, PairsAgreeAfterEveryMerge) {
    for (uint32_t seed = 2001; seed <= 2100; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        InitialiseAll();
        Numbers numbers;
        Objektdaten* o = Build(RandomRecipe(seed).Make(), numbers);
        PointNode *keep, *drop, *oldKeep, *oldDrop;
        for (;;) {
            FindDuplicatePointPair(o, keep, drop);
            reference::FindDuplicatePointPair(o, oldKeep, oldDrop);
            ASSERT_EQ(keep, oldKeep);
            ASSERT_EQ(drop, oldDrop);
            if (!drop) break;
            RedirectEdgePoints(o, keep, drop);
            ASSERT_TRUE(RemoveObjectPoint(drop, o));
        }
        EdgeNode *edgeKeep, *edgeDrop, *oldEdgeKeep, *oldEdgeDrop;
        for (;;) {
            FindDuplicateEdgePair(o, edgeKeep, edgeDrop);
            reference::FindDuplicateEdgePair(o, oldEdgeKeep, oldEdgeDrop);
            ASSERT_EQ(edgeKeep, oldEdgeKeep);
            ASSERT_EQ(edgeDrop, oldEdgeDrop);
            if (!edgeDrop) break;
            MergeDuplicateEdge(o, edgeKeep, edgeDrop);
        }
        FinaliseAll();
    }
    InitialiseAll();
}

// ----- surfaces of the catalogue

std::string Def(const std::string& params) { return "  DEF(" + params + ")"; }

// The kinds that the builder cleans up.
struct Surface {
    const char* keyword;
    const char* letter;  // of the DEF line's branch
    const char* params;
};

// The shape the catalogue makes of a DEF line: the line through the checking
// pass and the building pass of its branch, then the kind's generator.
BuiltinShape RawShape(const Surface& s) {
    runState().CurrentObjectName = s.keyword;
    ModelState& m = model();
    m.ProtocolCheckOnly = 1;
    EXPECT_TRUE(ProcessDefLine(s.letter, 0, Def(s.params), nullptr, nullptr, 0)) << m.ErrorText;
    m.ProtocolCheckOnly = 0;
    m.CachedCurveCursor = m.CachedCurvesHead;
    EXPECT_TRUE(ProcessDefLine(s.letter, 0, Def(s.params), nullptr, nullptr, 1)) << m.ErrorText;
    BuiltinShape shape;
    EXPECT_TRUE(FindGenerator(s.keyword)->make(test::InputFromQuery(s.keyword), shape)) << m.ErrorText;
    FreeProfileLists();
    return shape;
}

// Spheres (poles and seam), a torus (two seams), a cone (its tip a row of
// equal points), a sphere cut short of one pole, a conoid and a torse.
const Surface Surfaces[] = {
    {"FLAECHEUV", "F", "cos(u)*cos(v),sin(u)*cos(v),sin(v),0,360,4,-90,90,4"},
    {"FLAECHEUV", "F", "cos(u)*cos(v),sin(u)*cos(v),sin(v),0,360,8,-90,90,8"},
    {"FLAECHEUV", "F", "cos(u)*cos(v),sin(u)*cos(v),sin(v),0,360,13,-90,90,7"},
    {"FLAECHEUV", "F", "cos(u)*cos(v),sin(u)*cos(v),sin(v),0,360,16,-90,90,16"},
    {"FLAECHEUV", "F", "(2+cos(v))*cos(u),(2+cos(v))*sin(u),sin(v),0,360,9,0,360,6"},
    {"FLAECHEUV", "F", "v*cos(u),v*sin(u),v,0,360,12,0,1,4"},
    {"FLAECHEUV", "F", "cos(u)*cos(v),sin(u)*cos(v),sin(v),0,360,10,-60,90,5"},
    {"KONOID", "O", "5,5*cos(t),5*sin(t),30,150,20,0,t,5,-6,6,12,0, 1, 0,5"},
    {"VBTORSE", "V", "2*cos(t),2*sin(t),0,0,360,24,cos(t),sin(t),3,0,360,40,3"},
};

TEST_F(ObjectRepairEquivalenceTest, CatalogueSurfacesComeOutAsWithTheFormerPasses) {
    for (const Surface& surface : Surfaces) {
        SCOPED_TRACE(surface.params);
        const Recipe recipe = FromShape(RawShape(surface));
        const std::vector<std::string> expected = Repaired(recipe, reference::CleanUpSolid);
        const std::vector<std::string> actual = Repaired(recipe, CleanUpSolid);
        EXPECT_EQ(FirstDifference(expected, actual), "");
    }
    InitialiseAll();
}

// What a run builds is the former clean-up of the catalogue's surface, as an
// object text.
TEST_F(ObjectRepairEquivalenceTest, RunBuildsTheFormerObjectTexts) {
    for (const Surface& surface : Surfaces) {
        SCOPED_TRACE(surface.params);
        InitialiseAll();
        ASSERT_TRUE(test::RunProtocolLines({std::string(surface.keyword) + " rot,1,Projekt", Def(surface.params)}))
            << model().ErrorText;
        const Objektdaten* built = model().ObjectListTail;
        const StringList actual = ObjectTextLines(*built, surface.keyword, false);

        const Recipe recipe = FromShape(RawShape(surface));
        Numbers numbers;
        Objektdaten* object = Build(recipe, numbers);
        reference::CleanUpSolid(object);
        // What the builder sets besides the records.
        object->colourName = built->colourName;
        object->convex = built->convex;
        object->modelled = built->modelled;
        object->insidePoint = built->insidePoint;
        if (object->firstFace)
            for (FaceNode* f : Walk(object->firstFace, object->lastFace)) f->colour = built->firstFace->colour;
        const StringList expected = ObjectTextLines(*object, surface.keyword, false);
        EXPECT_EQ(FirstDifference(expected, actual), "");
        // The parametric surfaces all have seams to close.
        if (std::string(surface.keyword) == "FLAECHEUV") {
            EXPECT_LT(built->pointCount, int32_t(recipe.points.size()));
        }
        FinaliseAll();
    }
    InitialiseAll();
}

}  // namespace
}  // namespace kiv
