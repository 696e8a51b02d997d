#pragma once
// Operations on whole objects and on the whole model: deleting an object,
// clearing the model and the protocol, counting the global lists, and making
// the working geometry of a Boolean operation the model's single object.
//
// Every operation keeps the stretches, the counters and the lists that refer
// to objects (the selection, the made objects) consistent: nothing is left
// pointing at a freed record.

#include <cstdint>

#include "core/model_records.h"
#include "core/outcome.h"

namespace kiv {

struct ObjectStoreState {
    // An object went together with its protocol lines; the regenerate driver
    // projects and draws again and clears it.
    uint8_t ObjectsDeleted = 0;
    // While set, clearing the model leaves the single group "Projekt".
    uint8_t ResetGroupsOnClear = 0;
    // The line count kept while a file is read into a list of its own.
    int32_t ProtocolLineCountBeforeLoad = 0;
};

ObjectStoreState& objectStore();
void ResetObjectStoreState();

// Removes the object with its points, edges and faces. Mode 1 also removes its
// protocol lines. An object that is not in the object list is left alone.
void DeleteObject(int mode, Objektdaten* object);

// Frees every object and all geometry.
void ClearModel();

// Frees the protocol and the undo snapshots.
void ClearProtocolAndHistory();

// The number of nodes in the global lists, 0 for an empty list.
int32_t CountGlobalPoints();
int32_t CountGlobalEdges();
int32_t CountGlobalFaces();

// Mode 1 all intersection edges, 2 union, 3 intersection, 4 difference. The
// first and the last object of the list are the operands; the global lists
// hold the working geometry, which becomes the only object. A convex result
// whose face plane fails tells it at once.
void BuildBooleanResultObject(int mode, const Tell& tell = {});

}  // namespace kiv
