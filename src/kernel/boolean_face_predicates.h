#pragma once
// Questions the Boolean engine asks about a segment AB lying in a face's
// plane. Parameters along a segment are judged by the distance they stand
// for, so a segment and its reverse get the same answers at any length.

#include "core/model_records.h"

namespace kiv {

// Some edge of the face meets the segment, or an end of the segment lies
// inside the face.
bool SegmentMeetsFace(const Vector3& a, const Vector3& b, FaceNode* face);
// Some edge of the face joins A and B (either way round).
bool FaceHasEdgeBetween(const Vector3& a, const Vector3& b, const FaceNode* face);
// The first edge of the face collinear with AB decides: false when it only
// touches the segment at one end from outside; false when there is none.
bool FaceHasCollinearEdge(const Vector3& a, const Vector3& b, const FaceNode* face);

}  // namespace kiv
