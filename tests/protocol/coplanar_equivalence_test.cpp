// The clean-up of faces in one plane leaves, record for record, what the walks
// over every pair of faces and the search for the first radial edge after every
// removal left: the same points, edges and faces in the same order, the same
// face slots and boundaries, and the same global lists, on built surfaces, on
// planes just inside and just outside the tolerances, and on odd cases.

#include "protocol/coplanar_faces.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "core/object_editing.h"
#include "core/stretch.h"
#include "protocol/builtin_catalogue.h"
#include "protocol/def_line.h"
#include "protocol/object_builder.h"
#include "start/start_up.h"
#include "store_fixture.h"

namespace kiv {
namespace {

// ----- the plain walks, kept here as the reference -----

namespace reference {

// The two sides are tested apart, so an edge with the same face on both sides has both renamed. A
// null target leaves that side without a face.
void RenameFace(EdgeNode* edge, const FaceNode* from, FaceNode* to) {
    if (edge->face1 == from) edge->face1 = to;
    if (edge->face2 == from) edge->face2 = to;
}

// Uses go to the end of the target's boundary in their old order, and both edge counts follow. A
// use of the kept edge stays behind with the old face; passing null moves them all.
void MoveUses(FaceNode* from, FaceNode* to, const EdgeNode* kept) {
    EdgeUseNode* use = from->firstEdgeUse;
    EdgeUseNode* last = from->lastEdgeUse;
    while (use) {
        // Appending rewrites the use's link, so the following use is read first. The end is the
        // last use noted on entry, because the face's own last pointer changes as uses are
        // unlinked.
        EdgeUseNode* following = (use == last) ? nullptr : use->next;
        if (use->edge != kept) {
            Unlink(use, from->firstEdgeUse, from->lastEdgeUse);
            Append(use, to->firstEdgeUse, to->lastEdgeUse);
            RenameFace(use->edge, from, to);
            --from->edgeCount;
            ++to->edgeCount;
        }
        use = following;
    }
}

void RemoveFace(Objektdaten* object, FaceNode* face) {
    // Each edge of the object lets go of the face before the node can be freed; otherwise an edge
    // would keep a pointer to freed memory.
    for (EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) RenameFace(edge, face, nullptr);
    if (RemoveFaceFromStretch(face, object)) FreeNode(face);
}

bool PlainHasCoplanarFaces(const Objektdaten* object) {
    if (!object || !object->firstFace) return false;
    // The outer walk stops before the last face, so f->next still belongs to this object and each
    // pair is tested once.
    for (const FaceNode* f = object->firstFace; f && f != object->lastFace; f = f->next)
        for (const FaceNode* g : Walk(f->next, object->lastFace))
            if (PlanesCoincide(true, f->plane, g->plane)) return true;
    return false;
}

// Each face that still has a boundary takes over the uses of the others in its plane. The test is
// against the collecting face's own plane, so list order matters: if A meets B and B meets C but A
// does not meet C, the order A, B, C leaves A and C, while B, A, C leaves B alone.
void PlainMergeCoplanarFaces(Objektdaten* object) {
    if (!object || !object->firstFace) return;
    for (FaceNode* f : Walk(object->firstFace, object->lastFace)) {
        if (f->edgeCount == 0) continue;
        for (FaceNode* g : Walk(object->firstFace, object->lastFace)) {
            // A face emptied by an earlier merge is passed over, so it can neither give uses again
            // nor link two planes that do not coincide themselves.
            if (g == f || g->edgeCount == 0 || !PlanesCoincide(true, f->plane, g->plane)) continue;
            MoveUses(g, f, nullptr);
        }
    }
    // Empty faces are gathered first because removing one during the walk would pull the list from
    // under it. Faces that had no boundary from the start go as well.
    std::vector<FaceNode*> empty;
    for (FaceNode* face : Walk(object->firstFace, object->lastFace))
        if (face->edgeCount == 0) empty.push_back(face);
    for (FaceNode* face : empty) RemoveFace(object, face);
}

// Here q is the face that survives and r the one it absorbs across the current radial edge. After
// each removal the search begins again at the object's first edge, which fixes the order of
// merging that the comparison relies on.
void PlainRemoveCoplanarEdges(Objektdaten* object) {
    EdgeNode* edge = FindRadialEdge(object);
    if (!edge) return;
    FaceNode* q = edge->face1;
    FaceNode* r = edge->face2;
    while (edge) {
        // An edge with only a second face makes that face the survivor. With no face at all both
        // stay null and just the edge is removed.
        if (!q) {
            q = r;
            r = nullptr;
        }
        // If both sides are already q, the edge lies inside the merged face and there is nothing
        // to absorb. The edge's own use is not moved, since the edge is about to go.
        if (r && r != q) {
            MoveUses(r, q, edge);
            RemoveFace(object, r);
        }
        RemoveObjectEdge(edge, object, false);
        edge = FindRadialEdge(object);
        if (!edge) break;
        // The survivor is kept as long as the next edge touches it; otherwise both faces are taken
        // afresh. A null q left by a loose edge matches an empty side here, so r becomes the other
        // side and the top of the loop moves it into q.
        if (edge->face1 != q && edge->face2 != q) {
            q = edge->face1;
            r = edge->face2;
        } else {
            r = (edge->face1 == q) ? edge->face2 : edge->face1;
        }
    }
    // The last point and each successor are noted before a removal can change them. This tidying
    // is reached only if at least one radial edge was found.
    PointNode* point = object->firstPoint;
    PointNode* last = object->lastPoint;
    while (point) {  // every point no edge uses
        PointNode* following = point == last ? nullptr : point->next;
        RemoveObjectPoint(point, object);
        point = following;
    }
}

}  // namespace reference

// ----- the model as text: every record by its place -----

std::vector<std::string> Picture() {
    const ModelState& m = model();
    // Addresses differ between two builds, so each record is known by a number, with 0 for null.
    // Points, faces and edges share one sequence: a lone cube has points 1 to 8, faces 9 to 14 and
    // edges 15 to 26.
    std::map<const void*, size_t> place{{nullptr, 0}};
    std::vector<std::string> lines;
    for (const PointNode* p : Walk(m.PointListHead, m.PointListTail)) {
        place[p] = place.size();
        lines.push_back("P " + std::to_string(double(p->position.x)) + " " + std::to_string(double(p->position.y)) +
                        " " + std::to_string(double(p->position.z)));
    }
    // Faces and edges are both numbered before either is printed, because their lines refer to
    // each other.
    for (const FaceNode* f : Walk(m.FaceListHead, m.FaceListTail)) place[f] = place.size();
    for (const EdgeNode* e : Walk(m.EdgeListHead, m.EdgeListTail)) place[e] = place.size();
    for (const EdgeNode* e : Walk(m.EdgeListHead, m.EdgeListTail))
        lines.push_back("E " + std::to_string(place[e->startPoint]) + " " + std::to_string(place[e->endPoint]) + " " +
                        std::to_string(e->kind) + " " + std::to_string(place[e->face1]) + " " +
                        std::to_string(place[e->face2]));
    for (const FaceNode* f : Walk(m.FaceListHead, m.FaceListTail)) {
        std::string line = "F " + std::to_string(f->edgeCount) + ":";
        for (const EdgeUseNode* use : Walk(f->firstEdgeUse, f->lastEdgeUse))
            line += " " + std::to_string(place[use->edge]) + "/" + std::to_string(use->orientation);
        lines.push_back(line);
    }
    // The ends of each object's stretches are printed too, so a stretch that reaches into a
    // neighbour's records shows up even when the counts agree.
    for (const Objektdaten* o : Walk(m.ObjectListHead, m.ObjectListTail))
        lines.push_back("O " + std::to_string(o->pointCount) + " " + std::to_string(o->edgeCount) + " " +
                        std::to_string(o->faceCount) + " " + std::to_string(place[o->firstPoint]) + " " +
                        std::to_string(place[o->lastPoint]) + " " + std::to_string(place[o->firstEdge]) + " " +
                        std::to_string(place[o->lastEdge]) + " " + std::to_string(place[o->firstFace]) + " " +
                        std::to_string(place[o->lastFace]) + " " + std::to_string(o->convex) +
                        std::to_string(o->modelled));
    lines.push_back("T " + std::to_string(m.PointCount) + " " + std::to_string(m.EdgeCount) + " " +
                    std::to_string(m.FaceCount));
    return lines;
}

// Compares the plain walks with the real functions over the whole model, neighbouring objects
// included. The callable runs twice on a reset model, so it must build the same records in the
// same order both times and return the object to clean.
class CoplanarEquivalenceTest : public test::StoreTest {
protected:
    // Makes the model twice, once cleaned each way, and compares.
    template <class Make> void ExpectSameCleaning(Make make) {
        InitialiseAll();
        ResetLocalState();
        reference::PlainRemoveCoplanarEdges(make());
        // The text is taken before the next reset, as it is all that remains of the first run.
        const std::vector<std::string> expected = Picture();
        InitialiseAll();
        ResetLocalState();
        RemoveCoplanarEdges(make());
        EXPECT_EQ(Picture(), expected);
        ExpectConsistent();
    }

    // The same for the merging of faces, after asking whether there is any.
    template <class Make> void ExpectSameMerging(Make make) {
        InitialiseAll();
        ResetLocalState();
        Objektdaten* o = make();
        const bool any = reference::PlainHasCoplanarFaces(o);
        reference::PlainMergeCoplanarFaces(o);
        const std::vector<std::string> expected = Picture();
        InitialiseAll();
        ResetLocalState();
        o = make();
        // Asked before merging, since merging removes the very coincidences it looks for.
        EXPECT_EQ(HasCoplanarFaces(o), any);
        MergeCoplanarFaces(o);
        EXPECT_EQ(Picture(), expected);
        ExpectConsistent();
    }

    // The raw records of a surface of revolution, after another object's.
    static Objektdaten* BuiltRevolution(const std::string& def) {
        // The cube comes first so that the surface's stretches begin in the middle of the global
        // lists.
        BuildCube();
        EXPECT_TRUE(ProcessDefLine("D", 0, def, nullptr, nullptr, 1)) << model().ErrorText;
        EXPECT_TRUE(BuildObject(nullptr, BuiltinObjectType("DREHFLAECHE"), "DREHFLAECHE.dat")) << model().ErrorText;
        return model().ObjectListTail;
    }
};

TEST_F(CoplanarEquivalenceTest, BuiltSurfacesOfRevolution) {
    // The term t-45+abs(t-45) is 0 up to t = 45 and 2(t-45) after it. In the first definition the
    // radius thus grows from 1 to 2 at height 0, then to 3 while the height climbs to 4.5.
    const std::vector<std::string> defs = {
        "  DEF(1+t/45,0,(t-45+abs(t-45))/20,0,90,14,16)",  // a flat ring below a cone
        "  DEF(1+t/45,0,(t-45+abs(t-45))/20,0,90,9,5)",
        "  DEF(2+sin(t),0,t/60,0,360,20,12)",              // caps of one face each
        "  DEF(0.5+abs(t-90)/30,0,(t-90+abs(t-90))/60,0,180,12,8)",  // a flat ring, then a cone
        "  DEF(0,2.5*rad(t),5*cos(t),0,180,10,10)",
    };
    for (const std::string& def : defs) {
        SCOPED_TRACE(def);
        ExpectSameCleaning([&] { return BuiltRevolution(def); });
        ExpectSameMerging([&] { return BuiltRevolution(def); });
    }
}

TEST_F(CoplanarEquivalenceTest, WashersCylindersAndShuffledEdges) {
    for (int n : {3, 4, 7, 12}) {
        SCOPED_TRACE(n);
        ExpectSameCleaning([&] { return BuildRevolution({{1, 0}, {2, 0}, {2, 1}, {1, 1}}, n); });
        ExpectSameMerging([&] { return BuildRevolution({{1, 0}, {2, 0}, {2, 1}, {1, 1}}, n); });
        ExpectSameCleaning([&] { return BuildRevolution({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, n); });
        ExpectSameCleaning([&] {
            BuildCube();
            // The extra profile point at radius 1 splits each disc into an inner fan and an outer
            // ring, and the cube and the segment give the object neighbours on both sides.
            Objektdaten* o = BuildRevolution({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}}, n);
            BuildSegment();
            return o;
        });
    }
    // Radial edges met in a scattered order: the faces they join change hands.
    for (int seed = 0; seed < 6; ++seed) {
        SCOPED_TRACE(seed);
        ExpectSameCleaning([&] {
            Objektdaten* washer = BuildRevolution({{1, 0}, {2, 0}, {3, 0}, {3, 1}, {1, 1}}, 9);
            std::vector<EdgeNode*> edges;
            for (EdgeNode* e : Walk(washer->firstEdge, washer->lastEdge)) edges.push_back(e);
            // Seeded inside the callable, so both builds get the same shuffle.
            std::mt19937_64 random(seed);
            std::shuffle(edges.begin(), edges.end(), random);
            // Relink the stretch in the shuffled order.
            ModelState& m = model();
            EdgeNode* before = washer->firstEdge == m.EdgeListHead ? nullptr
                                                                   : Predecessor(washer->firstEdge, m.EdgeListHead,
                                                                                 m.EdgeListTail);
            // Read before relinking, which overwrites the old last edge's link.
            EdgeNode* after = washer->lastEdge->next;
            for (size_t i = 0; i + 1 < edges.size(); ++i) edges[i]->next = edges[i + 1];
            edges.back()->next = after;
            if (before) before->next = edges.front();
            else m.EdgeListHead = edges.front();
            if (!after) m.EdgeListTail = edges.back();
            washer->firstEdge = edges.front();
            washer->lastEdge = edges.back();
            return washer;
        });
    }
}

// Squares at heights and tilts about the tolerances of the coincidence test,
// some with normals far from unit length, some turned round, in a random order.
TEST_F(CoplanarEquivalenceTest, PlanesAboutTheTolerances) {
    // The three tables are read together by index: entry k gives one square its height, tilt and
    // normal length.
    const Extended heights[] = {0, 0, 0.4e-5L, 0.9e-5L, 1.1e-5L, 2.9e-5L, 1, 1 + 0.5e-5L, 1 - 0.9e-5L, 1e-7L, -1,
                                 -1 - 1.2e-5L, 1000, 1000 + 0.8e-5L, 0.5L, 0.5L};
    const Extended tilts[] = {0, 0, 0, 0.5e-6L, 2e-6L, 0, 0, 0, 1e-6L, 0, 0, 0, 0, 0, 0, 3e-6L};
    const Extended lengths[] = {1, 1, 1, 1, 1, 0.7L, 1, 1.9L, 1, 1, 1, 1, 1, 1, 3, 0.1L};
    for (int seed = 0; seed < 8; ++seed) {
        SCOPED_TRACE(seed);
        const auto make = [&] {
            std::mt19937_64 random(seed);
            std::vector<size_t> order(std::size(heights));
            for (size_t k = 0; k < order.size(); ++k) order[k] = k;
            std::shuffle(order.begin(), order.end(), random);
            Objektdaten* o = NewObject();
            for (const size_t k : order) {
                const Extended h = heights[k], tilt = tilts[k];
                const Extended sign = (seed + int(k)) % 3 == 0 ? -1 : 1;
                const Vector3 n{0, tilt, 1};
                const Extended scale = sign * lengths[k] / VecLength(n);
                // Normal and offset are scaled alike, so the plane stays put: height 0.5 with
                // length 3 and no tilt gives normal (0, 0, 3) and offset 1.5, or both negated when
                // turned round.
                FaceNode* face = AddFace(o, scale * n, scale * VecDot(n, Vector3{0, 0, h}));
                PointNode* p[4] = {AddPoint(o, 0, 0, h), AddPoint(o, 1, 0, h), AddPoint(o, 1, 1, h + tilt),
                                   AddPoint(o, 0, 1, h + tilt)};
                // Squares share no points or edges, so in the plain merge their planes alone bring
                // them together.
                for (int c = 0; c < 4; ++c) AddEdge(o, p[c], p[(c + 1) % 4], face);
            }
            return o;
        };
        ExpectSameMerging(make);
    }
}

}  // namespace
}  // namespace kiv
