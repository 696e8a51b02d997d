/*
 * Tests editor text by handing a temporary line list to pass 0 of the interpreter, and finds the
 * model object that a line of the text belongs to. The check borrows global state: it saves the
 * line counts, run state and error text, runs, takes out the results and then puts the saved
 * values back. The object search looks for headers in the text but takes the object from the
 * protocol line of the same number, so it relies on text and protocol matching line for line.
 */
#include "protocol/protocol_text_check.h"

#include <algorithm>

#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/text_case.h"
#include "core/text_lines.h"
#include "protocol/object_store.h"
#include "protocol/protocol_run.h"
#include "protocol/run_state.h"

namespace kiv {

namespace {

// An empty line passes as well; ObjectOfEditorLine then goes on upwards when no object starts
// there.
bool IsHeaderLike(const std::string& line) {
    return line.find('(') == std::string::npos && line.find(')') == std::string::npos &&
           line.find('\'') == std::string::npos;
}

bool IsCommentOrFaded(const std::string& line) {
    const std::string trimmed = Trim(line);
    return !trimmed.empty() && (trimmed.front() == '"' || trimmed.front() == '\'');
}

// The run reads an object's DEF line together with its header and counts only
// the header; the caret belongs on the DEF line when the message quotes it.
int32_t FailedDefLine(const StringList& lines, int32_t headerLine, const std::string& message) {
    // headerLine counts from 1, so as an index from 0 it already names the line after the header:
    // for 3 the search starts at lines[3], the fourth line, and returns 4 when the message quotes
    // it.
    for (size_t i = static_cast<size_t>(std::max(headerLine, 0)); i < lines.size(); ++i) {
        const std::string trimmed = Trim(lines[i]);
        if (trimmed.empty() || trimmed.front() == '\'') continue;
        const bool quoted = trimmed.find('(') != std::string::npos && message.find(lines[i]) != std::string::npos;
        // The first line with content decides; lines after it are not looked at.
        return quoted ? static_cast<int32_t>(i) + 1 : headerLine;
    }
    return headerLine;
}

}  // namespace

ProtocolTextCheck CheckProtocolText(const StringList& lines, const Tell& tell) {
    ModelState& m = model();
    ObjectStoreState& store = objectStore();
    const int32_t countBefore = m.ProtocolLineCount;
    const int32_t loadCountBefore = store.ProtocolLineCountBeforeLoad;
    const RunState savedRun = runState();
    const std::string savedError = m.ErrorText;

    // The run numbers the checked lines from the first, as if they were the protocol.
    store.ProtocolLineCountBeforeLoad = countBefore;
    m.ProtocolLineCount = 0;
    Texte* head = nullptr;
    Texte* tail = nullptr;
    for (const std::string& line : lines) {
        AppendTextLine(line, head, tail);
        ++m.ProtocolLineCount;
    }

    ProtocolTextCheck check;
    m.ErrorText.clear();
    m.ProtocolCheckOnly = 1;
    RunControl control;
    control.tell = tell;
    // A text without lines has no list to run and passes.
    check.ok = !head || RunProtocol("txt", 0, {head, tail}, control);
    m.ProtocolCheckOnly = 0;
    FreeProfileLists();
    if (!check.ok) {
        check.message = m.ErrorText;
        check.failedLine = FailedDefLine(lines, runState().RunLineCounter, check.message);
    }
    // Read back from the list, not from the input, because the run may have completed headers in
    // it; this has to happen before the list is freed.
    if (head)
        for (const Texte* line : Walk(head, tail)) check.lines.push_back(line->line);
    FreeList(head, tail);

    // Must follow the reading of RunLineCounter and ErrorText above, which this overwrites.
    runState() = savedRun;
    m.ErrorText = savedError;
    m.ProtocolLineCount = countBefore;
    store.ProtocolLineCountBeforeLoad = loadCountBefore;
    return check;
}

Objektdaten* ObjectOfEditorLine(const StringList& lines, int32_t lineIndex) {
    const ModelState& m = model();
    if (lines.empty() || !m.ObjectListHead || lineIndex < 0 || lineIndex >= static_cast<int32_t>(lines.size()))
        return nullptr;
    if (IsCommentOrFaded(lines[static_cast<size_t>(lineIndex)])) return nullptr;
    for (int32_t i = lineIndex; i >= 0; --i) {
        if (!IsHeaderLike(lines[static_cast<size_t>(i)])) continue;
        // i is an index from 0, protocol lines count from 1.
        const Texte* protocolLine = At(i + 1, m.ProtocolHead, m.ProtocolTail);
        if (!protocolLine) return nullptr;
        if (Objektdaten* object = ObjectWithFirstLine(protocolLine)) return object;
    }
    return nullptr;
}

}  // namespace kiv
