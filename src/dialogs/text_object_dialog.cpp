/*
 * Turns dialog entries into the protocol lines of a text object and an existing object back into
 * entries. A change is not made in place: WriteTextObject saves what it needs of the old object,
 * deletes it, appends the new lines and regenerates from the new header. On a change
 * LoadTextObject has to run first, because the position texts it puts in kept are the ones written
 * when KeepsTextPosition holds.
 */
#include "dialogs/text_object_dialog.h"

#include <optional>

#include "core/colour_text.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "core/text_case.h"
#include "core/vectors.h"
#include "dialogs/dialog_lines.h"
#include "display/regenerate.h"
#include "protocol/definition_lines.h"
#include "protocol/object_store.h"
#include "protocol/project_file_format.h"
#include "protocol/protocol_append.h"
#include "protocol/text_object_data.h"
#include "protocol/text_object_variables.h"
#include "protocol/variable_definitions.h"

namespace kiv {

namespace {

constexpr int SemicolonMessage = 159;

std::optional<CheckFailure> TextGiven(const DialogEntries& e) {
    // Trimming makes a text of nothing but blanks count as empty.
    if (Trim(e.text("Etext")).empty()) return Refusal("Etext");  // a beep
    return std::nullopt;
}

// The size is a byte of the text object; a DEF line refuses a ";".
std::optional<CheckFailure> SizeInRange(const DialogEntries& e) {
    int32_t size = 0;
    if (!TryParseInteger(e.text("Egr"), size) || size < MinTextSize) return Refusal("Etext", 0, "g > 5");
    if (size > MaxTextSize) return Refusal("Egr", 0, "g < 256");
    return std::nullopt;
}

// Text and font are both copied unchanged into the DEF line. If both contain a semicolon, Etext is
// the one reported.
std::optional<CheckFailure> NoSemicolon(const DialogEntries& e) {
    for (const char* field : {"Etext", "Eschr"})
        if (e.text(field).find(';') != std::string::npos) return Refusal(field, SemicolonMessage);
    return std::nullopt;
}

DialogDescription Describe() {
    DialogDescription d;
    d.windowName = "Ftextobjekt";
    d.caption = {"Textobjekt", "text object"};
    d.menuItem = "neuesTextobjekt1";
    d.fields = {
        DialogField("Tx", 1, "0", {"&x:", "&x:"}),
        DialogField("Ty", 2, "0", {"&y:", "&y:"}),
        DialogField("Tz", 3, "0", {"&z:", "&z:"}),
        DialogField("Eschr", 0, "Arial", {"&Schrift:", "&font:"}),
        DialogField("Egr", 4, "12", {"&Größe:", "&size:"}),
        DialogField("Etext", 0, "", {"&Beschriftung:", "&text:"}),
    };
    d.choices = {
        {"RGtyp", {"&Position für", "&position for"}, {{"Punkt", "point"}, {"ebene Fläche", "plane face"}}},
        {"CHpf", {"&erw.Punktfang", "&extended snap"}, {}, 0, false, true},
        {"CHgak", {"G'A\"&K'\"", "G'A\"&K'\""}, {}, 1, false, true},
        {"CHf", {"&fett", "&bold"}, {}, 0, false, true},
        {"CHk", {"ku&rsiv", "&italic"}, {}, 0, false, true},
        {"CHu", {"&unterstrichen", "&underlined"}, {}, 0, false, true},
    };
    d.firstChecks = {TextGiven};
    d.checks = {SizeInRange, NoSemicolon};
    return d;
}

std::string Flag(uint8_t on) { return on ? "1" : "0"; }

// The DEF line is the object's second line: a header and DEF alone give false, one further line
// gives true.
bool HasLinesAfterDef(const Objektdaten* object) {
    return object->firstLine && object->firstLine->next && object->firstLine->next != object->lastLine;
}

bool PositionUsesFormulas(const Objektdaten* object) {
    return TextObjectUsesVariables(object) || TextObjectHasFormulas(object);
}

// The text is handed over through the shared CurrentLine, and the appended record is then found in
// LastAppendedLine, which WriteTextObject relies on.
void Append(const std::string& line) {
    protocolComposition().CurrentLine = line;
    AppendProtocolLine();
}

}  // namespace

const DialogDescription& TextObjectDialog() {
    static const DialogDescription d = Describe();
    return d;
}

// The position is inserted as text, so formulas reach the DEF line unevaluated. Default entries
// with text Hi and group g give "TEXT 0,1,g" and "  DEF(0,0,0,0,0,0,0,12,Arial,Hi)".
std::vector<std::string> TextObjectLines(const TextObjectEntries& e, const std::string& group) {
    const std::string& x = e.position[0];
    const std::string& y = e.position[1];
    const std::string& z = e.position[2];
    return {"TEXT " + std::to_string(e.colour) + ",1," + group,
            "  DEF(" + x + "," + y + "," + z + "," + Flag(e.bold) + "," + Flag(e.italic) + "," + Flag(e.underline) +
                "," + Flag(e.viewDependent) + "," + e.size + "," + e.font + "," + e.text + ")"};
}

bool KeepsTextPosition(const Objektdaten* object) {
    // Both conditions are needed. Without formulas the computed point can be written as plain
    // numbers, and without further lines the edits already show the DEF texts themselves.
    return object && PositionUsesFormulas(object) && HasLinesAfterDef(object);
}

LoadedTextObject LoadTextObject(const Objektdaten* object) {
    LoadedTextObject loaded;
    TextObjectEntries& e = loaded.entries;
    if (object->firstPoint) {
        const Vector3& p = object->firstPoint->position;
        e.position = {FormatNumber(NumberDecimals, p.x), FormatNumber(NumberDecimals, p.y),
                      FormatNumber(NumberDecimals, p.z)};
    }
    std::string parameters;
    if (object->firstLine && object->firstLine->next) ParameterText(object->firstLine->next->line, parameters);
    const bool formulas = PositionUsesFormulas(object);
    // With formulas and further lines, the edits show the computed point while kept holds the DEF
    // texts. With no further lines, the edits show the DEF texts, formulas included. With further
    // lines but plain numbers, the computed point stays in the edits and replaces the DEF position
    // on a change: x = 1 moved by 2 is written as 3, without the move.
    if (formulas && HasLinesAfterDef(object)) {
        // ListField counts from 1, and the first three DEF parameters are x, y and z.
        for (int i = 0; i < 3; ++i) loaded.kept[static_cast<size_t>(i)] = ListField(parameters, i + 1);
        loaded.positionEditable = false;
    } else {
        if (!HasLinesAfterDef(object))
            for (int i = 0; i < 3; ++i) e.position[static_cast<size_t>(i)] = ListField(parameters, i + 1);
        loaded.kept = e.position;
    }
    // This depends on formulas alone, so a formula position without further lines can be typed but
    // not picked.
    loaded.positionPickable = !formulas;
    if (const textobjekt* t = object->textData) {
        e.size = std::to_string(t->size);
        e.bold = t->bold;
        e.italic = t->italic;
        e.underline = t->underline;
        e.viewDependent = t->viewDependent;
        e.text = t->text;
        e.font = t->fontName;
    }
    e.colour = ColourFromText(object->colourName);
    return loaded;
}

Objektdaten* WriteTextObject(const TextObjectEntries& entries, Objektdaten* edited,
                             const std::array<std::string, 3>& kept) {
    std::string group = prefs().ActiveGroupName;
    Texte* transformHead = nullptr;
    Texte* transformTail = nullptr;
    // Decided before DeleteObject, since it reads the object's lines; edited must not be used
    // after the deletion.
    const bool keepPosition = KeepsTextPosition(edited);
    if (edited) {
        std::string name, colour;
        int width = 1;
        // Only the group is carried over from the old header, replacing the active group that a
        // new object gets; the colour comes from the entries.
        ParseObjectLineWithGroup(edited->firstLine->line, name, colour, group, width);
        if (keepPosition) CopyObjectTransformLines(edited, transformHead, transformTail);
        DeleteObject(1, edited);
    }
    TextObjectEntries written = entries;
    if (keepPosition) written.position = kept;
    const std::vector<std::string> lines = TextObjectLines(written, group);
    Append(lines[0]);
    ProtocolComposition& c = protocolComposition();
    // Has to be taken right after the header is appended: the next Append moves LastAppendedLine
    // on to the DEF line, and regeneration starts at the header.
    c.NewObjectFirstLine = c.LastAppendedLine;
    Append(lines[1]);
    // The saved transformation lines follow the DEF line in their old order. Only their text is
    // passed on, so the copied list is freed here; without a kept position it is empty and the
    // loop does nothing.
    for (const Texte* line = transformHead; line; line = line->next) Append(line->line);
    FreeList(transformHead, transformTail);
    RegenerateScene(c.NewObjectFirstLine);
    // The new lines were appended last, so the object built from them is the tail of the list.
    return model().ObjectListTail;
}

}  // namespace kiv
