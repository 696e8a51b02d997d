#pragma once
// What every interactive command shares: the end of a pick with the clean
// drawing restored, the point pick of the constructions, and the routines
// that append a result as definition lines.

#include <cstdint>
#include <string>

#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

struct CommandState {
    uint8_t PointObjectCreated = 0;  // AppendPointObject wrote a new marker
    // The point dialog's marker size, as typed (a formula too); written
    // three times into the scale line of every new marker.
    std::string PointSizeText = "0.2";
};
CommandState& commandState();

// PickActive cleared; the drawing redrawn from the display list without the
// pick marks and without running anything.
void EndPickAndRedraw();

// A point through the drawing (with snapping to edges) or, with the extended
// snap on, through the snap dialog; created tells that the node was made here
// and belongs to the caller.
void PickConstructionPoint(const std::string& prompt, PointNode*& point, Objektdaten*& object, uint16_t& key,
                           uint8_t& ok, uint8_t& created);
// The same for a command that needs only the position: false when no point was
// taken; key tells why (Esc, Enter, another key) or is 0.
bool PickConstructionPosition(const std::string& prompt, Vector3& position, uint16_t& key);

// A STRECKE from start to end; NewObjectFirstLine is its header line.
void AppendSegmentObject(const Vector3& start, const Vector3& end, const std::string& colour, int32_t group,
                         int32_t lineWidth);
// A PUNKT marker at the point unless one stands there already
// (PointObjectCreated tells which).
void AppendPointObject(const Vector3& point, const std::string& colour);
// An object made from a built-in template whose points become the listed
// vertices, stored as an object text under objectFile or a new temporary name.
void AddObjectFromTemplate(const std::string& objectFile, const std::string& templateName, const std::string& colour,
                           bool freeVertices, PointNode*& head, PointNode*& tail, const Vector3& innerPoint,
                           int32_t group, int32_t lineWidth);

// The kernel's storing of an object (ConvertToStoredObject, RegisterNewObject)
// as a command wants it: an object text that could not be made is shown at
// once, and ErrorText is left empty, as storing an object text always left it.
void ConvertToStoredObjectShown(int32_t mode, Objektdaten* object);
void RegisterNewObjectShown(Objektdaten* object);

// The object's face planes (of every visible object for nil) as a command
// recomputes them: a face without a plane is shown at once and its message
// left in ErrorText. False then.
bool ComputeFacePlanesShown(Objektdaten* object);

}  // namespace kiv
