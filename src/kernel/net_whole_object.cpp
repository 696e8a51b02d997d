#include "kernel/net_whole_object.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/edge_face_lists.h"
#include "core/list.h"
#include "core/model_bounds.h"
#include "kernel/net_faces.h"
#include "kernel/net_objects.h"
#include "kernel/net_overlap.h"
#include "kernel/net_source_cleanup.h"
#include "kernel/net_strip.h"
#include "kernel/object_registration.h"

namespace kiv {

namespace {

using Segment = std::pair<Vector3, Vector3>;

// A face as laid: the image of each of its source points, its edges, and its
// boundary as a figure of the net's plane for the overlap test.
struct LaidFace {
    const FaceNode* face = nullptr;
    std::map<const PointNode*, Vector3> images;
    std::vector<Segment> edges;
    NetFigure figure;
};

Vector3 Centre(const std::vector<Segment>& edges) {
    Vector3 sum;
    for (const Segment& e : edges) sum = sum + e.first + e.second;
    return (1.0L / (2 * static_cast<Extended>(edges.size()))) * sum;
}

LaidFace Laid(const FaceNode* face, const std::vector<Vector3>& ends) {
    LaidFace laid{face, {}, {}, FaceFigure(face, Vector3{1, 0, 0}, ends)};
    size_t k = 0;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        laid.images[use->edge->startPoint] = ends[k];
        laid.images[use->edge->endPoint] = ends[k + 1];
        laid.edges.push_back({ends[k], ends[k + 1]});
        k += 2;
    }
    return laid;
}

// The face across the edge from the laid one, turned away from it.
bool PlaceAcross(const LaidFace& from, const EdgeNode* edge, const FaceNode* face, NetPlacement& place) {
    if (!ThirdPointOfFace(face, edge, place.c)) return false;
    place.a = edge->startPoint->position;
    place.b = edge->endPoint->position;
    place.q1 = from.images.at(edge->startPoint);
    place.q2 = from.images.at(edge->endPoint);
    const Vector3 m = Midpoint(place.q1, place.q2);
    const Vector3 e = Unit(Cross(place.q2 - place.q1, Vector3{1, 0, 0}));
    const int side = VecDot(Centre(from.edges) - m, e) > 0 ? -1 : 1;
    place.q3 = m + side * e;
    return true;
}

struct TreeRun {
    Objektdaten* net = nullptr;
    std::vector<LaidFace> laid;
    std::set<const FaceNode*> laidFaces;
    // Faces before laid[open] and uses before tried[i] lead nowhere: a
    // face beyond them is laid or its place overlaps, and stays so.
    size_t open = 0;
    std::vector<size_t> tried;
    std::vector<size_t> pieceStarts;
    std::vector<std::string> refusals;
};

void Refused(const Failure& failure, std::vector<std::string>& refusals) {
    if (!failure.text.empty()) refusals.push_back(failure.text);
}

bool TryLay(TreeRun& run, const FaceNode* face, NetPlacement& place) {
    const Outcome<std::vector<Vector3>> moved = MovedFaceEnds(face, place);
    if (!moved) {
        Refused(moved.failure(), run.refusals);
        return false;
    }
    const std::vector<Vector3>& ends = moved.value();
    LaidFace candidate = Laid(face, ends);
    for (const LaidFace& other : run.laid)
        if (FiguresOverlap(candidate.figure, other.figure)) return false;
    LayMovedFace(nullptr, face, ends, run.net->firstFace, place, run.net, false);
    run.laid.push_back(std::move(candidate));
    run.laidFaces.insert(face);
    run.tried.push_back(0);
    return true;
}

// The face across the use, laid when it fits; false when it does not.
bool TryAcross(TreeRun& run, size_t i, const EdgeUseNode* use) {
    const FaceNode* next = OtherFaceOfEdge(use->edge, run.laid[i].face);
    NetPlacement place;
    return next && run.laidFaces.count(next) == 0 && PlaceAcross(run.laid[i], use->edge, next, place) &&
           TryLay(run, next, place);
}

// One face more across an edge of a laid face, the earliest laid first; false
// when none would go.
bool LayOneMore(TreeRun& run) {
    for (size_t i = run.open; i < run.laid.size(); ++i) {
        const FaceNode* from = run.laid[i].face;
        size_t k = 0;
        for (const EdgeUseNode* use : Walk(from->firstEdgeUse, from->lastEdgeUse)) {
            if (k++ < run.tried[i]) continue;
            if (TryAcross(run, i, use)) return true;
            run.tried[i] = k;
        }
        if (i == run.open) ++run.open;
    }
    return false;
}

// The face laid with one of its edges where place puts it; false when no edge
// gives a placement or the face does not fit.
bool LayStartFace(TreeRun& run, const Objektdaten* source, const FaceNode* face, const Vector3& shift) {
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        NetPlacement place;
        if (!PlaceFirstFace(source, face, use->edge, run.net->firstFace->plane.d, place)) continue;
        place.q1 = place.q1 + shift;
        place.q2 = place.q2 + shift;
        place.q3 = place.q3 + shift;
        return TryLay(run, face, place);
    }
    return false;
}

bool Reached(const TreeRun& run, const FaceNode* face) {
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        if (const FaceNode* other = OtherFaceOfEdge(use->edge, face); other && run.laidFaces.count(other)) return true;
    return false;
}

// A further piece beside the net laid so far, a tenth of its size apart, from
// the first face not laid that a laid face reaches; false when there is none.
bool StartPiece(TreeRun& run, const Objektdaten* source) {
    const Objektdaten* net = run.net;
    const Extended gap = std::max(net->yMax - net->yMin, net->zMax - net->zMin) / 10;
    const Vector3 shift{0, net->yMax + gap - source->yMax, net->zMin - source->zMin};
    for (const FaceNode* face : Walk(source->firstFace, source->lastFace)) {
        if (run.laidFaces.count(face) || !Reached(run, face)) continue;
        run.pieceStarts.push_back(run.laid.size());
        if (LayStartFace(run, source, face, shift)) return true;
        run.pieceStarts.pop_back();
    }
    return false;
}

WholeNet LayTree(Objektdaten* source, int32_t colourIndex, std::vector<std::string> refusals) {
    TreeRun run;
    run.net = StartNetBeside(source, colourIndex);
    run.refusals = std::move(refusals);
    if (LayStartFace(run, source, source->firstFace, Vector3{}))
        while (static_cast<int32_t>(run.laid.size()) < source->faceCount)
            if (!LayOneMore(run) && !StartPiece(run, source)) break;
    WholeNet whole;
    whole.refusals = std::move(run.refusals);
    if (run.laid.empty()) {
        RemoveNetObject(run.net);
        return whole;
    }
    whole.net = run.net;
    whole.pieceStarts = std::move(run.pieceStarts);
    for (const LaidFace& l : run.laid) whole.order.push_back(l.face);
    return whole;
}

}  // namespace

WholeNet UnfoldWholeObject(Objektdaten* source, int32_t colourIndex) {
    WholeNet whole;
    if (!source || !source->firstFace) return whole;
    if (source->faceCount > 1 && MergeCoincidentElements(source)) ConvertToStoredObject(0, source);
    UpdateObjectBounds(source);
    FaceNode* start = nullptr;
    if (FindStripStartFace(source, start)) {
        const Outcome<Objektdaten*> strip = LayStripNet(source, colourIndex, start);
        if (strip) whole.net = strip.value();
        else Refused(strip.failure(), whole.refusals);
        const std::vector<const FaceNode*> order = StripOrder(source, start);
        if (whole.net && OverlapsAmongLaidFaces(whole.net, order).empty()) {
            whole.order = order;
            return whole;
        }
        // A strip that comes back over itself goes as any other object.
        if (whole.net) RemoveNetObject(whole.net);
        whole.net = nullptr;
    }
    return LayTree(source, colourIndex, std::move(whole.refusals));
}

}  // namespace kiv
