/*
 * Wraps the click searches into steps that return their result as one value. A picker waits for a
 * vertex first and can then pass that same click to the edge search. Shared state is saved around
 * the calls: PickActive during the wait, ErrorCode during a projection.
 */
#include "picking/pick_steps.h"

#include "core/model_state.h"
#include "display/projection.h"
#include "picking/click_search.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"

namespace kiv {

VertexClick WaitForVertex(Objektdaten* restriction, DrawingCursor cursor) {
    VertexClick click;
    click.object = restriction;
    const ModelState& m = model();
    // Also true when there are no objects at all, as both counts are then 0.
    if (m.ObjectCount == m.HiddenObjectCount) {
        click.key = PickEscKey;  // nothing to pick: as if the user had given up
        return click;
    }
    PickState& p = pick();
    // The earlier value is put back rather than 0, so a wait inside an active pick mode does not
    // end it.
    const uint8_t wasActive = p.PickActive;
    ui().setDrawingCursor(cursor);
    p.PickActive = 1;
    PickVertexAtClick(WaitForClick, click.x, click.y, click.button, click.vertex, click.object, click.key);
    p.PickActive = wasActive;
    ui().setDrawingCursor(DrawingCursor::Arrow);
    return click;
}

EdgeClick EdgeAtClick(const VertexClick& click, Objektdaten* restriction) {
    EdgeClick hit;
    hit.object = restriction;
    int32_t x = click.x, y = click.y, button = click.button;
    uint16_t key = 0;
    PickEdgeAtClick(SearchAtPixel, x, y, button, hit.edge, hit.nearEnd, hit.farEnd, hit.object, key);
    // On a miss object would still hold the restriction, so the whole result is reset.
    if (!hit.edge) hit = EdgeClick{};
    return hit;
}

void ShowPickMessage(int n) { ShowNumberedMessageNear(n, 0, 0); }

void ProjectQuietly(const Vector3& point, Vector2& image) {
    const int32_t errorCode = model().ErrorCode;
    ProjectPoint(point, image);
    model().ErrorCode = errorCode;
}

// Returns the node it was given, with its other fields untouched, so the call can stand directly
// as an argument.
PointNode* FillScratchNode(PointNode* node, const Vector3& point) {
    node->position = point;
    ProjectQuietly(point, node->projected);
    return node;
}

std::string PromptText(size_t index) { return CurrentText(PromptTexts.at(index)); }

}  // namespace kiv
