#include "protocol/protocol_append.h"

#include "core/groups.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/text_lines.h"
#include "core/text_utils.h"
#include "protocol/definition_lines.h"

namespace kiv {

ProtocolComposition& protocolComposition() {
    static ProtocolComposition instance;
    return instance;
}

void ResetProtocolComposition() { protocolComposition() = ProtocolComposition{}; }

namespace {
void CountAppendedLine(Texte* line) {
    ModelState& m = model();
    protocolComposition().LastAppendedLine = line;
    m.ProtocolLineCount += 1;
    m.UndoSnapshotPending = 1;
    m.ProjectModified = 1;
}
}  // namespace

void AppendProtocolLine() {
    ModelState& m = model();
    Texte* line = AppendTextLine(protocolComposition().CurrentLine, m.ProtocolHead, m.ProtocolTail);
    CountAppendedLine(line);
    m.ReinterpretPending = 1;
}

void AppendObjectProtocolLine(Objektdaten* object) {
    if (!object) return;
    ModelState& m = model();
    const std::string& text = protocolComposition().CurrentLine;
    // An object whose stretch is not set yet gets its line at the end.
    Texte* line = object->lastLine ? InsertTextLineAfter(text, object->lastLine, m.ProtocolTail)
                                   : AppendTextLine(text, m.ProtocolHead, m.ProtocolTail);
    object->lastLine = line;
    CountAppendedLine(line);
}

void ActivateAllProtocolLines() {
    ModelState& m = model();
    if (!m.ProtocolHead) return;
    for (Texte* line : Walk(m.ProtocolHead, m.ProtocolTail))
        if (!line->line.empty() && line->line.front() == '"') line->line.erase(0, 1);
}

int CountFadedProtocolObjects() {
    ModelState& m = model();
    if (!m.ProtocolHead) return 0;
    int count = 0;
    for (const Texte* line : Walk(m.ProtocolHead, m.ProtocolTail)) {
        const std::string& text = line->line;
        // A header starts at once after the mark; its definition lines are indented.
        if (text.size() > 1 && text[0] == '"' && text[1] != ' ') ++count;
    }
    return count;
}

void CompleteObjectHeaderLines() {
    ModelState& m = model();
    if (!m.ObjectListHead) return;
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail)) {
        Texte* header = object->firstLine;
        if (object->visible != 1 || object->textData || !header) continue;
        if (CountChar(",", header->line) == 2) continue;
        std::string name, colour, group;
        int width = 1;
        ParseObjectLineWithGroup(header->line, name, colour, group, width);
        if (!colour.empty())
            header->line = name + " " + colour + "," + IntToText(width) + "," + group;
        else
            header->line = header->line + " " + object->colourName + ",1," + GroupName(1);
        object->lineWidth = width;
        // An unlisted group would read as group 1 locked.
        if (const int number = GroupNumber(group); number >= 1) object->group = number;
    }
}

void CommentOutObjectLines(Texte* header) {
    if (!header) return;
    const Texte* tail = model().ProtocolTail;
    header->line.insert(0, "'");
    for (Texte* line = header; line != tail && line->next;) {
        line = line->next;
        // A parenthesised line is the object's; the next header may hold a folder
        // with parentheses. A DEF line naming a curve by its folder is still a call.
        int open = 0, close = 0;
        FindParentheses(0, line->line, open, close);
        if (open == 0) return;
        line->line.insert(0, "'");
    }
}

}  // namespace kiv
