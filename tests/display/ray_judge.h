#pragma once
// An independent judge of the display list: the lines drawn, and whether a
// point of an edge is seen, decided by casting the ray to the viewer against
// every face polygon of the scene.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "display/display_list.h"
#include "display/projection.h"
#include "display/solid_scenes.h"
#include "display/view_state.h"

namespace kiv::test {

// A line of the drawing: from the pen position to an entry with the pen down.
struct Piece {
    Vector2 from, to;
    int style = 0, width = 0, colour = 0;
};

inline std::vector<Piece> Pieces() {
    std::vector<Piece> pieces;
    Vector2 pen{1e30L, 1e30L};
    for (DisplayListEntry* e : Walk(model().DisplayListHead, model().DisplayListTail)) {
        const Vector2 p{e->x, e->y};
        if (e->penDown) pieces.push_back({pen, p, e->style, e->lineWidth, e->colour});
        pen = p;
    }
    return pieces;
}

inline Extended Distance(const Vector2& a, const Vector2& b) { return hypotl(a.x - b.x, a.y - b.y); }

// The distance of q from the segment ab and its parameter along it.
inline Extended SegmentDistance(const Vector2& q, const Vector2& a, const Vector2& b, Extended& u) {
    const Extended dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    u = len2 > 0 ? ((q.x - a.x) * dx + (q.y - a.y) * dy) / len2 : 0;
    const Extended c = fminl(1, fmaxl(0, u));
    return Distance(q, {a.x + c * dx, a.y + c * dy});
}

inline std::vector<Ring> RingsOf(const std::vector<SceneSolid>& solids) {
    std::vector<Ring> rings;
    for (const SceneSolid& solid : solids) rings.insert(rings.end(), solid.faces.begin(), solid.faces.end());
    return rings;
}

// The boundary of every face of the visible objects as a ring of corners, traced
// through the shared ends of its edges.
inline std::vector<Ring> ModelFaceRings() {
    std::vector<Ring> rings;
    for (Objektdaten* object : Walk(model().ObjectListHead, model().ObjectListTail)) {
        if (!object->visible || !object->firstFace) continue;
        for (FaceNode* face : Walk(object->firstFace, object->lastFace)) {
            std::vector<EdgeNode*> left;
            for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) left.push_back(use->edge);
            Ring ring;
            const PointNode* at = left.front()->startPoint;
            while (!left.empty()) {
                ring.push_back(at->position);
                size_t i = 0;
                while (i < left.size() && left[i]->startPoint != at && left[i]->endPoint != at) ++i;
                if (i == left.size()) break;
                at = left[i]->startPoint == at ? left[i]->endPoint : left[i]->startPoint;
                left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            }
            EXPECT_TRUE(left.empty()) << "a face whose edges make no single ring";
            rings.push_back(ring);
        }
    }
    return rings;
}

class RayJudge {
public:
    explicit RayJudge(std::vector<Ring> rings) : rings_(std::move(rings)) {}

    // 1 seen, -1 hidden, 0 too close to a face's border to tell.
    int Verdict(const Vector3& p) const {
        const ViewState& v = view();
        const bool central = v.ProjectionType == ProjectionCentral;
        const Vector3 ray = central ? Vector3{v.ProjectionCentre.x - p.x, v.ProjectionCentre.y - p.y,
                                              v.ProjectionCentre.z - p.z}
                                    : Vector3{-v.ViewDirection.x, -v.ViewDirection.y, -v.ViewDirection.z};
        int verdict = 1;
        for (const Ring& ring : rings_) {
            const int hit = Hits(ring, p, ray, central);
            if (hit == 0) return 0;
            if (hit == -1) verdict = -1;
        }
        return verdict;
    }

private:
    // -1 the ray meets the polygon inside, 1 it does not, 0 at its border.
    static int Hits(const Ring& ring, const Vector3& p, const Vector3& ray, bool central) {
        Vector3 n{0, 0, 0};  // Newell's normal
        for (size_t i = 0; i < ring.size(); ++i) {
            const Vector3& a = ring[i];
            const Vector3& b = ring[(i + 1) % ring.size()];
            n.x += (a.y - b.y) * (a.z + b.z);
            n.y += (a.z - b.z) * (a.x + b.x);
            n.z += (a.x - b.x) * (a.y + b.y);
        }
        const Extended offset = VecDot(n, ring[0] - p);
        const Extended along = VecDot(n, ray);
        if (fabsl(offset) < 1e-9L * VecLength(n)) return 1;  // the point lies in this face
        if (fabsl(along) < 1e-12L) return 1;
        const Extended t = offset / along;
        if (t <= 0 || (central && t >= 1)) return 1;
        const Vector3 h{p.x + t * ray.x, p.y + t * ray.y, p.z + t * ray.z};
        // Even-odd count in the coordinate plane the face is least tilted to.
        const int drop = fabsl(n.x) >= fabsl(n.y) && fabsl(n.x) >= fabsl(n.z) ? 0 : (fabsl(n.y) >= fabsl(n.z) ? 1 : 2);
        auto flat = [drop](const Vector3& q) {
            return drop == 0 ? Vector2{q.y, q.z} : drop == 1 ? Vector2{q.z, q.x} : Vector2{q.x, q.y};
        };
        const Vector2 q = flat(h);
        Extended nearest = 1e30L;
        bool inside = false;
        for (size_t i = 0; i < ring.size(); ++i) {
            const Vector3& a = ring[i];
            const Vector3& b = ring[(i + 1) % ring.size()];
            const Vector3 side = b - a;
            nearest = fminl(nearest, VecLength(Cross(side, h - a)) / VecLength(side));
            const Vector2 fa = flat(a), fb = flat(b);
            if ((fa.y > q.y) != (fb.y > q.y) && q.x < fa.x + (q.y - fa.y) * (fb.x - fa.x) / (fb.y - fa.y))
                inside = !inside;
        }
        if (nearest < 1e-6L) return 0;
        return inside ? -1 : 1;
    }

    std::vector<Ring> rings_;
};

// The space point of an edge whose image is at parameter u along the edge's image.
inline Vector3 PointAtImageParameter(const EdgeNode* e, Extended u) {
    const Vector3 a = e->startPoint->position, b = e->endPoint->position;
    auto at = [&](Extended s) { return Vector3{a.x + s * (b.x - a.x), a.y + s * (b.y - a.y), a.z + s * (b.z - a.z)}; };
    if (view().ProjectionType != ProjectionCentral) return at(u);
    // The central image of a segment runs monotonically along its image line.
    const Vector2 ia = e->startPoint->projected, ib = e->endPoint->projected;
    Extended lo = 0, hi = 1;
    for (int i = 0; i < 80; ++i) {
        const Extended mid = (lo + hi) / 2;
        Vector2 im;
        ProjectPoint(at(mid), im);
        Extended w = 0;
        SegmentDistance(im, ia, ib, w);
        (w < u ? lo : hi) = mid;
    }
    return at((lo + hi) / 2);
}

struct JudgeTally {
    int samples = 0, skipped = 0;
    Extended drawnLength = 0, seenLength = 0;  // of all pieces, of the solid ones
};

// Nine points of every drawn piece against the judge: a solid piece must be
// seen there, a dotted one hidden. Points near a piece's end, and pieces that
// lie on two edges at once, are passed over.
inline void JudgeDrawnPieces(const RayJudge& judge, JudgeTally& tally) {
    std::vector<EdgeNode*> edges;
    for (Objektdaten* object : Walk(model().ObjectListHead, model().ObjectListTail))
        if (object->visible && object->firstEdge)
            for (EdgeNode* e : Walk(object->firstEdge, object->lastEdge)) edges.push_back(e);
    for (const Piece& piece : Pieces()) {
        const Extended length = Distance(piece.from, piece.to);
        tally.drawnLength += length;
        if (piece.style == StyleVisible) tally.seenLength += length;
        const EdgeNode* owner = nullptr;
        int owners = 0;
        for (EdgeNode* e : edges) {
            Extended u0 = 0, u1 = 0;
            const Vector2 a = e->startPoint->projected, b = e->endPoint->projected;
            if (SegmentDistance(piece.from, a, b, u0) < 1e-9L && SegmentDistance(piece.to, a, b, u1) < 1e-9L) {
                owner = e;
                ++owners;
            }
        }
        ASSERT_GE(owners, 1);
        if (owners > 1) {
            ++tally.skipped;
            continue;
        }
        for (int k = 1; k < 10; ++k) {
            const Vector2 q{piece.from.x + k * (piece.to.x - piece.from.x) / 10,
                            piece.from.y + k * (piece.to.y - piece.from.y) / 10};
            if (length * fminl(k, 10 - k) / 10 < 1e-3L) continue;  // near a piece end
            Extended u = 0;
            SegmentDistance(q, owner->startPoint->projected, owner->endPoint->projected, u);
            const int verdict = judge.Verdict(PointAtImageParameter(owner, u));
            if (verdict == 0) {
                ++tally.skipped;
                continue;
            }
            ++tally.samples;
            EXPECT_EQ(piece.style, verdict == -1 ? StyleHidden : StyleVisible)
                << "at (" << static_cast<double>(q.x) << ", " << static_cast<double>(q.y) << ")";
        }
    }
}

// The summed image length of the edges of the visible objects.
inline Extended EdgeImageLength() {
    Extended total = 0;
    for (Objektdaten* object : Walk(model().ObjectListHead, model().ObjectListTail))
        if (object->visible && object->firstEdge)
            for (EdgeNode* e : Walk(object->firstEdge, object->lastEdge))
                total += Distance(e->startPoint->projected, e->endPoint->projected);
    return total;
}

}  // namespace kiv::test
