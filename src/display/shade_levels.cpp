/*
 * Turns the angle at which a face is seen into a level, and the level into a fill colour.
 * ShadeOfFace runs the steps in order, taking the mean over the boundary vertices for a central
 * projection and the single view ray for a parallel one. Without a shading request it returns
 * level 0 and the face's own colour.
 */
#include "display/shade_levels.h"

#include <cmath>

#include "core/colour_text.h"
#include "core/list.h"
#include "display/regenerate.h"
#include "display/view_state.h"

namespace kiv {

namespace {
// 90 degrees divided by the 16 levels.
constexpr Extended DegreesPerLevel = 5.625L;
constexpr Extended EdgeOnCosine = 0.09L;
constexpr int BlackIndex = 0, WhiteIndex = 15, XyGreyIndex = 16;

Extended Length(const Vector3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
}  // namespace

Extended AngleToPlane(const Vector3& normal, const Vector3& direction) {
    const Extended lengths = Length(normal) * Length(direction);
    if (lengths == 0) return 0;
    // The absolute value makes it irrelevant which side of the face the normal points to.
    Extended c = std::fabs(normal.x * direction.x + normal.y * direction.y + normal.z * direction.z) / lengths;
    // A ray in the plane thus gives about 5.2 degrees, which is still level 0.
    if (c < Epsilon) c = EdgeOnCosine;
    // Returning here also keeps a cosine rounded to just above 1 from reaching the square root
    // below.
    if (1 - c < Epsilon) return 90;
    // For c = 0.5 the arctangent gives 60 degrees, so the result is 30.
    return 90 - std::atan(std::sqrt(1 - c * c) / c) * 180 / 3.14159265358979323846L;
}

Extended MeanVertexAngle(FaceNode* face, const Vector3& normal) {
    const Vector3& eye = view().ProjectionCentre;
    Extended sum = 0;
    int32_t count = 0;
    for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        if (use->orientation != UseBoundary || !use->edge) continue;
        for (const PointNode* p : {use->edge->startPoint, use->edge->endPoint}) {
            const Vector3 ray{p->position.x - eye.x, p->position.y - eye.y, p->position.z - eye.z};
            sum += AngleToPlane(normal, ray);
            ++count;
        }
    }
    return count > 0 ? sum / count : 0;
}

int32_t ShadeLevelOfAngle(Extended degrees) {
    // 90 degrees gives 16 - 1 = 15 and 45 gives 8 - 1 = 7; 2 degrees gives -1, which is raised to
    // 0.
    const int64_t level = RoundHalfEven(degrees / DegreesPerLevel) - 1;
    return static_cast<int32_t>(level < 0 ? 0 : (level >= ShadeLevelCount ? ShadeLevelCount - 1 : level));
}

int32_t ShadeFillColour(int32_t level, int32_t faceColour) {
    const int index = ColourTableIndex(faceColour);
    if (index == BlackIndex || index == WhiteIndex || index == XyGreyIndex) return faceColour;
    return LightenColour(level, faceColour);
}

FaceShade ShadeOfFace(FaceNode* face, const Vector3& towardsViewer) {
    FaceShade shade{0, face->colour};
    if (!regenerate().ShadingRequested) return shade;
    const bool central = view().PrincipalDistanceSquared != 0;
    const Extended angle = central ? MeanVertexAngle(face, face->plane.normal)
                                   : AngleToPlane(face->plane.normal, towardsViewer);
    shade.level = ShadeLevelOfAngle(angle);
    shade.colour = ShadeFillColour(shade.level, face->colour);
    return shade;
}

}  // namespace kiv
