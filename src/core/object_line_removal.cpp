/*
 * Walks the listed objects, unlinks and frees the protocol lines between each one's first and last
 * line, and then resets the protocol's ends once its line count has run out.
 */
#include "core/object_line_removal.h"

#include "core/list.h"
#include "core/model_state.h"

namespace kiv {

namespace {

void DeleteObjectLines(Objektdaten* object) {
    ModelState& m = model();
    Texte* line = object->firstLine;
    while (line) {
        // The successor is read before the node is freed, and stopping at lastLine keeps the walk
        // out of the lines that follow.
        Texte* following = line == object->lastLine ? nullptr : line->next;
        if (Unlink(line, m.ProtocolHead, m.ProtocolTail)) {
            FreeNode(line);
            --m.ProtocolLineCount;
        }
        line = following;
    }
    object->firstLine = object->lastLine = nullptr;
}

}  // namespace

void DeleteSelectedObjectLines(SelectionEntry* head, SelectionEntry* tail) {
    if (!head) return;
    for (SelectionEntry* entry : Walk(head, tail))
        if (entry->object) DeleteObjectLines(entry->object);
    ModelState& m = model();
    if (m.ProtocolLineCount <= 0) {
        m.ProtocolLineCount = 0;
        m.ProtocolHead = m.ProtocolTail = nullptr;
    }
}

}  // namespace kiv
