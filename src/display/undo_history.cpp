#include "display/undo_history.h"

#include <string>

#include "core/groups.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "core/text_lines.h"
#include "display/display_list.h"
#include "display/regenerate.h"
#include "display/view_layout.h"
#include "platform/display_services.h"
#include "platform/message_window.h"
#include "protocol/object_store.h"
#include "protocol/protocol_append.h"
#include "protocol/protocol_run.h"

namespace kiv {

namespace {

constexpr int32_t SnapshotBytesPerLine = 40;
constexpr TextPair ActiveGroupHintText = {"active layer: ", "aktive Gruppe: "};

int32_t SnapshotBytes(int32_t lineCount) {
    const long long bytes = static_cast<long long>(lineCount < 0 ? 0 : lineCount) * SnapshotBytesPerLine;
    return bytes > INT32_MAX ? INT32_MAX : static_cast<int32_t>(bytes);
}

std::string MemoryShortText() {
    return MessageText(230) + "\n" + "Maximal " + IntToText(model().SnapshotCount) + "\n" + MessageText(231);
}

// An empty active group would come back as a group nobody can see.
int32_t SnapshotGroup() {
    const int32_t group = prefs().ActiveGroup;
    const GroupCounts counts = GroupObjectCounts(group);
    return counts.objects == 0 && counts.texts == 0 ? 1 : group;
}

// Faded-out objects come back shown: the fade mark is not kept.
void CopyProtocolInto(PRhistory& snapshot) {
    const ModelState& m = model();
    CopyTextLineList(m.ProtocolHead, m.ProtocolTail, snapshot.firstLine, snapshot.lastLine);
    uint32_t count = 0;
    if (snapshot.firstLine) {
        for (Texte* line : Walk(snapshot.firstLine, snapshot.lastLine)) {
            if (!line->line.empty() && line->line.front() == '"') line->line.erase(0, 1);
            ++count;
        }
    }
    snapshot.lineCount = count;
}

void CopySnapshotIntoProtocol(const PRhistory& snapshot) {
    ModelState& m = model();
    CopyTextLineList(snapshot.firstLine, snapshot.lastLine, m.ProtocolHead, m.ProtocolTail);
    m.ProtocolLineCount = static_cast<int32_t>(Length(m.ProtocolHead, m.ProtocolTail));
}

// The run adds only the names the protocol uses; a snapshot from before a
// rename must not leave the new name behind as an empty group.
void RestoreGroupList(const PRhistory& snapshot) {
    if (!snapshot.groupNames.empty()) RestoreGroupNames(snapshot.groupNames);
}

bool VisibleObjectsExist() { return model().ObjectCount - model().HiddenObjectCount > 0; }

// The common last steps of every restore.
void FinishRestore(int32_t group) {
    ModelState& m = model();
    Preferences& p = prefs();
    displayServices().updateMenuState();
    m.LastKey = RestoreMarkerKey;
    std::string name = GroupName(group);
    if (name.empty()) {  // the group has gone from the list since the snapshot
        group = 1;
        name = GroupName(group);
    }
    p.ActiveGroup = group;
    p.ActiveGroupName = name;
    displayServices().setActiveGroupHint(CurrentText(ActiveGroupHintText) + name);
    SetStatusText(VisibleObjectsExist() ? ModelStatusText() : NoObjectsStatusText());
}

// The snapshot's lines are the project: a stopped run leaves them whole and
// records nothing, so undo and redo go on from the step restored.
void RestoreAt(PRhistory* snapshot, long index) {
    StoppableRuns stoppable;
    ModelState& m = model();
    const int32_t group = snapshot->activeGroup;
    ClearForRestore();
    RestoreGroupList(*snapshot);
    CopySnapshotIntoProtocol(*snapshot);
    m.CurrentSnapshot = snapshot;
    m.CurrentSnapshotIndex = static_cast<int32_t>(index);
    RegenerateScene(m.ProtocolHead);
    FinishRestore(group);
}

// Takes the snapshot out of the history. The snapshot that was current before
// stays current; when that was the failed one, its predecessor (or, at the
// head, its successor) takes over, so nothing points at the freed record.
void DropFailedSnapshot(PRhistory* failed, PRhistory* previous) {
    ModelState& m = model();
    PRhistory* current = previous != failed ? previous : Predecessor(failed, m.SnapshotsHead, m.SnapshotsTail);
    if (!current && failed != m.SnapshotsTail) current = failed->next;
    Unlink(failed, m.SnapshotsHead, m.SnapshotsTail);
    FreeNode(failed);
    m.SnapshotCount -= 1;
    m.CurrentSnapshot = current;
    m.CurrentSnapshotIndex = static_cast<int32_t>(IndexOf(current, m.SnapshotsHead, m.SnapshotsTail));
}

}  // namespace

void SaveUndoSnapshot() {
    ModelState& m = model();
    if (m.SnapshotsSuppressed) return;
    if (!EnoughMemory(SnapshotBytes(m.ProtocolLineCount))) {
        m.ErrorText = MemoryShortText();
        return;
    }
    PRhistory* snapshot = NewNode<PRhistory>();
    CopyProtocolInto(*snapshot);
    snapshot->activeGroup = SnapshotGroup();
    snapshot->groupNames = groups().names;
    if (m.SnapshotCount > 0 && m.CurrentSnapshot) InsertAfter(snapshot, m.CurrentSnapshot, m.SnapshotsTail);
    else Append(snapshot, m.SnapshotsHead, m.SnapshotsTail);
    m.SnapshotCount += 1;
    m.ErrorText.clear();
    m.CurrentSnapshotIndex = static_cast<int32_t>(IndexOf(snapshot, m.SnapshotsHead, m.SnapshotsTail));
    m.CurrentSnapshot = snapshot;
    m.ProjectModified = 1;
    // The lines appended so far are in it: the next redraw must not record it again.
    m.UndoSnapshotPending = 0;
}

void DropSnapshotsSince(PRhistory* since, PRhistory* ahead) {
    ModelState& m = model();
    if (!since || IndexOf(since, m.SnapshotsHead, m.SnapshotsTail) == 0) return;
    while (since->next && since->next != ahead) {
        PRhistory* dropped = since->next;
        Unlink(dropped, m.SnapshotsHead, m.SnapshotsTail);
        FreeNode(dropped);
        m.SnapshotCount -= 1;
    }
    m.CurrentSnapshot = since;
    m.CurrentSnapshotIndex = static_cast<int32_t>(IndexOf(since, m.SnapshotsHead, m.SnapshotsTail));
}

void ClearForRestore() {
    ModelState& m = model();
    displayServices().clearDrawingImage();
    ClearModel();
    FreeProfileLists();
    ProtocolComposition& composition = protocolComposition();
    composition.LastAppendedLine = composition.NewObjectFirstLine = nullptr;
    FreeList(m.ProtocolHead, m.ProtocolTail);
    m.ProtocolLineCount = 0;
    m.HiddenObjectCount = 0;
    displayServices().hideGroupsDialog();
    ClearDisplayList();
    ForgetViewParts();
    m.ReinterpretPending = 1;
    regenerate().BooleanResultPending = 0;
    // Running a snapshot again is no new step of the history.
    m.UndoSnapshotPending = 0;
}

void Undo() {
    const ModelState& m = model();
    if (m.CurrentSnapshotIndex <= 1) return;
    const long index = m.CurrentSnapshotIndex - 1;
    if (PRhistory* snapshot = At(index, m.SnapshotsHead, m.SnapshotsTail)) RestoreAt(snapshot, index);
}

void UndoAll() {
    const ModelState& m = model();
    if (m.CurrentSnapshotIndex <= 1 || !m.SnapshotsHead) return;
    RestoreAt(m.SnapshotsHead, 1);
}

void Redo() {
    const ModelState& m = model();
    if (m.CurrentSnapshotIndex >= m.SnapshotCount || !m.CurrentSnapshot) return;
    if (m.CurrentSnapshot == m.SnapshotsTail) return;
    RestoreAt(m.CurrentSnapshot->next, m.CurrentSnapshotIndex + 1);
}

void RestoreSnapshot(PRhistory* snapshot) {
    ModelState& m = model();
    if (m.CurrentSnapshotIndex <= 0) return;
    const long index = IndexOf(snapshot, m.SnapshotsHead, m.SnapshotsTail);
    if (index == 0) return;
    PRhistory* previous = m.CurrentSnapshot;
    const int32_t group = snapshot->activeGroup;
    ClearForRestore();
    RestoreGroupList(*snapshot);
    CopySnapshotIntoProtocol(*snapshot);
    m.CurrentSnapshot = snapshot;
    m.CurrentSnapshotIndex = static_cast<int32_t>(index);
    ClearModel();
    RegenerateScene(m.ProtocolHead);
    if (m.ObjectListHead) CompleteObjectHeaderLines();
    if (regenerate().LastRunFailed) {
        DropFailedSnapshot(snapshot, previous);
        if (VisibleObjectsExist()) RegenerateScene(nullptr);
    }
    FinishRestore(group);
}

}  // namespace kiv
