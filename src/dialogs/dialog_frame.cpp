/*
 * Turns a dialog description and the texts of its form into protocol lines and has the scene
 * regenerated from them. ValidateDialog decides whether OK may go on, and may rewrite the texts in
 * `fields` while doing so. WriteDialogObject takes those texts, trims and completes them, composes
 * the lines and passes them to WriteObjectLines. It makes no checks of its own, so validation has
 * to come first. Checks and line writers see the form through DialogEntries, whose parallel lists
 * are looked up by control name.
 */
#include "dialogs/dialog_frame.h"

#include <algorithm>
#include <stdexcept>

#include "core/model_state.h"
#include "core/preferences.h"
#include "core/text_case.h"
#include "display/regenerate.h"
#include "platform/message_window.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

// Throws both for an unknown name and for a list shorter than its names, so a misspelt name in a
// description shows up as an exception and not as a wrong value. With duplicate names the first
// one wins.
template <typename T>
size_t IndexOf(const std::vector<std::string>& names, std::string_view name, const std::vector<T>& items) {
    const auto at = std::find(names.begin(), names.end(), name);
    if (at == names.end() || static_cast<size_t>(at - names.begin()) >= items.size())
        throw std::out_of_range("no entry " + std::string(name));
    return static_cast<size_t>(at - names.begin());
}

int FieldIndexOfTag(const DialogDescription& dialog, int tag) {
    for (size_t i = 0; i < dialog.fields.size(); ++i)
        if (dialog.fields[i].tag == tag) return static_cast<int>(i);
    return -1;
}

// An empty name, as in a refusal without a field, gives -1. So does the name of a choice, since
// only the edit fields are searched.
int FieldIndexOfName(const DialogDescription& dialog, const std::string& name) {
    for (size_t i = 0; i < dialog.fields.size(); ++i)
        if (dialog.fields[i].name == name) return static_cast<int>(i);
    return -1;
}

bool IsOneOf(const DialogDescription& dialog, const std::string& name) {
    return std::find(dialog.oneOfFields.begin(), dialog.oneOfFields.end(), name) != dialog.oneOfFields.end();
}

// The text travels through the shared composition record, so CurrentLine must be set before the
// append.
void AppendLine(const std::string& text) {
    protocolComposition().CurrentLine = text;
    AppendProtocolLine();
}

}  // namespace

// Keyword TORSE, colour c, width 2 and group g give "TORSE c,2,g".
std::string DialogHeaderLine(const std::string& keyword, const HeaderStyle& style, int width) {
    return keyword + " " + style.colour + "," + std::to_string(width) + "," + style.group;
}

const std::string& DialogEntries::text(std::string_view field) const { return texts[IndexOf(fieldNames, field, texts)]; }
Extended DialogEntries::value(std::string_view field) const { return values[IndexOf(fieldNames, field, values)]; }
int DialogEntries::choice(std::string_view group) const { return choices[IndexOf(choiceNames, group, choices)]; }

std::vector<FormField> DefaultFormFields(const DialogDescription& dialog) {
    std::vector<FormField> fields;
    for (const FieldSpec& f : dialog.fields) fields.push_back({f.tag, f.defaultText, true});
    return fields;
}

std::vector<int> DefaultChoices(const DialogDescription& dialog) {
    std::vector<int> choices;
    for (const ChoiceSpec& c : dialog.choices) choices.push_back(c.defaultIndex);
    return choices;
}

// Reads quietly, so nothing is refused here. A field without a counted tag gets the value 0 but
// keeps its text. The curve names stay empty; a caller with picked curves has to fill them in.
DialogEntries EntriesOf(const DialogDescription& dialog, const std::vector<FormField>& fields,
                        const std::vector<int>& choices, bool basicMode) {
    FormValues slots;
    ReadFormValuesQuiet(fields, slots);
    DialogEntries e;
    for (size_t i = 0; i < dialog.fields.size() && i < fields.size(); ++i) {
        e.fieldNames.push_back(dialog.fields[i].name);
        e.texts.push_back(fields[i].text);
        const int tag = fields[i].tag;
        e.values.push_back(tag >= 1 && tag <= FormValueCount ? slots.slot(tag) : 0);
    }
    for (const ChoiceSpec& c : dialog.choices) e.choiceNames.push_back(c.name);
    e.choices = choices;
    e.basicMode = basicMode;
    return e;
}

DialogEntries CompletedEntries(const DialogDescription& dialog, std::vector<FormField>& fields,
                               const std::vector<int>& choices, bool basicMode) {
    DialogEntries entries = EntriesOf(dialog, fields, choices, basicMode);
    if (!dialog.complete) return entries;
    dialog.complete(entries);
    // The texts must go back into the fields first, because the second EntriesOf reads the fields
    // and not the entries.
    for (size_t i = 0; i < fields.size() && i < entries.texts.size(); ++i) fields[i].text = entries.texts[i];
    return EntriesOf(dialog, fields, choices, basicMode);  // the values of the filled-in texts
}

DialogVerdict ValidateDialog(const DialogDescription& dialog, std::vector<FormField>& fields,
                             const std::vector<int>& choices, const DialogFrame& frame, bool basicMode) {
    // These checks see the texts as typed, before the comma rule and before the formulas have been
    // accepted, so they should rely on texts and not on values.
    if (!dialog.firstChecks.empty()) {
        const DialogEntries typed = EntriesOf(dialog, fields, choices, basicMode);
        for (const DialogCheck& check : dialog.firstChecks)
            if (std::optional<CheckFailure> failure = check(typed))
                return {false, FieldIndexOfName(dialog, failure->field), *failure};
    }
    // Two copies, because the two tests treat the optional fields differently. For the empty-field
    // test all of them are switched off; for the reading only the empty ones are. If a is empty
    // and b holds 3, neither is reported as missing, and b is still evaluated.
    std::vector<FormField> required = fields, reading = fields;
    bool allOptionalEmpty = true;
    for (size_t i = 0; i < fields.size() && i < dialog.fields.size(); ++i) {
        if (!IsOneOf(dialog, dialog.fields[i].name)) continue;
        required[i].enabled = false;
        const bool empty = Trim(fields[i].text).empty();
        reading[i].enabled = reading[i].enabled && !empty;  // an empty one counts 0
        allOptionalEmpty = allOptionalEmpty && empty;
    }
    if (const int tag = FirstEmptyEdit(required); tag > 0) return {false, FieldIndexOfTag(dialog, tag), {}};
    // The first condition is needed because allOptionalEmpty starts out true: a dialog without
    // such fields would otherwise be refused every time.
    if (!dialog.oneOfFields.empty() && allOptionalEmpty)
        return {false, FieldIndexOfName(dialog, dialog.oneOfFields.front()), {}};
    if (dialog.readFields) {
        if (const int refused = dialog.readFields(fields, frame); refused >= 0) return {false, refused, {}};
    } else {
        FormValues slots;
        const FormReadResult read = ReadFormValues(reading, frame, slots);
        // Copied back before the result is tested, so the form gets the adjusted texts even when
        // the reading is refused. Only the texts are copied; the fields switched off above stay
        // enabled in the form.
        for (size_t i = 0; i < fields.size(); ++i) fields[i].text = reading[i].text;  // the comma rule
        if (!read.ok) return {false, read.fieldIndex, {}};
    }
    // Built only now, so that the checks see the texts and values left by the reading.
    const DialogEntries entries = EntriesOf(dialog, fields, choices, basicMode);
    for (const DialogCheck& check : dialog.checks)
        if (std::optional<CheckFailure> failure = check(entries))
            return {false, FieldIndexOfName(dialog, failure->field), *failure};
    return {true, -1, {}};
}

// With left 100, width 300 and offset 10 the message appears at x = 410. A catalogue number takes
// precedence over a literal text.
void ShowCheckFailure(const CheckFailure& failure, const DialogFrame& frame) {
    const int x = frame.left + frame.width + failure.offset;
    if (failure.message != 0)
        ShowNumberedMessageNear(failure.message, x, frame.top);
    else if (!failure.literal.empty())
        ShowMessageNear(failure.literal, x, frame.top);
}

HeaderStyle CurrentHeaderStyle() {
    const Preferences& p = prefs();
    return {CurrentColourName(), p.CurrentLineWidth, p.ActiveGroupName};
}

std::vector<std::string> ComposeDialogLines(const DialogDescription& dialog, const DialogEntries& entries,
                                            const HeaderStyle& style) {
    std::vector<std::string> lines = {DialogHeaderLine(dialog.keyword(entries), style, style.width)};
    for (std::string& line : dialog.parameterLines(entries)) lines.push_back(std::move(line));
    return lines;
}

// Each further object takes its colour and group from the dialog's style; only the width can
// differ. A description without such objects gives an empty list.
std::vector<std::vector<std::string>> ComposeFurtherObjects(const DialogDescription& dialog,
                                                            const DialogEntries& entries, const HeaderStyle& style) {
    std::vector<std::vector<std::string>> objects;
    if (!dialog.furtherObjects) return objects;
    for (FurtherObject& object : dialog.furtherObjects(entries)) {
        std::vector<std::string> lines = {
            DialogHeaderLine(object.keyword, style, object.lineWidth > 0 ? object.lineWidth : style.width)};
        for (std::string& line : object.lines) lines.push_back(std::move(line));
        objects.push_back(std::move(lines));
    }
    return objects;
}

Texte* WriteDialogObject(const DialogDescription& dialog, std::vector<FormField>& fields,
                         const std::vector<int>& choices, bool worldCoordinates, bool basicMode) {
    // Trimming comes before the entries are read, so the composed lines carry the trimmed texts.
    TrimFormEdits(fields);
    const DialogEntries entries = CompletedEntries(dialog, fields, choices, basicMode);
    const HeaderStyle style = CurrentHeaderStyle();
    return WriteObjectLines(ComposeDialogLines(dialog, entries, style), worldCoordinates,
                            ComposeFurtherObjects(dialog, entries, style));
}

// `lines` must hold at least the header, which ComposeDialogLines puts first.
Texte* WriteObjectLines(const std::vector<std::string>& lines, bool worldCoordinates,
                        const std::vector<std::vector<std::string>>& furtherObjects) {
    ProtocolComposition& c = protocolComposition();
    AppendLine(lines.front());
    // Taken right after the header is appended, because LastAppendedLine moves on with the next
    // line.
    c.NewObjectFirstLine = c.LastAppendedLine;
    for (size_t i = 1; i < lines.size(); ++i) AppendLine(lines[i]);
    // The user system's lines follow the object they place, so they are repeated after each
    // further object below.
    if (!worldCoordinates) AppendUserSystemLines(model().ActiveUserSystem);
    for (const std::vector<std::string>& object : furtherObjects) {
        for (const std::string& line : object) AppendLine(line);
        if (!worldCoordinates) AppendUserSystemLines(model().ActiveUserSystem);
    }
    StoppableRuns stoppable;  // a large object stops on Esc; its lines stay for the next run
    // Called once, after the lines of all the objects are in the protocol.
    RegenerateScene(c.NewObjectFirstLine);
    return c.NewObjectFirstLine;
}

}  // namespace kiv
