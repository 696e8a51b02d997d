/*
 * Keeps the one ModelState, sets it up and frees it, and judges whether a request for memory is
 * likely to fit. InitialiseModelState runs FinaliseModelState first, then puts the defaults back
 * and makes the scratch nodes anew, so it serves both the start and a later reset. The
 * releaseOwned overloads give up what a record itself holds, such as a face's edge uses.
 * EnoughMemory sets the request plus MemoryReserve against a figure from /proc/meminfo that is
 * reused for a short while.
 */
#include "core/model_state.h"

#include <chrono>
#include <cstdio>
#include <cstring>

#include "core/heap_keeping.h"
#include "core/list.h"
#include "core/point_lists.h"
#include "core/sort_tree.h"
#include "core/stretch.h"

namespace kiv {

ModelState& model() {
    static ModelState instance;
    return instance;
}

namespace detail {

void releaseOwned(Objektdaten* object) {
    ForgetStretchEndsOf(object);
    delete object->textData;  // text data is part of its object record
    object->textData = nullptr;
}

void releaseOwned(FaceNode* face) { FreeList(face->firstEdgeUse, face->lastEdgeUse); }

void releaseOwned(PRhistory* snapshot) { FreeList(snapshot->firstLine, snapshot->lastLine); }

void releaseOwned(CachedCurve* curve) {
    FreeList(curve->firstPoint, curve->lastPoint);
    FreeList(curve->firstPoint2, curve->lastPoint2);
}

}  // namespace detail

// Counters, settings and cursors such as CurrentSnapshot keep their values here; the assignment in
// InitialiseModelState resets them.
void FinaliseModelState() {
    ModelState& m = model();
    FreeList(m.ObjectListHead, m.ObjectListTail);
    FreeList(m.FaceListHead, m.FaceListTail);
    FreeList(m.EdgeListHead, m.EdgeListTail);
    FreeList(m.PointListHead, m.PointListTail);
    FreeList(m.ProtocolHead, m.ProtocolTail);
    FreeList(m.SelectionHead, m.SelectionTail);
    FreeList(m.MadeObjectsHead, m.MadeObjectsTail);
    FreeList(m.SnapshotsHead, m.SnapshotsTail);
    FreeList(m.UserSystemsHead, m.UserSystemsTail);
    FreeList(m.RecentProjectsHead, m.RecentProjectsTail);
    FreeList(m.TempObjectFilesHead, m.TempObjectFilesTail);
    FreeList(m.KeptTempObjectFilesHead, m.KeptTempObjectFilesTail);
    FreeList(m.CachedCurvesHead, m.CachedCurvesTail);
    FreeList(m.StlFacetsHead, m.StlFacetsTail);
    FreeList(m.DisplayListHead, m.DisplayListTail);
    FreeList(m.FillPointsHead, m.FillPointsTail);
    FreeList(m.TriangleListHead, m.TriangleListTail);
    FreeList(m.CircleSolutionsHead, m.CircleSolutionsTail);
    FreeList(m.SegmentsHead, m.SegmentsTail);
    FreePointChain(m.MarkedPointsHead, m.MarkedPointsTail);
    FreePointChain(m.MarkedSegmentsHead, m.MarkedSegmentsTail);
    FreeSortTree(m.SortTreeRoot);
    const auto freeScratch = [](PointNode*& p) {
        FreeNode(p);
        // Cleared so that a second call does not free the same node twice.
        p = nullptr;
    };
    for (PointNode*& p : m.SnapDialogPoints) freeScratch(p);
    for (PointNode*& p : m.SegmentSnapNodes) freeScratch(p);
    freeScratch(m.SnapPointNode);
}

void InitialiseModelState() {
    FinaliseModelState();
    ModelState& m = model();
    // The lists must be freed by now, since this overwrites their heads and would lose the nodes.
    // The scratch nodes must come after it, or their pointers would be reset to nil.
    m = ModelState{};
    for (PointNode*& p : m.SnapDialogPoints) p = NewNode<PointNode>();
    for (PointNode*& p : m.SegmentSnapNodes) p = NewNode<PointNode>();
    m.SnapPointNode = NewNode<PointNode>();
}

namespace {
// MemAvailable of /proc/meminfo in bytes, and the heap kept freed; -1 when it cannot be read.
long long AvailableMemoryBytes() {
    std::FILE* f = std::fopen("/proc/meminfo", "r");
    if (!f) return -1;
    char line[256];
    long long kib = -1;
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "MemAvailable:", 13) == 0) {
            kib = 0;
            // Takes the digits and passes over blanks and the unit: "MemAvailable: 2000 kB" gives
            // 2000, returned as 2048000 plus the kept heap.
            for (const char* c = line + 13; *c; ++c)
                if (*c >= '0' && *c <= '9') kib = kib * 10 + (*c - '0');
            break;
        }
    }
    std::fclose(f);
    return kib < 0 ? -1 : kib * 1024 + KeptHeapBytes();
}

// The figure is read again only after a short while: builders ask before every
// group of records, and reading the file each time would cost more than building.
long long RecentAvailableMemoryBytes() {
    using Clock = std::chrono::steady_clock;
    static Clock::time_point readAt;
    static long long available = -1;
    const Clock::time_point now = Clock::now();
    // A failed reading, -1, is not reused: the next call tries the file again.
    if (available < 0 || now - readAt > std::chrono::milliseconds(100)) {
        available = AvailableMemoryBytes();
        readAt = now;
    }
    return available;
}
}  // namespace

bool EnoughMemory(int32_t requestedBytes) {
    long long available = RecentAvailableMemoryBytes();
    if (available < 0) return true;  // unknown: let the allocation decide
    // Widened before the sum, as a request near INT32_MAX plus the reserve would overflow 32 bits.
    // An exact fit is refused: with a reserve of 52000, a request of 1000000 needs more than
    // 1052000 bytes.
    long long wanted = static_cast<long long>(requestedBytes) + model().MemoryReserve;
    return wanted < available;
}

}  // namespace kiv
