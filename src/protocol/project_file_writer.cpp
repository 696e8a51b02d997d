/*
 * Composes the project file in memory as a ProjectOutput and writes it out at the end. SaveProject
 * lets ProjectSections run the protocol lines through WriteProjectLine, which picks a file form
 * for each kind of line and notes the object texts named. PackAll then appends those texts from
 * the cache, and the write happens with the last of them; without noted texts the output is
 * written directly. Protocol order must be kept, because a DEF line is read with the keyword left
 * by the header line before it.
 */
#include "protocol/project_file_writer.h"

#include <exception>

#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/text_case.h"
#include "core/text_utils.h"
#include "platform/message_window.h"
#include "protocol/builtin_catalogue.h"
#include "protocol/definition_lines.h"
#include "protocol/group_lock_lines.h"
#include "protocol/project_file_format.h"
#include "protocol/project_management.h"
#include "protocol/text_file_save.h"
#include "protocol/variable_definitions.h"

namespace kiv {

namespace {

bool German() { return prefs().CurrentLanguage == 1; }

// Keeps characters in step with lines, since the save is given that size: a line "AB" counts 4,
// its two characters and two for the line end.
void Emit(const std::string& line, ProjectOutput& output) {
    output.lines.push_back(line);
    output.characters += static_cast<int64_t>(line.size()) + 2;
}

// An object text of that name (folder and extension dropped) is cached.
bool NamesCachedText(const std::string& field) {
    const std::string name = FileNameWithoutExt(Trim(field) + ".dat");
    return !name.empty() && FindCachedObjectFile(name) >= 0;
}

// open is the position of the first "(" in the line. The text before it stays as it is and only
// the parameter list is rebuilt; a line whose parameters can't be extracted is written unchanged.
void WriteDefLine(const std::string& line, size_t open, ProjectOutput& output) {
    std::string parameters;
    if (!ParameterText(line, parameters)) {
        Emit(line, output);
        return;
    }
    // Which parameters name object texts depends on the current keyword and on the number of
    // commas, so "a,b,c" is looked up with 2.
    const FileParameterRule rule = FileParametersOf(output.keyword, CountChar(",", parameters));
    for (const int n : rule.parameters) ReduceSaveFileParameter(n, parameters, output.usedObjectFiles);
    // Just one of the two is reduced: parameter 1 if it names a cached text, otherwise parameter
    // 7.
    if (rule.firstOrSeventh)
        ReduceSaveFileParameter(NamesCachedText(ListField(parameters, 1)) ? 1 : 7, parameters,
                                output.usedObjectFiles);
    Emit(line.substr(0, open) + "(" + parameters + ")", output);
}

// Two blanks, the code, and the parameters without blanks.
void WriteTransformationLine(const std::string& upperTrimmed, ProjectOutput& output) {
    // Without "(" the code stays empty and the whole line loses its blanks. Otherwise "MOVE (1,
    // 2)" becomes "  MOVE(1,2)".
    const size_t open = upperTrimmed.find('(');
    const std::string code = open == std::string::npos ? std::string() : upperTrimmed.substr(0, open);
    const std::string rest = open == std::string::npos ? upperTrimmed : upperTrimmed.substr(open);
    Emit("  " + Trim(code) + RemoveBlanks(rest), output);
}

// Name and colour are parsed from the upper-case copy, while the part after the first comma keeps
// its original case. A name that is not built in is written without its folder, with "schwarz" if
// it has no colour, and is noted for packing.
void WriteHeaderLine(const std::string& line, const std::string& trimmed, const std::string& upperTrimmed,
                     ProjectOutput& output) {
    std::string name, colour, group;
    int width = 1;
    ParseObjectLineWithGroup(upperTrimmed, name, colour, group, width);
    // Set for built-in objects too, because the DEF lines that follow are interpreted by it.
    output.keyword = FileNamePart(name);
    const size_t comma = trimmed.find(',');
    const std::string rest = comma == std::string::npos ? std::string() : Trim(trimmed.substr(comma + 1));
    if (BuiltinObjectType(name) < 1) {
        Emit(FileNamePart(name) + " " + (colour.empty() ? std::string("schwarz") : colour) + "," + rest, output);
        AddUsedObjectFile(name + ".DAT", output.usedObjectFiles);
    } else if (!builtinNames().NormalisedBuiltinName.empty()) {
        Emit(name + " " + colour + "," + rest, output);
    } else {
        Emit(line, output);
    }
}

bool WriteProjectOutput(const std::string& target, const ProjectOutput& output) {
    // A size of 0 would save nothing: an empty project is still written.
    const int64_t size = output.characters > 0 ? output.characters : 1;
    return SaveTextFileChecked(size, target, output.lines);
}

void ShowSaveFailure() {
    ShowMessageNear(German() ? "Das Projekt konnte nicht gespeichert werden. Es fehlte\neine Datendatei oder zu "
                               "wenig Speicherplatz."
                             : "It was not possible to save the project. One \ndata file did not exist or not "
                               "enough memory.",
                    0, 0);
}

// Needs at least one noted text, since the write is triggered by the last one: with three texts,
// at i = 2. A text that fails earlier ends the loop before anything is written.
bool PackAll(const std::string& target, ProjectOutput& output) {
    // PackObjectText receives the same output and changes it, so the loop runs over a copy of the
    // names.
    const StringList used = output.usedObjectFiles;
    for (size_t i = 0; i < used.size(); ++i) {
        if (!PackObjectText(i + 1 == used.size(), used[i], target, output)) {
            ShowSaveFailure();
            return false;
        }
    }
    return true;
}

// A commented-out object keeps the texts it names in the file, so that it can be
// mended and built again.
void NoteTextsOfCommentedLine(const std::string& line, ProjectOutput& output) {
    const std::string trimmed = Trim(line);
    if (trimmed.size() < 2 || trimmed.front() != '\'') return;
    // The line is processed into a scratch output whose lines are discarded. The separate
    // commentedKeyword lets a commented DEF line follow its commented header without changing the
    // keyword for live DEF lines.
    ProjectOutput scratch;
    scratch.keyword = output.commentedKeyword;
    WriteProjectLine(trimmed.substr(1), false, scratch);
    output.commentedKeyword = scratch.keyword;
    // A text missing from the cache would make PackObjectText fail and the whole save with it, so
    // a commented line contributes cached texts only.
    for (const std::string& used : scratch.usedObjectFiles)
        if (NamesCachedText(FileNameWithoutExt(used))) AddUsedObjectFile(used, output.usedObjectFiles);
}

}  // namespace

// The order of the tests matters: comments and END must be caught before the parsing steps, and
// whatever matches no earlier form is taken as an object header.
void WriteProjectLine(const std::string& protocolLine, bool saveAll, ProjectOutput& output) {
    std::string line = protocolLine;
    // Removes just the leading mark and keeps the indentation, so the line passes the test for
    // faded lines below.
    if (saveAll && !Trim(line).empty() && Trim(line).front() == '"') line.erase(line.find('"'), 1);
    if (IsBlankLine(line)) return;
    if (line.find('\'') != std::string::npos) {
        Emit(line, output);
        NoteTextsOfCommentedLine(line, output);
        return;
    }
    const std::string trimmed = Trim(line);
    if (trimmed.front() == '"') return;
    const std::string upperTrimmed = UpperCase(trimmed);
    // END is a line of its own, no object header.
    if (upperTrimmed == "END") {
        Emit(line, output);
        return;
    }
    const std::string upper = UpperCase(line);
    // This position is later applied to the original line, so the upper-case copy must have the
    // same length.
    const size_t open = upper.find('(');
    const size_t def = upper.find("DEF");
    // DEF has to stand before the parenthesis; a DEF inside the parameters does not make a
    // definition line.
    if (open != std::string::npos && def != std::string::npos && def < open) {
        WriteDefLine(line, open, output);
        return;
    }
    int first = 0, last = 0;
    // Both positions left at 0 count as no parentheses.
    FindParentheses(0, upperTrimmed, first, last);
    if (first != 0 || last != 0) WriteTransformationLine(upperTrimmed, output);
    else WriteHeaderLine(line, trimmed, upperTrimmed, output);
}

// Lock lines stored in the protocol are skipped here and replaced by freshly generated ones.
ProjectOutput ProjectSections(bool saveAll) {
    ProjectOutput output;
    const ModelState& m = model();
    std::string group;
    if (m.ProtocolHead)
        for (const Texte* line : Walk(m.ProtocolHead, m.ProtocolTail))
            if (!IsGroupLockLine(line->line, group)) WriteProjectLine(line->line, saveAll, output);
    // The locks as they are now, after every object they lock.
    for (const std::string& line : GroupLockLines()) Emit(line, output);
    const StringList& definitions = variableDefinitions().DefinitionLines;
    // A list of blank lines counts as no definitions. The separator must then be left out, because
    // a file with a variables section is loaded without running its lines.
    bool anyDefinition = false;
    for (const std::string& line : definitions) anyDefinition = anyDefinition || !IsBlankLine(line);
    if (!anyDefinition) return output;
    Emit("*****", output);
    for (const std::string& line : definitions)
        if (!IsBlankLine(line)) Emit(line, output);
    return output;
}

// The entry keeps its folder but is compared without it, so after "A/BOX.DAT" an entry "B/BOX.DAT"
// is not added.
void AddUsedObjectFile(const std::string& entry, StringList& usedObjectFiles) {
    const std::string name = FileNameWithoutExt(entry);
    if (PlanarObjectType(name) >= 1) return;
    // Texts are told apart by their bare names, as the cache tells them.
    for (const std::string& used : usedObjectFiles)
        if (EqualsIgnoreCase(FileNameWithoutExt(used), name)) return;
    usedObjectFiles.push_back(entry);
}

void ReduceSaveFileParameter(int n, std::string& parameters, StringList& usedObjectFiles) {
    // Read before the field is replaced, so that the noted entry still has the folder the
    // parameter list loses.
    const std::string name = HeaderNamePart(Trim(ListField(parameters, n)));
    parameters = Trim(ReplaceListField(parameters, n, FileNamePart(name)));
    AddUsedObjectFile(UpperCase(name) + ".DAT", usedObjectFiles);
}

// Must be called with last set for the final text only, as output is incomplete until then. A text
// that is not cached returns false without a message here; PackAll shows one.
bool PackObjectText(bool last, const std::string& usedObjectFile, const std::string& projectFileName,
                    ProjectOutput& output) {
    try {
        const std::string name = FileNameWithoutExt(usedObjectFile);
        const int index = name.empty() ? -1 : FindCachedObjectFile(name);
        if (index < 0) return false;
        const StringList text = objectTextCache().ObjectFileCache[static_cast<size_t>(index)];
        bool title = true;
        // The first non-blank line is replaced by the new header and blank lines are dropped: "",
        // "OLD", "BODY" becomes the header and "BODY".
        for (const std::string& line : text) {
            if (IsBlankLine(line)) continue;
            Emit(title ? name + " " + prefs().CreatorText[German() ? 1 : 0] : line, output);
            title = false;
        }
        if (!last) return true;
        return WriteProjectOutput(ProjectFileTarget(projectFileName), output);
    } catch (const std::exception&) {
        ShowMessageNear(German() ? "Problem mit Daten oder Dateinamen\noder zu wenig Arbeitsspeicher."
                                 : "Data problem or problem with filename\nor not enough memory.",
                        0, 0);
        return false;
    }
}

// Applying it twice changes nothing, which matters because SaveProject passes an already converted
// name on to PackObjectText. For "plan.old" the stem is 8 - 3 - 1 = 4 characters long, giving
// "plan.kvp".
std::string ProjectFileTarget(const std::string& fileName) {
    // A folder gets no hidden ".kvp" inside it: the write refuses the folder itself.
    if (fileName.empty() || fileName.back() == '/') return fileName;
    const std::string extension = FileExtension(fileName);
    // Linux names keep their case: "Plan.KVP" is written as itself.
    if (LowerCase(extension) == "kvp") return fileName;
    const std::string stem =
        extension.empty() ? fileName : fileName.substr(0, fileName.size() - extension.size() - 1);
    return stem + ".kvp";
}

bool SaveProject(const std::string& fileName) {
    ModelState& m = model();
    bool saveAll = false;
    // The question is asked only if something is hidden; any answer but yes leaves the faded lines
    // out of the file.
    if (m.HiddenObjectCount >= 1)
        saveAll = ConfirmYesNo(German() ? "Es gibt ausgeblendete Objekte. Alles speichern?"
                                        : "There are faded-out objects. Save all? ") == ConfirmYes;
    m.ErrorText.clear();
    const std::string target = ProjectFileTarget(fileName);
    bool saved = false;
    try {
        ProjectOutput output = ProjectSections(saveAll);
        saved = output.usedObjectFiles.empty() ? WriteProjectOutput(target, output) : PackAll(target, output);
    } catch (const std::exception&) {
        ShowMessageNear(German() ? "Problem mit Daten oder Dateinamen\noder zu wenig Arbeitsspeicher."
                                 : "Data problem or problem with filename\nor not enough memory.",
                        0, 0);
        saved = false;
    }
    m.ErrorText.clear();
    // The project takes the new name and loses its modified mark only after a successful write, so
    // a failed save can be repeated.
    if (saved) {
        m.ProjectModified = 0;
        m.ProjectFileName = target;
    }
    return saved;
}

}  // namespace kiv
