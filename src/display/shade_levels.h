#pragma once
// How light a face is filled: the angle at which it is seen gives one of 16
// levels, and the level lightens the face's colour.

#include <cstdint>

#include "core/model_records.h"

namespace kiv {

inline constexpr int32_t ShadeLevelCount = 16;

// The angle in degrees between the direction and the plane of the normal: 90
// for a face seen head-on. A direction almost in the plane counts as a small
// angle, not 0.
Extended AngleToPlane(const Vector3& normal, const Vector3& direction);
// For the central projection: the mean of the angles of the rays from the eye
// to both ends of every boundary edge of the face.
Extended MeanVertexAngle(FaceNode* face, const Vector3& normal);
// 0 (seen almost edge-on) to 15 (head-on).
int32_t ShadeLevelOfAngle(Extended degrees);
// The colour a face is filled with at the level: black, white and the light
// grey of the xy plane stay as they are, every other colour is lightened.
int32_t ShadeFillColour(int32_t level, int32_t faceColour);

struct FaceShade {
    int32_t level = 0;   // 0 when shading was not asked for
    int32_t colour = 0;  // the fill colour
};
// How the face is filled when seen along the ray towards the viewer: lightened
// by its angle when shading was asked for, else in its own colour.
FaceShade ShadeOfFace(FaceNode* face, const Vector3& towardsViewer);

}  // namespace kiv
