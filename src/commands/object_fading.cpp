/*
 * Fades objects out, either the selection as a whole or text objects alone. The first is checked
 * in full before an object is touched, so a refusal leaves everything as it was. The second ends
 * by updating the text flags and redrawing.
 */
#include "commands/object_fading.h"

#include "core/model_state.h"
#include "core/text_object_flags.h"
#include "display/regenerate.h"
#include "platform/message_window.h"

namespace kiv {

namespace {

constexpr int EverythingFadedMessage = 21;

ListEnds<Objektdaten> Objects() { return {model().ObjectListHead, model().ObjectListTail}; }

void FadeOutText(Objektdaten* object) {
    if (!object || !object->textData || object->visible != 1) return;
    FadeOutObject(object);
}

}  // namespace

bool FadeOutSelection() {
    ModelState& m = model();
    int geometric = 0;
    for (SelectionEntry* entry : Walk(m.SelectionHead, m.SelectionTail))
        if (entry->object && entry->object->visible == 1 && !entry->object->textData) ++geometric;
    // Tested before the comparison: with nothing selected and nothing visible, 0 >= 0 would bring
    // up the message.
    if (!m.SelectionHead) return false;
    // With 6 objects, 2 of them hidden, selecting the 4 visible geometric ones is refused and
    // selecting 3 passes.
    if (geometric >= m.ObjectCount - m.HiddenObjectCount) {
        ShowNumberedMessageNear(EverythingFadedMessage, 0, 0);
        return false;
    }
    for (SelectionEntry* entry : Walk(m.SelectionHead, m.SelectionTail)) FadeOutObject(entry->object);
    return true;
}

void FadeTextObjects(int mode) {
    ModelState& m = model();
    if (mode == ShowAllTexts) {
        ShowAllTextObjects();
    } else if (m.SelectionHead) {
        for (SelectionEntry* entry : Walk(m.SelectionHead, m.SelectionTail)) FadeOutText(entry->object);
    } else if (m.ObjectListHead) {
        for (Objektdaten* object : Walk(Objects())) FadeOutText(object);
    }
    regenerate().ProtocolEditorModified = 0;
    UpdateTextObjectFlags();
    RegenerateScene(nullptr);
}

}  // namespace kiv
