/*
 * Turns triangulated faces into the facet records of the list StlFacetsHead .. StlFacetsTail in
 * the model state. TriangulatedStlFace cuts a face and picks one normal for it, which the caller
 * may still reverse; AppendStlFacets then winds the triangles to suit that normal, so it must come
 * after any such change. The scale is applied as the corners are stored, and StlFacetCount reads
 * the same list.
 */
#include "export/stl_facets.h"

#include "core/list.h"
#include "core/model_state.h"

namespace kiv {

namespace {

uint16_t FiveBits(int32_t colour, int shift) { return static_cast<uint16_t>(((colour >> shift) & 0xFF) >> 3); }

void StoreFloats(float out[3], const Vector3& v, Extended scale) {
    out[0] = static_cast<float>(v.x * scale);
    out[1] = static_cast<float>(v.y * scale);
    out[2] = static_cast<float>(v.z * scale);
}

// The stored normal as a unit vector; a plane without one takes the triangle's.
Vector3 StoredNormal(const FaceNode* face, const FaceTriangle& triangle) {
    if (VecLength(face->plane.normal) > 0) return Unit(face->plane.normal);
    return Unit(Cross(triangle.b - triangle.a, triangle.c - triangle.b));
}

}  // namespace

uint16_t StlColourAttribute(int32_t colour) {
    // Zero and negative colours leave bit 15 clear. Pure red, 0x0000FF, gives 0x8000 | 31 << 10 =
    // 0xFC00.
    if (colour <= 0) return 0;
    return static_cast<uint16_t>(0x8000 | FiveBits(colour, 0) << 10 | FiveBits(colour, 8) << 5 | FiveBits(colour, 16));
}

void NewStlFacet(uint16_t attribute, const Vector3& normal, const Vector3& x, const Vector3& y, const Vector3& z,
                 Extended scale) {
    StlFacet* facet = NewNode<StlFacet>();
    // A normal is a direction, so it is stored with scale 1 to keep its length.
    StoreFloats(facet->normal, normal, 1);
    StoreFloats(facet->vertices[0], x, scale);
    StoreFloats(facet->vertices[1], y, scale);
    StoreFloats(facet->vertices[2], z, scale);
    facet->attribute = attribute;
    Append(facet, model().StlFacetsHead, model().StlFacetsTail);
}

StlFace TriangulatedStlFace(FaceNode* face, const CancelCheck& cancelled) {
    StlFace out;
    out.face = face;
    out.complete = BuildFaceTriangles(face, out.triangles, cancelled);
    if (!out.triangles.empty()) out.normal = StoredNormal(face, out.triangles.front());
    return out;
}

void AppendStlFacets(const StlFace& face, Extended scale) {
    const uint16_t attribute = StlColourAttribute(face.face->colour);
    // Turned as a whole: a sliver turning against the others keeps its turn.
    const bool turned = VecDot(TrianglesTurn(face.triangles), face.normal) < 0;
    // Exchanging the first two corners reverses a triangle's turn; the third stays in place.
    for (const FaceTriangle& t : face.triangles)
        NewStlFacet(attribute, face.normal, turned ? t.b : t.a, turned ? t.a : t.b, t.c, scale);
}

int64_t StlFacetCount() {
    const ModelState& m = model();
    return m.StlFacetsHead ? Length(m.StlFacetsHead, m.StlFacetsTail) : 0;
}

}  // namespace kiv
