#pragma once
// Making the editor's text the protocol: the text replaces the protocol as one
// step of the undo history and is run from its first line. The redraw with the
// variables and every frame of an animation run the whole protocol again.

#include "core/object_text_cache.h"
#include "protocol/protocol_text_check.h"

namespace kiv {

// Replaces the protocol by the lines, records them as a new undo snapshot and
// runs them. When the run fails the protocol and the model return to what they
// were and ErrorText keeps the run's message; the result is then false.
bool RunProtocolText(const StringList& lines);

// Checks the lines and, when they pass, runs the checked (completed) lines.
// A failed check changes nothing; check tells where and why it failed.
bool CheckAndRunProtocolText(const StringList& lines, ProtocolTextCheck& check);

// The protocol's lines as they stand.
StringList CurrentProtocolLines();
// The protocol becomes the lines again and the model is rebuilt from them,
// with no step of the undo history: what a failed change goes back to.
void RestoreProtocolLines(const StringList& lines);

// Clears the drawing and the model and runs the whole protocol again, without
// a new undo step of its own unless one is pending. False when the run failed.
bool RerunWholeProtocol();

// A project file with a variables section is not run while it is read: its
// lines wait for the protocol editor. They go through the editor's check and
// run; false (with check telling why) when they fail, and also when the last
// file read had no such lines.
bool RunLoadedProjectText(ProtocolTextCheck& check);

}  // namespace kiv
