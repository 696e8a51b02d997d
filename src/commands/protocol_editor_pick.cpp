/*
 * Links the drawing and the protocol editor in both directions: a click is turned into a line
 * number through the object's first definition line, and an editor line's object is highlighted in
 * the drawing.
 */
#include "commands/protocol_editor_pick.h"

#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "display/regenerate.h"
#include "picking/pickers.h"
#include "picking/text_object_pick.h"
#include "platform/display_services.h"
#include "platform/ui.h"

namespace kiv {

int32_t ProtocolLineOfObjectAt(int32_t x, int32_t y, int32_t button, Objektdaten*& object) {
    object = nullptr;
    const ModelState& m = model();
    if (m.ProtocolLineCount == 0 || !m.ProtocolHead) return 0;
    Preferences& p = prefs();
    const uint8_t lockedPickable = p.NegativeGroupsPickable;
    // Opened for this one search and put back at once, so later picks follow the user's setting.
    p.NegativeGroupsPickable = 1;
    FindObjectAtPixel(x, y, button, object);
    p.NegativeGroupsPickable = lockedPickable;
    // Text objects are tried only when the first search found nothing.
    if (!object && button == LeftButton) FindTextObjectAtPixel(x, y, object);
    if (!object || !object->firstLine) return 0;
    const long index = IndexOf(object->firstLine, m.ProtocolHead, m.ProtocolTail);
    return index > 0 ? static_cast<int32_t>(index) : 0;
}

void HighlightObjectOfEditorLine(Objektdaten* object) {
    RegenerateScene(nullptr);
    ClearSelection();
    // Drawn last, on the new scene; with null the old selection is only cleared.
    if (object) displayServices().highlightObject(object);
}

}  // namespace kiv
