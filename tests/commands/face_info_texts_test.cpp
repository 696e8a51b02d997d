// The face text of a 2 x 3 x 4 cuboid's faces: area, perimeter and angles
// against the known shape, an unlisted colour by its number; the object
// information of the only object.

#include "commands/face_info_texts.h"
#include "commands/face_measure_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "commands/info_values.h"
#include "commands/object_information.h"
#include "core/list.h"
#include "core/preferences.h"
#include "picking/pick_scene_fixture.h"

namespace kiv {
namespace {

// Each test works on the one cuboid that SetUp leaves at the head of the object list.
class FaceInfoTextsTest : public test::PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        // The expected texts below are literal English, so the language is fixed before a text is
        // made.
        prefs().CurrentLanguage = 0;
        Build({"W blau,1,Projekt", "  S(2,3,4)"});
    }
    // The face whose normal runs along the given axis.
    static FaceNode* FaceAlong(const Vector3& axis) {
        // With no object built the result is null, and the ASSERT_NE of the calling test reports
        // it instead of a crash here.
        if (!model().ObjectListHead) return nullptr;
        // The absolute value of the dot product accepts a normal along the axis or against it. Two
        // opposite faces qualify, and the one earlier in the list is returned.
        for (FaceNode* f = model().ObjectListHead->firstFace; f; f = f->next)
            if (std::abs(std::abs(VecDot(Unit(f->plane.normal), axis)) - 1) < 1e-12L) return f;
        return nullptr;
    }
};

TEST_F(FaceInfoTextsTest, TheFacesOfACuboidHaveTheirAreaPerimeterAndAngles) {
    struct Case {
        Vector3 axis;
        std::string measures;  // area and perimeter lines
        std::array<Extended, 3> angles;  // with [xy], [yz], [zx]
        std::string angleLine;
    };
    // The face across an axis has the other two extents as its sides. Across z these are 2 and 3,
    // so the area is 6 and the perimeter 2 * (2 + 3) = 10; the face is parallel to [xy] and
    // upright on the other two planes.
    const std::vector<Case> cases = {
        {{0, 0, 1}, "Area =6.00 sq. u.\nlength(round):  10.0 u.", {0, 90, 90}, " 0.0/ 90.0/ 90.0"},
        {{1, 0, 0}, "Area =12.00 sq. u.\nlength(round):  14.0 u.", {90, 0, 90}, " 90.0/ 0.0/ 90.0"},
        {{0, 1, 0}, "Area =8.00 sq. u.\nlength(round):  12.0 u.", {90, 90, 0}, " 90.0/ 90.0/ 0.0"},
    };
    Objektdaten* object = model().ObjectListHead;
    for (const Case& c : cases) {
        FaceNode* face = FaceAlong(c.axis);
        ASSERT_NE(face, nullptr);
        face->colour = 123457;  // in no colour table
        std::string text;
        FaceInfoText(object, nullptr, face, text);
        // The 1 of the line thickness comes from the "blau,1" line in SetUp.
        const std::string head = "\nWKS:\n4 edges\n" + c.measures + "\nline thickness = 1\ncolor  = 123457\n" +
                                 "angle with [xy]/[yz]/[zx] - plane\n" + c.angleLine + "\nEquation:\n";
        // Only the beginning is compared; the numbers of the equation that follow are left open.
        EXPECT_EQ(text.substr(0, head.size()), head);
        EXPECT_EQ(InfoValueKind(), InfoFace);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(static_cast<double>(InfoValues()[i]), static_cast<double>(c.angles[i]), 1e-9);
    }
}

// The user system is the world turned by a quarter about z: its x axis is the world's y axis and
// its y axis the world's -x axis.
TEST_F(FaceInfoTextsTest, AFaceInATurnedUserSystemHasItsAxisAngles) {
    BKSliste* system = NewNode<BKSliste>();
    system->name = "BKS1";
    system->xAxis = {0, 1, 0};
    system->yAxis = {-1, 0, 0};
    system->zAxis = {0, 0, 1};
    Append(system, model().UserSystemsHead, model().UserSystemsTail);
    model().ActiveUserSystem = system;
    FaceNode* face = FaceAlong({1, 0, 0});
    ASSERT_NE(face, nullptr);
    const EdgeNode* edge = face->firstEdgeUse->edge;
    std::string text;
    FaceInfoTextInUserSystem(model().ObjectListHead, edge, face, text);
    EXPECT_EQ(text.rfind("BKS1:\n4 edges\nArea =12.00 sq. u.", 0), 0u) << text;
    // The world x axis is the user's -y axis: 90 with z and x, 0 or 180 with y.
    EXPECT_NEAR(static_cast<double>(InfoValues()[0]), 90, 1e-9);
    EXPECT_NEAR(static_cast<double>(InfoValues()[1]), 90, 1e-9);
    // The distance from 90 is 90 for 0 as well as for 180, because FaceAlong may return either of
    // the two opposite faces.
    EXPECT_NEAR(std::abs(static_cast<double>(InfoValues()[2]) - 90), 90, 1e-9);
}

TEST_F(FaceInfoTextsTest, TheOnlyVisibleObjectIsDescribedWithoutAPick) {
    CmdShowObjectInformation();
    EXPECT_EQ(ui.picksWaited(), 0);
    ASSERT_EQ(ui.messages().size(), 1u);
    const std::string& text = ui.messages()[0].text;
    std::string expected = ObjectInformationText(model().ObjectListHead);
    // The message shows line feeds where the information text has carriage returns, so the
    // expected text is converted before the comparison.
    std::replace(expected.begin(), expected.end(), '\r', '\n');
    EXPECT_EQ(text, expected);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_NE(text.find(" 8 points"), std::string::npos) << text;
    // The whole surface is 2 * (6 + 8 + 12) = 52.
    EXPECT_NE(text.find("52.00 sq. u."), std::string::npos) << text;
}

}  // namespace
}  // namespace kiv
