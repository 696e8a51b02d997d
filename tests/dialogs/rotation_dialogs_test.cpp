// The rotation, screw and motion: typed texts and choices give the exact
// lines, the objects land where the geometry says, copies stack up, and every
// refusal names its field and writes nothing.

#include "dialogs/rotation_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/user_systems.h"
#include "core/variables.h"
#include "protocol/object_store.h"
#include "dialogs/transform_dialogs.h"
#include "dialogs/transform_fixture.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

// Takes a dialog from typed texts to a changed protocol and lets the result be measured. The usual
// path is to run protocol lines, select the object, read its points, confirm the dialog and read
// the points again. Old and new points are compared by index, so these tests rely on a transform
// keeping the number and order of an object's points.
class RotationDialogsTest : public test::TransformTest {
protected:
    // The walk ends at lastPoint even when its next is set, so points linked behind the object's
    // own range are left out. An object without a first point gives an empty vector.
    static std::vector<Vector3> Points(const Objektdaten* o) {
        std::vector<Vector3> points;
        for (PointNode* p = o->firstPoint; p; p = p->next) {
            points.push_back(p->position);
            if (p == o->lastPoint) break;
        }
        return points;
    }
    // Checks, then writes, as OK does.
    void Confirm(const TransformDescription& d, const std::vector<std::string>& texts, const std::vector<int>& choices,
                 const TransformOptions& o = {}) {
        std::vector<FormField> fields = TransformFormFields(d, texts, choices);
        // Writing comes only after a passed check. A failed ASSERT leaves Confirm but not the
        // calling test, which then goes on with an unchanged protocol.
        ASSERT_TRUE(ValidateTransform(d, fields, choices, o, {}).ok);
        WriteTransform(d, fields, choices, o, false);
    }
    // All three arguments are points, not directions: u is the origin, and the x axis runs from u
    // towards x. With u = (1,2,3) and x = (1,3,3) it points along (0,1,0).
    void ActivateSystem(const Vector3& u, const Vector3& x, const Vector3& y) {
        BKSliste* s = NewNode<BKSliste>();
        Append(s, model().UserSystemsHead, model().UserSystemsTail);
        s->origin = u;
        int32_t flag = 0;
        std::string error;
        UserAxesFromPoints(u, x, y, s->xAxis, s->yAxis, s->zAxis, flag, error);
        // The active system is the same node that was appended to the model's list, not a copy.
        model().ActiveUserSystem = s;
    }
};

TEST_F(RotationDialogsTest, LinesOfRotationAndScrew) {
    struct Case {
        const TransformDescription* dialog;
        std::vector<std::string> texts;
        // 0, 1 and 2 put the angle into the first, second or third place of D; 3 takes the axis
        // from two typed points and gives DG.
        int axis;
        bool animated;
        std::string first, second;
    };
    // Two points of three coordinates each. The last is an expression, which the rotation must
    // carry into its line as typed and not as a number.
    const std::vector<std::string> axisPoints = {"1", "2", "3", "1", "2", "a+4"};
    std::vector<std::string> rotationAny = {"30", "1"};
    // With a free axis the fields of the rotation are the angle, the number of copies and then the
    // six coordinates.
    rotationAny.insert(rotationAny.end(), axisPoints.begin(), axisPoints.end());
    // An animated text is put in parentheses before the factor w, so that a sum such as a+1 would
    // be multiplied as a whole. In the last case the axis from (1,1,0) to (1,1,5) is brought to
    // length 1, giving (0,0,1); the shift 2 is therefore a true distance and T gets 2*0, 2*0, 2*1,
    // not 2*5.
    const Case cases[] = {
        {&RotationDialog(), {"30"}, 0, false, "  D(30,0,0)", ""},
        {&RotationDialog(), {"30"}, 1, false, "  D(0,30,0)", ""},
        {&RotationDialog(), {"a+1"}, 2, false, "  D(0,0,a+1)", ""},
        {&RotationDialog(), rotationAny, 3, false, "  DG(30,1,2,3,1,2,a+4)", ""},
        {&RotationDialog(), {"90"}, 2, true, "  D(0,0,(90)*w)", ""},
        {&ScrewDialog(), {"90", "2"}, 2, false, "  D(0,0,90)", "  T(0,0,2)"},
        {&ScrewDialog(), {"45", "h"}, 0, true, "  D((45)*w,0,0)", "  T((h)*w,0,0)"},
        {&ScrewDialog(), {"90", "2", "1", "1", "1", "0", "1", "1", "5"}, 3, false,
         "  DG(90, 1.0, 1.0, 0.0, 1.0, 1.0, 5.0)", "  T((2)*( 0.0),(2)*( 0.0),(2)*( 1.0))"},
    };
    for (const Case& c : cases) {
        std::vector<FormField> fields = TransformFormFields(*c.dialog, c.texts, {c.axis});
        TransformOptions o;
        o.animated = c.animated;
        const TransformLines lines = ComposeTransformLines(*c.dialog, fields, {c.axis}, o);
        EXPECT_EQ("  " + lines.code + "(" + lines.parameters + ")", c.first) << c.texts.front();
        // A rotation has no second line and leaves secondCode empty; only the screw adds its shift
        // as a T line.
        const std::string second = lines.secondCode.empty() ? "" : "  T(" + lines.secondParameters + ")";
        EXPECT_EQ(second, c.second) << c.texts.front();
    }
    // The animated ones made the range variable w, once.
    int ws = 0;
    // Two of the cases are animated, so a count of 1 shows that the second one reused the variable
    // of the first.
    for (const Tvarliste& v : variables().UserVariableList) ws += v.Name == "w";
    EXPECT_EQ(ws, 1);
}

TEST_F(RotationDialogsTest, RotationUnderAUserSystemTurnsAboutItsAxis) {
    ActivateSystem({1, 2, 3}, {1, 3, 3}, {0, 2, 3});  // x axis along world y
    std::vector<FormField> fields = TransformFormFields(RotationDialog(), {"30"}, {0});
    TransformLines lines = ComposeTransformLines(RotationDialog(), fields, {0}, {});
    // D turns about the world axes, so a turn about the x axis of the user system has to be
    // written as DG, from its origin (1,2,3) to the origin plus the unit x axis, (1,3,3).
    EXPECT_EQ(lines.code + "(" + lines.parameters + ")", "DG(30, 1.0, 2.0, 3.0, 1.0, 3.0, 3.0)");
    TransformOptions world;
    // This option outranks the active user system: the same field texts give the plain D again.
    world.worldCoordinates = true;
    lines = ComposeTransformLines(RotationDialog(), fields, {0}, world);
    EXPECT_EQ(lines.code + "(" + lines.parameters + ")", "D(30,0,0)");
}

TEST_F(RotationDialogsTest, CubeTurnedAQuarterAboutTheZAxis) {
    ASSERT_TRUE(test::RunProtocolLines({"EW rot,1,Projekt"}));
    SelectLastObject();
    const std::vector<Vector3> before = Points(model().ObjectListTail);
    Confirm(RotationDialog(), {"90"}, {2});
    EXPECT_EQ(Protocol(), (std::vector<std::string>{"EW rot,1,Projekt", "  D(0,0,90)"}));
    const std::vector<Vector3> after = Points(model().ObjectListTail);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        // A quarter turn about z takes (x,y) to (-y,x); for example (1,0) goes to (0,1). A turn in
        // the wrong sense would give (y,-x).
        EXPECT_NEAR(after[i].x, -before[i].y, 1e-9);
        EXPECT_NEAR(after[i].y, before[i].x, 1e-9);
        EXPECT_NEAR(after[i].z, before[i].z, 1e-9);
    }
}

// About the line through a and b by the angle (right-handed about a -> b),
// then shifted along it: Rodrigues' formula.
Vector3 TurnedAndShifted(const Vector3& p, const Vector3& a, const Vector3& b, double degrees, double shift) {
    // The points a and b must differ, since the direction is divided by its length. From (1,2,0)
    // to (2,3,1) it is (1,1,1) with length 1.732, so each unit component is 0.577.
    const Vector3 d = b - a;
    const double length = std::sqrt(double(d.x * d.x + d.y * d.y + d.z * d.z));
    const double ux = double(d.x) / length, uy = double(d.y) / length, uz = double(d.z) / length;
    const double vx = double(p.x - a.x), vy = double(p.y - a.y), vz = double(p.z - a.z);
    const double c = std::cos(degrees * M_PI / 180), s = std::sin(degrees * M_PI / 180);
    // The component along the axis must survive the turn in full: vx * c keeps the share c of it,
    // and this term gives back the missing 1 - c.
    const double along = (ux * vx + uy * vy + uz * vz) * (1 - c);
    // The cross product u x v, in this order, makes the turn right-handed: with u along z and v
    // along x it points along y, where 90 degrees must take v.
    const double cx = uy * vz - uz * vy, cy = uz * vx - ux * vz, cz = ux * vy - uy * vx;
    // The shift multiplies the unit vector and is thus a distance: 1.5 along (1,1,1) adds 0.866 to
    // each coordinate.
    return {a.x + vx * c + cx * s + ux * along + shift * ux, a.y + vy * c + cy * s + uy * along + shift * uy,
            a.z + vz * c + cz * s + uz * along + shift * uz};
}

TEST_F(RotationDialogsTest, TurnAndScrewAboutAnyLineMoveEveryPointAsTheClosedFormSays) {
    // An oblique axis that misses the origin, so that all three coordinates change and the
    // position of the axis matters, not just its direction.
    const Vector3 a{1, 2, 0}, b{2, 3, 1};
    const std::vector<std::string> axis = {"1", "2", "0", "2", "3", "1"};
    struct Case {
        const TransformDescription* dialog;
        std::vector<std::string> leading;  // the angle, the shift of the screw, the copies
        double shift;
    };
    const Case cases[] = {{&RotationDialog(), {"70", "1"}, 0}, {&ScrewDialog(), {"70", "1.5", "1"}, 1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shift);
        ClearModel();
        // Objects and protocol are emptied separately; both must go, so that the second case
        // starts from one cube and its two lines.
        FreeList(model().ProtocolHead, model().ProtocolTail);
        ASSERT_TRUE(test::RunProtocolLines({"EW rot,1,Projekt", "  T(3,-1,2)"}));
        SelectLastObject();
        const std::vector<Vector3> before = Points(model().ObjectListTail);
        std::vector<std::string> texts = c.leading;
        // The coordinates of the axis follow the leading fields, which are two for the rotation
        // and three for the screw.
        texts.insert(texts.end(), axis.begin(), axis.end());
        Confirm(*c.dialog, texts, {AnyAxis});
        const std::vector<Vector3> after = Points(model().ObjectListTail);
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < after.size(); ++i) {
            const Vector3 expected = TurnedAndShifted(before[i], a, b, 70, c.shift);
            EXPECT_NEAR(after[i].x, expected.x, 1e-9);
            EXPECT_NEAR(after[i].y, expected.y, 1e-9);
            EXPECT_NEAR(after[i].z, expected.z, 1e-9);
        }
    }
}

TEST_F(RotationDialogsTest, ScrewCopiesStackUpTheAxis) {
    ASSERT_TRUE(test::RunProtocolLines({"EW rot,1,Projekt"}));
    SelectLastObject();
    TransformOptions copying;
    copying.copying = true;
    Confirm(ScrewDialog(), {"90", "2", "3"}, {2}, copying);
    // The original keeps its bare header. Copy k has each parameter multiplied by k, the first one
    // being written without a factor: the third turns by 3*90 = 270 degrees and rises by 3*2 = 6.
    const std::vector<std::string> expected = {
        "EW rot,1,Projekt",
        "EW rot,1,Projekt", "  D(0,0,90)",       "  T(0,0,2)",
        "EW rot,1,Projekt", "  D(2*0,2*0,2*90)", "  T(2*0,2*0,2*2)",
        "EW rot,1,Projekt", "  D(3*0,3*0,3*90)", "  T(3*0,3*0,3*2)"};
    EXPECT_EQ(Protocol(), expected);
    std::vector<Extended> lowest;
    for (Objektdaten* o = model().ObjectListHead; o; o = o->next) {
        Extended z = 1e9;
        for (const Vector3& p : Points(o)) z = std::min(z, p.z);
        lowest.push_back(z);
    }
    ASSERT_EQ(lowest.size(), 4u);
    // Turning about z leaves heights alone, so the lowest point shows the shift by itself: 2, 4
    // and 6 above the original.
    for (size_t k = 1; k < 4; ++k) EXPECT_NEAR(lowest[k], lowest[0] + 2.0 * static_cast<double>(k), 1e-9);
}

TEST_F(RotationDialogsTest, MotionCarriesThePickedPointsOntoTheirImages) {
    ASSERT_TRUE(test::RunProtocolLines({"EW rot,1,Projekt"}));
    SelectLastObject();
    const std::vector<Vector3> before = Points(model().ObjectListTail);
    // Three corners of the cube and where they go: a quarter turn about z, then up by 5.
    const Vector3 sources[3] = {before[0], before[1], before[2]};
    Vector3 images[3];
    for (int i = 0; i < 3; ++i) images[i] = {-sources[i].y, sources[i].x, sources[i].z + 5};
    std::string translation, rotation, error;
    // Three pairs that are not on one line fix a rigid motion completely; with fewer, a turn about
    // the common point or line would remain free.
    ASSERT_TRUE(MotionFromPairs(sources, images, 3, translation, rotation, error)) << error;
    ApplyTransformLines(RigidMotionLines(translation, rotation, ""), 0, {});
    const std::vector<std::string> protocol = Protocol();
    ASSERT_EQ(protocol.size(), 3u);
    // Searching backwards from position 0 can match only at the start of the line, so 0 means that
    // the line begins with this code. The turn must stand before the shift, as the translation is
    // worked out for points already turned.
    EXPECT_EQ(protocol[1].rfind("  DG(", 0), 0u);
    EXPECT_EQ(protocol[2].rfind("  T(", 0), 0u);
    const std::vector<Vector3> after = Points(model().ObjectListTail);
    // All points are compared, although just three were given to find the motion.
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_NEAR(after[i].x, -before[i].y, 1e-9);
        EXPECT_NEAR(after[i].y, before[i].x, 1e-9);
        EXPECT_NEAR(after[i].z, before[i].z + 5, 1e-9);
    }
}

TEST_F(RotationDialogsTest, MotionOfOnePairIsOneTranslation) {
    ASSERT_TRUE(test::RunProtocolLines({"EW rot,1,Projekt"}));
    SelectLastObject();
    const Vector3 p{0, 0, 0}, q{1, 2, 3};
    std::string translation, rotation, error;
    // A single pair is passed as arrays of length 1, and the turn stays empty.
    ASSERT_TRUE(MotionFromPairs(&p, &q, 1, translation, rotation, error));
    const TransformLines lines = RigidMotionLines(translation, rotation, "w");
    EXPECT_EQ(lines.code, "T");
    EXPECT_TRUE(lines.secondCode.empty());
    EXPECT_EQ(SplitParameters(lines.parameters).size(), 3u);
    // Given a variable name, the parameters begin with a parenthesis, as in the animated form
    // (90)*w.
    EXPECT_EQ(lines.parameters.rfind("(", 0), 0u);
    ApplyTransformLines(lines, 0, {});
    EXPECT_EQ(Protocol().size(), 2u);
    // The same point twice is no motion: refused with its message.
    EXPECT_FALSE(MotionFromPairs(&p, &p, 1, translation, rotation, error));
    EXPECT_FALSE(error.empty());
}

TEST_F(RotationDialogsTest, RefusalsNameTheirFieldAndWriteNothing) {
    ASSERT_TRUE(test::RunProtocolLines({"EW rot,1,Projekt"}));
    struct Case {
        const TransformDescription* dialog;
        std::vector<std::string> texts;
        int axis;
        bool select;
        int field;
        int message;
        bool noObjects;
    };
    // The index counts the fields of the dialog, so two equal axis points are reported at their
    // first coordinate: field 2 in the rotation, field 3 in the screw, which has the shift as an
    // extra field. A refusal for want of a chosen object belongs to no field and gives -1.
    const Case cases[] = {
        {&RotationDialog(), {""}, 2, true, 0, 0, false},
        {&RotationDialog(), {"30", "1.5"}, 2, true, 1, 24, false},
        {&RotationDialog(), {"30", "1", "1", "2", "3", "1", "2", ""}, 3, true, 7, 0, false},
        {&RotationDialog(), {"30", "1", "1", "2", "3", "1", "2", "3"}, 3, true, 2, 0, false},
        {&ScrewDialog(), {"30", ""}, 0, true, 1, 0, false},
        {&ScrewDialog(), {"30", "2", "1", "0", "0", "0", "0", "0", "0"}, 3, true, 3, 0, false},
        {&ScrewDialog(), {"30", "2"}, 0, false, -1, 0, true},
        {&MotionDialog(), {}, 0, false, -1, 0, true},
    };
    for (const Case& c : cases) {
        // The selection outlives a case, so it is emptied first; otherwise the cases without an
        // object would find the cube still chosen.
        ClearSelection();
        if (c.select) SelectLastObject();
        // A dialog that offers no choices gets an empty list, and the axis of its case goes
        // unused.
        const std::vector<int> choices = c.dialog->form.choices.empty() ? std::vector<int>{} : std::vector<int>{c.axis};
        std::vector<FormField> fields = TransformFormFields(*c.dialog, c.texts, choices);
        const TransformVerdict v = ValidateTransform(*c.dialog, fields, choices, {}, {});
        EXPECT_FALSE(v.ok);
        EXPECT_EQ(v.fieldIndex, c.field) << c.dialog->form.windowName << " " << c.texts.size();
        EXPECT_EQ(v.failure.message, c.message);
        EXPECT_EQ(v.noObjects, c.noObjects);
        EXPECT_EQ(Protocol().size(), 1u);
    }
}

}  // namespace
}  // namespace kiv
