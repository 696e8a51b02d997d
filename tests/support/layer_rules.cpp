/*
 * Checks a source tree by its text alone, with regular expressions and a table of folder floors
 * instead of a compiler. LayerFaults drives it in two passes: the first reads each source file,
 * blanks comments and literals and gathers the names defined in *_shown.cpp files; the second
 * resolves the includes and runs the checks that the file's folder calls for. The checks append to
 * one shared fault list, and a last step pairs up the window folders. Blanking keeps length and
 * line breaks, so a position found in the blanked code also fits the raw text that faults quote.
 */
#include "support/layer_rules.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace kiv::test {

namespace fs = std::filesystem;

namespace {

// ----- the tree

std::vector<fs::path> SourceFiles(const fs::path& src) {
    static const std::set<std::string> extensions{".h", ".hh", ".hpp", ".inl", ".ipp", ".cpp", ".cc", ".cxx"};
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(src))
        if (entry.is_regular_file() && extensions.count(entry.path().extension().string()))
            files.push_back(entry.path());
    // Directory iteration has no fixed order; sorting keeps the fault list the same from run to
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// core/list.h gives core. For a file directly below src this is the file's own name, which the
// floor table does not know.
std::string FirstPart(const fs::path& relative) { return relative.empty() ? "" : relative.begin()->string(); }

// The family of a file below ui/: its second folder.
std::string WindowFamily(const fs::path& relative) {
    // ui/plan/a.h gives plan. Another first folder gives an empty string, which the both-ways
    // check takes as no window folder.
    auto it = relative.begin();
    if (it == relative.end() || *it != "ui" || ++it == relative.end()) return "";
    return it->string();
}

bool MayUseQt(const fs::path& relative) {
    if (FirstPart(relative) == "app") return true;
    // Only folders count, at any depth: dialogs/ui/a.cpp may use Qt, dialogs/ui.cpp may not.
    for (const fs::path& part : relative.parent_path())
        if (part == "ui") return true;
    return false;
}

// Below the kernel, where the message window may not be used.
bool QuietFloor(const std::string& folder) {
    return folder == "core" || folder == "geometry" || folder == "i18n" || folder == "protocol";
}

// ----- comments and literals

enum class Keep { Strings, Nothing };

// Comments become blanks; with Keep::Nothing string and character literals
// lose their contents too. Line breaks stay, so line numbers do.
std::string Blanked(const std::string& text, Keep keep) {
    // Characters are tested in text and overwritten in out, so a blanked stretch cannot change how
    // the scan reads what follows.
    std::string out = text;
    size_t i = 0;
    // The bound on out.size() is needed because a backslash as the last character of an open
    // literal lets the end run one past the text.
    auto blank = [&](size_t from, size_t to) {
        for (size_t k = from; k < to && k < out.size(); ++k)
            if (out[k] != '\n') out[k] = ' ';
    };
    while (i < text.size()) {
        const char c = text[i];
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            const size_t end = text.find('\n', i);
            const size_t stop = end == std::string::npos ? text.size() : end;
            blank(i, stop);
            i = stop;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const size_t end = text.find("*/", i + 2);
            const size_t stop = end == std::string::npos ? text.size() : end + 2;
            blank(i, stop);
            i = stop;
        } else if (c == 'R' && i + 1 < text.size() && text[i + 1] == '"' &&
                   (i == 0 || !(std::isalnum(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '_'))) {
            // The delimiter is what stands between the first quote and the parenthesis: R"re(a)re"
            // closes only at )re", so a quote or backslash inside does not end it.
            const size_t open = text.find('(', i + 2);
            if (open == std::string::npos) break;
            const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
            const size_t end = text.find(close, open);
            const size_t stop = end == std::string::npos ? text.size() : end + close.size();
            if (keep == Keep::Nothing) blank(open + 1, stop - close.size());
            i = stop;
        } else if (c == '\'' && i > 0 && std::isdigit(static_cast<unsigned char>(text[i - 1]))) {
            ++i;  // a digit separator
        } else if (c == '"' || c == '\'') {
            // A backslash skips the character after it, so an escaped quote does not close the
            // literal. The scan also stops at a line break, so a lone apostrophe, as in an #error
            // text, cannot swallow the lines below.
            size_t k = i + 1;
            while (k < text.size() && text[k] != c && text[k] != '\n') k += text[k] == '\\' ? 2 : 1;
            if (keep == Keep::Nothing) blank(i + 1, k);
            i = k + 1;
        } else {
            ++i;
        }
    }
    return out;
}

// ----- includes

const std::regex& IncludeLine() {
    static const std::regex pattern(R"(^\s*#\s*include\s*(.*)$)");
    return pattern;
}

const std::regex& QtHeader() {
    // Takes <QString>, <QtGui> and <QtWidgets/QLabel>, in brackets or quotes.
    static const std::regex pattern(R"(^[<"](Q[A-Za-z]*|Qt[A-Za-z]*/[^>"]*)[>"])");
    return pattern;
}

struct Include {
    int line = 0;
    std::string text;      // the line as written
    std::string argument;  // what follows "#include"
    std::string path;      // below src, or empty
};

std::vector<Include> Includes(const std::string& text, const fs::path& src, const fs::path& file) {
    std::vector<Include> found;
    // Literals are kept because a quoted header name looks like one; comments are blanked so that
    // a commented-out include does not count. The raw lines share the same numbering.
    const std::vector<std::string> lines = Lines(Blanked(text, Keep::Strings));
    const std::vector<std::string> raw = Lines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        std::smatch match;
        // The plain search spares lines without the word the slower regular expression.
        if (lines[i].find("include") == std::string::npos || !std::regex_search(lines[i], match, IncludeLine()))
            continue;
        Include include{static_cast<int>(i + 1), i < raw.size() ? raw[i] : lines[i], match[1].str(), ""};
        include.path = IncludedProjectPath(lines[i], src, file);
        found.push_back(include);
    }
    return found;
}

std::string Where(const fs::path& relative, int line, const std::string& text) {
    std::string trimmed = text;
    // On a blank line find_first_not_of gives npos, and erase then clears the whole text.
    trimmed.erase(0, trimmed.find_first_not_of(" \t"));
    return relative.generic_string() + ":" + std::to_string(line) + ": " + trimmed;
}

// ----- error fields

bool WordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

size_t SkipSpacesBack(const std::string& code, size_t end) {
    while (end > 0 && std::isspace(static_cast<unsigned char>(code[end - 1]))) --end;
    return end;
}

// Where the access chain that ends in the field begins: names joined by ".",
// "->" and "::", calls and parentheses, as in "(*state).", "model()." or
// "ModelState::".
size_t ChainStart(const std::string& code, size_t start) {
    // For s = model().state->ErrorCode the first pass steps back over the arrow and state, the
    // second over the dot, the parentheses and model. The = before it is no connector, so the
    // chain begins at model. Each further pass consumes a connector, so the loop ends.
    size_t at = start;
    while (true) {
        size_t k = SkipSpacesBack(code, at);
        if (k >= 1 && code[k - 1] == '.') k -= 1;
        else if (k >= 2 && (code.compare(k - 2, 2, "->") == 0 || code.compare(k - 2, 2, "::") == 0)) k -= 2;
        else return at;
        k = SkipSpacesBack(code, k);
        // one operand: a name, a call or a parenthesised expression, with a leading * or &
        if (k >= 1 && code[k - 1] == ')') {
            // Counts back to the matching parenthesis, so that nested calls such as f(g(x)) are
            // taken whole; the loop below then adds the name in front. Without a match the walk
            // ends at the start of the text.
            int depth = 0;
            size_t j = k;
            while (j > 0) {
                --j;
                if (code[j] == ')') ++depth;
                if (code[j] == '(' && --depth == 0) break;
            }
            k = j;
        }
        while (k > 0 && WordChar(code[k - 1])) --k;
        size_t star = SkipSpacesBack(code, k);
        while (star > 0 && code[star - 1] == '*') star = SkipSpacesBack(code, star - 1);
        at = star < k && code[star] == '*' ? star : k;
        if (at == 0) return 0;
    }
}

const std::set<std::string>& ReadingMembers() {
    // Writes counts a member missing from this list as a write. So begin, which can hand out a
    // writable iterator, is reported, while cbegin is not.
    static const std::set<std::string> names{"empty", "size", "length", "find", "rfind", "find_first_of",
                                             "find_last_of", "find_first_not_of", "find_last_not_of", "substr",
                                             "c_str", "compare", "starts_with", "ends_with", "contains",
                                             "capacity", "cbegin", "cend", "crbegin", "crend"};
    return names;
}

// Calls that write the object they are handed, or hand it on for writing.
const std::set<std::string>& WritingCalls() {
    static const std::set<std::string> names{"move", "swap", "exchange", "ref", "tie", "getline", "forward",
                                             "addressof", "memset", "memcpy", "strcpy", "iter_swap"};
    return names;
}

// The name before the innermost parenthesis still open at `at` in its statement.
std::string OpenCallName(const std::string& code, size_t at) {
    // depth counts the groups already closed on the way back. In swap(f(x), ErrorText) the pair
    // after f cancels out and the name found is swap. A semicolon or brace ends the search with an
    // empty name.
    int depth = 0;
    for (size_t j = at; j > 0; --j) {
        const char c = code[j - 1];
        if (c == ';' || c == '{' || c == '}') return "";
        if (c == ')') ++depth;
        if (c == '(' && depth-- == 0) {
            size_t end = SkipSpacesBack(code, j - 1);
            size_t begin = end;
            while (begin > 0 && WordChar(code[begin - 1])) --begin;
            return code.substr(begin, end - begin);
        }
    }
    return "";
}

// Judges one occurrence of a field, from start up to end, first by what follows it and then by
// what stands before its access chain. It knows no types, only text, and the first form that fits
// settles the answer.
bool Writes(const std::string& code, size_t start, size_t end) {
    // A single = counts and == does not; =$ covers an = that ends the excerpt. An opening bracket
    // counts too, since an indexed character can be assigned.
    static const std::regex assignment(R"(^\s*(=[^=]|=$|\+=|-=|\*=|/=|%=|&=|\|=|\^=|<<=|>>=|\+\+|--|\[))");
    static const std::regex member(R"(^\s*(\.|->)\s*(\w+))");
    // Matches a declaration that ends just before the field, as in std::string& e = ErrorText. The
    // first group holds what stands before the &, so that const can be looked for there.
    static const std::regex referenceDeclared(R"(([^;{}]*?)&\s*\w+\s*(=|\(|\{)\s*$)");
    static const std::regex returned(R"((^|[^\w])return\s*$)");
    static const std::regex closed(R"(^\s*;)");
    static const std::regex constant(R"(\bconst\b)");
    static const std::regex defined(R"(^\s*#\s*define\b)");
    // This excerpt and the prefix below have a bounded length, so the cost of a match does not
    // grow with the file.
    const std::string after = code.substr(end, 200);
    std::smatch match;
    if (std::regex_search(after, assignment)) return true;
    if (std::regex_search(after, match, member) && !ReadingMembers().count(match[2].str())) return true;

    // An operator in front applies to the whole chain: in ++state.ErrorCode the ++ stands before
    // state, not before the field.
    const size_t chain = ChainStart(code, start);
    const size_t before = SkipSpacesBack(code, chain);
    if (before >= 2 && (code.compare(before - 2, 2, "++") == 0 || code.compare(before - 2, 2, "--") == 0))
        return true;
    if (before >= 2 && code.compare(before - 2, 2, ">>") == 0) return true;  // read into
    if (before >= 1 && code[before - 1] == '&') {
        // An & after a name, a closing bracket or another & is a binary operator: flags &
        // ErrorCode reads, while f(&ErrorCode) takes the address.
        const size_t left = SkipSpacesBack(code, before - 1);
        const char c = left > 0 ? code[left - 1] : ' ';
        if (!(WordChar(c) || c == ')' || c == ']' || c == '&')) return true;  // its address
    }
    const size_t from = before > 300 ? before - 300 : 0;
    const std::string prefix = code.substr(from, before - from);
    // A const reference can only read; through one without const the field could be changed later
    // under another name.
    if (std::regex_search(prefix, match, referenceDeclared) &&
        !std::regex_search(match[1].str(), constant))
        return true;
    // Returning the bare field may hand out a reference to it. In return ErrorText.empty(); more
    // follows the name, so that passes.
    if (std::regex_search(prefix, returned) && std::regex_search(after, closed)) return true;  // the field itself
    const size_t newline = code.rfind('\n', start);
    // A #define that names the field would allow writes under a name the search does not know, so
    // the definition itself counts.
    const size_t lineStart = newline == std::string::npos ? 0 : newline + 1;
    if (std::regex_search(code.substr(lineStart, start - lineStart), defined))
        return true;  // an alias
    return WritingCalls().count(OpenCallName(code, chain)) > 0;
}

int LineOf(const std::string& text, size_t at) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

// ----- the rules per file

struct FileText {
    fs::path relative;
    std::string raw;
    std::string code;
    std::vector<std::string> rawLines;
};

void Report(std::vector<LayerFault>& faults, LayerRule rule, const FileText& f, int line) {
    const std::string text = line >= 1 && line <= static_cast<int>(f.rawLines.size()) ? f.rawLines[line - 1] : "";
    faults.push_back({rule, Where(f.relative, line, text)});
}

// Each line of code that holds one of the words and matches the pattern.
void ReportMatches(std::vector<LayerFault>& faults, LayerRule rule, const FileText& f,
                   const std::vector<std::string>& words, const std::regex& pattern) {
    // The inner lambda keeps a reference to text, so the string passed in must outlive the
    // predicate, as f.code and line do.
    auto in = [](const std::string& text) {
        return [&text](const std::string& word) { return text.find(word) != std::string::npos; };
    };
    // Plain searches, first over the file and then over each line, keep the regular expression off
    // text that cannot match. This relies on each match of pattern containing one of the words; a
    // match without one would go unreported.
    if (std::none_of(words.begin(), words.end(), in(f.code))) return;
    const std::vector<std::string> lines = Lines(f.code);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (std::any_of(words.begin(), words.end(), in(line)) && std::regex_search(line, pattern))
            Report(faults, rule, f, static_cast<int>(i + 1));
    }
}

// Words without which a line cannot use the message window or the window seam.
const std::vector<std::string>& MessageWords() {
    // A name added to MessageWindowUse must contain one of these words: SetStatusText is reached
    // through Status, ui().ask through ui. Case matters, hence both Message and message.
    static const std::vector<std::string> words{"Message", "Confirm", "Status", "message", "Show", "ask", "ui"};
    return words;
}

const std::regex& MessageWindowUse() {
    static const std::regex pattern(
        R"(\b(ShowMessageNear|ShowNumberedMessageNear|ShowFormulaError|ShowFailureNear|HideMessageWindow)"
        R"(|ConfirmYesNo|ConfirmYesNoCancel|SetStatusText|GetStatusText|messageWindow|MessageRequestNear)"
        R"(|NumberedMessageRequest|showMessage|hideMessage|messageVisible|setStatus)\b)"
        R"(|\bui\s*\(\s*\)\s*(\.|->)\s*ask\b)");
    return pattern;
}

const std::set<std::string>& MessageWindowHeaders() {
    // These are compared with the resolved project path, so ../platform/message_window.h is caught
    // as well.
    static const std::set<std::string> headers{"platform/message_window.h", "platform/failure_window.h"};
    return headers;
}

// What the kernel may not include: the window seam, the picks, the display's
// services, the message window, the wait cursor and the status texts.
const std::set<std::string>& KernelForbiddenHeaders() {
    static const std::set<std::string> headers{
        "platform/ui.h",           "platform/pick_state.h",   "platform/display_services.h",
        "platform/message_window.h", "platform/failure_window.h", "platform/wait_cursor.h",
        "core/status_texts.h"};
    return headers;
}

// Includes within one folder are free; between folders the target's floor must be strictly lower.
// From kernel (5), core (1) passes and display (6) is a fault.
void CheckIncludes(const FileText& f, const std::vector<Include>& includes, std::vector<LayerFault>& faults) {
    const std::string folder = FirstPart(f.relative);
    for (const Include& include : includes) {
        if (!MayUseQt(f.relative) && std::regex_search(include.argument, QtHeader()))
            Report(faults, LayerRule::QtOutsideWindows, f, include.line);
        const char first = include.argument.empty() ? ' ' : include.argument[0];
        if (first != '<' && first != '"') {  // a macro: nothing the check can place
            Report(faults, LayerRule::IncludeWithoutFloor, f, include.line);
            continue;
        }
        // An empty path means a header outside the tree, such as <vector>, to which the floors do
        // not apply.
        if (include.path.empty()) continue;
        const std::string target = FirstPart(fs::path(include.path));
        if (target == folder) continue;
        // This test must come before the comparison: an unknown folder has floor 0 and would
        // otherwise pass as the lowest of all.
        if (FolderFloor(target) == 0 || fs::path(include.path).parent_path().empty())
            Report(faults, LayerRule::IncludeWithoutFloor, f, include.line);
        else if (FolderFloor(target) >= FolderFloor(folder))
            Report(faults, LayerRule::IncludeUpwards, f, include.line);
    }
}

// Below the kernel, the routines that show their failures for the commands
// live in files named *_shown.cpp: the names they define.
bool ShowingFile(const FileText& f) {
    const std::string name = f.relative.filename().string();
    // 10 is the length of _shown.cpp. The size test must come first: for a name of nine characters
    // size() - 10 wraps round to npos, which equals the result of a failed rfind.
    return QuietFloor(FirstPart(f.relative)) && name.size() > 10 && name.rfind("_shown.cpp") == name.size() - 10;
}

std::set<std::string> DefinedNames(const std::string& code) {
    // Anchored at the first column, so an indented call is not taken for a definition. At least
    // one type word must stand before the name: bool SaveShown(int n) gives SaveShown.
    static const std::regex definition(R"(^(?:[A-Za-z_][\w:<>,]*[\s\*&]+)+[\*&]?([A-Za-z_]\w*)\s*\()");
    // A line such as else if (x) has the shape of a type and a name, so keywords are dropped.
    static const std::set<std::string> keywords{"if", "for", "while", "switch", "return", "sizeof"};
    std::set<std::string> names;
    std::smatch match;
    for (const std::string& line : Lines(code))
        if (std::regex_search(line, match, definition) && !keywords.count(match[1].str())) names.insert(match[1]);
    return names;
}

using NamePatterns = std::vector<std::pair<std::string, std::regex>>;

void CheckKernel(const FileText& f, const std::vector<Include>& includes, const NamePatterns& showing,
                 std::vector<LayerFault>& faults) {
    for (const Include& include : includes)
        if (KernelForbiddenHeaders().count(include.path)) Report(faults, LayerRule::KernelTalks, f, include.line);
    static const std::regex talk(R"(\bui\s*\(\s*\))");
    ReportMatches(faults, LayerRule::KernelTalks, f, {"ui"}, talk);
    ReportMatches(faults, LayerRule::KernelTalks, f, MessageWords(), MessageWindowUse());
    for (const auto& [name, pattern] : showing) ReportMatches(faults, LayerRule::KernelTalks, f, {name}, pattern);
    for (const std::string& place : ErrorFieldWrites(f.code)) {
        // An entry reads like 12: code. The number is taken back out so that Report can quote the
        // raw line instead of the blanked one.
        const int line = std::stoi(place.substr(0, place.find(':')));
        Report(faults, LayerRule::KernelWritesErrors, f, line);
    }
}

void CheckQuietFloor(const FileText& f, const std::vector<Include>& includes, std::vector<LayerFault>& faults) {
    for (const Include& include : includes)
        if (MessageWindowHeaders().count(include.path)) Report(faults, LayerRule::QuietFloorTalks, f, include.line);
    ReportMatches(faults, LayerRule::QuietFloorTalks, f, MessageWords(), MessageWindowUse());
}

}  // namespace

int FolderFloor(const std::string& folder) {
    // Folders that share a number, such as geometry and i18n, may not include each other, because
    // CheckIncludes asks for a strictly lower floor. The numbers start at 1 since 0 means unknown.
    static const std::map<std::string, int> floors{
        {"core", 1},     {"platform", 2}, {"geometry", 3}, {"i18n", 3},    {"protocol", 4},
        {"kernel", 5},   {"display", 6},  {"dialogs", 7},  {"picking", 8}, {"commands", 9},
        {"export", 9},   {"menus", 10},   {"start", 11},   {"ui", 12},     {"app", 13}};
    const auto found = floors.find(folder);
    return found == floors.end() ? 0 : found->second;
}

std::string IncludedProjectPath(const std::string& line, const fs::path& src, const fs::path& including) {
    static const std::regex pattern(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::smatch match;
    if (!std::regex_search(line, match, pattern)) return "";
    const bool quoted = match[1].str() == "\"";
    const fs::path name = fs::path(match[2].str()).lexically_normal();
    const std::string named = match[2].str();
    const bool relative = named.rfind("./", 0) == 0 || named.rfind("../", 0) == 0;
    // From src/kernel/a.cpp, ../core/list.h becomes src/core/list.h, and so core/list.h below src.
    const fs::path beside = (including.parent_path() / match[2].str()).lexically_normal();
    fs::path found;
    // A quoted name that starts with a dot folder, or has no folder at all, is placed beside the
    // including file even if nothing exists there. For other quoted names the existence test
    // decides between that place and src.
    if (quoted && (relative || fs::exists(beside) || name.parent_path().empty())) found = beside;
    else if (quoted || FolderFloor(FirstPart(name)) > 0 || fs::exists(src / name)) found = src / name;
    else return "";
    const fs::path below = found.lexically_normal().lexically_relative(src.lexically_normal());
    // A path that climbs out of src gets the same answer as a header outside the project.
    if (below.empty() || FirstPart(below) == "..") return "";
    return below.generic_string();
}

std::string CodeOnly(const std::string& text) { return Blanked(text, Keep::Nothing); }

// The code should come from CodeOnly, since the names are searched for wherever they stand,
// comments and literals included.
std::vector<std::string> ErrorFieldWrites(const std::string& code) {
    static const std::regex field(R"(\b(ErrorCode|ErrorText)\b)");
    static const std::regex helper(R"(\bErrorFieldsKept\b)");
    std::vector<std::string> found;
    const std::vector<std::string> lines = Lines(code);
    std::set<int> reported;
    auto add = [&](size_t at) {
        const int line = LineOf(code, at);
        // One entry per line, even when both fields are written on it.
        if (!reported.insert(line).second) return;
        found.push_back(std::to_string(line) + ": " + lines[static_cast<size_t>(line - 1)]);
    };
    for (auto it = std::sregex_iterator(code.begin(), code.end(), field); it != std::sregex_iterator(); ++it) {
        const size_t start = static_cast<size_t>(it->position());
        if (Writes(code, start, start + static_cast<size_t>(it->length()))) add(start);
    }
    // The helper counts wherever it is named, without asking Writes.
    for (auto it = std::sregex_iterator(code.begin(), code.end(), helper); it != std::sregex_iterator(); ++it)
        add(static_cast<size_t>(it->position()));
    // The helper's lines were added after the fields' lines, so the list has to be put in line
    // order. The numbers are compared as numbers; as text, 10 would come before 9.
    std::sort(found.begin(), found.end(), [](const std::string& a, const std::string& b) {
        return std::stoi(a) < std::stoi(b);
    });
    return found;
}

std::vector<LayerFault> LayerFaults(const fs::path& src, const std::set<std::string>& quietExceptions) {
    std::vector<LayerFault> faults;
    std::set<std::pair<std::string, std::string>> windowIncludes;
    std::set<std::string> folders;
    std::vector<FileText> texts;
    std::set<std::string> showing;
    // All files are read before one is judged. Sorting puts kernel before protocol, so in a single
    // pass the routines of a *_shown.cpp file in protocol would still be unknown when the kernel
    // is checked.
    for (const fs::path& file : SourceFiles(src)) {
        FileText f;
        f.relative = fs::relative(file, src);
        f.raw = ReadAll(file);
        f.code = CodeOnly(f.raw);
        f.rawLines = Lines(f.raw);
        if (ShowingFile(f))
            for (const std::string& name : DefinedNames(f.code)) showing.insert(name);
        texts.push_back(std::move(f));
    }
    NamePatterns patterns;
    // The names are plain identifiers and need no escaping in the pattern.
    for (const std::string& name : showing) patterns.emplace_back(name, std::regex("\\b" + name + "\\b"));
    for (const FileText& f : texts) {
        const fs::path file = src / f.relative;
        const std::string folder = FirstPart(f.relative);
        if (f.relative.parent_path().empty() || FolderFloor(folder) == 0) {
            // An unknown folder is reported once, by its first file, and its files are not checked
            // further. A file directly below src stands as its own folder, so each of those is
            // reported.
            if (folders.insert(folder).second)
                faults.push_back({LayerRule::IncludeWithoutFloor, f.relative.generic_string() + ": no floor"});
            continue;
        }
        // Taken from raw, because the quoted header names are already blanked in code.
        const std::vector<Include> includes = Includes(f.raw, src, file);
        CheckIncludes(f, includes, faults);
        if (folder == "kernel") CheckKernel(f, includes, patterns, faults);
        // An exception lifts only this check; the include rules still hold for the file.
        if (QuietFloor(folder) && !quietExceptions.count(f.relative.generic_string()))
            CheckQuietFloor(f, includes, faults);
        const std::string family = WindowFamily(f.relative);
        for (const Include& include : includes) {
            const std::string to = WindowFamily(fs::path(include.path));
            if (!family.empty() && !to.empty() && to != family) windowIncludes.insert({family, to});
        }
    }
    // A pair on both sides is in the set twice, and from < to reports it once. The two includes
    // may come from different files of the folders.
    for (const auto& [from, to] : windowIncludes)
        if (from < to && windowIncludes.count({to, from}))
            faults.push_back({LayerRule::WindowFoldersBothWays, "ui/" + from + " <-> ui/" + to});
    return faults;
}

std::set<std::string> ShowingRoutines(const fs::path& src) {
    std::set<std::string> names;
    for (const fs::path& file : SourceFiles(src)) {
        FileText f;
        f.relative = fs::relative(file, src);
        // The path alone decides this, so other files are not read.
        if (!ShowingFile(f)) continue;
        for (const std::string& name : DefinedNames(CodeOnly(ReadAll(file)))) names.insert(name);
    }
    return names;
}

const char* RuleName(LayerRule rule) {
    // With no default label the compiler can warn when a new rule has no name here.
    switch (rule) {
        case LayerRule::QtOutsideWindows: return "Qt outside the window folders";
        case LayerRule::IncludeUpwards: return "an include up the floors";
        case LayerRule::IncludeWithoutFloor: return "an include without a floor";
        case LayerRule::WindowFoldersBothWays: return "window folders both ways";
        case LayerRule::KernelTalks: return "the kernel talks";
        case LayerRule::KernelWritesErrors: return "the kernel writes the error fields";
        case LayerRule::QuietFloorTalks: return "a floor below the kernel shows a message";
    }
    return "?";
}

// Gives one line per fault, and an empty string for an empty list.
std::string Describe(const std::vector<LayerFault>& faults) {
    std::string all;
    for (const LayerFault& fault : faults) all += std::string(RuleName(fault.rule)) + ": " + fault.text + "\n";
    return all;
}

}  // namespace kiv::test
