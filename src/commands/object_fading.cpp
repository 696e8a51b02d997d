#include "commands/object_fading.h"

#include "core/list.h"
#include "core/message_window.h"
#include "core/model_state.h"

namespace kiv {

namespace {

constexpr int EverythingFadedMessage = 21;

template <class Change> void ForEachLine(Objektdaten* object, Change change) {
    if (!object->firstLine) return;
    for (Texte* line = object->firstLine; line; line = line->next) {
        change(line->line);
        if (line == object->lastLine || !object->lastLine) break;
    }
}

void CountFade(const Objektdaten* object, int step) {
    ModelState& m = model();
    (object->textData ? m.HiddenTextObjectCount : m.HiddenObjectCount) += step;
}

}  // namespace

void FadeOutObject(Objektdaten* object) {
    if (!object || object->visible == 0) return;
    ForEachLine(object, [](std::string& line) {
        if (!line.starts_with('"')) line.insert(0, 1, '"');
    });
    object->visible = 0;
    CountFade(object, 1);
}

void FadeInObject(Objektdaten* object) {
    if (!object || object->visible != 0) return;
    ForEachLine(object, [](std::string& line) {
        if (line.starts_with('"')) line.erase(0, 1);
    });
    object->visible = 1;
    CountFade(object, -1);
}

bool FadeOutSelection() {
    ModelState& m = model();
    int geometric = 0;
    for (SelectionEntry* entry : Walk(m.SelectionHead, m.SelectionTail))
        if (entry->object && entry->object->visible == 1 && !entry->object->textData) ++geometric;
    if (!m.SelectionHead) return false;
    if (geometric >= m.ObjectCount - m.HiddenObjectCount) {
        ShowNumberedMessageNear(EverythingFadedMessage, 0, 0);
        return false;
    }
    for (SelectionEntry* entry : Walk(m.SelectionHead, m.SelectionTail)) FadeOutObject(entry->object);
    return true;
}

}  // namespace kiv
