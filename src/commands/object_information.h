#pragma once
// What the object information shows and what the measuring commands use:
// face and surface areas, solid volumes, and the object's information text.

#include <string>

#include "core/model_records.h"

namespace kiv {

// The information text of one object as the message window shows it (lines
// joined with "\r"); empty for nil. Follows CurrentLanguage.
std::string ObjectInformationText(Objektdaten* object);

// The area of one face of the object, holes taken away; 0 for a face without
// area.
Extended FaceArea(const Objektdaten* object, const FaceNode* face);
// The same; false when the face could not be covered by triangles (area is then
// the part that was covered).
bool CoveredFaceArea(const FaceNode* face, Extended& area);

// The sum of FaceArea over the object's faces; 0 without faces, and 0 when a
// face could not be covered, as no volume is given then either.
Extended SurfaceArea(const Objektdaten* object);

// The volume enclosed by a closed solid (exact for every closed polyhedron);
// 0 for an object that is not closed. May store a new inner point in the object.
Extended SolidVolume(Objektdaten* object);

// No face hides a vertex of the object from the point.
bool InnerPointSeesAllVertices(const Objektdaten* object, const Vector3& point);

}  // namespace kiv
