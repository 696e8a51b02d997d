#pragma once
// Clean-up of faces that lie in one plane, as some generated surfaces need it
// after they are built: merging coplanar faces, and removing the horizontal
// edges through the z axis that cut the flat rings of a surface of revolution.

#include "core/model_records.h"

namespace kiv {

// Two different faces of the object lie in one plane.
bool HasCoplanarFaces(const Objektdaten* object);

// Every face takes over the boundaries of the other faces in its plane; the
// emptied faces go. An edge between two merged faces stays, used twice.
void MergeCoplanarFaces(Objektdaten* object);

// The first edge of the object whose ends have the same z (within Epsilon) and
// whose line meets the z axis; nil when there is none.
EdgeNode* FindRadialEdge(const Objektdaten* object);

// Removes every radial edge, merging the two faces beside it, so that each flat
// ring keeps one face; then the points no edge uses any more go.
void RemoveCoplanarEdges(Objektdaten* object);

}  // namespace kiv
