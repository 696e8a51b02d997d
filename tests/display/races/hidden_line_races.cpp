// Runs hidden-line passes on several threads under ThreadSanitizer: a scene of
// spheres and tori passing through each other and plates with holes, in
// parallel and central views, every mode. Built and run by races.sh; prints
// "same" when every threaded pass gives the list of the calling thread alone.

#include <cstdio>
#include <vector>

#include "core/list.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "display/catalogue_solids.h"
#include "display/display_list.h"
#include "display/hidden_lines.h"
#include "display/projection.h"
#include "display/view_state.h"
#include "geometry/face_planes.h"
#include "platform/headless_ui.h"
#include "protocol/builtin_catalogue.h"
#include "protocol/catalogue_query.h"
#include "protocol/object_builder.h"
#include "start/start_up.h"

using namespace kiv;

namespace {

// Bounds and face planes are derived from the point positions, so both are computed again once the
// points have been shifted in place.
void Move(Objektdaten* object, const Vector3& offset) {
    for (PointNode* p : Walk(object->firstPoint, object->lastPoint)) p->position = p->position + offset;
    UpdateObjectBounds(object);
    static_cast<void>(ComputeFacePlanes(object));
}


// A plate with three holes joined to its corners by bridge edges.
void AddPlate(Extended x0, Extended y0, Extended z, Extended side) {
    // The object is linked into the model's list and counted by hand here, so the list and
    // ObjectCount have to change together.
    Objektdaten* object = NewNode<Objektdaten>();
    Append(object, model().ObjectListHead, model().ObjectListTail);
    ++model().ObjectCount;
    FaceNode* face = NewNode<FaceNode>();
    object->firstFace = object->lastFace = face;
    std::vector<PointNode*> points;
    // Returns the node already standing at this position, or appends a new one. Edges meeting at a
    // corner thus share one node: the four rings make 16 points, and the bridge edges, which end
    // on ring corners, add none.
    auto point = [&](const Vector3& p) {
        for (PointNode* q : points)
            if (PointsEqual(q->position, p)) return q;
        PointNode* q = NewNode<PointNode>();
        q->position = p;
        Append(q, object->firstPoint, object->lastPoint);
        points.push_back(q);
        return q;
    };
    // Each edge is entered twice: in the object's edge list and, through a use node, in the
    // boundary of the single face. Four rings and three bridges give 19 edges.
    auto edge = [&](const Vector3& a, const Vector3& b) {
        EdgeNode* e = NewNode<EdgeNode>();
        e->startPoint = point(a);
        e->endPoint = point(b);
        e->face1 = face;
        Append(e, object->firstEdge, object->lastEdge);
        ++object->edgeCount;
        EdgeUseNode* use = NewNode<EdgeUseNode>();
        use->edge = e;
        use->orientation = UseBoundary;
        Append(use, face->firstEdgeUse, face->lastEdgeUse);
    };
    auto ring = [&](Extended x, Extended y, Extended s) {
        const Vector3 c[4] = {{x, y, z}, {x + s, y, z}, {x + s, y + s, z}, {x, y + s, z}};
        for (int i = 0; i < 4; ++i) edge(c[i], c[(i + 1) % 4]);
    };
    // With x0 = -1 and side = 4, hole is 0.8 and x1 is 3, so the holes span -0.2 to 0.6 and 1.4 to
    // 2.2 in x. The corner at (x0, y1) gets neither hole nor bridge.
    const Extended hole = side / 5, x1 = x0 + side, y1 = y0 + side;
    ring(x0, y0, side);
    ring(x0 + hole, y0 + hole, hole);
    ring(x1 - 2 * hole, y0 + hole, hole);
    ring(x1 - 2 * hole, y1 - 2 * hole, hole);
    edge({x0, y0, z}, {x0 + hole, y0 + hole, z});
    edge({x1, y0, z}, {x1 - hole, y0 + hole, z});
    edge({x1, y1, z}, {x1 - hole, y1 - hole, z});
    UpdateObjectBounds(object);
    static_cast<void>(ComputeFacePlanes(object));
}

// Entries are copied by value because the next pass clears the list they came from.
std::vector<DisplayListEntry> Pass(int threads) {
    SetHiddenLineThreads(threads, threads > 1 ? 97 : 0);
    ClearDisplayList();
    RemoveHiddenLines();
    std::vector<DisplayListEntry> entries;
    for (DisplayListEntry* e : Walk(model().DisplayListHead, model().DisplayListTail)) entries.push_back(*e);
    return entries;
}

// Compares without tolerance and in list order, so a threaded pass must reproduce the coordinates
// exactly and also the sequence of the entries.
bool Same(const std::vector<DisplayListEntry>& a, const std::vector<DisplayListEntry>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].penDown != b[i].penDown ||
            a[i].lineWidth != b[i].lineWidth || a[i].style != b[i].style || a[i].colour != b[i].colour)
            return false;
    return true;
}

}  // namespace

// Exit code 0 means all lists agreed, 1 that some differed, 2 that a solid could not be built.
int main() {
    InitialiseAll();
    HeadlessUi headless;
    setUi(&headless);
    for (int i = 0; i < 10; ++i) {
        const bool built =
            i % 2 == 0 ? test::BuildSphere16() : test::BuildTorus();
        if (!built) return 2;
        // The new solid is taken from the list's tail. Integer division makes two rows of five: i
        // = 7 is moved by (3.4, 2.4, 0.5).
        Move(model().ObjectListTail, {1.7L * (i % 5), 2.4L * (i / 5), 0.5L * (i / 5)});
    }
    AddPlate(-1, -1, 1.2L, 4);
    AddPlate(3, 1, 1.6L, 4);
    bool same = true;
    const struct {
        int projection;
        Extended longitude, latitude;
    } views[] = {{ProjectionAxonometric, 34.3L, 23.2L}, {ProjectionCentral, 40, 25}};
    for (const auto& v : views) {
        view().ProjectionType = v.projection;
        view().ViewPerspective = v.projection == ProjectionCentral;
        view().ViewLongitude = v.longitude;
        view().ViewLatitude = v.latitude;
        // The projection is set up from the view fields just assigned, and the points are
        // projected with it before any pass runs. The modes below share these images.
        SetUpProjection();
        ProjectAllObjects();
        for (const int mode : {-1, 2, 3}) {
            view().HiddenLineMode = mode;
            const std::vector<DisplayListEntry> alone = Pass(1);
            // Once a difference is found, the short circuit skips the remaining threaded passes,
            // and the result stays false.
            same = same && Same(Pass(8), alone) && Same(Pass(3), alone);
        }
    }
    std::printf("%s\n", same ? "same" : "different");
    setUi(nullptr);
    FinaliseAll();
    return same ? 0 : 1;
}
