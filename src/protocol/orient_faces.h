#pragma once
// Turning the face planes of a closed solid that is not convex so that every
// normal points out of the solid. Convex solids need no such pass: their planes
// are turned with the inside point when they are computed.

#include <cstdint>
#include <vector>

#include "core/model_records.h"

namespace kiv {

// Treats the object (nil: every object in list order) when it is visible, not
// convex and a closed solid; other objects are left alone. A face whose outer
// side cannot be decided keeps its plane; false then (the callers that tell it
// name message 233, UndecidedFaceMessage).
bool OrientFacesOutward(Objektdaten* object);
// The same for one object whose faces, in order, were found to form one
// sealed shell: those marked in `turns` are turned, no ray is cast. Where
// `turns` does not fit the object, as OrientFacesOutward.
bool OrientFacesOutward(Objektdaten* object, const std::vector<uint8_t>& turns);

// Where the object's faces form one sealed shell whose facing is known, turns
// those that face into it, whether the object counts as convex or not; false,
// nothing turned, otherwise. A convex solid's planes turned by its inside
// point face the wrong way where that point is not clear inside, as in a
// thin one.
bool TurnSealedShellOutward(Objektdaten* object);

inline constexpr int32_t UndecidedFaceMessage = 233;

// Negates the face's plane when a point just off the face along its normal
// lies inside the object. False when its outer side cannot be decided.
bool OrientFaceOutward(Objektdaten* object, FaceNode* face);

// Some point strictly inside the face, found halfway across the room beside
// one of its edges, tried in boundary order; the object's points narrow that
// room. False when no edge gives room clear of the boundary.
bool PointInsideFace(const Objektdaten* object, FaceNode* face, Vector3& point);

}  // namespace kiv
