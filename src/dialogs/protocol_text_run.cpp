/*
 * Replaces the protocol by a given text and rebuilds the model from it. RunProtocolText notes the
 * old state, swaps the lines, records a snapshot and runs it, then goes back if the run failed.
 * The other entries check the text first, rebuild without history or rerun the lines already
 * there. All work on the shared model state, and LastRunFailed gives the outcome of a run.
 */
#include "dialogs/protocol_text_run.h"

#include <string>

#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/point_lists.h"
#include "core/text_lines.h"
#include "display/display_list.h"
#include "display/regenerate.h"
#include "display/undo_history.h"
#include "platform/display_services.h"
#include "platform/failure_window.h"
#include "protocol/object_store.h"
#include "protocol/project_files.h"
#include "protocol/protocol_append.h"
#include "protocol/protocol_run.h"

namespace kiv {

namespace {

StringList ProtocolLines() {
    StringList lines;
    const ModelState& m = model();
    if (m.ProtocolHead)
        for (const Texte* line : Walk(m.ProtocolHead, m.ProtocolTail)) lines.push_back(line->line);
    return lines;
}

void ReplaceProtocol(const StringList& lines) {
    ModelState& m = model();
    // The old line nodes are gone from here on, so a caller that may need the old text has to copy
    // it beforehand.
    FreeList(m.ProtocolHead, m.ProtocolTail);
    m.ProtocolLineCount = 0;
    objectStore().ProtocolLineCountBeforeLoad = 0;
    for (const std::string& line : lines) {
        AppendTextLine(line, m.ProtocolHead, m.ProtocolTail);
        ++m.ProtocolLineCount;
    }
}

// Without a history (snapshots suppressed) the lines are run directly.
void RunWithoutSnapshot(const StringList& lines) {
    ClearForRestore();
    ReplaceProtocol(lines);
    RegenerateScene(model().ProtocolHead);
    if (model().ObjectListHead) CompleteObjectHeaderLines();
}

// A failed run leaves the text in the editor; the project goes back to the
// step before, so that nothing half built stays behind.
void ReturnToBefore(PRhistory* before, const StringList& beforeLines) {
    ModelState& m = model();
    // Rebuilding the old state is a run too and may overwrite the text, so the message is kept
    // aside and put back.
    const std::string message = m.ErrorText;
    // The snapshot serves only while it is still the current one; otherwise the old lines are run
    // directly.
    if (before && m.CurrentSnapshot == before) RestoreSnapshot(before);
    else RunWithoutSnapshot(beforeLines);
    m.ErrorText = message;
}

}  // namespace

StringList CurrentProtocolLines() { return ProtocolLines(); }

void RestoreProtocolLines(const StringList& lines) { RunWithoutSnapshot(lines); }

bool RunProtocolText(const StringList& lines) {
    StoppableRuns stoppable;  // a stop keeps the text run and the objects built before it
    ModelState& m = model();
    PRhistory* before = m.CurrentSnapshot;
    const StringList beforeLines = ProtocolLines();

    ReplaceProtocol(lines);
    SaveUndoSnapshot();
    FreePointList(m.MarkedSegmentsHead, m.MarkedSegmentsTail);
    // A changed current snapshot shows that the text was recorded, and restoring it runs the
    // lines. Unchanged or null means nothing was recorded.
    if (m.CurrentSnapshot && m.CurrentSnapshot != before) RestoreSnapshot(m.CurrentSnapshot);
    else RunWithoutSnapshot(lines);
    displayServices().updateMenuState();  // the objects still named the old lines before the run

    if (!regenerate().LastRunFailed) return true;
    ReturnToBefore(before, beforeLines);
    return false;
}

bool CheckAndRunProtocolText(const StringList& lines, ProtocolTextCheck& check) {
    check = CheckProtocolText(lines, TellAtOnce);
    if (!check.ok) return false;
    return RunProtocolText(check.lines);
}

bool RerunWholeProtocol() {
    ModelState& m = model();
    displayServices().clearDrawingImage();
    ClearDisplayList();
    ClearModel();
    FreeProfileLists();
    // An error left from an earlier run must not count against this one.
    m.ErrorCode = 0;
    RegenerateScene(m.ProtocolHead);
    return !regenerate().LastRunFailed;
}

bool RunLoadedProjectText(ProtocolTextCheck& check) {
    ProjectFileState& files = projectFiles();
    // This early way out leaves check as the caller passed it.
    if (!files.ProjectHasVariables || files.EditorLines.empty()) return false;
    // A copy, so that the text stays the same whatever the run does to EditorLines.
    const StringList lines = files.EditorLines;
    return CheckAndRunProtocolText(lines, check);
}

}  // namespace kiv
