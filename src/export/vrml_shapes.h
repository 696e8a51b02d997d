#pragma once
// The Shape nodes of one object: its faces as an IndexedFaceSet, the edges
// that lie on no face, or, for an object without faces, all its edges as an
// IndexedLineSet.

#include <cstdint>
#include <string>

#include "core/model_records.h"
#include "export/vrml_options.h"
#include "export/vrml_text.h"

namespace kiv {

// File coordinates: ((p / upscale) - centre) * scale.
struct VrmlWorld {
    Vector3 centre;
    Extended scale = 1;
    Extended upscale = 1;  // the temporary enlargement of the object being written
    int32_t animatedTransparency = -1;  // percent for an animated object shown transparent; -1: none
};

// The colour's red, green and blue parts from 0 to 1, each number after its own blank.
std::string VrmlColourText(int decimals, int32_t rgb);

// An edge whose both face references are nil.
bool HasFreeEdge(const Objektdaten* object);
// Over the auxiliary edges between two faces, the smallest cosine of the angle
// between their normals that is above 0; 1 when there is none.
Extended SmallestSmoothCosine(const Objektdaten* object);

// failures counts the faces that could not be written.
void WriteVrmlFaceShape(Objektdaten* object, const VrmlOptions& options, const VrmlWorld& world, VrmlText& text,
                        int32_t& failures);
void WriteVrmlFreeEdgeShape(Objektdaten* object, const VrmlWorld& world, VrmlText& text);
void WriteVrmlEdgeShape(Objektdaten* object, const VrmlWorld& world, VrmlText& text);

}  // namespace kiv
