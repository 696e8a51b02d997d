#pragma once
// Associated views: plan, front and side view projected one by one, each with
// its own part of the display list, the plan and the side view shifted away
// from the front view by a tenth of the larger view, and the parts joined into
// one display list. European arrangement: plan below, side view to the left;
// DIN 6: plan below, side view seen from the other side and to the right;
// American: plan above, side view to the right. The state lives in view().

#include <cstdint>
#include <functional>

#include "core/list.h"
#include "core/model_records.h"
#include "display/view_state.h"

namespace kiv {

// The shift along y' that puts the plan one spacing below (European) or above
// (American) the front view.
Extended PlanViewOffset(const ViewState::ViewExtents& front, const ViewState::ViewExtents& plan);
// The shift along x' that puts the side view one spacing beside the front view.
Extended SideViewOffset(const ViewState::ViewExtents& side, const ViewState::ViewExtents& front);

// Adds dx to x and dy to y of the entries.
void ShiftDisplayEntries(ListEnds<DisplayListEntry> entries, Extended dy, Extended dx);

// Exactly one flag is set. Projects the model once per view, removes hidden
// lines for each, builds the joined display list and sets the image extents to
// the whole layout. A view that fails (memory short, restore marker) is
// discarded; Esc ends the build; the views built before are kept, placed and
// joined in either case.
void BuildMultiViewDrawing(uint8_t planFront, uint8_t frontSide, uint8_t planFrontSide);
// The same for animation frames: while KeepAnimationScale is set the views'
// extents, both offsets and the image extents of the previous frame are kept.
void BuildMultiViewDrawingKeepScale(uint8_t planFront, uint8_t frontSide, uint8_t planFrontSide);

// The two with another builder of a view's display list in place of the
// hidden-line removal; it clears the list there is and builds the projected model.
using ViewListBuilder = std::function<void()>;
void BuildMultiViewDrawing(uint8_t planFront, uint8_t frontSide, uint8_t planFrontSide,
                           const ViewListBuilder& buildViewList);
void BuildMultiViewDrawingKeepScale(uint8_t planFront, uint8_t frontSide, uint8_t planFrontSide,
                                    const ViewListBuilder& buildViewList);

// The parts of the view layout no longer point into the display list.
void ForgetViewParts();
// Frees the display list with its fill points, and the view parts with it.
void DiscardDisplayList();

}  // namespace kiv
