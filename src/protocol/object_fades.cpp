/*
 * Hides and shows objects through their visible field and keeps the model's two hidden counters in
 * step with it. FadeOutObject and FadeInObject also set or strip the leading double quote of the
 * object's protocol lines, while FadeOutBySelection leaves the lines alone. The two routines that
 * show everything at once do not count down object by object but write 0 into the counters they
 * cover.
 */
#include "protocol/object_fades.h"

#include "core/model_state.h"
#include "core/text_case.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

// The object's lines lie inside the shared protocol list, so the walk has to stop at lastLine or
// it would change lines beyond the object's own. Without a lastLine only the first line is
// changed.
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

// Hidden and counted, the lines left as they are.
void HideCounted(Objektdaten* object) {
    object->visible = 0;
    CountFade(object, 1);
}

ListEnds<Objektdaten> Objects() { return {model().ObjectListHead, model().ObjectListTail}; }

bool Listed(const Objektdaten* object, ListEnds<SelectionEntry> selection) {
    for (const SelectionEntry* entry : Walk(selection))
        if (entry->object == object) return true;
    return false;
}

bool FirstLineMarked(const Objektdaten* object) {
    return object->firstLine && Trim(object->firstLine->line).starts_with('"');
}

}  // namespace

void MarkObjectFadedOut(Objektdaten* object) {
    if (!object) return;
    ForEachLine(object, [](std::string& line) {
        if (!line.starts_with('"')) line.insert(0, 1, '"');
    });
}

void FadeOutObject(Objektdaten* object) {
    // An object already hidden is left alone, or the counter would rise twice for it.
    if (!object || object->visible == 0) return;
    MarkObjectFadedOut(object);
    HideCounted(object);
}

void FadeInObject(Objektdaten* object) {
    if (!object || object->visible != 0) return;
    ForEachLine(object, [](std::string& line) {
        if (line.starts_with('"')) line.erase(0, 1);
    });
    object->visible = 1;
    CountFade(object, -1);
}

void FadeOutBySelection(bool inList, ListEnds<SelectionEntry> selection) {
    if (!model().ObjectListHead) return;
    for (Objektdaten* object : Walk(Objects()))
        if (object->visible == 1 && Listed(object, selection) == inList) HideCounted(object);
}

void ShowAllObjects() {
    ModelState& m = model();
    ActivateAllProtocolLines();
    m.HiddenObjectCount = 0;
    m.HiddenTextObjectCount = 0;
    if (!m.ObjectListHead) return;
    for (Objektdaten* object : Walk(Objects())) object->visible = 1;
}

void ShowAllTextObjects() {
    ModelState& m = model();
    if (m.ObjectListHead) {
        for (Objektdaten* object : Walk(Objects())) {
            // A text hidden without a mark is shown too, so that the count of 0 holds.
            if (!object->textData || (object->visible == 1 && !FirstLineMarked(object))) continue;
            if (FirstLineMarked(object))
                ForEachLine(object, [](std::string& line) {
                    // FirstLineMarked ignores blanks before the quote, so the quote may stand
                    // further in: after two blanks it is found at position 2.
                    if (const size_t quote = line.find('"'); quote != std::string::npos) line.erase(quote, 1);
                });
            object->visible = 1;
        }
    }
    m.HiddenTextObjectCount = 0;
}

}  // namespace kiv
