/*
 * Gives the current colour to the objects that follow a given one in the model's list. The copies
 * are collected before the first is changed; the undo snapshot and the redraw come once, after the
 * last.
 */
#include "commands/copy_recolouring.h"

#include <string>
#include <vector>

#include "commands/attribute_commands.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "display/regenerate.h"
#include "display/undo_history.h"

namespace kiv {

namespace {

// Taken first: turning a copy into a stored object moves its lines.
std::vector<Objektdaten*> ObjectsAfter(const Objektdaten* lastBefore) {
    std::vector<Objektdaten*> copies;
    Objektdaten* object = lastBefore ? lastBefore->next : model().ObjectListHead;
    for (; object; object = object->next) {
        // Objects with text data are passed over and keep their colour.
        if (!object->textData) copies.push_back(object);
        if (object == model().ObjectListTail) break;
    }
    return copies;
}

}  // namespace

void RecolourTransformCopies(const Objektdaten* lastBefore) {
    // Nothing follows the tail, so no undo step is made and nothing is redrawn.
    if (lastBefore && lastBefore == model().ObjectListTail) return;
    const std::vector<Objektdaten*> copies = ObjectsAfter(lastBefore);
    if (copies.empty()) return;
    const std::string colour = CurrentColourName();
    for (Objektdaten* copy : copies) RecolourObject(copy, colour);
    SaveUndoSnapshot();
    RegenerateScene(nullptr);
}

}  // namespace kiv
