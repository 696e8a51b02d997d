#include "export/stl_facets.h"

#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "protocol/point_in_solid.h"

namespace kiv {

namespace {

constexpr Extended OffFaceStep = 0.0001L;

uint16_t FiveBits(int32_t colour, int shift) { return static_cast<uint16_t>(((colour >> shift) & 0xFF) >> 3); }

void StoreFloats(float out[3], const Vector3& v, Extended scale) {
    out[0] = static_cast<float>(v.x * scale);
    out[1] = static_cast<float>(v.y * scale);
    out[2] = static_cast<float>(v.z * scale);
}

Vector3 Centroid(const FaceTriangle& t) {
    return {(t.a.x + t.b.x + t.c.x) / 3, (t.a.y + t.b.y + t.c.y) / 3, (t.a.z + t.b.z + t.c.z) / 3};
}

// The stored normal as a unit vector; a plane without one takes the triangle's.
Vector3 StoredNormal(const FaceNode* face, const FaceTriangle& triangle) {
    if (VecLength(face->plane.normal) > 0) return Unit(face->plane.normal);
    return Unit(Cross(triangle.b - triangle.a, triangle.c - triangle.b));
}

}  // namespace

uint16_t StlColourAttribute(int32_t colour) {
    if (colour <= 0) return 0;
    return static_cast<uint16_t>(0x8000 | FiveBits(colour, 0) << 10 | FiveBits(colour, 8) << 5 | FiveBits(colour, 16));
}

void NewStlFacet(uint16_t attribute, const Vector3& normal, const Vector3& x, const Vector3& y, const Vector3& z,
                 Extended scale) {
    StlFacet* facet = NewNode<StlFacet>();
    const bool turned = VecDot(Cross(y - x, z - y), normal) < 0;
    StoreFloats(facet->normal, normal, 1);
    StoreFloats(facet->vertices[0], turned ? y : x, scale);
    StoreFloats(facet->vertices[1], turned ? x : y, scale);
    StoreFloats(facet->vertices[2], z, scale);
    facet->attribute = attribute;
    Append(facet, model().StlFacetsHead, model().StlFacetsTail);
}

Vector3 OrientStlNormal(Objektdaten* object, const FaceNode* face, const FaceTriangle& triangle,
                        const FaceBoxIndex& faces) {
    const Vector3 m = StoredNormal(face, triangle);
    const Vector3 centre = Centroid(triangle);
    if (PointInSolid(object, centre + OffFaceStep * m, faces) == 1) return -m;
    return m;
}

bool AppendFaceStlFacets(Objektdaten* object, FaceNode* face, Extended scale, const FaceBoxIndex* faces,
                         const CancelCheck& cancelled) {
    std::vector<FaceTriangle> triangles;
    const bool complete = BuildFaceTriangles(face, triangles, cancelled);
    if (triangles.empty()) return false;
    const Vector3 normal =
        faces ? OrientStlNormal(object, face, triangles.front(), *faces) : StoredNormal(face, triangles.front());
    const uint16_t attribute = StlColourAttribute(face->colour);
    for (const FaceTriangle& t : triangles) NewStlFacet(attribute, normal, t.a, t.b, t.c, scale);
    return complete;
}

int64_t StlFacetCount() {
    const ModelState& m = model();
    return m.StlFacetsHead ? Length(m.StlFacetsHead, m.StlFacetsTail) : 0;
}

}  // namespace kiv
