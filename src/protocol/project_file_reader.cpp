#include "protocol/project_file_reader.h"

#include <exception>
#include <vector>

#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "core/text_case.h"
#include "core/text_lines.h"
#include "core/text_utils.h"
#include "core/variables.h"
#include "platform/failure_window.h"
#include "platform/message_window.h"
#include "protocol/builtin_catalogue.h"
#include "protocol/definition_lines.h"
#include "protocol/object_store.h"
#include "protocol/project_file_format.h"
#include "protocol/project_files.h"
#include "protocol/project_management.h"
#include "protocol/protocol_append.h"
#include "protocol/protocol_run.h"
#include "protocol/run_state.h"
#include "protocol/variable_definitions.h"

namespace kiv {

namespace {

bool German() { return prefs().CurrentLanguage == 1; }

bool Fail(const std::string& message, int x = 0, int y = 0) {
    model().ErrorText = message;
    ShowMessageNear(message, x, y);
    return false;
}

// What a load may change before it is sure to succeed.
struct LoadSnapshot {
    DynStrlists cache = objectTextCache().ObjectFileCache;
    StringList definitions = variableDefinitions().DefinitionLines;
    std::vector<Tvarliste> variables = kiv::variables().UserVariableList;
    int32_t lineCount = model().ProtocolLineCount;
    Texte* protocolTail = model().ProtocolTail;
    uint8_t projectModified = model().ProjectModified;
    uint8_t reinterpretPending = model().ReinterpretPending;
    uint8_t undoSnapshotPending = model().UndoSnapshotPending;
    Texte* lastAppended = protocolComposition().LastAppendedLine;
    std::string currentLine = protocolComposition().CurrentLine;

    void restore() const {
        ModelState& m = model();
        objectTextCache().ObjectFileCache = cache;
        ObjectTextCacheEdited();
        variableDefinitions().DefinitionLines = definitions;
        kiv::variables().UserVariableList = variables;
        if (m.ProtocolTail != protocolTail) {
            // Lines appended before the load broke off.
            Texte* first = protocolTail ? protocolTail->next : m.ProtocolHead;
            Texte* last = m.ProtocolTail;
            FreeList(first, last);
            m.ProtocolTail = protocolTail;
            if (protocolTail) protocolTail->next = nullptr;
            else m.ProtocolHead = nullptr;
        }
        m.ProtocolLineCount = lineCount;
        m.ProjectModified = projectModified;
        m.ReinterpretPending = reinterpretPending;
        m.UndoSnapshotPending = undoSnapshotPending;
        protocolComposition().LastAppendedLine = lastAppended;
        protocolComposition().CurrentLine = currentLine;
    }
};

bool IsComment(const std::string& line) {
    const std::string t = Trim(line);
    return !t.empty() && t.front() == '\'';
}

bool IsEndLine(const std::string& line) { return UpperCase(Trim(line)) == "END"; }

// An object header as the reader tells it: no parenthesis at all.
bool IsLoadedHeader(const std::string& line) {
    if (IsComment(line) || IsEndLine(line) || IsBlankLine(line)) return false;
    int open = 0, close = 0;
    FindParentheses(1, line, open, close);
    return open == 0 && close == 0;
}

bool IsDefLine(const std::string& line) {
    const std::string upper = UpperCase(line);
    const size_t open = upper.find('(');
    const size_t def = upper.find("DEF");
    return open != std::string::npos && def != std::string::npos && def < open;
}

std::string LoadedName(const std::string& line) {
    const std::string name = FileNameWithoutExt(HeaderNamePart(line));
    return EqualsIgnoreCase(name, "ROHRFLAECHE") ? std::string("PROFILFLAECHE") : name;
}

// The variable definitions after a "*****" line, up to the first block header.
bool SplitVariables(const StringList& lines, StringList& definitions) {
    bool seen = false;
    for (const std::string& line : lines) {
        if (IsBlankLine(line)) continue;
        if (IsBlockHeader(line)) break;
        if (seen) definitions.push_back(line);
        else seen = IsVariablesSeparator(line);
    }
    return seen;
}

bool AddVariableDefinitions(const StringList& definitions) {
    StringList& lines = variableDefinitions().DefinitionLines;
    lines.insert(lines.end(), definitions.begin(), definitions.end());
    return ParseVariableDefinitions() || Fail(model().ErrorText, 100, 100);
}

// The lines that move each object of the file into the active user system, when
// the user wants that.
StringList UserSystemLines() {
    StringList lines;
    const BKSliste* system = model().ActiveUserSystem;
    if (!system || HasRangeVariable(kiv::variables().UserVariableList)) return lines;
    const std::string question =
        German() ? "Projekt ins aktive BKS einfügen?" : "put in project relative to active BKS?";
    if (ConfirmYesNo(question) != ConfirmYes) return lines;
    if (!system->rotationText.empty()) lines.push_back("  DG(" + system->rotationText + ")");
    if (!system->translationText.empty()) lines.push_back("  T(" + system->translationText + ")");
    return lines;
}

void AddLoadedLine(const std::string& line) {
    ProjectFileState& s = projectFiles();
    AppendTextLine(line, s.LoadedLinesHead, s.LoadedLinesTail);
}

// The protocol section: every line up to "*****" or the first block header.
bool ReadProtocolSection(const StringList& lines, const std::string& fileName, const StringList& systemLines) {
    std::string keyword;
    bool objectLineLoaded = false, headerLoaded = false;
    for (const std::string& line : lines) {
        if (IsVariablesSeparator(line) || IsBlockHeader(line)) break;
        if (IsBlankLine(line)) continue;
        if (IsComment(line)) {
            AddLoadedLine(line);
            continue;
        }
        const bool header = IsLoadedHeader(line);
        if (header && !IsSafeObjectName(LoadedName(line)))
            return Fail(ProjectDataErrorText(fileName, NameNotAllowedText(LoadedName(line))));
        const std::string loaded = LoadedProjectLine(line, keyword);
        if (!EnoughMemory(static_cast<int32_t>(sizeof(Texte) + loaded.size()))) return Fail(MessageText(46));
        // The system's lines close the object before this one.
        if (header && objectLineLoaded)
            for (const std::string& systemLine : systemLines) AddLoadedLine(systemLine);
        AddLoadedLine(loaded);
        objectLineLoaded = true;
        headerLoaded = headerLoaded || header;
    }
    if (headerLoaded)
        for (const std::string& systemLine : systemLines) AddLoadedLine(systemLine);
    return true;
}

// A field of a DEF line that names the text: the file parameters of its kind.
void RenameInDefLine(Texte* line, const std::string& keyword, const std::string& oldName,
                     const std::string& newName) {
    std::string parameters;
    if (!ParameterText(line->line, parameters)) return;
    const FileParameterRule rule = FileParametersOf(keyword, CountChar(",", line->line));
    std::vector<int> fields = rule.parameters;
    if (rule.firstOrSeventh) fields.push_back(FindCachedObjectFile(Trim(ListField(parameters, 1))) >= 0 ? 1 : 7);
    bool renamed = false;
    for (const int n : fields) {
        if (!EqualsIgnoreCase(Trim(ListField(parameters, n)), oldName)) continue;
        parameters = ReplaceListField(parameters, n, newName);
        renamed = true;
    }
    if (renamed) line->line = line->line.substr(0, line->line.find('(') + 1) + parameters + ")";
}

// Header lines and DEF parameters of the loaded lines that name the text.
void RenameInLoadedLines(const std::string& oldName, const std::string& newName) {
    ProjectFileState& s = projectFiles();
    if (!s.LoadedLinesHead) return;
    std::string keyword;
    for (Texte* line : Walk(s.LoadedLinesHead, s.LoadedLinesTail)) {
        if (IsComment(line->line) || IsBlankLine(line->line)) continue;
        if (IsLoadedHeader(line->line)) {
            const std::string t = Trim(line->line);
            std::string first;
            FirstWord(t, first);
            if (EqualsIgnoreCase(first, oldName)) line->line = newName + t.substr(first.size());
            keyword = UpperCase(LoadedName(line->line));
        } else if (IsDefLine(line->line)) {
            RenameInDefLine(line, keyword, oldName, newName);
        }
    }
}

// A text of the file whose name an older cached text of other content has gets a
// temporary name, and the file's lines follow it.
void RenameClashingTexts() {
    const int32_t before = projectFiles().CacheCountBeforeLoad;
    DynStrlists& cache = objectTextCache().ObjectFileCache;
    if (before <= 0) return;
    for (size_t i = static_cast<size_t>(before); i < cache.size(); ++i) {
        std::string& title = cache[i].front();
        std::string oldName;
        FirstWord(title, oldName);
        const int found = FindCachedObjectFile(oldName);
        if (found < 0 || found >= before) continue;
        const std::string newName = TempObjectName(NewTempNumber());
        title = newName + title.substr(oldName.size());
        ObjectTextCacheEdited();
        RenameInLoadedLines(oldName, newName);
    }
}

// A checking run of the loaded lines; the run's state is as before afterwards.
// failedLine is the number of the line the run stopped at, counted from 1.
bool CheckLoadedLines(int32_t& failedLine) {
    ModelState& m = model();
    const ProjectFileState& s = projectFiles();
    const RunState saved = runState();
    m.ProtocolCheckOnly = 1;
    RunControl control;
    control.tell = TellAtOnce;
    const bool ok = RunProtocol("kvp", 0, {s.LoadedLinesHead, s.LoadedLinesTail}, control);
    m.ProtocolCheckOnly = 0;
    failedLine = runState().RunLineCounter;
    FreeProfileLists();
    const std::string message = m.ErrorText;
    runState() = saved;
    m.ErrorText = message;
    return ok;
}

Texte* LoadedLineAt(int32_t number) {
    const ProjectFileState& s = projectFiles();
    if (!s.LoadedLinesHead || number < 1) return nullptr;
    for (Texte* line : Walk(s.LoadedLinesHead, s.LoadedLinesTail))
        if (--number == 0) return line;
    return nullptr;
}

// The header of the object the line belongs to; the line itself when no
// header comes before it.
Texte* ObjectStartOf(Texte* failing) {
    Texte* start = failing;
    for (Texte* line : Walk(projectFiles().LoadedLinesHead, failing))
        if (IsLoadedHeader(line->line)) start = line;
    return start;
}

// The object's lines stay, as comments, for the user to mend: the start and
// every line up to the next header or END, so that none of its lines is left
// to act on the object before it. Comments and blank lines stay as they are.
void CommentOutLoadedObject(Texte* failing) {
    Texte* line = ObjectStartOf(failing);
    line->line.insert(0, "'");
    const Texte* tail = projectFiles().LoadedLinesTail;
    while (line != tail && line->next) {
        line = line->next;
        if (IsLoadedHeader(line->line) || IsEndLine(line->line)) return;
        if (!IsComment(line->line) && !IsBlankLine(line->line)) line->line.insert(0, "'");
    }
}

// Each fault names its object's line; a message window holds this many.
constexpr size_t FaultsNamed = 20;

std::string CommentedOutText(const std::string& fileName, const StringList& faults) {
    std::string text = fileName;
    for (size_t i = 0; i < faults.size() && i < FaultsNamed; ++i) text += "\n\n" + faults[i];
    if (faults.size() > FaultsNamed) {
        const std::string more = IntToText(static_cast<int>(faults.size() - FaultsNamed));
        text += German() ? "\n\n... und " + more + " weitere Fehler." : "\n\n... and " + more + " more faults.";
    }
    text += German() ? "\n\nDie Zeilen fehlerhafter Objekte sind auskommentiert."
                     : "\n\nThe lines of faulty objects are commented out.";
    return text;
}

// Every object the check refuses is commented out and the check runs again, so
// that one faulty object costs only its own lines. False when a fault cannot be
// placed on a line of the file.
bool CommentOutFaultyObjects(const std::string& fileName) {
    StringList faults;
    int32_t failedLine = 0;
    int32_t lastFailedLine = 0;
    while (!CheckLoadedLines(failedLine)) {
        Texte* failing = LoadedLineAt(failedLine);
        // A fault the commenting did not remove must not spread to the objects before it.
        if (!failing || IsComment(failing->line) || failedLine == lastFailedLine)
            return Fail(model().ErrorText, 0, -100);
        lastFailedLine = failedLine;
        faults.push_back(model().ErrorText);
        CommentOutLoadedObject(failing);
    }
    if (!faults.empty()) ShowMessageNear(CommentedOutText(fileName, faults), 0, -100);
    return true;
}

void AppendLoadedLines() {
    ProjectFileState& s = projectFiles();
    if (!s.LoadedLinesHead) return;
    for (const Texte* line : Walk(s.LoadedLinesHead, s.LoadedLinesTail)) {
        protocolComposition().CurrentLine = line->line;
        AppendProtocolLine();
    }
}

void FillEditorLines() {
    ProjectFileState& s = projectFiles();
    const ModelState& m = model();
    s.EditorLines.clear();
    if (m.ProtocolHead)
        for (const Texte* line : Walk(m.ProtocolHead, m.ProtocolTail)) s.EditorLines.push_back(line->line);
    if (s.LoadedLinesHead)
        for (const Texte* line : Walk(s.LoadedLinesHead, s.LoadedLinesTail)) s.EditorLines.push_back(line->line);
}

bool LoadLines(const StringList& lines, const std::string& fileName) {
    ModelState& m = model();
    ProjectFileState& s = projectFiles();
    StringList definitions;
    const bool hasVariables = SplitVariables(lines, definitions);
    if (hasVariables && !AddVariableDefinitions(definitions)) return false;
    const StringList systemLines = UserSystemLines();

    m.ErrorText.clear();
    s.CacheCountBeforeLoad = static_cast<int32_t>(objectTextCache().ObjectFileCache.size());
    if (!UnpackProjectObjectLines(lines, fileName)) return Fail(m.ErrorText);
    objectStore().ProtocolLineCountBeforeLoad = m.ProtocolLineCount;
    if (!ReadProtocolSection(lines, fileName, systemLines)) return false;
    s.ProjectHasVariables = hasVariables ? 1 : 0;
    RenameClashingTexts();
    if (hasVariables) {
        // Not run: the lines go to the protocol editor, the definitions stay.
        FillEditorLines();
        m.ErrorText.clear();
        return true;
    }
    if (!CommentOutFaultyObjects(fileName)) return false;
    m.ErrorText.clear();
    AppendLoadedLines();
    return true;
}

}  // namespace

std::string LoadedProjectLine(const std::string& line, std::string& keyword) {
    if (IsComment(line) || IsEndLine(line) || IsBlankLine(line)) return line;
    if (IsLoadedHeader(line)) {
        std::string name, colour, group;
        int width = 1;
        ParseObjectLineWithGroup(line, name, colour, group, width);
        if (colour.empty()) colour = "schwarz";
        name = LoadedName(line);
        keyword = UpperCase(name);
        return (BuiltinObjectType(name) != 0 ? keyword : name) + " " + colour + "," + IntToText(width) + "," + group;
    }
    if (keyword.empty() || !IsDefLine(line)) return line;
    const FileParameterRule rule = FileParametersOf(keyword, CountChar(",", line));
    std::string result = line;
    for (const int n : rule.parameters) ReduceFileParameter(n, result);
    if (rule.firstOrSeventh && !ReduceFileParameter(1, result)) ReduceFileParameter(7, result);
    return result;
}

bool ReduceFileParameter(int n, std::string& line) {
    std::string parameters;
    if (!ParameterText(line, parameters)) return false;
    const std::string name = FileNameWithoutExt(Trim(ListField(parameters, n)));
    const bool replaced = !name.empty() && FindCachedObjectFile(name) >= 0;
    if (replaced) parameters = ReplaceListField(parameters, n, name);
    line = line.substr(0, line.find('(') + 1) + parameters + ")";
    return replaced;
}

bool LoadProjectFile(const std::string& fileName) {
    ProjectFileState& s = projectFiles();
    s.ProjectHasVariables = 0;
    s.EditorLines.clear();
    StringList lines;
    if (!ReadProjectFileLines(fileName, lines)) return false;
    const LoadSnapshot snapshot;
    bool loaded = false;
    try {
        loaded = LoadLines(lines, fileName);
    } catch (const std::exception&) {
        loaded = Fail(German() ? "Datenproblem oder zu wenig Arbeitsspeicher." : "Data problem or not enough memory.");
    }
    FreeList(s.LoadedLinesHead, s.LoadedLinesTail);
    if (!loaded) {
        snapshot.restore();
        s.ProjectHasVariables = 0;
        s.EditorLines.clear();
    }
    return loaded;
}

}  // namespace kiv
