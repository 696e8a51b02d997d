#pragma once
// The steps every builder of a new object shares: the empty object at the end
// of the object list, its projected points and plain edges, and the
// registration that names it and stores its object text.

#include <cstdint>
#include <string>

#include "core/model_records.h"
#include "core/outcome.h"

namespace kiv {

// The number of a group given by name or number text; the active group when
// neither names one.
int32_t GroupOfText(const std::string& group);

// Visible, not convex, not a solid, linked at the tail of the object list so
// that its records join the global lists through its stretches.
Objektdaten* StartNewObject(const std::string& colour, int32_t lineWidth, const std::string& group);
// A point numbered by its place in the object, projected, after the object's last.
PointNode* AddNewPoint(Objektdaten* object, const Vector3& position);
// A normal edge without faces, numbered by its place in the object.
EdgeNode* AddNewEdge(Objektdaten* object, PointNode* start, PointNode* end);

// Names the object "~nnnnnnn", appends its header line at the end of the
// protocol and stores its object text under that name with ".DAT".
// An object text that could not be made is told at once.
void RegisterNewObject(Objektdaten* object, const Tell& tell = {});

// An object that already has its header line, changed: its bounds, a new
// name "~nnnnnnn" in that line and its object text stored under it.
void StoreUnderNewName(Objektdaten* object, const Tell& tell = {});

// A plain copy of the object at the tail of the object list, with its own
// protocol line; nil when none was made.
Objektdaten* CopyOfObject(const Objektdaten& object);

}  // namespace kiv
