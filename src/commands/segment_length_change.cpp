/*
 * Replaces a segment by deleting it and appending a new one with the same attributes.
 */
#include "commands/segment_length_change.h"

#include <algorithm>
#include <string>

#include "commands/command_framework.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "display/regenerate.h"
#include "protocol/object_store.h"
#include "protocol/protocol_append.h"

namespace kiv {

void ReplaceSegment(Objektdaten* segment, const Vector3& from, const Vector3& to, const Vector3* marker) {
    if (!segment) return;
    // Copied before the deletion, after which the old object must not be read.
    const std::string colour = segment->colourName;
    const int32_t group = segment->group;
    const int32_t width = segment->lineWidth;
    DeleteObject(1, segment);
    AppendSegmentObject(from, to, colour, group, width);
    model().UndoSnapshotPending = 1;
    // Fetched before the marker is appended, because the marker is a new object too and the scene
    // has to run from the segment's line.
    Texte* first = protocolComposition().NewObjectFirstLine;
    if (marker) AppendPointObject(*marker, CurrentColourName());
    RegenerateScene(first);
}

}  // namespace kiv
