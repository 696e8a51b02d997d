/*
 * Builds small objects straight into the global model and checks the model after an operation.
 * Each object owns a stretch, a run of neighbouring nodes, in the model's point, edge and face
 * lists, so objects share those lists and their counters. The builders make points and faces
 * first, because an edge is created with pointers to them. ExpectConsistent then walks the whole
 * model and passes each object to ExpectSelfContained, while ExpectUnitCube checks one object's
 * measurements and ends with ExpectClosedSolid.
 */
#pragma once
// Objects built through the editing primitives, and the checks that every
// operation on them must leave the model consistent.

#include <gtest/gtest.h>

#include <functional>

#include "core/list.h"
#include "core/model_state.h"
#include "core/object_editing.h"
#include "core/stretch.h"
#include "support/model_fixture.h"

namespace kiv::test {

// The unit cube: point i has x, y, z from the bits 1, 2, 4 of i; face 2a + v is
// the side where coordinate a has the value v, its plane facing outwards.
struct Cube {
    Objektdaten* object = nullptr;
    PointNode* points[8] = {};
    FaceNode* faces[6] = {};
    // Four edges per axis: 0 to 3 run along x, 4 to 7 along y, 8 to 11 along z, each from its
    // lower to its higher corner.
    EdgeNode* edges[12] = {};
};

class ObjectTest : public ModelTest {
protected:
    static Objektdaten* NewObject() {
        Objektdaten* object = NewNode<Objektdaten>();
        Append(object, model().ObjectListHead, model().ObjectListTail);
        ++model().ObjectCount;
        return object;
    }

    static PointNode* AddPoint(Objektdaten* object, Extended x, Extended y, Extended z) {
        PointNode* point = NewNode<PointNode>();
        // Read before the point is appended, hence the + 1; AddEdge numbers its edge after
        // creation and takes the count as it stands.
        point->number = model().PointCount + 1;
        point->position = {x, y, z};
        EXPECT_TRUE(AppendObjectPoint(point, object));
        return point;
    }

    // The face starts without uses. The default zero normal serves tests that do not look at the
    // plane.
    static FaceNode* AddFace(Objektdaten* object, const Vector3& normal = {}, Extended d = 0) {
        FaceNode* face = NewNode<FaceNode>();
        face->plane = {normal, d};
        AddFaceToStretch(face, object);
        return face;
    }

    static EdgeNode* AddEdge(Objektdaten* object, PointNode* a, PointNode* b, FaceNode* f1 = nullptr,
                             FaceNode* f2 = nullptr) {
        EdgeNode* edge = CreateObjectEdge(a, b, object, EdgeNormal, UseBoundary, f1, f2);
        edge->number = model().EdgeCount;
        return edge;
    }

    // A further use of the edge in the face's boundary, which the edge's face
    // slots do not record.
    static void AddUse(FaceNode* face, EdgeNode* edge) {
        EdgeUseNode* use = NewNode<EdgeUseNode>();
        use->edge = edge;
        Append(use, face->firstEdgeUse, face->lastEdgeUse);
        // Append only links the use, so the count is raised by hand; ExpectSelfContained compares
        // the two.
        ++face->edgeCount;
    }

    // `beforeEdges` runs when the points and faces are made and no edge yet.
    static Cube BuildCube(Objektdaten* object = nullptr,
                          const std::function<void(Cube&)>& beforeEdges = {}) {
        Cube c;
        c.object = object ? object : NewObject();
        for (int i = 0; i < 8; ++i) c.points[i] = AddPoint(c.object, i & 1, (i >> 1) & 1, (i >> 2) & 1);
        for (int f = 0; f < 6; ++f) {
            Vector3 normal;
            // A plane holds the points p with normal * p = d. Face 1 has normal (1,0,0) and d = 1,
            // so x = 1; face 0 has normal (-1,0,0) and d = 0, so x = 0.
            const Extended sign = (f & 1) ? 1 : -1;
            (f / 2 == 0 ? normal.x : f / 2 == 1 ? normal.y : normal.z) = sign;
            c.faces[f] = AddFace(c.object, normal, (f & 1) ? 1 : 0);
        }
        // The callback sees the object, points and faces filled in and the edge pointers still
        // null.
        if (beforeEdges) beforeEdges(c);
        int k = 0;
        for (int axis = 0; axis < 3; ++axis)
            for (int i = 0; i < 8; ++i) {
                // Starting only from corners whose bit for this axis is clear makes each edge
                // once, four per axis.
                if (i & (1 << axis)) continue;
                const int j = i | (1 << axis);
                FaceNode* sides[2];
                int n = 0;
                // The edge lies on the sides of the two other axes. For axis 1 and i = 4 it runs
                // from point 4 to point 6, between faces 0 (x = 0) and 5 (z = 1), and becomes edge
                // 6.
                for (int other = 0; other < 3; ++other)
                    if (other != axis) sides[n++] = c.faces[2 * other + ((i >> other) & 1)];
                c.edges[k++] = AddEdge(c.object, c.points[i], c.points[j], sides[0], sides[1]);
            }
        return c;
    }

    // Stretches follow one another in object order, counts agree with the
    // lists, and nothing of an object refers outside it.
    static void ExpectConsistent() {
        ModelState& m = model();
        // The three cursors hold the node where the next stretch must begin. An object without
        // nodes of a family leaves that cursor where it is.
        PointNode* nextPoint = m.PointListHead;
        EdgeNode* nextEdge = m.EdgeListHead;
        FaceNode* nextFace = m.FaceListHead;
        long points = 0, edges = 0, faces = 0;
        for (Objektdaten* o : Walk(m.ObjectListHead, m.ObjectListTail)) {
            EXPECT_EQ(Length(o->firstPoint, o->lastPoint), o->pointCount);
            EXPECT_EQ(Length(o->firstEdge, o->lastEdge), o->edgeCount);
            EXPECT_EQ(Length(o->firstFace, o->lastFace), o->faceCount);
            // An empty stretch has both ends null; one null end alone would break the walks from
            // first to last.
            EXPECT_EQ(o->firstPoint == nullptr, o->lastPoint == nullptr);
            EXPECT_EQ(o->firstEdge == nullptr, o->lastEdge == nullptr);
            EXPECT_EQ(o->firstFace == nullptr, o->lastFace == nullptr);
            if (o->firstPoint) {
                EXPECT_EQ(o->firstPoint, nextPoint);
                nextPoint = o->lastPoint->next;
            }
            if (o->firstEdge) {
                EXPECT_EQ(o->firstEdge, nextEdge);
                nextEdge = o->lastEdge->next;
            }
            if (o->firstFace) {
                EXPECT_EQ(o->firstFace, nextFace);
                nextFace = o->lastFace->next;
            }
            points += o->pointCount;
            edges += o->edgeCount;
            faces += o->faceCount;
            ExpectSelfContained(o);
        }
        // After the last object the cursors must have run off the lists; a node left here would
        // belong to no object.
        EXPECT_EQ(nextPoint, nullptr);
        EXPECT_EQ(nextEdge, nullptr);
        EXPECT_EQ(nextFace, nullptr);
        EXPECT_EQ(points, m.PointCount);
        EXPECT_EQ(edges, m.EdgeCount);
        EXPECT_EQ(faces, m.FaceCount);
        // Counting the global lists from their own ends also catches a wrong tail, which the
        // cursors, following next pointers, would miss.
        EXPECT_EQ(Length(m.PointListHead, m.PointListTail), m.PointCount);
        EXPECT_EQ(Length(m.EdgeListHead, m.EdgeListTail), m.EdgeCount);
        EXPECT_EQ(Length(m.FaceListHead, m.FaceListTail), m.FaceCount);
    }

    static void ExpectSelfContained(const Objektdaten* o) {
        for (const EdgeNode* e : Walk(o->firstEdge, o->lastEdge)) {
            // IndexOf counts from 1 and gives 0 for a node outside the stretch, so greater than 0
            // means the node belongs to this object.
            EXPECT_GT(IndexOf(e->startPoint, o->firstPoint, o->lastPoint), 0);
            EXPECT_GT(IndexOf(e->endPoint, o->firstPoint, o->lastPoint), 0);
            for (const FaceNode* f : {e->face1, e->face2}) {
                // Either face slot may be empty, as for a border or loose edge.
                if (f) {
                    EXPECT_GT(IndexOf(f, o->firstFace, o->lastFace), 0);
                }
            }
        }
        for (const FaceNode* f : Walk(o->firstFace, o->lastFace)) {
            EXPECT_EQ(Length(f->firstEdgeUse, f->lastEdgeUse), f->edgeCount);
            for (const EdgeUseNode* use : Walk(f->firstEdgeUse, f->lastEdgeUse))
                EXPECT_GT(IndexOf(use->edge, o->firstEdge, o->lastEdge), 0);
        }
    }

    // Counts repeated uses within one face too, which is why ExpectClosedSolid also asks that the
    // two faces differ and that each uses the edge.
    static long UsesOf(const Objektdaten* o, const EdgeNode* e) {
        long n = 0;
        for (const FaceNode* f : Walk(o->firstFace, o->lastFace))
            for (const EdgeUseNode* use : Walk(f->firstEdgeUse, f->lastEdgeUse)) n += use->edge == e;
        return n;
    }

    static bool FaceUses(const FaceNode* f, const EdgeNode* e) {
        for (const EdgeUseNode* use : Walk(f->firstEdgeUse, f->lastEdgeUse))
            if (use->edge == e) return true;
        return false;
    }

    // Euler's formula, and every edge between exactly two faces that use it.
    static void ExpectClosedSolid(const Objektdaten* o) {
        // For the cube 8 - 12 + 6 = 2. A solid with a tunnel through it gives another value, so it
        // cannot be checked here.
        EXPECT_EQ(o->pointCount - o->edgeCount + o->faceCount, 2);
        for (const EdgeNode* e : Walk(o->firstEdge, o->lastEdge)) {
            EXPECT_EQ(UsesOf(o, e), 2);
            ASSERT_NE(e->face1, nullptr);
            ASSERT_NE(e->face2, nullptr);
            EXPECT_NE(e->face1, e->face2);
            EXPECT_TRUE(FaceUses(e->face1, e));
            EXPECT_TRUE(FaceUses(e->face2, e));
        }
    }

    // The unit cube's shape: 8 distinct corners, 12 edges of length 1, 6 faces of 4 uses.
    static void ExpectUnitCube(const Objektdaten* o) {
        EXPECT_EQ(o->pointCount, 8);
        EXPECT_EQ(o->edgeCount, 12);
        EXPECT_EQ(o->faceCount, 6);
        int corners = 0;
        for (const PointNode* p : Walk(o->firstPoint, o->lastPoint)) {
            const Vector3& v = p->position;
            const bool corner = (v.x == 0 || v.x == 1) && (v.y == 0 || v.y == 1) && (v.z == 0 || v.z == 1);
            EXPECT_TRUE(corner);
            // Each corner sets its own bit: (1,0,1) gives 1 + 4 = 5. Only true corners are
            // entered, since other coordinates could give a wrong or invalid shift.
            if (corner) corners |= 1 << static_cast<int>(v.x + 2 * v.y + 4 * v.z);
        }
        // Eight points filling all eight bits means that no corner is missing or doubled.
        EXPECT_EQ(corners, 0xFF);
        for (const EdgeNode* e : Walk(o->firstEdge, o->lastEdge))
            EXPECT_EQ(PointDistance(e->startPoint->position, e->endPoint->position), 1);
        for (const FaceNode* f : Walk(o->firstFace, o->lastFace)) EXPECT_EQ(f->edgeCount, 4);
        ExpectClosedSolid(o);
    }
};

}  // namespace kiv::test
