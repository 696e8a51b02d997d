#pragma once
// The facets of the binary STL file, collected for the whole model in the
// list StlFacetsHead .. StlFacetsTail before the file is written: each face
// cut into triangles, every triangle turned to face out of a closed solid.

#include <cstdint>

#include "core/model_records.h"
#include "geometry/face_box_index.h"
#include "geometry/face_triangulation.h"

namespace kiv {

// The face colour (red in the low byte) in the 15 bits of the facet
// attribute, five bits per component: red in bits 14 to 10, green in 9 to 5,
// blue in 4 to 0, with bit 15 set to say the colour is valid. A face without
// a colour of its own gives 0, so that readers use their own colour.
uint16_t StlColourAttribute(int32_t colour);

// Appends a facet with the corners x, y, z in an order whose turn points along
// the normal; coordinates are multiplied by scale and stored as floats.
void NewStlFacet(uint16_t attribute, const Vector3& normal, const Vector3& x, const Vector3& y, const Vector3& z,
                 Extended scale);

// The stored normal m of the face, turned round when a point just off the
// triangle's centre along m lies inside the solid; kept when neither side
// can be told inside.
Vector3 OrientStlNormal(Objektdaten* object, const FaceNode* face, const FaceTriangle& triangle,
                        const FaceBoxIndex& faces);

// The facets of one face of the object. False when the face could not be
// covered by triangles completely (or the work was stopped); the facets found
// are kept. faces indexes the object's faces when it is a closed solid that is
// not convex, whose normals are then decided by OrientStlNormal.
bool AppendFaceStlFacets(Objektdaten* object, FaceNode* face, Extended scale, const FaceBoxIndex* faces,
                         const CancelCheck& cancelled);

// The number of facets collected.
int64_t StlFacetCount();

}  // namespace kiv
