// User coordinate systems from the dialogs without windows: the definition's
// checks and lines, the axes it gives, objects typed in the system landing in
// the world, and switching and deleting systems through a save and an open.

#include "dialogs/user_system_definition.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "dialogs/dialog_frame.h"
#include "dialogs/solid_dialogs.h"
#include "dialogs/user_system_management.h"
#include "platform/message_window.h"
#include "protocol/project_file_reader.h"
#include "protocol/project_file_writer.h"
#include "protocol/project_management.h"
#include "protocol/protocol_run.h"
#include "support/headless_fixture.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Copies the text of each protocol line in list order, so the result stays usable after the model
// is reset. An empty protocol gives an empty list.
Lines ProtocolLines() {
    Lines lines;
    if (model().ProtocolHead)
        for (const Texte* line : Walk(model().ProtocolHead, model().ProtocolTail)) lines.push_back(line->line);
    return lines;
}

// The lines without blanks: an opened project writes numbers without their leading blank.
Lines Unblanked(Lines lines) {
    // Every blank goes, including the indent of the S, DG and T lines, so two lists that compare
    // equal after this may still differ in their blanks.
    for (std::string& line : lines) std::erase(line, ' ');
    return lines;
}

// Positions are copied in list order, so two objects of the same shape can be compared by index
// even after the first one is gone.
std::vector<Vector3> ObjectPoints(const Objektdaten* o) {
    std::vector<Vector3> points;
    for (const PointNode* p : Walk(o->firstPoint, o->lastPoint)) points.push_back(p->position);
    return points;
}

// The tolerance is absolute, 1e-9 per coordinate. A miss does not stop the check, so a wrong point
// reports each of its wrong coordinates.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
    EXPECT_NEAR(a.z, b.z, 1e-9);
}

// The length is the divisor, so v must not be the zero vector. Directions need not be scaled
// beforehand: (-2,0,4) is divided by √20.
Vector3 Unit(const Vector3& v) {
    const Extended l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / l, v.y / l, v.z / l};
}

class UserSystemDialogsTest : public test::HeadlessModelTest {
protected:
    void SetUp() override {
        HeadlessModelTest::SetUp();
        prefs().ActiveGroupName = "Projekt";
    }
    // u1..y3, Tskal, Tname; axes object and activation ticked or not.
    DialogVerdict Define(const std::vector<std::string>& texts, bool axes, bool activate) {
        const DialogDescription& d = UserSystemDefinitionDialog();
        std::vector<FormField> fields = DefaultFormFields(d);
        // The texts replace the defaults from the first field on. A shorter list leaves the later
        // fields at their defaults; the list must not be longer than the form.
        for (size_t i = 0; i < texts.size(); ++i) fields[i].text = texts[i];
        const std::vector<int> choices = {axes ? 1 : 0, activate ? 1 : 0};
        const DialogVerdict verdict = ValidateDialog(d, fields, choices, {}, false);
        // Writing depends on the verdict, so a refused definition adds no system and no protocol
        // lines.
        if (verdict.ok) WriteUserSystemDefinition(fields, choices);
        return verdict;
    }
    // Origin (1,1,1), x point (0,1,0), point in the xy-plane (0,1,1) and scale 1. The x axis
    // therefore runs along (-1,0,-1), and the plane point lies off it along (-1,0,0).
    static Lines Design(std::string name) {
        return {"1", "1", "1", "0", "1", "0", "0", "1", "1", "1", std::move(name)};
    }
};

TEST_F(UserSystemDialogsTest, ChecksRefuseWithTheirMessageAndField) {
    // A has to exist before the cases run, because the case with the name " A " is refused for a
    // name already taken.
    ASSERT_TRUE(Define(Design("A"), false, false).ok);
    struct Case {
        Lines texts;
        int message;
        int field;
    };
    // Each case holds the eleven texts, the message number and the place of the field at fault.
    // Places count from 0: 8 is the last coordinate of the plane point, 9 the scale and 10 the
    // name.
    const Case cases[] = {
        {{"1", "1", "1", "1", "1", "1", "0", "1", "1", "1", "B"}, 81, 0},  // x point on the origin
        {{"0", "0", "0", "1", "1", "1", "2", "2", "2", "1", "B"}, 81, 0},  // collinear
        {Design("  "), 88, 10},
        {Design(" A "), 108, 10},  // blanks around the name do not count
        {Design("B") = {"1", "1", "1", "0", "1", "0", "0", "1", "1", "0.5", "B"}, 127, 9},
        {{"1", "1", "1", "0", "1", "0", "0", "1", "", "1", "B"}, 0, 8},  // empty: a beep
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts[10] + " " + std::to_string(c.message));
        const DialogVerdict v = Define(c.texts, true, true);
        EXPECT_FALSE(v.ok);
        EXPECT_EQ(v.failure.message, c.message);
        EXPECT_EQ(v.fieldIndex, c.field);
    }
    // Each refused case asked for an axes object and for activation, so a definition written
    // despite its refusal would show up here as a second name or as an active system.
    EXPECT_EQ(UserSystemNames(), Lines{"A"});
    EXPECT_EQ(model().ActiveUserSystem, nullptr);
}

TEST_F(UserSystemDialogsTest, TheDesignSystemHasOrthonormalAxesAndItsAxesObjectLinesPlaceIt) {
    // The assignment replaces the whole list from Design, which makes the scale 2 instead of 1.
    ASSERT_TRUE(Define(Design("BKS1") = {"1", "1", "1", "0", "1", "0", "0", "1", "1", "2", "BKS1"}, true, false).ok);
    const BKSliste* s = model().UserSystemsTail;
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(model().ActiveUserSystem, nullptr);  // inactive, yet its axes object is placed in it
    ExpectNear(s->xAxis, Unit({-1, 0, -1}));
    // The plane vector (-1,0,0) less its part along x, (-0.5,0,-0.5), leaves (-0.5,0,0.5), which
    // is the direction (-1,0,1). The z axis is x × y.
    ExpectNear(s->yAxis, Unit({-1, 0, 1}));
    ExpectNear(s->zAxis, {0, 1, 0});
    const Lines lines = ProtocolLines();
    ASSERT_EQ(lines.size(), 4u);
    const HeaderStyle style = CurrentHeaderStyle();
    EXPECT_EQ(lines[0], "KA " + style.colour + ",1," + style.group);
    EXPECT_EQ(lines[1], "  S(2,2,2)");
    // The turn has to precede the shift: turned afterwards, the origin (1,1,1) would move too.
    // These checks compare with the system's stored texts; whether the texts hold the right
    // numbers is shown by running them below.
    EXPECT_EQ(lines[2], "  DG(" + s->rotationText + ")");
    EXPECT_EQ(lines[3], "  T(" + s->translationText + ")");
    // The axes object's unit points land at origin + 2·axes.
    ModelTest::TearDown();
    // The fixture is set up again by hand for an empty model, and the framework still tears it
    // down at the end. The lines are copies and outlive the reset; s belongs to the old model and
    // is not read from here on.
    ModelTest::SetUp();
    ASSERT_TRUE(test::RunProtocolLines({lines[0], lines[1]}));
    const std::vector<Vector3> plain = ObjectPoints(model().ObjectListTail);
    ASSERT_TRUE(test::RunProtocolLines(lines));
    const std::vector<Vector3> placed = ObjectPoints(model().ObjectListTail);
    ASSERT_EQ(plain.size(), placed.size());
    const Vector3 x = Unit({-1, 0, -1}), y = Unit({-1, 0, 1}), z{0, 1, 0};
    // The plain points already carry the S(2,2,2), so the formula needs no factor 2. A plain point
    // (2,0,0) has to land at 1 - 2/√2 in x and z and at 1 in y, about (-0.414, 1, -0.414).
    for (size_t i = 0; i < plain.size(); ++i) {
        const Vector3& p = plain[i];
        ExpectNear(placed[i], {1 + p.x * x.x + p.y * y.x + p.z * z.x, 1 + p.x * x.y + p.y * y.y + p.z * z.y,
                               1 + p.x * x.z + p.y * y.z + p.z * z.z});
    }
}

// The same cube is written twice, first in the active system S and then in the world. The second
// one supplies the plain points from which the expected places of the first are worked out.
TEST_F(UserSystemDialogsTest, AnObjectTypedInTheActiveSystemLandsWhereItsAxesSay) {
    ASSERT_TRUE(Define({"2", "0", "1", "2", "3", "1", "0", "0", "5", "1", "S"}, false, true).ok);
    ASSERT_NE(model().ActiveUserSystem, nullptr);
    EXPECT_EQ(model().ProtocolHead, nullptr);  // no axes object asked for
    std::vector<FormField> cube = DefaultFormFields(CubeDialog());
    cube[0].text = "2";
    WriteDialogObject(CubeDialog(), cube, DefaultChoices(CubeDialog()), false, false);
    const std::vector<Vector3> placed = ObjectPoints(model().ObjectListTail);
    // Without this switch the second cube would be placed by S as well and could not serve as the
    // reference.
    ActivateWorldSystem();
    WriteDialogObject(CubeDialog(), cube, DefaultChoices(CubeDialog()), false, false);
    const std::vector<Vector3> plain = ObjectPoints(model().ObjectListTail);
    ASSERT_EQ(plain.size(), placed.size());
    // U (2,0,1), x along (0,3,0), the xy-plane through (−2,0,4) − its x part: y along (−2,0,4).
    const Vector3 x{0, 1, 0}, y = Unit({-2, 0, 4}), z = Unit({4, 0, 2});
    // The plain point (1,1,1), for example, goes to about (2.447, 1, 2.342). The y term has no
    // offset because the origin's y is 0.
    for (size_t i = 0; i < plain.size(); ++i) {
        const Vector3& p = plain[i];
        ExpectNear(placed[i], {2 + p.x * x.x + p.y * y.x + p.z * z.x, p.x * x.y + p.y * y.y + p.z * z.y,
                               1 + p.x * x.z + p.y * y.z + p.z * z.z});
    }
}

TEST_F(UserSystemDialogsTest, EnterAtTheXPointGivesAxesParallelToTheWorld) {
    const auto t = PointsParallelToWorld("1.5", "-2", "3");
    // The first three texts are the x point, one unit from the origin along x: 1.5 + 1 gives 2.50.
    // The last three are the plane point, one unit along y: -2 + 1 gives -1.0. Coordinates that do
    // not change keep their text.
    EXPECT_EQ(t, (std::array<std::string, 6>{"2.50", "-2", "3", "1.5", "-1.0", "3"}));
}

TEST_F(UserSystemDialogsTest, SwitchingAndDeletingSurviveASaveAndAnOpen) {
    ASSERT_TRUE(Define(Design("A"), true, true).ok);
    ASSERT_TRUE(Define({"0", "0", "0", "0", "1", "0", "-1", "0", "0", "1", "B"}, false, false).ok);
    EXPECT_EQ(model().ActiveUserSystem->name, "A");
    // An unknown name changes nothing: A stays active, flag and all.
    EXPECT_FALSE(ActivateUserSystem("b"));
    // The name "b" differs from B in case alone, so names are matched exactly. The pointer is
    // asserted because the next lines read through it.
    ASSERT_NE(model().ActiveUserSystem, nullptr);
    EXPECT_EQ(model().ActiveUserSystem->name, "A");
    EXPECT_EQ(model().ActiveUserSystem->active, 1);
    EXPECT_NE(GetStatusText().find("   BKS:A,"), std::string::npos) << GetStatusText();  // the status line still names A
    EXPECT_TRUE(ActivateUserSystem("B"));
    // The head of the list is A, the first one defined; activating B has to clear its flag.
    EXPECT_EQ(model().UserSystemsHead->active, 0);
    std::vector<FormField> cube = DefaultFormFields(CubeDialog());
    // This cube is written while B is active. Together with the axes object of A it makes the two
    // objects counted below, and it has to outlast the deletion of B.
    WriteDialogObject(CubeDialog(), cube, DefaultChoices(CubeDialog()), false, false);
    EXPECT_EQ(UserSystemInfoText("B", 1), "Name: B\rUrsprung:  0.0/ 0.0/ 0.0\rPunkt auf x-Achse:  0.0/ 1.0/ 0.0\r"
                                          "Punkt in [xy]-Ebene:  -1.0/ 0.0/ 0.0\raktiv\r");
    EXPECT_TRUE(DeleteUserSystem("B"));  // the active one: back to the world
    EXPECT_EQ(model().ActiveUserSystem, nullptr);
    EXPECT_FALSE(DeleteUserSystem("B"));
    EXPECT_EQ(UserSystemNames(), Lines{"A"});
    // Lines and points are copied now because the new project started below replaces the model
    // they come from.
    const Lines written = ProtocolLines();
    std::vector<std::vector<Vector3>> shapes;
    for (const Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail)) shapes.push_back(ObjectPoints(o));
    ASSERT_EQ(shapes.size(), 2u);

    std::string folder = (fs::temp_directory_path() / "kiv-ucs-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so folder holds the real name afterwards and the
    // project path must be put together after this call.
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const std::string project = folder + "/systems.kvp";
    ASSERT_TRUE(SaveProject(project));
    StartNewProject();
    ASSERT_TRUE(LoadProjectFile(project)) << model().ErrorText;
    ASSERT_TRUE(RunProtocol("kvp", 0, {model().ProtocolHead, model().ProtocolTail}));
    ASSERT_TRUE(RunProtocol("kvp", 1, {model().ProtocolHead, model().ProtocolTail}));
    EXPECT_EQ(Unblanked(ProtocolLines()), Unblanked(written));
    size_t i = 0;
    for (const Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail)) {
        const std::vector<Vector3> points = ObjectPoints(o);
        ASSERT_EQ(points.size(), shapes[i].size());
        for (size_t k = 0; k < points.size(); ++k) ExpectNear(points[k], shapes[i][k]);
        ++i;
    }
    // The loop compares the objects it finds; this count catches one that got lost in the file.
    EXPECT_EQ(i, 2u);
    // A comes back from the file, and B, deleted before the save, does not.
    EXPECT_EQ(UserSystemNames(), Lines{"A"});
    EXPECT_TRUE(DeleteAllUserSystems());
    EXPECT_FALSE(DeleteAllUserSystems());  // none left: nothing to do
    // With the error code a failed removal does not throw, so leftover files cannot fail the test.
    std::error_code error;
    fs::remove_all(folder, error);
}

}  // namespace
}  // namespace kiv
