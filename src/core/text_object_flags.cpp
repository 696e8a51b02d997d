/*
 * One pass over the object list sorts the objects with text data by visible, any value but 1
 * counting as faded, then overwrites both flags.
 */
#include "core/text_object_flags.h"

#include "core/list.h"
#include "core/model_state.h"

namespace kiv {

void UpdateTextObjectFlags() {
    ModelState& m = model();
    bool shown = false;
    bool faded = false;
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail)) {
        if (!object->textData) continue;
        (object->visible == 1 ? shown : faded) = true;
    }
    m.VisibleTextObjectExists = shown ? 1 : 0;
    m.FadedTextObjectExists = faded ? 1 : 0;
}

}  // namespace kiv
