#pragma once
// Quick questions that let an edge test pass over whole objects and faces:
// depth along the view, whether an object's box lies behind an edge or beside
// its image, and whether a face is seen edge-on.

#include "core/model_records.h"

namespace kiv {

// True for the central projection: its principal distance is never 0.
bool CentralProjectionActive();

// The depth of a space point along the view; larger is nearer to the viewer.
Extended PointDepth(const Vector3& point);

// True when the image of the object's bounding box lies wholly beside the image
// box; false when a corner of the bounding box has no image.
bool ObjectImageOutsideBox(const EdgeNode* edge, const Objektdaten* object, Extended minX, Extended minY,
                           Extended maxX, Extended maxY);

// True when every corner of the object's bounding box is at most as near as both
// ends of the edge, whose depths the caller passes.
bool ObjectBehindEdge(const EdgeNode* edge, const Objektdaten* object, Extended startDepth, Extended endDepth);

// The face's plane holds the eye of the central projection, or runs along the
// view direction of a parallel one.
bool FaceSeenEdgeOn(const FaceNode* face);

// The extents of the image of the object's bounding box; false when a corner
// has no image. ErrorCode stays as it was.
bool ObjectBoxImage(const Objektdaten* object, Extended& minX, Extended& minY, Extended& maxX, Extended& maxY);

// The depth of the nearest corner of the object's bounding box.
Extended NearestBoxCornerDepth(const Objektdaten* object);

}  // namespace kiv
