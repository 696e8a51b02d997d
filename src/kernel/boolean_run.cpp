/*
 * Holds the state one Boolean run shares and keeps it in step with the operands. Prepare sets it
 * up in a fixed order: the operands are collected and their faces indexed, then contacts are
 * settled, and only after that are points filed by position and the operands measured. Moves made
 * in the settling are carried into boxes and indexes by shifting them where that is exact and by
 * computing them anew where it is not. Point lookups give the earliest equal point in list order,
 * whichever store holds it.
 */
#include "kernel/boolean_run.h"

#include <algorithm>
#include <cmath>

#include "core/list.h"
#include "core/model_state.h"
#include "kernel/boolean_engine.h"

namespace kiv {

void ModelPointLookup::Build() {
    cells_.clear();
    built_.clear();
    std::vector<PointGrid::Entry> entries;
    ModelState& m = model();
    entries.reserve(static_cast<size_t>(std::max(m.PointCount, 0)));
    built_.reserve(entries.capacity());
    for (PointNode* p : Walk(m.PointListHead, m.PointListTail)) {
        // The entry's number is the point's index in built_, so a smaller number means earlier in
        // the list.
        entries.push_back({CellOf(p->position), static_cast<uint32_t>(built_.size())});
        built_.push_back(p);
    }
    builtGrid_ = PointGrid(entries);
    // Later points take their ordinals from here on, behind all the built ones.
    count_ = built_.size();
}

// The cell comes from the position at filing, so a point moved afterwards would be sought in the
// wrong cell.
void ModelPointLookup::File(PointNode* point) { cells_[CellOf(point->position)].push_back({count_++, point}); }

PointNode* ModelPointLookup::Find(const Vector3& position) const {
    // UINT32_MAX stands for nothing found; the smallest matching index wins, so the grid's
    // visiting order does not matter.
    uint32_t first = UINT32_MAX;
    builtGrid_.ForEachNear(position, [&](uint32_t item) {
        if (item < first && PointsEqual(built_[item]->position, position)) first = item;
    });
    // Points added since Build come later in the list, so a built match needs no comparison with
    // them.
    if (first != UINT32_MAX) return built_[first];
    GridCell low, high;
    CellsNear(position, low, high);
    const Filed* best = nullptr;
    for (int64_t x = low.x; x <= high.x; ++x)
        for (int64_t y = low.y; y <= high.y; ++y)
            for (int64_t z = low.z; z <= high.z; ++z) {
                const auto found = cells_.find(GridCell{x, y, z});
                if (found == cells_.end()) continue;
                // Matches may lie in several cells, so ordinals are compared across all of them.
                for (const Filed& f : found->second)
                    if ((!best || f.ordinal < best->ordinal) && PointsEqual(f.point->position, position)) best = &f;
            }
    return best ? best->point : nullptr;
}

PointNode* ModelPointLookup::FindOrCreate(const Vector3& position) {
    if (PointNode* p = Find(position)) return p;
    ModelState& m = model();
    PointNode* p = NewNode<PointNode>();
    p->position = position;
    Append(p, m.PointListHead, m.PointListTail);
    ++m.PointCount;
    // Filed at once, so the next request for an equal position finds this point instead of adding
    // a twin.
    File(p);
    return p;
}

void BooleanRun::Prepare(int32_t runMode, ContactWays settling, OperandBackup* unsettled) {
    mode = runMode;
    operands.clear();
    for (Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail)) operands.push_back(o);
    faces.assign(operands.size(), FaceBoxIndex{});
    faceBounds.assign(operands.size(), {});
    for (size_t k = 0; k < operands.size(); ++k) IndexFaces(k);
    if (mode != BooleanAllIntersections)
        settledBy = SettleContacts(*this, settlingReach * PointTolerance(), settling, unsettled);
    if (settledBy != 0) asBuilt = unsettled;
    // Built after the settling, since cells follow from positions and corners may just have moved.
    points.Build();
    FileFurtherFaces();
    planeTolerance = Epsilon;
    if (mode == BooleanAllIntersections) return;
    // One walk over the settled operands' faces gives their volumes and how far they bend.
    Extended bend = 0;
    operandMeasures = MeasureOperands(operands, PointTolerance(), bend);
    // Flat operands with a bend of 0 keep the tolerance at Epsilon; bent ones widen it by their
    // bend.
    planeTolerance = Epsilon + bend;
}

void BooleanRun::IndexFaces(size_t operand) {
    Objektdaten* o = operands[operand];
    faces[operand] = FaceBoxIndex{};
    // With three operands, only the first keeps its face boxes; under BooleanAllIntersections the
    // first two do, and the last never does.
    const bool meetsLater = operand + 1 < operands.size() && (operand == 0 || mode == BooleanAllIntersections);
    faceBounds[operand].clear();
    faces[operand].Build(o->firstFace, o->lastFace, Epsilon, meetsLater ? &faceBounds[operand] : nullptr);
}

namespace {

// The box shifted as the box of the shifted corners comes out; false where a
// side lies within the tolerance of zero, which the box snaps to zero.
bool ShiftBounds(BoundingBox& box, const Vector3& by) {
    // On false the box may be left partly shifted, so callers must discard it and measure again.
    Extended* sides[] = {&box.xMin, &box.xMax, &box.yMin, &box.yMax, &box.zMin, &box.zMax};
    const Extended along[] = {by.x, by.x, by.y, by.y, by.z, by.z};
    for (int k = 0; k < 6; ++k) {
        if (*sides[k] == 0) return false;
        *sides[k] += along[k];
        if (std::fabs(*sides[k]) < Epsilon) return false;
    }
    return true;
}

// The object's box after the shifts, as its corners would give it anew.
void FollowObjectBounds(Objektdaten* o, const FaceMoves& moves) {
    BoundingBox box{o->xMin, o->xMax, o->yMin, o->yMax, o->zMin, o->zMax};
    // Refitted corners moved singly, so no common shift describes the new box.
    bool exact = !moves.turned && moves.refitted.empty();
    for (const Vector3& by : moves.shifts) exact = exact && ShiftBounds(box, by);
    if (!exact) return UpdateObjectBounds(o);
    o->xMin = box.xMin, o->xMax = box.xMax, o->yMin = box.yMin, o->yMax = box.yMax;
    o->zMin = box.zMin, o->zMax = box.zMax;
}

}  // namespace

void BooleanRun::FollowFaceMoves(size_t operand, const FaceMoves& moves) {
    FollowObjectBounds(operands[operand], moves);
    if (moves.turned) return IndexFaces(operand);
    faces[operand].Follow(moves.shifts, moves.refitted);
    std::vector<BoundingBox>& bounds = faceBounds[operand];
    if (bounds.empty()) return;
    // Boxes pair with faces by position alone, so the face list must keep the order and length it
    // had when indexed.
    size_t k = 0;
    for (const FaceNode* face : Walk(operands[operand]->firstFace, operands[operand]->lastFace)) {
        BoundingBox& box = bounds[k++];
        bool exact = moves.refitted.empty() || !moves.refitted.count(face);
        for (const Vector3& by : moves.shifts) exact = exact && ShiftBounds(box, by);
        if (!exact) box = GetFaceBounds(face);
    }
}

void BooleanRun::FileFurtherFaces() {
    furtherFaces.clear();
    for (const Objektdaten* o : operands) {
        // Each edge of a closed surface bounds two faces: a walk over the uses
        // is needed only where the counts say otherwise.
        long uses = 0;
        for (const FaceNode* face : Walk(o->firstFace, o->lastFace)) uses += face->edgeCount;
        // A cube has 6 faces with 4 uses each, 24 in all, twice its 12 edges, and is skipped.
        if (!o->firstFace || uses == 2L * o->edgeCount) continue;
        for (FaceNode* face : Walk(o->firstFace, o->lastFace))
            for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
                if (use->orientation == UseBoundary && face != use->edge->face1 && face != use->edge->face2)
                    furtherFaces[use->edge].push_back(face);
    }
}

bool BooleanRun::EscapeRequested() {
    // Once set, the flag stays and the control is not asked again.
    if (!cancelled_ && control && control->cancelled()) cancelled_ = true;
    return cancelled_;
}

void BooleanRun::Fail(Failure f) {
    if (!failure) failure = std::move(f);
}

void BooleanRun::Begin(int step) const {
    if (control) control->begin(step);
}

void BooleanRun::Report(int percent) const {
    if (control) control->report(percent);
}

bool ObjectBoxesApart(const Objektdaten* a, const Objektdaten* b, Extended margin) {
    // A gap on one axis is enough; overlap makes both differences negative, and a gap of exactly
    // the margin does not count as apart.
    return a->xMin - b->xMax > margin || b->xMin - a->xMax > margin || a->yMin - b->yMax > margin ||
           b->yMin - a->yMax > margin || a->zMin - b->zMax > margin || b->zMin - a->zMax > margin;
}

void AppendEdgeUse(FaceNode* face, EdgeNode* edge, uint8_t mark) {
    EdgeUseNode* use = NewNode<EdgeUseNode>();
    use->edge = edge;
    use->orientation = mark;
    Append(use, face->firstEdgeUse, face->lastEdgeUse);
    // The count must grow with the list, because the result check compares the two.
    ++face->edgeCount;
}

}  // namespace kiv
