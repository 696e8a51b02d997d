#include "display/hidden_line_edges.h"

#include <algorithm>
#include <cmath>

#include "core/intersections.h"
#include "core/list.h"
#include "display/hidden_lines.h"
#include "display/image_length.h"
#include "display/pierce_points.h"
#include "display/projection.h"
#include "display/view_culling.h"
#include "display/view_state.h"
#include "display/visibility.h"

namespace kiv {

namespace {

Vector3 Along(const Vector3& a, const Vector3& b, Extended s) {
    return {a.x + s * (b.x - a.x), a.y + s * (b.y - a.y), a.z + s * (b.z - a.z)};
}

bool HasEnds(const EdgeNode* edge) { return edge && edge->startPoint && edge->endPoint; }

// True when the segments A + s·u and C..D cannot cross with 0 < s < 1 and
// 0 <= t <= 1 as the linear solver decides it: parallel as it judges, or
// meeting well outside either segment. Saves the solver's divisions for most
// face edges.
bool ClearlyApart(const Vector2& a, Extended ux, Extended uy, const Vector2& c, const Vector2& d) {
    constexpr Extended Margin = 1e-4L;  // far beyond the solver's snapping of s and t
    const Extended wx = c.x - d.x, wy = c.y - d.y, rx = c.x - a.x, ry = c.y - a.y;
    const Extended det = ux * wy - uy * wx;
    if (fabsl(det) < Epsilon) return true;
    const Extended sNumerator = rx * wy - ry * wx;  // s · det
    const Extended tNumerator = ux * ry - uy * rx;  // t · det
    const Extended low = -Margin * fabsl(det), high = (1 + Margin) * fabsl(det);
    const Extended s = det > 0 ? sNumerator : -sNumerator, t = det > 0 ? tNumerator : -tNumerator;
    return s < low || s > high || t < low || t > high;
}

}  // namespace

// Marks left by earlier passes are below the stamps to come, so none is cleared.
void EdgeScratch::Reset(const HiddenLineScene& scene) {
    faceStamps.resize(scene.faces.size(), 0);
    objectVisited.resize(scene.objects.size(), 0);
    objectCandidate.resize(scene.objects.size(), 0);
}

uint32_t EdgeScratch::NextStamp() {
    if (++stamp == 0) {
        std::fill(faceStamps.begin(), faceStamps.end(), 0);
        std::fill(objectVisited.begin(), objectVisited.end(), 0);
        std::fill(objectCandidate.begin(), objectCandidate.end(), 0);
        stamp = 1;
    }
    return stamp;
}

bool SeenAsContour(const EdgeNode* edge, const FaceNode* face1, const FaceNode* face2) {
    if (!face1 || !face2) return true;
    const ViewState& v = view();
    const Vector3 n1 = face1->plane.normal;
    Vector3 n2 = face2->plane.normal;
    if (VecDot(n1, n2) < 0) n2 = {-n2.x, -n2.y, -n2.z};
    Vector3 ray = v.ViewDirection;
    if (CentralProjectionActive() && edge->startPoint) ray = edge->startPoint->position - v.ProjectionCentre;
    return !(VecDot(ray, n1) * VecDot(ray, n2) > 0);
}

namespace {

// The width the edge is drawn with; false when the outline leaves it out. The
// contour kind only widens a wide line and keeps it in the outline; it lasts
// for this drawing only, the model's edge keeps its kind.
bool DrawnWidth(const EdgeNode* edge, int32_t objectWidth, bool outlineOnly, int32_t& width) {
    width = objectWidth;
    if (!outlineOnly && ContourWidth(EdgeAuxiliary, objectWidth) == objectWidth) return true;
    EdgeKind kind = static_cast<EdgeKind>(edge->kind);
    if (kind == EdgeAuxiliary && SeenAsContour(edge, edge->face1, edge->face2)) kind = EdgeContour;
    if (outlineOnly && kind == EdgeAuxiliary) return false;
    width = ContourWidth(kind, objectWidth);
    return true;
}

}  // namespace

bool WireFrameLine(const EdgeNode* edge, int32_t objectWidth, bool outlineOnly, WireLine& line) {
    if (!HasEnds(edge)) return false;
    const Vector2& a = edge->startPoint->projected;
    const Vector2& b = edge->endPoint->projected;
    if (!ImageLongEnough(a, b)) return false;
    line = {&a, &b, objectWidth};
    return DrawnWidth(edge, objectWidth, outlineOnly, line.width);
}

EdgeDrawer::EdgeDrawer(const HiddenLineScene& scene, EdgeScratch& scratch)
    : scene_(scene), v_(view()), scratch_(scratch) {}

int EdgeDrawer::Visibility(const Vector3& point, const EdgeNode* edge, const Vector2& fallback) {
    lookedForFaces_ = true;
    Vector2 image;
    // The eye's own plane: the image of the piece's middle is the best guess.
    if (!PointImage(point, image)) image = fallback;
    bool hidden = false;
    scene_.faceGrid.VisitPoint(image.x, image.y, [&](int32_t k) {
        if (hidden) return;
        const ImageBox& box = scene_.faceBoxes[static_cast<size_t>(k)];
        if (image.x < box.minX || image.x > box.maxX || image.y < box.minY || image.y > box.maxY) return;
        const SceneFace& slot = scene_.faces[static_cast<size_t>(k)];
        if (slot.useGrid >= 0 ? FaceHidesPoint(scene_.useGrids[static_cast<size_t>(slot.useGrid)], slot.face, point,
                                               image, edge)
                              : FaceHidesPoint(slot.face, point, image, edge))
            hidden = true;
    });
    return hidden ? -1 : 1;
}

Vector3 EdgeDrawer::CentralSplitPoint(const EdgeFrame& f, const EdgeNode* faceEdge, Extended s) const {
    if (HasEnds(faceEdge)) {
        Plane plane;
        int32_t failed = 1;
        PlaneThroughPoints(v_.ProjectionCentre, faceEdge->startPoint->position, faceEdge->endPoint->position, plane,
                           failed);
        if (failed == 0) {
            Extended t = 0;
            Vector3 meeting;
            int32_t parallel = 1;
            LinePlaneIntersection(f.pa, f.pb - f.pa, plane, t, meeting, parallel);
            if (parallel == 0) return meeting;
        }
    }
    return Along(f.pa, f.pb, s);
}

// The piece up to the crossing (nil: up to the edge's end), seen or hidden as
// its middle is.
void EdgeDrawer::SplitAtCrossing(EdgeFrame& f, const ImageCrossing* crossing) {
    Vector2 p = f.b;
    Vector3 P = f.pb;
    if (crossing) {
        const Extended s = crossing->s;
        p = {f.a.x + s * (f.b.x - f.a.x), f.a.y + s * (f.b.y - f.a.y)};
        if (!crossing->faceEdge) P = Along(f.pa, f.pb, crossing->along);
        else P = scene_.central ? CentralSplitPoint(f, crossing->faceEdge, s) : Along(f.pa, f.pb, s);
    }
    const Vector3 middle = Midpoint(f.previous, P);
    const Vector2 middleImage{(f.previousImage.x + p.x) / 2, (f.previousImage.y + p.y) / 2};
    const int visibility = Visibility(middle, f.edge, middleImage);
    const bool newEntry = f.firstPiece || visibility != f.previousVisibility;
    if (visibility == 1) out_->Piece(newEntry, p, 1, f.width, StyleVisible);
    else if (scene_.mode == 2) out_->Piece(newEntry, p, 1, 1, StyleHidden);
    else out_->Piece(newEntry, p, 0, 1, StyleHidden);
    f.previousVisibility = visibility;
    f.previous = P;
    f.previousImage = p;
    f.firstPiece = false;
}

void EdgeDrawer::TestFace(const EdgeFrame& f, const ImageBox& box, int32_t k, int32_t own) {
    const SceneFace& slot = scene_.faces[static_cast<size_t>(k)];
    FaceNode* face = slot.face;
    if (face == f.edge->face1 || face == f.edge->face2) return;
    // The face's image box, from the compact copy.
    const ImageBox& image = scene_.faceBoxes[static_cast<size_t>(k)];
    if (box.minX >= image.maxX - Epsilon || box.maxX <= image.minX + Epsilon || box.minY >= image.maxY - Epsilon ||
        box.maxY <= image.minY + Epsilon)
        return;
    if (PointSideAlongView(f.pa, face->plane) >= 0 && PointSideAlongView(f.pb, face->plane) >= 0) return;
    if (scene_.single && FaceSeenEdgeOn(face)) return;
    std::vector<ImageCrossing>& crossings = scratch_.crossings;
    // Where the edge passes through another object the image may cross no face edge.
    PiercePoint pierce;
    if (slot.object != own && EdgePiercesFace(f.pa, f.pb, f.a, f.b, face, pierce))
        crossings.push_back({pierce.imageAlong, static_cast<uint64_t>(k) << 32, nullptr, pierce.along});
    const Extended ux = f.b.x - f.a.x, uy = f.b.y - f.a.y;
    const auto meet = [&](const EdgeUseNode* use, uint32_t useIndex) {
        if (ClearlyApart(f.a, ux, uy, use->edge->startPoint->projected, use->edge->endPoint->projected)) return;
        Extended s = 0, t = 0;
        int32_t parallel = 1;
        Line2LineParameters(f.a, f.b, use->edge->startPoint->projected, use->edge->endPoint->projected, s, t,
                            parallel);
        if (parallel != 0 || !(s > 0 && s < 1) || !(t >= 0 && t <= 1)) return;
        crossings.push_back({s, (static_cast<uint64_t>(k) << 32) | useIndex, use->edge, s});
    };
    // A use met twice gives the same crossing twice, which the sorting drops.
    if (slot.useGrid >= 0) {
        scene_.useGrids[static_cast<size_t>(slot.useGrid)].VisitBox(box, meet);
        return;
    }
    uint32_t useIndex = 0;
    for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        ++useIndex;
        if (HasEnds(use->edge)) meet(use, useIndex);
    }
}

// Marks the objects whose faces may hide the edge. Own faces cannot hide a
// front edge of a convex solid, unless an object earlier in the list was found
// that may hide it.
void EdgeDrawer::OfferObjects(const EdgeFrame& f, const ImageBox& box, int32_t own, uint32_t stamp,
                              bool& ownOffered, int& front) {
    const Extended nearestEnd = fminl(PointDepth(f.pa), PointDepth(f.pb));
    auto consider = [&](int32_t j) {
        const SceneObject& o = scene_.objects[static_cast<size_t>(j)];
        uint32_t& visited = scratch_.objectVisited[static_cast<size_t>(j)];
        if (j == own || visited == stamp) return;
        visited = stamp;
        if (!scene_.perspective) {
            const bool beside = o.everyCornerSeen && (box.maxX < o.image.minX || box.maxY < o.image.minY ||
                                                      box.minY > o.image.maxY || box.minX > o.image.maxX);
            if (beside || nearestEnd >= o.nearest) return;
        }
        scratch_.objectCandidate[static_cast<size_t>(j)] = stamp;
        front = 0;
        if (j < own) ownOffered = true;
    };
    if (scene_.perspective) {
        for (int32_t j = 0; j < static_cast<int32_t>(scene_.objects.size()); ++j) consider(j);
    } else {
        scene_.objectGrid.VisitBox(box, consider);
    }
}

void EdgeDrawer::CollectCrossings(const EdgeFrame& f, int32_t own, bool backFaceTest, int& front) {
    std::vector<ImageCrossing>& crossings = scratch_.crossings;
    crossings.clear();
    const ImageBox box{fminl(f.a.x, f.b.x), fminl(f.a.y, f.b.y), fmaxl(f.a.x, f.b.x), fmaxl(f.a.y, f.b.y)};
    const uint32_t stamp = scratch_.NextStamp();
    bool ownOffered = !backFaceTest || scene_.single;
    if (!scene_.single) OfferObjects(f, box, own, stamp, ownOffered, front);
    scene_.faceGrid.VisitBox(box, [&](int32_t k) {
        uint32_t& seen = scratch_.faceStamps[static_cast<size_t>(k)];
        if (seen == stamp) return;
        seen = stamp;
        const int32_t j = scene_.faces[static_cast<size_t>(k)].object;
        if (j == own ? !ownOffered : scratch_.objectCandidate[static_cast<size_t>(j)] != stamp) return;
        TestFace(f, box, k, own);
    });
    if (crossings.empty()) return;
    // In order along the edge; of crossings at the same place the first met stays.
    std::sort(crossings.begin(), crossings.end(), [](const ImageCrossing& x, const ImageCrossing& y) {
        return x.s < y.s || (x.s == y.s && x.order < y.order);
    });
    const auto end = std::unique(crossings.begin(), crossings.end(),
                                 [](const ImageCrossing& x, const ImageCrossing& y) { return x.s == y.s; });
    crossings.erase(end, crossings.end());
}

// 0 when every face of the edge of a convex solid turns away from the viewer.
int EdgeDrawer::FrontOf(const EdgeFrame& f) const {
    const Vector3 e = scene_.central ? (f.pa - v_.ProjectionCentre) : v_.ViewDirection;
    const FaceNode* f1 = f.edge->face1;
    const FaceNode* f2 = f.edge->face2;
    const bool away1 = !f1 || VecDot(f1->plane.normal, e) > 0;
    const bool away2 = !f2 || VecDot(f2->plane.normal, e) > 0;
    return away1 && away2 ? 0 : 1;
}

void EdgeDrawer::DrawPieces(EdgeFrame& f, int32_t own, bool backFaceTest, int front) {
    EntryRecorder& out = *out_;
    if (backFaceTest && front == 0) {
        if (scene_.mode != 2) return;
        out.MoveTo(f.a, 1);
        out.LineTo(f.b, 1, StyleHidden);
        return;
    }
    // A front edge of the only convex solid cannot be hidden.
    if (backFaceTest && scene_.single) {
        out.MoveTo(f.a, f.width);
        out.LineTo(f.b, f.width, StyleVisible);
        return;
    }
    CollectCrossings(f, own, backFaceTest, front);
    out.MoveTo(f.a, f.width);
    if (scratch_.crossings.empty() && backFaceTest && front == 1) {
        out.LineTo(f.b, f.width, StyleVisible);
        return;
    }
    // The pieces from the start to each crossing and on to the end.
    for (const ImageCrossing& crossing : scratch_.crossings) SplitAtCrossing(f, &crossing);
    SplitAtCrossing(f, nullptr);
}

void EdgeDrawer::Draw(const SceneEdge& item, EntryRecorder& out) {
    out_ = &out;
    lookedForFaces_ = false;
    EdgeNode* edge = item.edge;
    const Objektdaten* object = scene_.objects[static_cast<size_t>(item.object)].object;
    if (scene_.mode <= 0) {
        WireLine line;
        if (WireFrameLine(edge, object->lineWidth, scene_.outlineOnly, line)) {
            out.MoveTo(*line.a, line.width);
            out.LineTo(*line.b, line.width, StyleVisible);
        }
    } else if (HasEnds(edge)) {
        EdgeFrame f{edge, edge->startPoint->projected, edge->endPoint->projected, edge->startPoint->position,
                    edge->endPoint->position, object->lineWidth, edge->startPoint->position,
                    edge->startPoint->projected};
        if (ImageLongEnough(f.a, f.b)) {
            const bool backFaceTest = object->convex != 0;
            const int front = backFaceTest ? FrontOf(f) : 1;
            if (DrawnWidth(edge, object->lineWidth, scene_.outlineOnly, f.width))
                DrawPieces(f, item.object, backFaceTest, front);
        }
    }
    out.EdgeDone(lookedForFaces_);
}

}  // namespace kiv
