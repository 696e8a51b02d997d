/*
 * Unfolds a chain of faces, each joined to the next by an edge, into a net in a plane of constant
 * x beside the object. The first face is placed by the object's bounds, each later one against q1
 * and q2, the image of the edge it shares with the face before. Laying a face renews that image,
 * so the faces must be laid in chain order. When the chain ends before all faces of the source are
 * laid, the unfinished net is removed again.
 */
#include "kernel/net_strip.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/edge_face_lists.h"
#include "core/list.h"
#include "core/model_bounds.h"
#include "core/point_lists.h"
#include "kernel/net_faces.h"
#include "kernel/net_objects.h"
#include "kernel/object_registration.h"

namespace kiv {

namespace {

Extended DistanceFromLine(const Vector3& x, const Vector3& a, const Vector3& b) {
    const Extended length = PointDistance(a, b);
    // The cross product's length is the area of the parallelogram over ab, so dividing by |ab|
    // leaves its height. When a and b coincide, the distance from a serves.
    return length > 0 ? VecLength(Cross(x - a, b - a)) / length : PointDistance(x, a);
}

bool OnLineOf(const EdgeNode* edge, const EdgeNode* line) {
    const Vector3& a = line->startPoint->position;
    const Vector3& b = line->endPoint->position;
    return DistanceFromLine(edge->startPoint->position, a, b) < Epsilon &&
           DistanceFromLine(edge->endPoint->position, a, b) < Epsilon;
}

// The distinct other faces across the face's boundary; -1 when more than two.
int NeighbourCount(const FaceNode* face) {
    std::vector<const FaceNode*> seen;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        const FaceNode* other = OtherFaceOfEdge(use->edge, face);
        // A neighbour met across several edges counts once.
        if (other && std::find(seen.begin(), seen.end(), other) == seen.end()) seen.push_back(other);
    }
    return seen.size() > 2 ? -1 : static_cast<int>(seen.size());
}

bool ThirdPointUsable(const Vector3& p, const Vector3& a, const Vector3& b) {
    // The third point must span a plane with a and b, or the turn of the face about its edge would
    // be undefined.
    if (PointsEqual(p, a) || PointsEqual(p, b)) return false;
    Plane plane;
    int32_t failed = 1;
    PlaneThroughPoints(a, b, p, plane, failed);
    return failed == 0;
}

// One link of the chain. into is null for the start face; out and beyond are found together, and
// both are null where the chain ends.
struct StripStep {
    FaceNode* face = nullptr;
    const EdgeNode* into = nullptr;  // the edge from the face laid before
    EdgeNode* out = nullptr;         // the edge to the next face
    FaceNode* beyond = nullptr;
};

// The placement of the step's face across its edge into it: the edge's ends
// go to the images q1, q2 of the edge laid before.
bool PlaceAcross(const StripStep& step, FaceNode* netFace, NetPlacement& place) {
    // Asked of the net as laid so far, so the new face unfolds away from the face already lying at
    // that edge.
    const int side = FreeSideOfNetEdge(netFace, place.q1, place.q2);
    if (side == 0 || !ThirdPointOfFace(step.face, step.into, place.c)) return false;
    place.a = step.into->startPoint->position;
    place.b = step.into->endPoint->position;
    // Built from the same cross product as PointBesideNetEdge, so side has the same meaning in
    // both. Only the side on which q3 lies matters, not its distance of 1.
    place.q3 = Midpoint(place.q1, place.q2) + side * Unit(Cross(place.q2 - place.q1, netFace->plane.normal));
    return true;
}

Status LayStripFaces(Objektdaten* source, FaceNode* start, Objektdaten* net) {
    const Failure endsEarly = Fail(Fault::NoResult);
    FaceNode* netFace = net->firstFace;
    StripStep step{start, nullptr, nullptr, nullptr};
    NextStripEdge(start, nullptr, step.out, step.beyond);
    if (!step.out) return endsEarly;
    NetPlacement place;
    if (!PlaceFirstFace(source, start, step.out, netFace->plane.d, place)) return endsEarly;
    if (Status laid = LayFaceIntoNet(step.out, start, netFace, place, net, true); !laid) return laid;
    // The start face is laid already, so a source of 6 faces takes 5 rounds.
    for (int32_t i = 2; i <= source->faceCount; ++i) {
        // Tested at the start of a round, because the last face needs no edge leading on.
        if (!step.out || !step.beyond) return endsEarly;
        // The edge out of the old face becomes the edge into the new one; the right side is built
        // in full before step is overwritten.
        step = {step.beyond, step.out, nullptr, nullptr};
        NextStripEdge(step.face, step.into, step.out, step.beyond);
        if (!PlaceAcross(step, netFace, place)) return endsEarly;
        if (Status laid = LayFaceIntoNet(step.out, step.face, netFace, place, net, true); !laid) return laid;
    }
    return Done{};
}

}  // namespace

bool FindStripStartFace(const Objektdaten* object, FaceNode*& start) {
    start = nullptr;
    if (!object || object->convex || object->modelled || !object->firstFace) return false;
    FaceNode* end = nullptr;
    for (FaceNode* face : Walk(object->firstFace, object->lastFace)) {
        // n is -1 for a face with more than two neighbours, so the test below refuses branching
        // objects too.
        const int n = NeighbourCount(face);
        if (n < 1) return false;  // a face on its own joins no strip
        if (n == 1) end = face;
    }
    // A face with one neighbour is an end of the strip, and the last one found is taken. Without
    // any, every face has two neighbours, and the first face serves.
    start = end ? end : object->firstFace;
    return true;
}

void NextStripEdge(const FaceNode* face, const EdgeNode* previous, EdgeNode*& edge, FaceNode*& nextFace) {
    edge = nullptr;
    nextFace = nullptr;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        EdgeNode* candidate = use->edge;
        // Edges in line with the previous one are passed over too: a side split into several
        // pieces would otherwise lead straight back to the face just left.
        if (candidate == previous || (previous && OnLineOf(candidate, previous))) continue;
        if (FaceNode* other = OtherFaceOfEdge(candidate, face)) {
            edge = candidate;
            nextFace = other;
            return;
        }
    }
}

// A corner within the tolerance of the edge's line turns the face about it at
// will: it serves only when no corner lies clear of that line.
bool ThirdPointOfFace(const FaceNode* face, const EdgeNode* edge, Vector3& point) {
    const Vector3& a = edge->startPoint->position;
    const Vector3& b = edge->endPoint->position;
    // The second round, with 0, lets every distance pass and leaves the choice to ThirdPointUsable
    // alone.
    for (const Extended offLine : {Epsilon, Extended{0}})
        for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
            if (use->edge == edge) continue;
            for (const PointNode* p : {use->edge->startPoint, use->edge->endPoint})
                if (DistanceFromLine(p->position, a, b) >= offLine && ThirdPointUsable(p->position, a, b)) {
                    point = p->position;
                    return true;
                }
        }
    return false;
}

// A tenth of |xmin| alone vanishes near x = 0 and lays the net against the
// object; the other two keep it clear.
Extended StripNetPlaneX(const Objektdaten* object) {
    // For x from 20 to 50 the candidates are 2, 3 and 1, so the plane lies at 17; for x from 0 to
    // 4 they are 0, 0.4 and 1, which gives -1.
    const Extended margin = std::max({0.1L * fabsl(object->xMin), 0.1L * (object->xMax - object->xMin), 1.0L});
    return object->xMin - margin;
}

Objektdaten* StartNetBeside(Objektdaten* source, int32_t colourIndex) {
    // Needed first: the plane's position is read from these bounds, and PlaceFirstFace later reads
    // yMax and zMin from them.
    UpdateObjectBounds(source);
    Plane plane;
    plane.normal = {1, 0, 0};
    plane.d = StripNetPlaneX(source);
    return StartNetObject(plane, colourIndex);
}

bool PlaceFirstFace(const Objektdaten* source, const FaceNode* face, const EdgeNode* edge, Extended b,
                    NetPlacement& place) {
    if (!ThirdPointOfFace(face, edge, place.c)) return false;
    place.a = edge->startPoint->position;
    place.b = edge->endPoint->position;
    // The edge runs upwards in z from the corner at yMax and zMin, with the face on the side of
    // greater y, away from the object. q2 gives only the direction; laying the face replaces it by
    // the edge's true end.
    place.q1 = {b, source->yMax, source->zMin};
    place.q2 = {b, source->yMax, source->zMin + 1};
    place.q3 = {b, source->yMax + 1, source->zMin};
    return true;
}

std::vector<const FaceNode*> StripOrder(const Objektdaten* source, const FaceNode* start) {
    std::vector<const FaceNode*> order;
    const FaceNode* face = start;
    const EdgeNode* previous = nullptr;
    // Takes the same steps as LayStripFaces, so the order matches that of the uses in the net, as
    // OverlapsAmongLaidFaces needs. The count stops a closed ring from going round again.
    for (int32_t i = 0; face && i < source->faceCount; ++i) {
        order.push_back(face);
        EdgeNode* edge = nullptr;
        FaceNode* next = nullptr;
        NextStripEdge(face, previous, edge, next);
        previous = edge;
        face = next;
    }
    return order;
}

Outcome<Objektdaten*> LayStripNet(Objektdaten* source, int32_t colourIndex, FaceNode* start) {
    if (!source || !start) return Fail(Fault::BadOperands);
    Objektdaten* net = StartNetBeside(source, colourIndex);
    const Status laid = LayStripFaces(source, start, net);
    if (laid) return net;
    // A net that was not finished never reaches the caller; only the failure does.
    RemoveNetObject(net);
    return laid.failure();
}

}  // namespace kiv
