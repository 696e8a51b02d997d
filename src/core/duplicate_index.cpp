#include "core/duplicate_index.h"

#include <algorithm>
#include <tuple>

#include "core/list.h"
#include "core/object_searches.h"

namespace kiv {

namespace {

const Vector3& StartOf(const EdgeNode* e) { return e->startPoint->position; }
const Vector3& EndOf(const EdgeNode* e) { return e->endPoint->position; }

bool CellBefore(const GridCell& a, const GridCell& b) {
    return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
}

}  // namespace

bool SameEndpoints(const EdgeNode* e, const EdgeNode* f) {
    const Vector3& a = StartOf(e);
    const Vector3& b = EndOf(e);
    const Vector3& c = StartOf(f);
    const Vector3& d = EndOf(f);
    return (PointsEqual(a, c) && PointsEqual(b, d)) || (PointsEqual(a, d) && PointsEqual(b, c));
}

bool FaceEdgesWithin(const FaceNode* face, const FaceNode* other) {
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        if (!FaceHasEdgeAt(StartOf(use->edge), EndOf(use->edge), other)) return false;
    return true;
}

PointTwins::PointTwins(std::vector<PointNode*> points, const std::vector<uint8_t>& gone)
    : DuplicateIndex(std::move(points), gone) {
    std::vector<PointGrid::Entry> entries;
    for (size_t i = 0; i < nodes_.size(); ++i)
        if (!dropped_[i]) entries.push_back({CellOf(nodes_[i]->position), static_cast<uint32_t>(i)});
    grid_ = PointGrid(entries);
}

size_t PointTwins::FirstLaterTwin(size_t place) const {
    const Vector3& position = nodes_[place]->position;
    return FirstNear(position, place, [&](size_t q) { return PointsEqual(position, nodes_[q]->position); });
}

// An edge is filed at both ends: an edge with the same endpoints has one of
// its ends near the start of the other.
EdgeTwins::EdgeTwins(std::vector<EdgeNode*> edges, const std::vector<uint8_t>& gone)
    : DuplicateIndex(std::move(edges), gone) {
    std::vector<PointGrid::Entry> entries;
    for (size_t i = 0; i < nodes_.size(); ++i) {
        if (dropped_[i]) continue;
        const GridCell start = CellOf(StartOf(nodes_[i]));
        const GridCell end = CellOf(EndOf(nodes_[i]));
        entries.push_back({start, static_cast<uint32_t>(i)});
        if (!(end == start)) entries.push_back({end, static_cast<uint32_t>(i)});
    }
    grid_ = PointGrid(entries);
}

size_t EdgeTwins::FirstLaterTwin(size_t place) const {
    const EdgeNode* edge = nodes_[place];
    return FirstNear(StartOf(edge), place, [&](size_t f) { return SameEndpoints(edge, nodes_[f]); });
}

// A face is filed at every end of its edges: a face that holds the first edge
// of another has an end near that edge's start.
FaceRepeats::FaceRepeats(std::vector<FaceNode*> faces, const std::vector<uint8_t>& gone)
    : DuplicateIndex(std::move(faces), gone) {
    std::vector<PointGrid::Entry> entries;
    std::vector<GridCell> cells;
    for (size_t i = 0; i < nodes_.size(); ++i) {
        if (dropped_[i]) continue;
        const FaceNode* face = nodes_[i];
        cells.clear();
        for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
            cells.push_back(CellOf(StartOf(use->edge)));
            cells.push_back(CellOf(EndOf(use->edge)));
        }
        // Once per cell: the corners of a boundary are each the end of two edges.
        std::sort(cells.begin(), cells.end(), CellBefore);
        cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
        for (const GridCell& cell : cells) entries.push_back({cell, static_cast<uint32_t>(i)});
    }
    grid_ = PointGrid(entries);
}

size_t FaceRepeats::FirstRepeating(size_t place) const {
    const FaceNode* face = nodes_[place];
    auto repeats = [&](size_t other) {
        const FaceNode* f = nodes_[other];
        return other != place && f->edgeCount == face->edgeCount && FaceEdgesWithin(face, f);
    };
    if (face->firstEdgeUse) return FirstNear(StartOf(face->firstEdgeUse->edge), NoPlace, repeats);
    // Without edges the face lies within every face of its edge count.
    for (size_t other = 0; other < nodes_.size(); ++other)
        if (!dropped_[other] && repeats(other)) return other;
    return NoPlace;
}

}  // namespace kiv
