// The solid dialogs without their window: typed texts and choices give the
// exact protocol lines, and the lines build the solid of the expected size;
// every refusal names its message and the field to focus.

#include "dialogs/solid_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "dialogs/dialog_frame.h"
#include "support/headless_fixture.h"
#include "support/model_shape.h"
#include "support/protocol_lines.h"
#include "support/shape_checks.h"

namespace kiv {
namespace {

const HeaderStyle Red{"rot", 1, "Projekt"};
constexpr Extended Pi = std::numbers::pi_v<Extended>;

// Starts from the dialog's default fields and overwrites the leading ones in order, so a short
// list leaves the later fields at their defaults. The list must not be longer than the dialog's
// fields, because the index is not checked.
std::vector<FormField> Fields(const DialogDescription& d, const std::vector<std::string>& texts) {
    std::vector<FormField> fields = DefaultFormFields(d);
    for (size_t i = 0; i < texts.size(); ++i) fields[i].text = texts[i];
    return fields;
}

// Overwrites the leading choices and keeps the defaults of the rest, under the same length rule as
// Fields.
std::vector<int> Choices(const DialogDescription& d, const std::vector<int>& chosen) {
    std::vector<int> choices = DefaultChoices(d);
    for (size_t i = 0; i < chosen.size(); ++i) choices[i] = chosen[i];
    return choices;
}

// Takes a dialog through both halves of its work: Lines validates the typed texts and composes
// protocol lines, and Build runs such lines on the shared model and measures the result. Tests of
// refusals call ValidateDialog themselves, because Lines drops the verdict.
class SolidDialogsTest : public test::HeadlessModelTest {
protected:
    // The lines of an accepted dialog; none when it refuses.
    std::vector<std::string> Lines(const DialogDescription& d, const std::vector<std::string>& texts,
                                   const std::vector<int>& chosen = {}, bool basicMode = false) {
        std::vector<FormField> fields = Fields(d, texts);
        const std::vector<int> choices = Choices(d, chosen);
        // Validation sees the texts as typed, blanks included, and has to come before composing.
        // The empty result is how a refusal shows, and the caller must test for it before passing
        // the lines to Build.
        if (!ValidateDialog(d, fields, choices, {}, basicMode).ok) return {};
        TrimFormEdits(fields);
        return ComposeDialogLines(d, CompletedEntries(d, fields, choices, basicMode), Red);
    }

    // The extent along x, y, z and the volume of the object the lines build.
    struct Built {
        Vector3 extent;
        Extended volume = 0;
    };
    // Runs the lines and measures the last object in the list by its points and its shape. The
    // list of lines must not be empty, since the failure text reads the first one.
    static Built Build(const std::vector<std::string>& lines) {
        EXPECT_TRUE(test::RunProtocolLines(lines)) << lines.front();
        const Objektdaten* object = model().ObjectListTail;
        if (!object) return {};
        // The bounds start inverted and far out, so the first point replaces both and a solid
        // lying wholly on one side of the origin is measured correctly; coordinates must stay
        // within 1e9.
        Vector3 low{1e9, 1e9, 1e9}, high{-1e9, -1e9, -1e9};
        for (PointNode* p : Walk(object->firstPoint, object->lastPoint)) {
            low = {std::min(low.x, p->position.x), std::min(low.y, p->position.y), std::min(low.z, p->position.z)};
            high = {std::max(high.x, p->position.x), std::max(high.y, p->position.y),
                    std::max(high.z, p->position.z)};
        }
        // The absolute value makes the volume independent of the sense in which the faces run. The
        // wedge scaled by S(3,1,-2) is mirrored in z and is still compared with 3*1*2/2 = 3.
        return {{high.x - low.x, high.y - low.y, high.z - low.z},
                std::fabs(test::ShapeVolume(test::ShapeOfObject(*object)))};
    }
};

// Each row is checked twice, first the composed text and then the solid it builds, so correct text
// with a wrong size fails as well.
TEST_F(SolidDialogsTest, TextsGiveTheExactLinesAndTheSolidOfThatSize) {
    const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    struct Case {
        const DialogDescription& dialog;
        std::vector<std::string> texts;
        std::vector<int> choices;
        std::vector<std::string> lines;
        // An axis set to NaN is skipped, as for the cube standing on its diagonal, where just the
        // height of sqrt(3) is given. Comparing against NaN would fail whatever was built.
        Vector3 extent;
        Extended volume;  // NaN: not a closed solid
        // Tight for flat-faced solids; round ones are built from flat faces and need more room. A
        // cylinder of radius 1 and height 2 with a 40-sided base holds 20*sin(9 degrees)*2, about
        // 6.257, against 2*Pi, about 6.283, well inside the allowed 0.02*2*Pi, about 0.126.
        Extended volumeTolerance = 1e-9;
    };
    // For the cube, a size typed as 1 or 1.0 drops the S line, while 2-1 keeps it because the
    // formula is written as typed. An axis choice shows as a D line: D(0,90,0) turns the pyramid
    // of 1 by 2 by 3 into extents 3, 2, 1. For the prism with 6 corners and side 1 the radius is
    // 1/2/sin(30) = 1, the base area 3*sin(60), about 2.598, and the volume at height 2 about
    // 5.196, which is 3*sqrt(3). Sines take degrees here.
    const std::vector<Case> cases = {
        {CubeDialog(), {"1"}, {}, {"EW rot,1,Projekt"}, {1, 1, 1}, 1},
        {CubeDialog(), {"1.0"}, {}, {"EW rot,1,Projekt"}, {1, 1, 1}, 1},
        {CubeDialog(), {"2-1"}, {}, {"EW rot,1,Projekt", "  S(2-1,2-1,2-1)"}, {1, 1, 1}, 1},
        {CubeDialog(), {" 1,5 "}, {}, {"EW rot,1,Projekt", "  S(1.5,1.5,1.5)"}, {1.5, 1.5, 1.5}, 3.375},
        {CubeDialog(), {"if(1<2:2:3)"}, {}, {"EW rot,1,Projekt", "  S(if(1<2:2:3),if(1<2:2:3),if(1<2:2:3))"},
         {2, 2, 2}, 8},
        {CuboidDialog(), {"1", "2", "3"}, {}, {"EW rot,1,Projekt", "  S(1,2,3)"}, {1, 2, 3}, 6},
        {CuboidDialog(), {"1", "1", "1"}, {}, {"EW rot,1,Projekt"}, {1, 1, 1}, 1},
        {CubeByDiagonalDialog(), {"2"}, {0}, {"W rot,1,Projekt", "  S(2,2,2)"}, {2, 2, 2}, 8},
        {CubeByDiagonalDialog(), {"1"}, {1}, {"KWZ rot,1,Projekt"}, {nan, nan, std::sqrt(3.0L)}, 1},
        {RectangularPyramidDialog(), {"1", "2", "3"}, {2}, {"QPZ rot,1,Projekt", "  S(1,2,3)"}, {1, 2, 3}, 2},
        {RectangularPyramidDialog(), {"1", "2", "3"}, {0},
         {"QPZ rot,1,Projekt", "  S(1,2,3)", "  D(0,90,0)"}, {3, 2, 1}, 2},
        {RectangularPyramidDialog(), {"1", "2", "3"}, {1},
         {"QPZ rot,1,Projekt", "  S(1,2,3)", "  D(-90,0,0)"}, {1, 3, 2}, 2},
        {RegularPolyhedronDialog(), {"1"}, {1}, {"HEXAEDER rot,1,Projekt"}, {1, 1, 1}, 1},
        {RegularPolyhedronDialog(), {"2"}, {1},
         {"HEXAEDER rot,1,Projekt", "  S(2,2,2)", "  T(0, 0, 0.5*(2))"}, {2, 2, 2}, 8},
        {RegularPolyhedronDialog(), {"2"}, {0}, {"TETRAEDER rot,1,Projekt", "  S(2,2,2)"}, {nan, nan, nan},
         8 / (6 * std::sqrt(2.0L))},
        {SphereDialog(), {"2", "40"}, {0}, {"KUGEL40 rot,1,Projekt", "  S(2,2,2)"}, {4, 4, 4}, 4 * Pi * 8 / 3,
         0.02 * 4 * Pi * 8 / 3},
        // A count typed as a formula names the catalogue object by its value.
        {SphereDialog(), {"1", "4*3"}, {0}, {"KUGEL12 rot,1,Projekt"}, {2, 2, 2}, 4 * Pi / 3, 0.2 * 4 * Pi / 3},
        {SphereDialog(), {"1", "40.0"}, {1}, {"HKU40G1 rot,1,Projekt"}, {2, 2, 1}, 2 * Pi / 3, 0.02 * 2 * Pi / 3},
        {SphereDialog(), {"1", "40"}, {2}, {"HKU40G0 rot,1,Projekt", "  SP(0, 0, 1, 0)"}, {2, 2, 1}, nan},
        {ParaboloidDialog(), {"1", "2", "40"}, {0}, {"PARA40G1 rot,1,Projekt", "  S(1,1,2)"}, {2, 2, 2}, Pi,
         0.02 * Pi},
        {CylinderDialog(), {"1", "2", "40"}, {2, 2}, {"DZ2 rot,1,Projekt", "  S(1,1,2)"}, {2, 2, 2}, 2 * Pi,
         0.02 * 2 * Pi},
        {CylinderDialog(), {"1", "2", "44"}, {2, 0},
         {"PR44G2 rot,1,Projekt", "  S(1,1,2)", "  D(0,90,0)"}, {2, 2, 2}, 2 * Pi, 0.02 * 2 * Pi},
        {ConeDialog(), {"1", "3", "40"}, {1, 2}, {"DK1 rot,1,Projekt", "  S(1,1,3)"}, {2, 2, 3}, Pi,
         0.02 * Pi},
        {TorusDialog(), {"1", "40", "3", "360", "40"}, {}, {"TORUS rot,1,Projekt", "  DEF(1,40,3,360,40)"},
         {8, 8, 2}, 2 * Pi * Pi * 3, 0.02 * 2 * Pi * Pi * 3},
        {TorusDialog(), {"1", "8", "3", "270", "2"}, {}, {"TORUS rot,1,Projekt", "  DEF(1,8,3,270,2)"},
         {nan, nan, 2}, nan},
        {WedgeDialog(), {"3", "1", "2"}, {0}, {"EKR rot,1,Projekt", "  S(3,1,2)"}, {3, 1, 2}, 3},
        {WedgeDialog(), {"1", "1", "1"}, {2}, {"EKV rot,1,Projekt"}, {1, 1, 1}, 0.5},
        {WedgeDialog(), {"3", "1", "-2"}, {1}, {"EKL rot,1,Projekt", "  S(3,1,-2)"}, {3, 1, 2}, 3},
        {WedgeDialog(), {"2", "4", "1"}, {3}, {"EKH rot,1,Projekt", "  S(2,4,1)"}, {2, 4, 1}, 4},
        // The radius from the side: a number from a number, the number it prints.
        {RegularPrismDialog(), {"6", "", "1", "2"}, {}, {"PR6G2 rot,1,Projekt", "  S(1.0,1.0,2)"}, {nan, nan, 2},
         3 * std::sqrt(3.0L)},
        // From a formula, a formula that evaluates to the same radius.
        {RegularPrismDialog(), {"6", "", "2*1", "2"}, {},
         {"PR6G2 rot,1,Projekt", "  S((2*1)/2/sin(180/(6)),(2*1)/2/sin(180/(6)),2)"}, {nan, nan, 2},
         12 * std::sqrt(3.0L), 1e-6},
        {RegularPrismDialog(), {"4", "1", "", "1"}, {}, {"PR4G2 rot,1,Projekt"}, {nan, nan, 1}, 2},
        // Radius and side that agree; the count typed as a formula names the solid by its value.
        {RegularPrismDialog(), {"2*2", "1", "1.414213562373", "1"}, {0}, {"PR4G0 rot,1,Projekt"}, {nan, nan, 1}, nan},
        {RegularPrismDialog(), {"4", "1", "2*sin(45)", "1"}, {}, {"PR4G2 rot,1,Projekt", "  S(1,1,1)"}, {nan, nan, 1}, 2},
        {RegularPyramidDialog(), {"3", "2", "", "3"}, {1, 0},
         {"PY3G1 rot,1,Projekt", "  S(2,2,3)", "  D(0,90,0)"}, {3, nan, nan}, 3 * std::sqrt(3.0L)},
    };
    for (const Case& c : cases) {
        const std::string name = c.dialog.windowName + " " + c.texts.front();
        const std::vector<std::string> lines = Lines(c.dialog, c.texts, c.choices);
        EXPECT_EQ(lines, c.lines) << name;
        if (lines.empty()) continue;
        const Built built = Build(lines);
        const Extended extent[3] = {built.extent.x, built.extent.y, built.extent.z};
        const Extended expected[3] = {c.extent.x, c.extent.y, c.extent.z};
        for (int i = 0; i < 3; ++i)
            if (!std::isnan(expected[i])) {
                EXPECT_NEAR(extent[i], expected[i], 1e-6) << name << " axis " << i;
            }
        if (!std::isnan(c.volume)) {
            EXPECT_NEAR(built.volume, c.volume, c.volumeTolerance) << name;
        }
    }
}

// Calls ValidateDialog alone, without composing or running a line, and compares the whole verdict.
// Where several entries are wrong, the row also fixes which one is reported: a wedge of -3 by -1
// focuses seitex, the first of the two.
TEST_F(SolidDialogsTest, EveryRefusalNamesItsMessageAndFieldAndWritesNothing) {
    struct Case {
        const DialogDescription& dialog;
        std::vector<std::string> texts;
        std::vector<int> choices;
        std::string field;  // focused
        int message;        // 0: none or the formula error already shown
        std::string literal;
        int offset = 15;
    };
    // Several rows sit beside an accepted one. A sphere count of 40.5 is refused where 40.0
    // passes, since the count must be whole by value. A torus steps by its angle over its last
    // count: 360/2 and 180/1 give 180 degrees and are refused, while 270/2 = 135 is accepted in
    // the test above. A tube of radius 3 on a ring of radius 3 is refused at equality. The
    // oversized counts reach 1000000000000, beyond a 32-bit integer, so they have to be judged
    // before being narrowed to one.
    const std::vector<Case> cases = {
        {CubeDialog(), {"  "}, {}, "Seite", 0, ""},
        {CubeDialog(), {"0"}, {}, "Seite", 97, ""},
        {CubeDialog(), {"1;2"}, {}, "Seite", 0, ""},  // message 159 beside the dialog
        {CubeDialog(), {"1+"}, {}, "Seite", 0, ""},
        {CuboidDialog(), {"1", "", "3"}, {}, "Seitey", 0, ""},
        {CuboidDialog(), {"1", "2", "0.000001"}, {}, "Seitez", 97, ""},
        {CuboidDialog(), {"0.003", "0.003", "0.3"}, {}, "seitex", 97, ""},  // small product, no small side
        {RectangularPyramidDialog(), {"1", "0", "3"}, {2}, "Seitey", 97, ""},
        {RegularPolyhedronDialog(), {"0"}, {0}, "Seite", 97, "", 10},
        {SphereDialog(), {"-1", "40"}, {0}, "tr", 112, ""},
        {SphereDialog(), {"1", "10"}, {0}, "tm", 113, ""},
        {SphereDialog(), {"1", "4"}, {0}, "tm", 113, ""},
        {SphereDialog(), {"1", "40.5"}, {0}, "tm", 113, ""},
        {ParaboloidDialog(), {"1", "0", "40"}, {0}, "th", 112, ""},
        {ParaboloidDialog(), {"1", "1", "42"}, {0}, "tm", 113, ""},
        {CylinderDialog(), {"0", "2", "40"}, {2, 2}, "Radius", 98, ""},
        {CylinderDialog(), {"1", "0", "40"}, {2, 2}, "Hoehe", 98, ""},
        {CylinderDialog(), {"1", "1", "36"}, {2, 2}, "tm", 0, "m = 40,44,..,120"},
        {TorusDialog(), {"0", "40", "3", "360", "40"}, {}, "Trm", 112, ""},
        {TorusDialog(), {"3", "40", "3", "360", "40"}, {}, "Trm", 52, ""},
        {TorusDialog(), {"1", "10", "3", "360", "40"}, {}, "Tm", 113, ""},
        {TorusDialog(), {"1", "40", "0", "360", "40"}, {}, "Tr", 112, ""},
        {TorusDialog(), {"1", "40", "3", "361", "40"}, {}, "Talpha", 11, ""},
        {TorusDialog(), {"1", "40", "3", "0", "40"}, {}, "Talpha", 11, ""},
        {TorusDialog(), {"1", "40", "3", "360", "2.5"}, {}, "Tn", 24, ""},
        {TorusDialog(), {"1", "40", "3", "360", "0"}, {}, "Tn", 24, ""},
        {TorusDialog(), {"1", "40", "3", "360", "2"}, {}, "Talpha", 69, ""},
        {TorusDialog(), {"1", "40", "3", "180", "1"}, {}, "Talpha", 69, ""},
        {TorusDialog(), {"1", "40", "3", "360", "1"}, {}, "Talpha", 69, ""},
        {WedgeDialog(), {"3", "0", "2"}, {0}, "Seitey", 97, ""},
        // A negative length or width: the focus alone, no message.
        {WedgeDialog(), {"-3", "1", "2"}, {0}, "seitex", 0, ""},
        {WedgeDialog(), {"3", "-1", "2"}, {0}, "Seitey", 0, ""},
        {WedgeDialog(), {"-3", "-1", "2"}, {0}, "seitex", 0, ""},
        {RegularPrismDialog(), {"", "1", "", "2"}, {}, "tn", 0, ""},
        {RegularPrismDialog(), {"3", "1", "", " "}, {}, "th", 0, ""},
        {RegularPrismDialog(), {"3", " ", "", "2"}, {}, "tr", 0, ""},
        {RegularPrismDialog(), {"2.5", "1", "", "2"}, {}, "tn", 109, "", 10},
        {RegularPrismDialog(), {"2", "1", "", "2"}, {}, "tn", 109, "", 10},
        {RegularPrismDialog(), {"4", "1", "1", "2"}, {}, "tr", 110, "", 10},
        {RegularPrismDialog(), {"4", "0", "", "2"}, {}, "tr", 111, "", 10},
        {RegularPyramidDialog(), {"4", "", "0", "2"}, {}, "tr", 111, "", 10},
        // A missing height focuses the height, not the side left empty beside a radius.
        {RegularPrismDialog(), {"4", "1", "", "0"}, {}, "th", 111, "", 10},
        // Sizes whose records would not fit are refused before anything is built.
        {SphereDialog(), {"1", "100000"}, {0}, "tm", 188, ""},
        {SphereDialog(), {"1", "4000"}, {1}, "tm", 188, ""},
        {ParaboloidDialog(), {"1", "1", "40000000"}, {1}, "tm", 188, ""},
        {CylinderDialog(), {"1", "1", "2147483644"}, {2, 2}, "tm", 188, ""},
        {ConeDialog(), {"1", "1", "10000000"}, {1, 2}, "tm", 188, ""},
        {TorusDialog(), {"1", "40", "3", "360", "10000000"}, {}, "Tn", 188, ""},
        {TorusDialog(), {"1", "400000", "3", "90", "40"}, {}, "Tm", 188, ""},
        {RegularPrismDialog(), {"10000000", "1", "", "2"}, {}, "tn", 188, "", 10},
        {RegularPyramidDialog(), {"1000000000000", "1", "", "2"}, {}, "tn", 188, "", 10},
    };
    for (const Case& c : cases) {
        const std::string name = c.dialog.windowName + " " + c.texts.back() + " " + c.field;
        std::vector<FormField> fields = Fields(c.dialog, c.texts);
        const DialogVerdict v = ValidateDialog(c.dialog, fields, Choices(c.dialog, c.choices), {}, false);
        // ASSERT stops the test here, because an accepted dialog need not name a field, and an
        // index of -1 cast to size_t would read far outside the fields.
        ASSERT_FALSE(v.ok) << name;
        ASSERT_GE(v.fieldIndex, 0) << name;
        EXPECT_EQ(c.dialog.fields[static_cast<size_t>(v.fieldIndex)].name, c.field) << name;
        EXPECT_EQ(v.failure.message, c.message) << name;
        EXPECT_EQ(v.failure.literal, c.literal) << name;
        if (c.message || !c.literal.empty()) {
            EXPECT_EQ(v.failure.offset, c.offset) << name;
        }
    }
    EXPECT_EQ(model().ProtocolHead, nullptr);
}

TEST_F(SolidDialogsTest, TheTorusDialogRefusesWhatTheProtocolRunRefuses) {
    // The dialog may refuse more (senseless sectors), never less.
    for (const std::vector<std::string>& t : std::vector<std::vector<std::string>>{
             {"1", "40", "3", "360", "40"}, {"2", "8", "2.5", "90", "3"}, {"1", "12", "4", "180", "2"},
             {"1", "8", "1", "90", "3"}, {"1", "8", "3", "400", "3"}, {"1", "8", "3", "90", "-1"}}) {
        std::vector<FormField> fields = Fields(TorusDialog(), t);
        const bool accepted = ValidateDialog(TorusDialog(), fields, {}, {}, false).ok;
        // Run whether or not the dialog accepted, with the DEF line joined by hand because Lines
        // gives nothing for a refused row. The check below is an implication: a refused row passes
        // with either outcome, an accepted row needs the run to succeed.
        const bool runs = test::RunProtocolLines({"TORUS rot,1,Projekt", "  DEF(" + t[0] + "," + t[1] + "," + t[2] +
                                                                             "," + t[3] + "," + t[4] + ")"});
        // What the dialog accepts, the run builds.
        EXPECT_TRUE(!accepted || runs) << t[3] << " " << t[4];
    }
}

// The sizes 1, 2 and 3 differ, so a measured length tells which field it came from. With axis
// choice 0 the line D(0,90,0) gives extents 3, 2, 1; the length 1 lies on z, and the label of the
// first field must therefore contain &z.
TEST_F(SolidDialogsTest, TheRectangularPyramidsLabelsNameTheAxisEachSizeEndsUpOn) {
    const DialogDescription& d = RectangularPyramidDialog();
    const std::vector<std::string> sizes = {"1", "2", "3"};
    for (int axis = 0; axis < 3; ++axis) {
        const Built built = Build(Lines(d, sizes, {axis}));
        const Extended extent[3] = {built.extent.x, built.extent.y, built.extent.z};
        const std::vector<Caption> labels = d.fieldLabels({axis});
        ASSERT_EQ(labels.size(), 3u);
        for (size_t i = 0; i < 3; ++i)
            for (const std::string& label : {labels[i].german, labels[i].english}) {
                const size_t amp = label.find('&');
                // Without this stop npos + 1 would wrap to 0 and the first letter of the label
                // would be taken for the axis.
                ASSERT_NE(amp, std::string::npos) << label;
                // x, y and z follow one another in the character set, so the difference is 0, 1 or
                // 2; the next check keeps another letter from indexing outside the array.
                const int world = label[amp + 1] - 'x';
                ASSERT_TRUE(world >= 0 && world < 3) << label;
                EXPECT_NEAR(extent[world], static_cast<Extended>(i + 1), 1e-9) << label << " axis " << axis;
            }
    }
}

// The four choices are the wedges EKR, EKL, EKV and EKH in that order. The first two call x the
// length and y the width, the other two exchange the names, and z stays the height.
TEST_F(SolidDialogsTest, TheWedgesLabelsAndSketchFollowTheSlope) {
    const DialogDescription& d = WedgeDialog();
    for (int side = 0; side < 4; ++side) {
        const std::vector<Caption> labels = d.fieldLabels({side});
        const bool sideways = side < 2;
        EXPECT_EQ(labels[0].german, sideways ? "Länge(&x):" : "Breite(&x):") << side;
        EXPECT_EQ(labels[1].english, sideways ? "Width(&y):" : "Length(&y):") << side;
        EXPECT_EQ(labels[2].english, "Height(&z):");
        // Every sketch fits its box and has one thick red outline.
        const DialogSketch sketch = d.sketch({side});
        EXPECT_EQ(sketch.width, 130);
        EXPECT_EQ(sketch.height, 120);
        int outlines = 0;
        for (const SketchStroke& stroke : sketch.strokes) {
            outlines += stroke.red && stroke.width == 2;
            for (const auto& [x, y] : stroke.points) EXPECT_TRUE(x >= 0 && x <= 130 && y >= 0 && y <= 120);
        }
        EXPECT_EQ(outlines, 1) << side;
        EXPECT_EQ(sketch.letters.size(), 3u);
    }
    // The checks in the loop would also pass if the sketch ignored the direction of the slope;
    // this one needs the first stroke to differ between choices 0 and 1.
    EXPECT_NE(d.sketch({0}).strokes[0].points, d.sketch({1}).strokes[0].points);
}

// The second choice, 0, asks for an axis that needs a D line: outside basic mode the same choices
// with 44 sides give D(0,90,0). In basic mode the header and the S line stay and the turn is left
// out.
TEST_F(SolidDialogsTest, BasicModeWritesNoAxisLine) {
    EXPECT_EQ(Lines(CylinderDialog(), {"1", "2", "40"}, {2, 0}, true),
              (std::vector<std::string>{"DZ2 rot,1,Projekt", "  S(1,1,2)"}));
}

}  // namespace
}  // namespace kiv
