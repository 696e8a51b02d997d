#pragma once
// Separate regions of one face may touch at a corner only: what the other
// operand cut apart there, or a face and a coincident face turned the other
// way that overlapped it in part. More than two boundary edges of the face end
// at such a corner; which of them go on into the same region follows from
// their order around the corner and from which angles between them lie inside
// the face.

#include <utility>
#include <vector>

#include "core/model_records.h"
#include "core/small_geometry.h"

namespace kiv {

// Parity of the crossings of a ray from the point with the boundary edges
// among the uses.
bool InsideBoundary(const FacePlanePoint& point, const std::vector<EdgeUseNode*>& uses, const Vector3& normal);

// The uses ending at the corner (indices into faceUses) in pairs that bound
// one region together. False when the corner is not clear (an odd number of
// boundary edges, two in one direction): then they all stay together.
bool PairUsesAtCorner(const PointNode* corner, const std::vector<int>& atCorner,
                      const std::vector<EdgeUseNode*>& faceUses, const Vector3& normal,
                      std::vector<std::pair<int, int>>& pairs);

}  // namespace kiv
