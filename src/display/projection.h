#pragma once
// The projection of space points into the plane image (x', y'): normal axonometry
// (plan, front and side views among them), central projection, frontal oblique
// projection onto the yz plane and horizontal oblique projection onto the xy plane.
// The state lives in view(); angles are in degrees.

#include "core/model_records.h"

namespace kiv {

// Recomputes the rounded sines and cosines, the image plane, ViewDirection and,
// for the central projection, principal point, distance and eye.
void SetUpProjection();

// False when the central projection gives the point no image; a ray parallel to
// an oblique image plane leaves the image as it was. Writes nothing but the
// image, so several threads may call it at once.
bool PointImage(const Vector3& point, Vector2& image);

// ErrorCode := 0, or 50 when the central projection gives the point no image;
// the image is then left as it was.
void ProjectPoint(const Vector3& point, Vector2& image);

// Moves a point of the model in place, its image with it (a point without
// image keeps the old one); the next redraw builds the drawing anew, which
// would otherwise show the point where it was.
void MovePoint(PointNode& point, const Vector3& position);

// The point of the image plane whose projection is the image point.
void UnprojectImagePoint(const Vector2& image, Vector3& point);

// Projects every point of the object into its projected field. No extents, no
// face boxes, ErrorCode left alone; a point without image keeps its old one.
void ProjectObject(Objektdaten* object);

// Projects every visible object, widens the image extents and stores the image
// box of every face. Stops at the first point without image (ErrorCode 50).
// A wire frame reads no boxes: it may leave them owed, to be stored by
// StoreOwedFaceImageBoxes, which every reader of the boxes calls first.
enum class FaceBoxes { Stored, Owed };
void ProjectAllObjects(FaceBoxes faceBoxes = FaceBoxes::Stored);
void StoreOwedFaceImageBoxes();

}  // namespace kiv
