#pragma once
// One face of an IndexedFaceSet: its point indices as one counterclockwise
// polygon per outer loop, holes joined in by bridges walked there and back,
// or its triangles when the loops cannot be traced or a hole cannot be bridged
// inside the face. Each polygon also gets the face's colour index. The points'
// number fields hold their indices.

#include <cstdint>
#include <string>

#include "core/model_records.h"
#include "export/vrml_text.h"

namespace kiv {

// failures grows by one when the face could not be written at all.
void WriteFaceIndices(Objektdaten* object, FaceNode* face, int32_t& failures, VrmlText& text,
                      std::string& indexLine);

// False, and nothing written, when the face cannot be cut into triangles.
bool WriteTriangulatedFaceIndices(Objektdaten* object, FaceNode* face, VrmlText& text, std::string& indexLine);

}  // namespace kiv
