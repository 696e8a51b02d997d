#pragma once
// Unfolding a strip of faces without picks: an object whose faces each meet
// at most two others is laid face after face across the edges that join
// them, in a plane beside the object.

#include <cstdint>
#include <vector>

#include "core/model_records.h"
#include "core/outcome.h"
#include "kernel/net_faces.h"

namespace kiv {

// Whether the object is an open or closed strip of faces, and the face to
// start from: an end face of an open strip, the first face of a closed one.
// Solids are no strips.
bool FindStripStartFace(const Objektdaten* object, FaceNode*& start);

// The first boundary edge of the face, other than the previous one and not on
// its line, that joins the face to another; the other face beyond it. Both nil
// when there is none.
void NextStripEdge(const FaceNode* face, const EdgeNode* previous, EdgeNode*& edge, FaceNode*& nextFace);

// The first boundary point of the face at least the tolerance off the edge's
// line, else the first off it at all, other than its ends; false when there is
// none.
bool ThirdPointOfFace(const FaceNode* face, const EdgeNode* edge, Vector3& point);

// The plane x = b of a net beside the object: a tenth of |xmin| before it,
// and at least a tenth of its x extent and 1.
Extended StripNetPlaneX(const Objektdaten* object);

// A new net in the plane x = b beside the object, its bounds brought up to
// date first.
Objektdaten* StartNetBeside(Objektdaten* source, int32_t colourIndex);

// Where the first face goes in the net at x = b: the edge's ends to
// (b, ymax, zmin) and one above it, a third corner of the face towards +y.
// False when the face has no corner off the edge.
bool PlaceFirstFace(const Objektdaten* source, const FaceNode* face, const EdgeNode* edge, Extended b,
                    NetPlacement& place);

// The faces of the strip in the order LayStripNet lays them.
std::vector<const FaceNode*> StripOrder(const Objektdaten* source, const FaceNode* start);

// Lays every face of the strip from the start face into a new net in the
// plane x = b; the net is not registered yet. A failure, and the net removed
// again, when a face cannot be laid (with the text to show) or the strip ends
// early.
Outcome<Objektdaten*> LayStripNet(Objektdaten* source, int32_t colourIndex, FaceNode* start);

}  // namespace kiv
