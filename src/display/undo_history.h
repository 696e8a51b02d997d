#pragma once
// The undo history: after every successful change the regenerate driver records
// a snapshot, a full copy of the protocol. Undo, redo and the jump back to the
// start replace the protocol by another snapshot and run it again from its
// first line. The snapshots form one list, oldest first (model().SnapshotsHead),
// which the bookmarks name and restore as well.

#include <cstdint>

#include "core/model_records.h"

namespace kiv {

// LastKey after a restore until a key is pressed or a top menu opens: every
// redraw meanwhile rebuilds, draws without shading and discards the display list.
inline constexpr int32_t RestoreMarkerKey = 283;

// Records the protocol as a new snapshot right after the current one; the
// snapshots ahead of the current one stay behind the new one. Faded-out lines
// are stored without their leading double quote. It is the step a redraw
// would record for the lines appended so far, so none is pending afterwards.
// Nothing while snapshots are suppressed; when memory is short ErrorText holds
// the warning instead.
void SaveUndoSnapshot();

// One step back; nothing at the first snapshot.
void Undo();
// Back to the first snapshot.
void UndoAll();
// One step forward; nothing at the last snapshot.
void Redo();
// Makes the snapshot current and runs it. A snapshot whose run fails is taken
// out of the history; the model keeps what was built. Nothing while the history
// has no current position or when the snapshot is not in the history.
void RestoreSnapshot(PRhistory* snapshot);

// A change that did not stand: the snapshots recorded after `since` (up to
// `ahead`, the one that was next before the change) leave the history and
// `since` is current again. Nothing is run: the caller has put its protocol back.
void DropSnapshotsSince(PRhistory* since, PRhistory* ahead);

// The first step of every restore: no drawing, no model, no protocol, and the
// protocol is to be run again.
void ClearForRestore();

}  // namespace kiv
