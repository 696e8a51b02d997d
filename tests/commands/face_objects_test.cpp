/*
 * Builds a one-faced triangle from a closed polyline, gives its face a colour from the
 * preferences' table and turns that face into an object of its own. The copy is then held against
 * the source face: counts, colour, plane and corner points have to agree, while the line width
 * comes from the call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/preferences.h"
#include "kernel/polyline_objects.h"
#include "support/modelling_fixture.h"
#include "support/protocol_lines.h"

namespace kiv::test {
namespace {

using FaceObjectTest = HeadlessModelTest;

TEST_F(FaceObjectTest, ATriangularFaceBecomesAPlaneFigure) {
    // The fourth position repeats the first and closes the polyline, so three points and three
    // edges remain.
    const Arrays a = ArraysOf({{0, 0, 1}, {6, 0, 1}, {0, 3, 4}, {0, 0, 1}});
    Objektdaten* source = CreatePolylineObject(-1, "rot", 1, "", false, nullptr, nullptr, a.x, a.y, a.z);
    ASSERT_EQ(source->faceCount, 1);
    FaceNode* face = source->firstFace;
    face->colour = prefs().ColourValues[4];

    const Objektdaten* copy = FaceToObject(3, "", *face);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->pointCount, 3);
    EXPECT_EQ(copy->edgeCount, 3);
    ASSERT_EQ(copy->faceCount, 1);
    EXPECT_EQ(copy->firstFace->colour, face->colour);
    EXPECT_EQ(copy->colourName, prefs().ColourNames[4]);
    EXPECT_TRUE(PointsEqual(copy->firstFace->plane.normal, face->plane.normal));
    EXPECT_NEAR(static_cast<double>(copy->firstFace->plane.d), static_cast<double>(face->plane.d), 1e-12);
    EXPECT_EQ(copy->lineWidth, 3);
    ExpectSamePoints(PointsOf(*source), PointsOf(*copy));
    // The inside point lies in the triangle: on its plane, every barycentric weight positive.
    const Vector3 p = copy->insidePoint;
    EXPECT_NEAR(static_cast<double>(p.y - p.z), -1.0, 1e-9);  // the plane y - z = -1
    EXPECT_GT(p.x, 0);
    EXPECT_GT(p.y, 0);
    // Seen along z the triangle has the corners (0,0), (6,0) and (0,3), so x/6 and y/3 are two of
    // the weights and the third is what they leave of 1.
    EXPECT_LT(p.x / 6 + p.y / 3, 1);
    // The copy's first line is also the last one of the protocol, so nothing was written after it.
    EXPECT_EQ(copy->firstLine, model().ProtocolTail);
}

}  // namespace
}  // namespace kiv::test
