/*
 * Tests pairs of edges for crossing or contact, using the parameters s and t of the point where
 * their lines meet, 0 to 1 being within an edge. Self-crossing uses a strict test that ignores
 * shared corners; contact between two objects uses a wider one that accepts them. All tests only
 * read the objects.
 */
#include "kernel/polygon_crossings.h"

#include <cmath>

#include "core/intersections.h"
#include "kernel/edge_ends.h"

namespace kiv {

namespace {

Extended Length(const EdgeNode* edge) { return VecLength(End(edge) - Start(edge)); }

bool Inside(Extended s) { return s > 0 && s < 1; }
bool AtEnd(Extended s) { return s == 0 || s == 1; }

bool EdgesCross(const EdgeNode* e, const EdgeNode* g) {
    Extended s = 0, t = 0;
    Vector3 x;
    int32_t flag = 1;
    LineLineIntersection(Start(e), End(e), Start(g), End(g), s, t, x, flag);
    if (flag != 0) return false;
    // Two ends meeting do not count, or the shared corner of neighbouring edges would make any
    // polygon cross itself. s = 0.5 with t = 1 is a crossing, s = 1 with t = 0 is not.
    return (Inside(s) && Inside(t)) || (Inside(s) && AtEnd(t)) || (AtEnd(s) && Inside(t));
}

// Collinear edges touch when each end of e lies within e's length of an end of g.
bool CollinearTouch(const EdgeNode* e, const EdgeNode* g) {
    const Extended length = Length(e);
    if (length < Epsilon || Length(g) < Epsilon) return false;
    if (PointLineDistance(Start(e), Start(g), End(g)) > Epsilon) return false;
    if (PointLineDistance(End(e), Start(g), End(g)) > Epsilon) return false;
    // With e from 0 to 4 on a line, g from 3 to 9 touches: 0 is 3 away from its start and 4 is 1
    // away. With g from 5 to 9, the end at 0 is 5 away, more than 4, so they are apart.
    for (const Vector3& end : {Start(e), End(e)})
        if (PointDistance(end, Start(g)) > length && PointDistance(end, End(g)) > length) return false;
    return true;
}

bool EdgesTouch(const EdgeNode* e, const EdgeNode* g) {
    Extended s = 0, t = 0;
    Vector3 x;
    int32_t flag = 1;
    LineLineIntersection(Start(e), End(e), Start(g), End(g), s, t, x, flag);
    if (flag == 2) return true;
    if (flag == 0 && s >= 0 && s <= 1 && t >= 0 && t <= 1) return true;
    return CollinearTouch(e, g);
}

}  // namespace

bool SelfCrossing(const Objektdaten* object) {
    for (const EdgeNode* e : Walk(Edges(object))) {
        if (Length(e) < Epsilon) continue;
        for (const EdgeNode* g : Walk(Edges(object)))
            if (g != e && Length(g) >= Epsilon && EdgesCross(e, g)) return true;
    }
    return false;
}

bool PolygonsApart(const Objektdaten* a, const Objektdaten* b) {
    for (const EdgeNode* e : Walk(Edges(a)))
        for (const EdgeNode* g : Walk(Edges(b)))
            if (EdgesTouch(e, g)) return false;
    return true;
}

bool AnyPolygonIsolated(ListEnds<SelectionEntry> selection) {
    for (const SelectionEntry* entry : Walk(selection)) {
        // Nothing follows the last entry to compare it with, so a list of one gives false.
        if (entry == selection.tail) break;
        bool touches = false;
        for (const SelectionEntry* later : Walk<SelectionEntry>(entry->next, selection.tail))
            touches = touches || !PolygonsApart(entry->object, later->object);
        if (!touches) return true;
    }
    return false;
}

}  // namespace kiv
