#include "display/projection.h"

#include <atomic>
#include <cmath>
#include <vector>

#include "core/intersections.h"
#include "core/list.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "display/regenerate.h"
#include "display/view_state.h"
#include "display/worker_pool.h"

namespace kiv {

namespace {

constexpr int32_t NoImage = 50;
// Scenes with this many points are projected on several threads. Without the
// faces' boxes a point costs so little that below the second count waking the
// threads, and reading the images back from their caches, costs more than it saves.
constexpr int32_t ThreadedPoints = 20000;
constexpr int32_t ThreadedPointsWithoutBoxes = 200000;

// Left by a wire-frame projection: the faces' boxes are stored when first asked for.
bool faceBoxesOwed = false;

Extended RoundedSin(Extended degrees) {
    Extended value = sinl(degrees * DegToRad);
    RoundDecimals(6, value);
    return value;
}

Extended RoundedCos(Extended degrees) {
    Extended value = cosl(degrees * DegToRad);
    RoundDecimals(6, value);
    return value;
}

// The direction of the projection rays. Looking straight up or down is decided
// on the rounded cosine, so that a latitude a hair off ±90 does not divide by 0.
Vector3 RayDirection(const ViewState& v) {
    if (v.CosLatitude == 0) return {0, 0, v.SinLatitude > 0 ? -1.0L : 1.0L};
    return {-v.CosLongitude, -v.SinLongitude, -v.SinLatitude / v.CosLatitude};
}

// A zero-length vector is kept as it is.
Vector3 UnitOrSame(const Vector3& u) {
    const Extended length = VecLength(u);
    if (length == 0) return u;
    return {u.x / length, u.y / length, u.z / length};
}

void SetUpCentralProjection(ViewState& v, const Vector3& direction) {
    if (!v.KeepCentralSettings) {
        Extended size = 0;
        GetModelCentre(v.PrincipalPoint.x, v.PrincipalPoint.y, v.PrincipalPoint.z, size);
        v.PrincipalDistance = size;
        v.PrincipalDistanceSquared = size * size;
    }
    v.ImagePlaneNormal = direction;
    v.ImagePlaneConstant = VecDot(direction, v.PrincipalPoint);
    v.ViewDirection = direction;
    const Extended k = v.PrincipalDistance / VecLength(direction);
    VecLinComb(v.PrincipalPoint, direction, v.ProjectionCentre, 1, -k);
}

// The central projection of p; false when p is not in front of the eye or
// lies on its vanishing plane.
bool ProjectCentral(const ViewState& v, const Vector3& p, Extended& x, Extended& y) {
    const Vector3& h = v.PrincipalPoint;
    const Vector3& c = v.ProjectionCentre;
    const Extended ahead = (h.x - c.x) * (p.x - c.x) + (h.y - c.y) * (p.y - c.y) + (h.z - c.z) * (p.z - c.z);
    if (ahead <= 0) return false;
    const Extended dx = p.x - h.x, dy = p.y - h.y, dz = p.z - h.z;
    const Extended u = dx * v.CosLongitude + dy * v.SinLongitude;
    const Extended w = -dx * v.SinLongitude + dy * v.CosLongitude;
    const Extended d = v.PrincipalDistance, d2 = v.PrincipalDistanceSquared;
    const Extended den = (-u * v.CosLatitude - dz * v.SinLatitude) * d + d2;
    if (fabsl(den) <= Epsilon) return false;
    x = d2 * w / den;
    y = (-u * v.SinLatitude + dz * v.CosLatitude) * d2 / den;
    return true;
}

// The meeting point of the ray through p with the image plane; false when the
// ray runs parallel to it.
bool MeetImagePlane(const ViewState& v, const Vector3& p, Vector3& q) {
    const Plane plane{v.ImagePlaneNormal, v.ImagePlaneConstant};
    Extended t = 0;
    int32_t parallel = 1;
    LinePlaneIntersection(p, v.ViewDirection, plane, t, q, parallel);
    return parallel == 0;
}

Extended CleanZero(Extended value) { return fabsl(value) < Epsilon ? 0 : value; }

// The normal axonometry with the view's products formed once; the same
// operations in the same order for every point, so the same bits.
class AxonometricMap {
public:
    explicit AxonometricMap(const ViewState& v)
        : xx_(-v.SinLongitude), xy_(v.CosLongitude), yx_(-v.CosLongitude * v.SinLatitude),
          yy_(v.SinLongitude * v.SinLatitude), yz_(v.CosLatitude) {}
    Extended X(const Vector3& p) const { return xx_ * p.x + xy_ * p.y; }
    Extended Y(const Vector3& p) const { return yx_ * p.x - yy_ * p.y + yz_ * p.z; }

private:
    Extended xx_, xy_, yx_, yy_, yz_;
};

bool IsAxonometric(const ViewState& v) {
    return v.ProjectionType != ProjectionCentral && v.ProjectionType != ProjectionFrontalOblique &&
           v.ProjectionType != ProjectionHorizontalOblique;
}

bool Project(const ViewState& v, const Vector3& p, Vector2& image) {
    Extended x = 0, y = 0;
    Vector3 q;
    switch (v.ProjectionType) {
        case ProjectionCentral:
            if (!ProjectCentral(v, p, x, y)) return false;
            break;
        case ProjectionFrontalOblique:
            if (!MeetImagePlane(v, p, q)) return true;
            x = q.y;
            y = q.z;
            break;
        case ProjectionHorizontalOblique:
            if (!MeetImagePlane(v, p, q)) return true;
            x = q.y * v.CosLongitude - q.x * v.SinLongitude;
            y = -q.y * v.SinLongitude - q.x * v.CosLongitude;
            break;
        default: {
            const AxonometricMap map(v);
            x = map.X(p);
            y = map.Y(p);
            break;
        }
    }
    image.x = CleanZero(x);
    image.y = CleanZero(y);
    return true;
}

// Kept in locals while the points go by, so that every point does not store them again.
struct ImageExtents {
    Extended minX = 1e30L, maxX = -1e30L, minY = 1e30L, maxY = -1e30L;
};

void Widen(ImageExtents& box, const Vector2& p) {
    if (p.x < box.minX) box.minX = p.x;
    if (p.x > box.maxX) box.maxX = p.x;
    if (p.y < box.minY) box.minY = p.y;
    if (p.y > box.maxY) box.maxY = p.y;
}

void StoreFaceImageBoxes(Objektdaten* object) {
    for (FaceNode* face : Walk(object->firstFace, object->lastFace)) {
        ImageExtents box;
        for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
            const EdgeNode* edge = use->edge;
            if (!edge) continue;
            if (edge->startPoint) Widen(box, edge->startPoint->projected);
            if (edge->endPoint) Widen(box, edge->endPoint->projected);
        }
        face->imageMinX = box.minX;
        face->imageMaxX = box.maxX;
        face->imageMinY = box.minY;
        face->imageMaxY = box.maxY;
    }
}

// The image extents as locals: taken from the view, given back on every way out.
class ExtentsInHand {
public:
    explicit ExtentsInHand(ViewState& v) : v_(v), box_{v.ImageMinX, v.ImageMaxX, v.ImageMinY, v.ImageMaxY} {}
    ~ExtentsInHand() {
        v_.ImageMinX = box_.minX;
        v_.ImageMaxX = box_.maxX;
        v_.ImageMinY = box_.minY;
        v_.ImageMaxY = box_.maxY;
    }
    ExtentsInHand(const ExtentsInHand&) = delete;
    ExtentsInHand& operator=(const ExtentsInHand&) = delete;
    // The same as widening by every point the other box was widened by.
    void widen(const ImageExtents& other) {
        if (other.minX < box_.minX) box_.minX = other.minX;
        if (other.maxX > box_.maxX) box_.maxX = other.maxX;
        if (other.minY < box_.minY) box_.minY = other.minY;
        if (other.maxY > box_.maxY) box_.maxY = other.maxY;
    }

private:
    ViewState& v_;
    ImageExtents box_;
};

// What a pass writes besides the points' images.
struct AlsoWritten {
    bool extents;
    bool faceBoxes;
};

// Projects the object's points and, when asked, stores its faces' image boxes;
// false at a point without image, the points after it left as they were.
bool ProjectPointsAndFaces(const ViewState& v, Objektdaten* object, ImageExtents& extents, AlsoWritten also) {
    if (IsAxonometric(v)) {
        // Every point has an image; the view is read once, not for every point.
        const AxonometricMap map(v);
        for (PointNode* point : Walk(object->firstPoint, object->lastPoint)) {
            const Vector2 image{CleanZero(map.X(point->position)), CleanZero(map.Y(point->position))};
            point->projected = image;
            if (also.extents) Widen(extents, image);
        }
    } else {
        // Project writes the image only when it has one, the old one staying otherwise.
        for (PointNode* point : Walk(object->firstPoint, object->lastPoint)) {
            if (!Project(v, point->position, point->projected)) return false;
            if (also.extents) Widen(extents, point->projected);
        }
    }
    if (also.faceBoxes) StoreFaceImageBoxes(object);
    return true;
}

// Only the central projection has points without image; elsewhere the objects
// may go to several threads, each widening extents of its own: the smallest and
// largest values are the same whichever way the points are shared out.
std::vector<Objektdaten*> ObjectsForThreads(const ViewState& v, AlsoWritten also) {
    std::vector<Objektdaten*> objects;
    if (v.ProjectionType == ProjectionCentral || MachineCores() < 2) return objects;
    ModelState& m = model();
    int64_t points = 0;
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail)) {
        if (object->visible == 0) continue;
        objects.push_back(object);
        points += object->pointCount;
    }
    if (points < (also.faceBoxes ? ThreadedPoints : ThreadedPointsWithoutBoxes)) objects.clear();
    return objects;
}

void ProjectOnThreads(const ViewState& v, const std::vector<Objektdaten*>& objects, ExtentsInHand& extents,
                      AlsoWritten also) {
    const int workers = MachineCores();
    std::vector<ImageExtents> boxes(static_cast<size_t>(workers));
    std::atomic<size_t> next{0};
    DisplayWorkers().Run(workers, [&](int worker) {
        ImageExtents& box = boxes[static_cast<size_t>(worker)];
        for (size_t i = next++; i < objects.size(); i = next++) ProjectPointsAndFaces(v, objects[i], box, also);
    });
    for (const ImageExtents& box : boxes) extents.widen(box);
}

}  // namespace

void SetUpProjection() {
    ViewState& v = view();
    v.SinLongitude = RoundedSin(v.ViewLongitude);
    v.CosLongitude = RoundedCos(v.ViewLongitude);
    v.SinLatitude = RoundedSin(v.ViewLatitude);
    v.CosLatitude = RoundedCos(v.ViewLatitude);
    const Vector3 direction = RayDirection(v);
    switch (v.ProjectionType) {
        case ProjectionCentral:
            SetUpCentralProjection(v, direction);
            break;
        case ProjectionFrontalOblique:
            v.PrincipalDistanceSquared = 0;
            v.ImagePlaneNormal = {1, 0, 0};
            v.ImagePlaneConstant = 0;
            v.ViewDirection = direction;
            break;
        case ProjectionHorizontalOblique:
            v.PrincipalDistanceSquared = 0;
            v.ImagePlaneNormal = {0, 0, 1};
            v.ImagePlaneConstant = 0;
            v.ViewDirection = direction;
            break;
        default:
            v.PrincipalDistanceSquared = 0;
            v.ImagePlaneNormal = direction;
            v.ImagePlaneConstant = 0;
            v.ViewDirection = direction;
            break;
    }
    v.ViewDirection = UnitOrSame(v.ViewDirection);
}

bool PointImage(const Vector3& point, Vector2& image) { return Project(view(), point, image); }

void ProjectPoint(const Vector3& point, Vector2& image) {
    ModelState& m = model();
    m.ErrorCode = 0;
    if (!PointImage(point, image)) m.ErrorCode = NoImage;
}

void MovePoint(PointNode& point, const Vector3& position) {
    point.position = position;
    PointImage(point.position, point.projected);
    regenerate().PointsMoved = 1;
}

namespace {

// The point of the plane n·q = 0 with u·q = x and a·q = y, u and a being the
// image axes. The sines are rounded, so the axes are a hair off unit length
// and off the plane; solving keeps the projection of the point exact.
Vector3 InImagePlane(const Vector2& image, const Vector3& u, const Vector3& a, const Vector3& n) {
    const Extended nn = VecDot(n, n);
    const Vector3 w = nn > 0 ? a - (VecDot(a, n) / nn) * n : a;
    const Extended uu = VecDot(u, u), aw = VecDot(a, w);
    const Extended s = uu != 0 ? image.x / uu : 0;
    const Extended t = aw != 0 ? image.y / aw : 0;
    return s * u + t * w;
}

}  // namespace

void UnprojectImagePoint(const Vector2& image, Vector3& point) {
    const ViewState& v = view();
    const Extended sl = v.SinLongitude, cl = v.CosLongitude;
    switch (v.ProjectionType) {
        case ProjectionFrontalOblique:
            point = {0, image.x, image.y};
            return;
        case ProjectionHorizontalOblique: {
            const Extended a = sl * sl + cl * cl;
            if (a == 0) {
                point = {0, 0, 0};
                return;
            }
            point = {-(image.x * sl + image.y * cl) / a, (image.x * cl - image.y * sl) / a, 0};
            return;
        }
        default:
            break;
    }
    const Vector3 across{-sl, cl, 0};
    const Vector3 up{-v.SinLatitude * cl, -v.SinLatitude * sl, v.CosLatitude};
    point = InImagePlane(image, across, up, v.ImagePlaneNormal);
    if (v.ProjectionType == ProjectionCentral) point = point + v.PrincipalPoint;
}

void ProjectObject(Objektdaten* object) {
    if (!object) return;
    const ViewState& v = view();
    for (PointNode* point : Walk(object->firstPoint, object->lastPoint))
        Project(v, point->position, point->projected);
}

void ProjectAllObjects(FaceBoxes faceBoxes) {
    ModelState& m = model();
    ViewState& v = view();
    m.ErrorText.clear();
    m.ErrorCode = 0;
    const bool testOnly = v.ProjectionTestOnly != 0;
    const bool keepScale = v.KeepAnimationScale != 0;
    if (!testOnly && !keepScale) {
        v.ImageMinX = v.ImageMinY = 1e30L;
        v.ImageMaxX = v.ImageMaxY = -1e30L;
    }
    ExtentsInHand extents(v);
    const AlsoWritten also{!keepScale, faceBoxes == FaceBoxes::Stored};
    if (!testOnly) {
        faceBoxesOwed = !also.faceBoxes;
        const std::vector<Objektdaten*> objects = ObjectsForThreads(v, also);
        if (!objects.empty()) return ProjectOnThreads(v, objects, extents, also);
    }
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail)) {
        if (object->visible == 0) continue;
        if (testOnly) {
            for (PointNode* point : Walk(object->firstPoint, object->lastPoint)) {
                Vector2 image = point->projected;
                if (!Project(v, point->position, image)) {
                    m.ErrorCode = NoImage;
                    return;
                }
            }
            continue;
        }
        ImageExtents box;
        const bool whole = ProjectPointsAndFaces(v, object, box, also);
        extents.widen(box);
        if (!whole) {
            m.ErrorCode = NoImage;
            return;
        }
    }
}

void StoreOwedFaceImageBoxes() {
    if (!faceBoxesOwed) return;
    faceBoxesOwed = false;
    ModelState& m = model();
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail))
        if (object->visible != 0) StoreFaceImageBoxes(object);
}

}  // namespace kiv
