#pragma once
// Small objects for the tests of the model queries, built straight into the
// model's lists with their counters kept as a protocol run keeps them.

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "core/stretch.h"
#include "support/object_records.h"

namespace kiv::test {

// An object with its header line appended to the protocol.
inline Objektdaten* AddObject(const std::string& header, int32_t group = 1, bool text = false) {
    ModelState& m = model();
    Texte* line = NewNode<Texte>();
    line->line = header;
    Append(line, m.ProtocolHead, m.ProtocolTail);
    ++m.ProtocolLineCount;
    Objektdaten* object = NewNode<Objektdaten>();
    object->firstLine = object->lastLine = line;
    object->group = group;
    Append(object, m.ObjectListHead, m.ObjectListTail);
    if (text) {
        object->textData = NewNode<textobjekt>();
        ++m.TextObjectCount;
    } else {
        ++m.ObjectCount;
    }
    return object;
}

inline void Fade(Objektdaten* object) {
    if (object->visible == 0) return;
    object->visible = 0;
    if (object->textData) ++model().HiddenTextObjectCount;
    else ++model().HiddenObjectCount;
}

inline PointNode* AddPoint(Objektdaten* object, const Vector3& position) { return AddTestPoint(object, position); }

inline EdgeNode* AddEdge(Objektdaten* object, PointNode* a, PointNode* b) { return AddTestEdge(object, a, b); }

// A face bounded by the edges in the given order; each edge takes the face in
// its first empty slot.
inline FaceNode* AddFace(Objektdaten* object, const std::vector<EdgeNode*>& edges, const Plane& plane = {}) {
    FaceNode* face = NewNode<FaceNode>();
    face->plane = plane;
    for (EdgeNode* edge : edges) {
        EdgeUseNode* use = NewNode<EdgeUseNode>();
        use->edge = edge;
        Append(use, face->firstEdgeUse, face->lastEdgeUse);
        ++face->edgeCount;
        if (!edge->face1) edge->face1 = face;
        else if (!edge->face2) edge->face2 = face;
    }
    AddFaceToStretch(face, object);
    return face;
}

// An open (or closed) polygon through the positions, without faces.
inline Objektdaten* AddPolyline(const std::string& header, const std::vector<Vector3>& positions,
                                bool closed = false, int32_t group = 1) {
    Objektdaten* object = AddObject(header, group);
    std::vector<PointNode*> points;
    for (const Vector3& p : positions) points.push_back(AddPoint(object, p));
    for (size_t i = 1; i < points.size(); ++i) AddEdge(object, points[i - 1], points[i]);
    if (closed && points.size() > 2) AddEdge(object, points.back(), points.front());
    return object;
}

// A closed box between the corners lo and hi with outward face planes.
inline Objektdaten* AddBox(const std::string& header, const Vector3& lo, const Vector3& hi, int32_t group = 1) {
    Objektdaten* object = AddObject(header, group);
    object->convex = object->modelled = 1;
    PointNode* corner[8];
    for (int i = 0; i < 8; ++i)
        corner[i] = AddPoint(object, {(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z});
    std::map<std::pair<int, int>, EdgeNode*> edges;
    for (int i = 0; i < 8; ++i)
        for (int bit : {1, 2, 4})
            if (!(i & bit)) edges[{i, i | bit}] = AddEdge(object, corner[i], corner[i | bit]);
    auto edge = [&edges](int i, int j) { return edges.at({std::min(i, j), std::max(i, j)}); };
    for (int bit : {1, 2, 4}) {
        int u = bit == 1 ? 2 : 1, v = bit == 4 ? 2 : 4;  // the two other axes
        for (int side : {0, bit}) {
            int c[4] = {side, side | u, side | u | v, side | v};  // around the face
            Plane plane;
            Extended sign = side ? 1 : -1;
            Vector3& n = plane.normal;
            (bit == 1 ? n.x : bit == 2 ? n.y : n.z) = sign;
            plane.d = VecDot(n, corner[c[0]]->position);
            AddFace(object, {edge(c[0], c[1]), edge(c[1], c[2]), edge(c[2], c[3]), edge(c[3], c[0])}, plane);
        }
    }
    return object;
}

// A point grid of rows x columns points stored row after row, the row edges
// first in point order, then the column edges, without faces.
inline Objektdaten* AddPointGrid(const std::string& header, int rows, int columns) {
    Objektdaten* object = AddObject(header);
    std::vector<PointNode*> p;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) p.push_back(AddPoint(object, {Extended(c), Extended(r), 0}));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c + 1 < columns; ++c) AddEdge(object, p[r * columns + c], p[r * columns + c + 1]);
    for (int r = 0; r + 1 < rows; ++r)
        for (int c = 0; c < columns; ++c) AddEdge(object, p[r * columns + c], p[(r + 1) * columns + c]);
    return object;
}

// A mesh of n x m cells, each split into four triangles at its centre: the
// corners row after row, then the centres; the row edges of the corners first.
inline Objektdaten* AddTriangleMesh(const std::string& header, int n, int m) {
    Objektdaten* object = AddObject(header);
    auto at = [n](int i, int k) { return k * (n + 1) + i; };
    std::vector<PointNode*> corner, centre;
    for (int k = 0; k <= m; ++k)
        for (int i = 0; i <= n; ++i) corner.push_back(AddPoint(object, {Extended(i), Extended(k), 0}));
    for (int k = 0; k < m; ++k)
        for (int i = 0; i < n; ++i) centre.push_back(AddPoint(object, {i + 0.5L, k + 0.5L, 0.25L}));
    std::map<std::pair<PointNode*, PointNode*>, EdgeNode*> edges;
    auto join = [&](PointNode* a, PointNode* b) { edges[{a, b}] = edges[{b, a}] = AddEdge(object, a, b); };
    for (int k = 0; k <= m; ++k)
        for (int i = 0; i < n; ++i) join(corner[at(i, k)], corner[at(i + 1, k)]);
    for (int k = 0; k < m; ++k)
        for (int i = 0; i <= n; ++i) join(corner[at(i, k)], corner[at(i, k + 1)]);
    for (int k = 0; k < m; ++k)
        for (int i = 0; i < n; ++i) {
            PointNode* c = centre[k * n + i];
            PointNode* ring[4] = {corner[at(i, k)], corner[at(i + 1, k)], corner[at(i + 1, k + 1)],
                                  corner[at(i, k + 1)]};
            for (PointNode* q : ring) join(q, c);
            for (int s = 0; s < 4; ++s) {
                PointNode* a = ring[s];
                PointNode* b = ring[(s + 1) % 4];
                AddFace(object, {edges.at({a, b}), edges.at({b, c}), edges.at({c, a})});
            }
        }
    return object;
}

}  // namespace kiv::test
