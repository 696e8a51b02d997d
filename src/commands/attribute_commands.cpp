/*
 * Gives chosen objects a new colour or transparency. Both commands gather their objects through
 * ChosenObjects, which copies the pointers out of the shared selection, and return at once when it
 * finds none. A colour passes object by object through RecolourObject, and one redraw then serves
 * them all; a transparency is written straight into the objects. The selection is cleared last,
 * after the scene has been regenerated.
 */
#include "commands/attribute_commands.h"

#include <algorithm>
#include <string>
#include <vector>

#include "commands/command_framework.h"
#include "commands/command_prompts.h"
#include "commands/object_selection.h"
#include "core/colour_text.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "core/text_case.h"
#include "display/display_list.h"
#include "display/regenerate.h"
#include "display/undo_history.h"
#include "kernel/object_registration.h"
#include "protocol/builtin_catalogue.h"
#include "protocol/definition_lines.h"

namespace kiv {

namespace {

// ColourPrompt and TransparencyPrompt are rows of CommandPromptsA, while ChooseSomeOrAll is a row
// of PromptTexts.
constexpr size_t ColourPrompt = 21;
constexpr size_t TransparencyPrompt = 23;
constexpr size_t ChooseSomeOrAll = 7;  // " all <enter>, select some objects <enter>, cancel <esc>"

std::string HeaderName(const Objektdaten* object) {
    if (!object || !object->firstLine) return {};
    std::string name, colour, group;
    int width = 1;
    ParseObjectLineWithGroup(object->firstLine->line, name, colour, group, width);
    return name;
}

// Reads up to the first blank, so "4 RED" gives 4; -1 stands for a missing line or no number.
int ReadCount(const StringList& text, size_t line) {
    if (line >= text.size()) return -1;
    const std::string& t = text[line];
    Extended value = 0;
    if (!TryParseNumber(t.substr(0, t.find(' ')), value)) return -1;
    return static_cast<int>(value);
}

// Replaces what follows the line's first number by the colour.
void EndLineInColour(std::string& line, const std::string& colour) {
    // Leading blanks are skipped to find the blank behind the number: "4 RED" becomes "4 BLUE",
    // and a bare "4" gets the colour appended.
    const size_t start = line.find_first_not_of(' ');
    const size_t blank = line.find(' ', start == std::string::npos ? 0 : start);
    line = line.substr(0, blank) + " " + colour;
}

std::vector<Objektdaten*> ChosenObjects(size_t prompt) {
    uint8_t ok = 0;
    uint16_t key = 0;
    SelectObjectsUnlessPreset(CurrentText(CommandPromptsA[prompt]) + CurrentText(PromptTexts[ChooseSomeOrAll]), ok,
                              key);
    std::vector<Objektdaten*> chosen;
    ModelState& m = model();
    if (!ok) return chosen;
    for (SelectionEntry* entry : Walk(m.SelectionHead, m.SelectionTail))
        if (entry->object) chosen.push_back(entry->object);
    return chosen;
}

// Over a fill the lines of objects with faces are drawn black, so the kept
// drawing serves again unless a recoloured object without faces shows its
// colour in its lines.
bool KeepDrawingForNewColours(const std::vector<Objektdaten*>& chosen, bool shaded) {
    return shaded && std::ranges::all_of(chosen, [](const Objektdaten* o) { return o->firstFace != nullptr; });
}

// A shaded drawing is shaded again, the fill found anew in the new colours.
void RedrawInNewColours(const std::vector<Objektdaten*>& chosen) {
    RegenerateState& r = regenerate();
    const bool shaded = r.DrawingShaded != 0;
    // Shading is requested for this one regeneration only; the earlier request is put back
    // afterwards.
    const uint8_t requested = r.ShadingRequested;
    r.ObjectColoursChanged = 1;
    if (!KeepDrawingForNewColours(chosen, shaded)) ClearDisplayList();
    SaveUndoSnapshot();
    r.ProtocolEditorModified = 0;
    if (shaded) r.ShadingRequested = 1;
    RegenerateScene(nullptr);
    r.ShadingRequested = requested;
    r.ObjectColoursChanged = 0;
}

}  // namespace

void SetFaceColoursInDatText(StringList& text, const std::string& colour) {
    const int points = ReadCount(text, 3);
    if (points < 0) return;
    const int edges = ReadCount(text, static_cast<size_t>(4 + points));
    if (edges < 0) return;
    size_t line = static_cast<size_t>(5 + points + edges);
    const int faces = ReadCount(text, line);
    if (faces < 0) return;
    EndLineInColour(text[line], colour);
    ++line;
    for (int f = 0; f < faces && line < text.size(); ++f) {
        const int uses = ReadCount(text, line);
        if (uses < 0) return;
        EndLineInColour(text[line], colour);
        line += static_cast<size_t>(uses) + 1;
    }
}

// Names are compared without regard to case; an object without a name shares nothing.
bool ObjectTextIsShared(const Objektdaten* object) {
    const std::string name = UpperCase(HeaderName(object));
    if (name.empty()) return false;
    const ModelState& m = model();
    for (const Objektdaten* other : Walk(m.ObjectListHead, m.ObjectListTail))
        if (other != object && UpperCase(HeaderName(other)) == name) return true;
    return false;
}

void RecolourObject(Objektdaten* object, const std::string& colour) {
    if (!object || !object->firstLine) return;
    SetObjectColour(object, colour);
    // Read before the header line is overwritten, since the name is taken from that line.
    const std::string name = HeaderName(object);
    object->firstLine->line = ObjectHeaderLine(name, colour, object->lineWidth, object->group);
    if (BuiltinObjectType(name) > 0 || object->faceCount == 0) return;
    const int cached = FindCachedObjectFile(name);
    // By now the object has its new colour and header, so the conversion works on the recoloured
    // object and the cached text stays untouched.
    if (cached < 0 || ObjectTextIsShared(object)) {
        ConvertToStoredObjectShown(0, object);
        return;
    }
    StringList& text = objectTextCache().ObjectFileCache[static_cast<size_t>(cached)];
    SetFaceColoursInDatText(text, colour);
}

void CmdChangeObjectColour() {
    const std::vector<Objektdaten*> chosen = ChosenObjects(ColourPrompt);
    if (chosen.empty()) return;
    const std::string colour = CurrentColourName();
    for (Objektdaten* object : chosen) RecolourObject(object, colour);
    RedrawInNewColours(chosen);
    model().ProjectModified = 1;
    ClearSelection();
}

void CmdChangeTransparency(const TransparencyQuestion& ask) {
    const std::vector<Objektdaten*> chosen = ChosenObjects(TransparencyPrompt);
    if (chosen.empty()) return;
    // The first object's value is only the proposal: with 20 and 50 chosen, ask gets 20, and an
    // answer of 30 sets both to 30.
    if (const std::optional<int32_t> percent = ask(chosen.front()->transparency))
        for (Objektdaten* object : chosen) object->transparency = *percent;
    RegenerateScene(nullptr);
    ClearSelection();
}

}  // namespace kiv
