#pragma once
// The parts of an object that kivdump arguments name: numbers, a list of
// corners, an edge by its two end points, a face by three of its corners, a list of objects. Each
// prints why to standard error when there is none.

#include <string>
#include <vector>

#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv::dump {

// The texts from `from` on read as numbers.
bool NumberArguments(const std::vector<std::string>& texts, size_t from, std::vector<Extended>& values);

// The corners written as comma-separated numbers, three to a corner
// (x1,y1,z1,x2,y2,z2,...); false when a number is missing or unreadable.
bool CornerListArgument(const std::string& text, std::vector<Vector3>& corners);

// The edge of the object between the two positions, in either direction.
EdgeNode* EdgeBetweenCorners(const Objektdaten* object, const Vector3& a, const Vector3& b);

// The first face of the object whose boundary passes through all three positions.
FaceNode* FaceTouchingCorners(const Objektdaten* object, const Vector3 (&corners)[3]);

// The objects named by the comma-separated numbers selected in that order;
// false, and the selection emptied, when one is missing or named twice.
bool SelectObjectList(const std::string& text);

}  // namespace kiv::dump
