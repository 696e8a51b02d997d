/*
 * Builds drawings in which two or three views of the model share one display list. BuildLayout
 * projects each view in turn, lets a builder fill the display list, and takes that list out of the
 * model state as a Part before the next view starts. The front view comes first, because the plan
 * and the side view are placed relative to its extents. Placing shifts the entries and widens the
 * layout's extents, then JoinParts chains the parts and records their ends in view(). The four
 * public build functions differ only in the builder and in whether the scale is kept.
 */
#include "display/view_layout.h"

#include "core/list.h"
#include "core/model_state.h"
#include "display/display_list.h"
#include "display/hidden_lines.h"
#include "display/projection.h"

namespace kiv {

namespace {

constexpr int32_t OutOfMemory = 41;
constexpr int32_t RestoreMarker = 283;
constexpr int32_t EscapeKey = 27;

using Extents = ViewState::ViewExtents;

struct Part {
    DisplayListEntry* head = nullptr;
    DisplayListEntry* tail = nullptr;
    int32_t count = 0;
};

// The default builder. Only the first view of a layout can find an old list to free here;
// TakeDisplayList has emptied the list before the further ones are projected.
void RemoveHiddenLinesAnew() {
    ClearDisplayList();
    RemoveHiddenLines();
}

// A failure and Esc both end the build, but they treat the view in progress differently: after Esc
// it is kept, after a failure a plan or side view is discarded.
bool Failed() { return model().ErrorCode == OutOfMemory || model().LastKey == RestoreMarker; }
bool Escaped() { return model().LastKey == EscapeKey; }

Extents CurrentExtents() {
    const ViewState& v = view();
    return {v.ImageMinX, v.ImageMaxX, v.ImageMinY, v.ImageMaxY};
}

void SetImageExtents(const Extents& e) {
    ViewState& v = view();
    v.ImageMinX = e.minX;
    v.ImageMaxX = e.maxX;
    v.ImageMinY = e.minY;
    v.ImageMaxY = e.maxY;
}

Extended Height(const Extents& e) { return e.maxY - e.minY; }
Extended Width(const Extents& e) { return e.maxX - e.minX; }

void ProjectView(Extended longitude, Extended latitude) {
    ViewState& v = view();
    v.ViewLongitude = longitude;
    v.ViewLatitude = latitude;
    SetUpProjection();
    ProjectAllObjects();
}

// Moves the display list into a part and leaves the display list empty.
Part TakeDisplayList() {
    ModelState& m = model();
    Part part{m.DisplayListHead, m.DisplayListTail, m.DisplayListCount};
    // The model must let go of the entries here, since the builder of the next view clears the
    // display list and would free the view just built.
    m.DisplayListHead = m.DisplayListTail = nullptr;
    m.DisplayListCount = 0;
    return part;
}

void Discard(Part& part) {
    FreeList(part.head, part.tail);
    part.count = 0;
}

void Shift(const Part& part, Extended dy, Extended dx) {
    if (part.head) ShiftDisplayEntries({part.head, part.tail}, dy, dx);
}

// One view of the layout into its part. False when the build must end. A
// failing front view stays as it came out; a failing further view is dropped.
bool BuildView(Extended longitude, Extended latitude, bool keepScale, bool frontView, Extents& extents,
               Part& part, const ViewListBuilder& buildViewList) {
    ProjectView(longitude, latitude);
    // With keepScale the extents of the earlier build stay, so that they still match the offsets
    // that were computed from them.
    if (!keepScale) extents = CurrentExtents();
    buildViewList();
    // Taken even after a failure, so that the model's list is empty and the part alone holds
    // whatever was built.
    part = TakeDisplayList();
    if (Failed()) {
        if (!frontView) Discard(part);
        return false;
    }
    return !Escaped();
}

void PlacePlan(const Part& plan, bool keepScale, Extents& layout) {
    ViewState& v = view();
    // A kept offset is applied unchanged, so the plan does not jump between frames when the
    // model's extents change.
    if (!keepScale) v.PlanViewOffsetY = PlanViewOffset(v.FrontViewExtents, v.PlanViewExtents);
    Shift(plan, v.PlanViewOffsetY, 0);
    const Extents& f = v.FrontViewExtents;
    const Extents& p = v.PlanViewExtents;
    // The plan moves only along y', so the layout takes its width from the front view. The stored
    // plan extents are those before the shift, which is why the offset is added below.
    layout.minX = f.minX;
    layout.maxX = f.maxX;
    if (v.EuropeanArrangement) {
        layout.minY = p.minY + v.PlanViewOffsetY;
        layout.maxY = f.maxY;
    } else {
        layout.minY = f.minY;
        layout.maxY = p.maxY + v.PlanViewOffsetY;
    }
}

void PlaceSide(const Part& side, bool keepScale, bool threeViews, Extents& layout) {
    ViewState& v = view();
    if (!keepScale) v.SideViewOffsetX = SideViewOffset(v.SideViewExtents, v.FrontViewExtents);
    Shift(side, 0, v.SideViewOffsetX);
    const Extents& f = v.FrontViewExtents;
    const Extents& s = v.SideViewExtents;
    // DinArrangement is tested first and puts the side view on the right even when
    // EuropeanArrangement is set too.
    if (v.DinArrangement || !v.EuropeanArrangement) {
        layout.minX = f.minX;
        layout.maxX = s.maxX + v.SideViewOffsetX;
    } else {
        layout.minX = s.minX + v.SideViewOffsetX;
        layout.maxX = f.maxX;
    }
    // With three views the y range already spans front and plan and must not be narrowed to the
    // side view.
    if (!threeViews) {
        layout.minY = s.minY;
        layout.maxY = s.maxY;
    }
}

void JoinParts(Part front, Part plan, Part side) {
    ModelState& m = model();
    ViewState& v = view();
    m.DisplayListHead = m.DisplayListTail = nullptr;
    m.DisplayListCount = 0;
    // Empty parts are skipped, so the chain has no gap: parts of 10, 0 and 5 entries give one list
    // of 15, with the front's tail linked straight to the side's head.
    for (const Part& part : {front, plan, side}) {
        if (!part.head) continue;
        if (m.DisplayListTail) m.DisplayListTail->next = part.head;
        else m.DisplayListHead = part.head;
        m.DisplayListTail = part.tail;
        m.DisplayListCount += part.count;
    }
    // These pointers mark stretches of the joined list and own nothing; the entries belong to the
    // display list.
    v.FrontListHead = front.head;
    v.FrontListTail = front.tail;
    v.FrontListCount = front.count;
    v.PlanListHead = plan.head;
    v.PlanListTail = plan.tail;
    v.PlanListCount = plan.count;
    v.SideListHead = side.head;
    v.SideListTail = side.tail;
    v.SideListCount = side.count;
}

void BuildLayout(uint8_t planFront, uint8_t frontSide, uint8_t planFrontSide, bool keepScale,
                 const ViewListBuilder& buildViewList) {
    ViewState& v = view();
    const bool planNeeded = planFront || planFrontSide;
    const bool sideNeeded = frontSide || planFrontSide;
    // All views of a layout are parallel projections that differ only in longitude and latitude.
    v.ProjectionType = ProjectionAxonometric;
    v.PrincipalDistanceSquared = 0;
    ForgetViewParts();  // they lie in the list that the first build frees

    // A part that is not built keeps its null head, and the placing below tests for that, so a
    // build that ended early is still laid out from what there is.
    Part front, plan, side;
    bool going = BuildView(0, 0, keepScale, true, v.FrontViewExtents, front, buildViewList);
    if (going && planNeeded) going = BuildView(0, 90, keepScale, false, v.PlanViewExtents, plan, buildViewList);
    // The result is not needed, as no view follows. DIN looks from longitude -90, the other
    // arrangements from 90.
    if (going && sideNeeded)
        BuildView(v.DinArrangement ? -90 : 90, 0, keepScale, false, v.SideViewExtents, side, buildViewList);

    Extents layout = v.FrontViewExtents;
    if (plan.head) PlacePlan(plan, keepScale, layout);
    if (side.head) PlaceSide(side, keepScale, planFrontSide != 0, layout);
    if (!keepScale) SetImageExtents(layout);
    JoinParts(front, plan, side);
}

}  // namespace

Extended PlanViewOffset(const Extents& front, const Extents& plan) {
    // Example with the front at 0..100 and the plan at 0..60: e is 10. The American shift is 10 +
    // 100 - 0 = 110, so the plan covers 110..170. In the European case t is -60 and the shift -70,
    // so it covers -70..-10.
    const Extended e = 0.1L * Larger(Height(front), Height(plan));
    if (!view().EuropeanArrangement) return e + front.maxY - plan.minY;
    const Extended t = front.minY - plan.maxY;
    // When t lies within one spacing of zero the shift is just -e and the gap becomes t + e, which
    // is above 0 and at most 2e; otherwise the gap is e.
    return (-e < t && t <= e) ? -e : t - e;
}

Extended SideViewOffset(const Extents& side, const Extents& front) {
    const ViewState& v = view();
    // Example with the front at 0..100 and the side view at -20..20: e is 10. For DIN t is 120 and
    // the shift 130, giving 110..150; for the European arrangement t is -20 and the shift -30,
    // giving -50..-10.
    const Extended e = 0.1L * Larger(Width(front), Width(side));
    if (v.DinArrangement) {
        const Extended t = front.maxX - side.minX;
        // For t from 0 up to e the shift is a plain e, which leaves a gap of e - t.
        return (0 <= t && t < e) ? e : t + e;
    }
    if (!v.EuropeanArrangement) return e + (front.maxX - side.minX);  // one spacing to the right, whatever t
    const Extended t = front.minX - side.maxX;
    return (0 <= t && t < e) ? -e : t - e;
}

void ShiftDisplayEntries(ListEnds<DisplayListEntry> entries, Extended dy, Extended dx) {
    for (DisplayListEntry* entry : entries) {
        entry->x += dx;
        entry->y += dy;
    }
}

void BuildMultiViewDrawing(uint8_t planFront, uint8_t frontSide, uint8_t planFrontSide) {
    BuildMultiViewDrawing(planFront, frontSide, planFrontSide, RemoveHiddenLinesAnew);
}

void BuildMultiViewDrawingKeepScale(uint8_t planFront, uint8_t frontSide, uint8_t planFrontSide) {
    BuildMultiViewDrawingKeepScale(planFront, frontSide, planFrontSide, RemoveHiddenLinesAnew);
}

void BuildMultiViewDrawing(uint8_t planFront, uint8_t frontSide, uint8_t planFrontSide,
                           const ViewListBuilder& buildViewList) {
    BuildLayout(planFront, frontSide, planFrontSide, false, buildViewList);
}

void BuildMultiViewDrawingKeepScale(uint8_t planFront, uint8_t frontSide, uint8_t planFrontSide,
                                    const ViewListBuilder& buildViewList) {
    // While KeepAnimationScale is 0 this is an ordinary build, which sets the extents and offsets
    // that later frames can keep.
    BuildLayout(planFront, frontSide, planFrontSide, view().KeepAnimationScale != 0, buildViewList);
}

// Drops the pointers without freeing anything. It has to accompany each freeing of the display
// list, as the parts point at the same entries.
void ForgetViewParts() {
    ViewState& v = view();
    v.FrontListHead = v.FrontListTail = nullptr;
    v.PlanListHead = v.PlanListTail = nullptr;
    v.SideListHead = v.SideListTail = nullptr;
    v.FrontListCount = v.PlanListCount = v.SideListCount = 0;
}

void DiscardDisplayList() {
    ClearDisplayList();
    ForgetViewParts();
}

}  // namespace kiv
