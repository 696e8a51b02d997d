// A highlighted face: each edge of its boundary once, in the face's plane, as
// the caller asks to keep it.

#include "display/face_highlight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "regenerate_fixture.h"

namespace kiv {
namespace {

// Stands in for the display and stores each edge it is asked to draw, with its style and remember
// flag, instead of drawing it.
struct EdgeRecorder : test::RecordingDisplay {
    struct Drawn {
        Vector3 a, b;
        uint8_t style;
        bool remember;
    };
    void drawEdgeInAllViews(const Vector3& a, const Vector3& b, uint8_t style, bool remember) override {
        drawn.push_back({a, b, style, remember});
    }
    std::vector<Drawn> drawn;
};

class FaceHighlightTest : public test::RegenerateTest {};

TEST_F(FaceHighlightTest, EveryEdgeOfEachFaceOfACubeIsDrawnInItsPlane) {
    AppendAndRegenerate({"EW rot,1,Projekt"});
    ASSERT_EQ(model().ObjectCount, 1) << model().ErrorText;
    EdgeRecorder recorder;
    // The recorder is local to this test, so the fixture's own display is put back at the end.
    setDisplayServices(&recorder);
    int faces = 0;
    for (FaceNode* face : Walk(model().ObjectListHead->firstFace, model().ObjectListHead->lastFace)) {
        // Alternates from face to face, so both values of the flag are seen to reach the display.
        const bool remember = faces % 2 == 0;
        // Emptied for each face, so the count of four covers this face alone.
        recorder.drawn.clear();
        HighlightFace(face, remember);
        ASSERT_EQ(recorder.drawn.size(), 4u);
        Extended length = 0;
        for (const EdgeRecorder::Drawn& d : recorder.drawn) {
            EXPECT_EQ(d.style, 2);
            EXPECT_EQ(d.remember, remember);
            // Both ends must satisfy the plane equation, normal times point equal to d.
            for (const Vector3& end : {d.a, d.b})
                EXPECT_NEAR(static_cast<double>(VecDot(face->plane.normal, end) - face->plane.d), 0, 1e-9);
            length += PointDistance(d.a, d.b);
        }
        // On the cube the four lengths together must be four times the first; an edge drawn twice
        // in place of another is not caught by this sum.
        EXPECT_NEAR(static_cast<double>(length), static_cast<double>(4 * PointDistance(recorder.drawn[0].a,
                                                                                       recorder.drawn[0].b)),
                    1e-9);  // a square
        ++faces;
    }
    EXPECT_EQ(faces, 6);
    recorder.drawn.clear();
    // Without a face the call must return quietly and draw nothing.
    HighlightFace(nullptr, true);
    EXPECT_TRUE(recorder.drawn.empty());
    setDisplayServices(&display);
}

}  // namespace
}  // namespace kiv
