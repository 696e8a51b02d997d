/*
 * Builds and searches linked lists of text lines, each handed over by its head and tail. The
 * inserting functions make a node and link it, moving the caller's head or tail when the new line
 * becomes an end. Searches work on case-converted copies, so the stored text keeps its case.
 */
#include "core/text_lines.h"

#include "core/model_state.h"
#include "core/text_case.h"

namespace kiv {

namespace {
Texte* NewLine(const std::string& text) {
    Texte* line = NewNode<Texte>();
    line->line = text;
    return line;
}
}  // namespace

Texte* AppendTextLine(const std::string& text, Texte*& head, Texte*& tail) {
    Texte* line = NewLine(text);
    Append(line, head, tail);
    return line;
}

Texte* InsertTextLineAfter(const std::string& text, Texte* after, Texte*& tail) {
    Texte* line = NewLine(text);
    InsertAfter(line, after, tail);
    return line;
}

Texte* InsertTextLineBefore(const std::string& text, Texte* before, Texte*& head, Texte*& tail) {
    if (!head) return AppendTextLine(text, head, tail);
    // No predecessor exists here to insert after, so the node takes over the head; the tail stays
    // right because the list is not empty.
    if (before == head) {
        Texte* line = NewLine(text);
        line->next = head;
        head = line;
        return line;
    }
    Texte* previous = Predecessor(before, head, tail);
    if (!previous) return nullptr;
    return InsertTextLineAfter(text, previous, tail);
}

void CopyTextLineList(const Texte* first, const Texte* last, Texte*& newFirst, Texte*& newLast) {
    CopyList(first, last, newFirst, newLast);
}

Texte* FindTextLineContaining(const std::string& text, ListEnds<Texte> lines) {
    if (!lines.head) return nullptr;
    // An empty text is found at position 0 of the first line, so the head is returned.
    const std::string wanted = LowerCase(text);
    for (Texte* line : lines)
        if (LowerCase(line->line).find(wanted) != std::string::npos) return line;
    return nullptr;
}

Texte* FindTransformationLine(ListEnds<Texte> lines) {
    if (!lines.head || lines.head == lines.tail) return nullptr;
    for (Texte* line : Walk(lines.head->next, lines.tail)) {
        std::string t = UpperCase(Trim(line->line));
        // DEF anywhere rules a line out, even one that begins with T, D or SP.
        if (t.find("DEF") != std::string::npos) continue;
        if (t.starts_with("T") || t.starts_with("D") || t.starts_with("SP")) return line;
    }
    return nullptr;
}

void RememberTempObjectFile(const std::string& name) {
    ModelState& m = model();
    const std::string upper = UpperCase(name);
    if (m.TempObjectFilesHead)
        for (Texte* line : Walk(m.TempObjectFilesHead, m.TempObjectFilesTail)) {
            const std::string held = UpperCase(line->line);
            // Being part of a longer line is enough: with "AB12" in the list, "b1" is not added.
            if (held.find(upper) != std::string::npos) return;
        }
    AppendTextLine(name, m.TempObjectFilesHead, m.TempObjectFilesTail);
}

}  // namespace kiv
