#include "geometry/point_in_face_image.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/intersections.h"
#include "core/list.h"
#include "geometry/ray_crossing.h"

namespace kiv {

namespace {

FaceExtremeEdgeCollector extremeEdgeCollector = nullptr;

// Rays 3.25 + 2.75·k degrees repeat their directions after this many; the other
// sequence turns at least as far per ray. A degenerate face must not hold a
// test in an endless search.
constexpr int RayLimit = 1440;

bool HasEnds(const EdgeNode* edge) { return edge && edge->startPoint && edge->endPoint; }

Vector2 RayAtAngle(Extended degrees) { return {cosl(degrees * DegToRad), sinl(degrees * DegToRad)}; }

RayHit MeetImageRay(const Vector2& p, const Vector2& r, const EdgeNode* edge) {
    Extended s = 0, t = 0;
    int32_t parallel = 0;
    Line2LineParameters(p, {p.x + r.x, p.y + r.y}, edge->startPoint->projected, edge->endPoint->projected, s, t,
                        parallel);
    if (parallel != 0) return RayHit::Parallel;
    return ClassifyRayHit(s, t);
}

bool IsBoundaryUse(const EdgeUseNode* use) { return use->orientation == UseBoundary && HasEnds(use->edge); }

bool Touches(const EdgeNode* edge, const PointNode* point) {
    return edge->startPoint == point || edge->endPoint == point;
}

// Both ends of the use meet exactly two further edges of the face, as a bridge
// from the outer ring to a hole does.
bool IsBridgeUse(FaceNode* face, const EdgeUseNode* use) {
    if (!HasEnds(use->edge)) return false;
    int atStart = 0, atEnd = 0;
    for (EdgeUseNode* other : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        if (other == use || !other->edge) continue;
        if (Touches(other->edge, use->edge->startPoint)) ++atStart;
        if (Touches(other->edge, use->edge->endPoint)) ++atEnd;
    }
    return atStart == 2 && atEnd == 2;
}

// The face's uses at each point, for a face too large to ask IsBridgeUse of
// every use: a bridge's ends are each met by its own use and two more.
class UsesAtPoints {
public:
    explicit UsesAtPoints(FaceNode* face) {
        for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
            if (!use->edge) continue;
            if (use->edge->startPoint) ends_.push_back(use->edge->startPoint);
            if (use->edge->endPoint && use->edge->endPoint != use->edge->startPoint)
                ends_.push_back(use->edge->endPoint);
        }
        std::sort(ends_.begin(), ends_.end());
    }
    bool IsBridge(const EdgeUseNode* use) const {
        return HasEnds(use->edge) && Count(use->edge->startPoint) == 3 && Count(use->edge->endPoint) == 3;
    }

private:
    long Count(const PointNode* point) const {
        const auto range = std::equal_range(ends_.begin(), ends_.end(), point);
        return range.second - range.first;
    }
    std::vector<const PointNode*> ends_;
};

// Up to this many uses the bridges are found by asking each use.
constexpr long FewUses = 32;

// The number of bridge edges, counted up to three; the first two are kept.
int CollectBridges(FaceNode* face, const EdgeNode* (&bridges)[2]) {
    std::optional<UsesAtPoints> many;
    if (Length(face->firstEdgeUse, face->lastEdgeUse) > FewUses) many.emplace(face);
    int count = 0;
    for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        if (!(many ? many->IsBridge(use) : IsBridgeUse(face, use))) continue;
        if (count < 2) bridges[count] = use->edge;
        if (++count > 2) break;
    }
    return count;
}

// Casts the bridged test's rays over the edges that the visitor hands out.
template <class Edges> int BridgedParity(const Edges& edges, const Vector2& point) {
    Extended angle = 0.5L;
    for (int k = 0; k < RayLimit; ++k) {
        angle += 2.75L;
        const Vector2 r = RayAtAngle(angle);
        int crossings = 0;
        int verdict = 1;
        edges(r, [&](const EdgeNode* edge) {
            switch (MeetImageRay(point, r, edge)) {
                case RayHit::Crossing: ++crossings; return true;
                case RayHit::OnBoundary: verdict = 0; return false;
                case RayHit::VertexAhead: verdict = 2; return false;
                case RayHit::VertexBehind: verdict = angle >= 360 ? 0 : 2; return false;
                default: return true;
            }
        });
        if (verdict == 0) return 0;
        if (verdict == 1) return crossings % 2 ? 1 : -1;
    }
    return 0;
}

}  // namespace

void SetFaceExtremeEdgeCollector(FaceExtremeEdgeCollector collector) { extremeEdgeCollector = collector; }

int PointInFaceImage(FaceNode* face, const Vector2& point) {
    if (!face) return 0;
    Extended angle = 0;
    for (int k = 0; k < RayLimit; ++k) {
        const Vector2 r = RayAtAngle(angle);
        int crossings = 0;
        int verdict = 1;
        for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
            if (!IsBoundaryUse(use)) continue;
            const RayHit hit = MeetImageRay(point, r, use->edge);
            angle += 2;
            if (hit == RayHit::Crossing) {
                ++crossings;
            } else if (hit == RayHit::OnBoundary) {
                return 0;
            } else if (hit == RayHit::Parallel) {
                if (angle >= 360) return 0;
                verdict = 2;
                break;
            } else if (hit == RayHit::VertexAhead) {
                verdict = 2;
                break;
            }
        }
        if (verdict == 1) return crossings % 2 ? 1 : -1;
    }
    return 0;
}

namespace {

// The parity over every boundary edge but the bridges.
int ParityWithoutBridges(FaceNode* face, const Vector2& point, const EdgeNode* const (&bridges)[2], bool manyBridges) {
    return BridgedParity(
        [&](const Vector2&, auto&& visit) {
            for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
                if (!IsBoundaryUse(use) || use->edge == bridges[0] || use->edge == bridges[1]) continue;
                if (manyBridges && IsBridgeUse(face, use)) continue;
                if (!visit(use->edge)) return;
            }
        },
        point);
}

// The parity over the edges at the face's extremes: its outline.
int ParityOverOutline(FaceNode* face, const Vector2& point) {
    EdgeRefEntry* head = nullptr;
    EdgeRefEntry* tail = nullptr;
    extremeEdgeCollector(0, face, head, tail);
    const int result = BridgedParity(
        [&](const Vector2&, auto&& visit) {
            for (EdgeRefEntry* entry : Walk(head, tail))
                if (HasEnds(entry->edge) && entry->edge->kind != EdgeAuxiliary && !visit(entry->edge)) return;
        },
        point);
    FreeList(head, tail);
    return result;
}

}  // namespace

FaceBridges FindFaceBridges(FaceNode* face) {
    FaceBridges found;
    if (face) found.count = CollectBridges(face, found.edges);
    return found;
}

int PointInFaceImageBridged(const FaceBridges& bridges, const Vector2& point, const UsesNearLine& near) {
    return BridgedParity(
        [&](const Vector2& ray, auto&& visit) {
            near(point, ray, [&](const EdgeUseNode* use) {
                if (!IsBoundaryUse(use) || use->edge == bridges.edges[0] || use->edge == bridges.edges[1]) return true;
                return visit(use->edge);
            });
        },
        point);
}

int PointInFaceImageBridged(FaceNode* face, const Vector2& point) {
    if (!face) return 0;
    const EdgeNode* bridges[2] = {nullptr, nullptr};
    const int bridgeCount = CollectBridges(face, bridges);
    const bool manyBridges = bridgeCount > 2;
    // The outline alone would fill the holes, and lines seen through them
    // would be hidden: inside the outline, the holes still decide.
    if (manyBridges && extremeEdgeCollector) {
        const int outline = ParityOverOutline(face, point);
        if (outline != 1) return outline;
    }
    return ParityWithoutBridges(face, point, bridges, manyBridges);
}

}  // namespace kiv
