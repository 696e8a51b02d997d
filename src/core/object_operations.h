#pragma once
// Operations on a whole object: scaling, turning its face normals round,
// hiding the edges between faces that meet almost flat, and its colour.

#include <string>

#include "core/model_records.h"

namespace kiv {

// Multiplies the points, the inside point, the face-plane constants and the
// bounding box by s; the face normals stay as they are.
void ScaleObject(Objektdaten* object, Extended s);

// Negates every face's normal and lays the plane through the start of the edge
// of the face's first use.
void ReverseFaceNormals(Objektdaten* object);

// With the builder's kind "DKZ" and more than one face: every drawn edge between
// two faces whose normals differ by less than SmoothEdgeAngle degrees becomes
// auxiliary. Other kinds leave the object unchanged.
void MarkSmoothEdgesAuxiliary(const std::string& kind, Objektdaten* object);

// The object's colour text and every face's colour, in memory only.
void SetObjectColour(Objektdaten* object, const std::string& colour);

}  // namespace kiv
