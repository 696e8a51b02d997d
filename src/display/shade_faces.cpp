/*
 * Finds the face seen at an image point among the faces of visible objects that are not texts. The
 * constructor fills faces_, owners_ and the boxes of the grid in step, so one index names a face,
 * its object and its box. FaceAt does the search for both public queries: the grid proposes
 * candidates, and box, plane and outline tests narrow them down. The boxes are copied at
 * construction, so after a new projection a new instance is needed.
 */
#include "display/shade_faces.h"

#include <algorithm>

#include "core/intersections.h"
#include "core/list.h"
#include "core/model_state.h"
#include "display/projection.h"
#include "display/view_questions.h"
#include "display/view_state.h"
#include "geometry/point_in_face_image.h"

namespace kiv {

ShadeFaces::ShadeFaces() {
    // Has to come first, since the loop below copies the image boxes out of the faces.
    StoreOwedFaceImageBoxes();
    std::vector<ImageBox> boxes;
    const ModelState& m = model();
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail)) {
        if (!object->visible || object->textData) continue;
        // owners_.back() is the owner of the face added last, so objects without faces do not
        // count as a second object.
        if (object->firstFace && !owners_.empty() && owners_.back() != object) severalObjects_ = true;
        // The inverted box lets the first face set all four bounds without a special case.
        ImageBox whole{1e30L, 1e30L, -1e30L, -1e30L};
        for (FaceNode* face : Walk(object->firstFace, object->lastFace)) {
            faces_.push_back(face);
            owners_.push_back(object);
            boxes.push_back({face->imageMinX, face->imageMinY, face->imageMaxX, face->imageMaxY});
            whole = {std::min(whole.minX, face->imageMinX), std::min(whole.minY, face->imageMinY),
                     std::max(whole.maxX, face->imageMaxX), std::max(whole.maxY, face->imageMaxY)};
        }
        if (object->firstFace) objectBoxes_.push_back({object, whole});
    }
    grid_.Build(boxes);
}

std::vector<ImageBox> ShadeFaces::OthersOverlapping(const Objektdaten* object) const {
    const auto own = std::find_if(objectBoxes_.begin(), objectBoxes_.end(),
                                  [object](const ObjectBox& b) { return b.object == object; });
    // An object that is hidden, a text or without faces has no entry and gives an empty list.
    if (own == objectBoxes_.end()) return {};
    std::vector<ImageBox> others;
    for (const ObjectBox& other : objectBoxes_) {
        if (other.object == object) continue;
        const ImageBox& a = own->box;
        const ImageBox& b = other.box;
        // Boxes that merely touch count as overlapping: one ending at x = 5 meets one that begins
        // at 5.
        if (a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY) others.push_back(b);
    }
    return others;
}

ImageBox ShadeFaces::Extent() const {
    ImageBox all{1e30L, 1e30L, -1e30L, -1e30L};
    for (const ObjectBox& b : objectBoxes_)
        all = {std::min(all.minX, b.box.minX), std::min(all.minY, b.box.minY), std::max(all.maxX, b.box.maxX),
               std::max(all.maxY, b.box.maxY)};
    return all;
}

FaceNode* ShadeFaces::FaceUnderSeed(const Vector2& image, Vector3& direction) const {
    size_t index = 0;
    return FaceAt(image, direction, index);
}

const Objektdaten* ShadeFaces::ObjectUnder(const Vector2& image) const {
    Vector3 direction;
    size_t index = 0;
    return FaceAt(image, direction, index) ? owners_[index] : nullptr;
}

FaceNode* ShadeFaces::FaceAt(const Vector2& image, Vector3& direction, size_t& index) const {
    const ViewState& v = view();
    const bool central = v.PrincipalDistanceSquared != 0;
    Vector3 p;
    UnprojectImagePoint(image, p);
    // Either way the ray points to the viewer, so a larger t means nearer to the eye.
    direction = central ? Vector3{v.ProjectionCentre.x - p.x, v.ProjectionCentre.y - p.y, v.ProjectionCentre.z - p.z}
                        : Vector3{-v.ViewDirection.x, -v.ViewDirection.y, -v.ViewDirection.z};
    FaceNode* found = nullptr;
    // Starts far below zero because a face beyond the image plane has a negative t.
    Extended best = -1e30L;
    grid_.VisitPoint(image.x, image.y, [&](int32_t k) {
        FaceNode* face = faces_[static_cast<size_t>(k)];
        if (!(face->imageMinX < image.x && image.x < face->imageMaxX && face->imageMinY < image.y &&
              image.y < face->imageMaxY))
            return;
        Extended t = 0;
        Vector3 x;
        int32_t parallel = 0;
        LinePlaneIntersection(p, direction, face->plane, t, x, parallel);
        // With hits at t = 2, 5 and 3, the face at 5 stays. best changes only after the outline
        // test below, so a nearer plane whose face misses the point hides nothing.
        if (parallel != 0 || t <= best) return;
        if (central && IsPlaneNearlyEdgeOn(face->plane)) return;
        if (PointInFaceImageBridged(face, image) != 1) return;
        best = t;
        found = face;
        // Set together with found, so index has a meaning only when the result is not nil;
        // ObjectUnder relies on that.
        index = static_cast<size_t>(k);
    });
    return found;
}

}  // namespace kiv
