// The question before a closed plane polyline gets its face: message 250, and
// the face only on yes.

#include "commands/polygon_face_question.h"

#include <gtest/gtest.h>

#include "core/message_catalogue.h"
#include "support/headless_fixture.h"

namespace kiv::test {
namespace {

class PolygonFaceQuestionTest : public HeadlessModelTest {};

TEST_F(PolygonFaceQuestionTest, AsksMessage250AndTakesOnlyYes) {
    for (const auto& [answer, wanted] : {std::pair{Answer::Yes, true}, std::pair{Answer::No, false}}) {
        headless.clear();
        headless.queueAnswer(answer);
        EXPECT_EQ(PolygonFaceWanted(), wanted);
        ASSERT_EQ(headless.questions().size(), 1u);
        EXPECT_EQ(headless.questions().front(), MessageText(250));
    }
}

}  // namespace
}  // namespace kiv::test
