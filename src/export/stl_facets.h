#pragma once
// The facets of the binary STL file, collected for the whole model in the
// list StlFacetsHead .. StlFacetsTail before the file is written: each face
// cut into triangles, every triangle turned to face out of a closed solid.

#include <cstdint>
#include <vector>

#include "core/model_records.h"
#include "geometry/face_triangulation.h"

namespace kiv {

// The face colour (red in the low byte) in the 15 bits of the facet
// attribute, five bits per component: red in bits 14 to 10, green in 9 to 5,
// blue in 4 to 0, with bit 15 set to say the colour is valid. A face without
// a colour of its own gives 0, so that readers use their own colour.
uint16_t StlColourAttribute(int32_t colour);

// Appends a facet with the corners x, y, z in this order; coordinates are
// multiplied by scale and stored as floats.
void NewStlFacet(uint16_t attribute, const Vector3& normal, const Vector3& x, const Vector3& y, const Vector3& z,
                 Extended scale);

// One face cut into triangles and the normal its facets take: at first the
// stored normal (the triangle's own where the plane has none).
struct StlFace {
    FaceNode* face = nullptr;
    std::vector<FaceTriangle> triangles;
    bool complete = false;  // the triangles cover the face; false also when the work was stopped
    Vector3 normal;
};
StlFace TriangulatedStlFace(FaceNode* face, const CancelCheck& cancelled);

// The face's facets, with its normal.
void AppendStlFacets(const StlFace& face, Extended scale);

// The number of facets collected.
int64_t StlFacetCount();

}  // namespace kiv
