// The plane figure dialogs without their window: typed texts and choices give
// the exact protocol lines, and the lines build the figure of the expected
// size in the chosen plane; every refusal names its message and the field to
// focus and writes nothing.

#include "dialogs/plane_figure_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "dialogs/dialog_frame.h"
#include "support/headless_fixture.h"

namespace kiv {
namespace {

// Runs typed texts and choices through a dialog's checks and, if they pass, through the writer,
// then compares the protocol with literal lines and measures the points of the objects built.
// Write is the common path and returns everything the tests inspect. Protocol and objects pile up
// in the shared model, so tests that write more than once call Reset in between. This constant
// marks a bound in an expected box that is not to be compared.
constexpr Extended Nan = std::numeric_limits<Extended>::quiet_NaN();

struct Box {
    Vector3 low, high;
};

Box BoxOf(const Objektdaten& object) {
    // Starts inverted so that the first point replaces every bound; an object without points would
    // keep the inverted box.
    Box b{{1e9, 1e9, 1e9}, {-1e9, -1e9, -1e9}};
    for (PointNode* p : Walk(object.firstPoint, object.lastPoint)) {
        b.low = {std::min(b.low.x, p->position.x), std::min(b.low.y, p->position.y), std::min(b.low.z, p->position.z)};
        b.high = {std::max(b.high.x, p->position.x), std::max(b.high.y, p->position.y),
                  std::max(b.high.z, p->position.z)};
    }
    return b;
}

// Keeps the order of the object's point list. The polygon test relies on it to pair neighbouring
// corners, and the hyperbola test to find the two ends of the arc.
std::vector<Vector3> PointsOf(const Objektdaten& object) {
    std::vector<Vector3> points;
    for (PointNode* p : Walk(object.firstPoint, object.lastPoint)) points.push_back(p->position);
    return points;
}

class PlaneFigureDialogsTest : public test::HeadlessModelTest {
protected:
    struct Written {
        bool accepted = false;
        DialogVerdict verdict;
        std::vector<std::string> texts;  // the fields after OK
        std::vector<std::string> lines;  // the protocol
        // Pointers into the model, not copies, so they have to be read before the next Reset.
        std::vector<const Objektdaten*> objects;
    };

    // What OK does: the checks, then the lines written and run.
    Written Write(const DialogDescription& d, const std::vector<std::string>& texts,
                  const std::vector<int>& chosen = {}) {
        // Typed texts are laid over the defaults, so a shorter list leaves the remaining fields as
        // the dialog opens them.
        std::vector<FormField> fields = DefaultFormFields(d);
        // There is no bound check here, unlike for the choices: a case must not give more texts
        // than the dialog has fields.
        for (size_t i = 0; i < texts.size(); ++i) fields[i].text = texts[i];
        std::vector<int> choices = DefaultChoices(d);
        for (size_t i = 0; i < chosen.size() && i < choices.size(); ++i) choices[i] = chosen[i];  // a table may name more
        Written w;
        // Checking comes before writing, and a refused entry skips the writer; the fields are read
        // back in either case.
        w.verdict = ValidateDialog(d, fields, choices, {}, false);
        w.accepted = w.verdict.ok;
        if (w.accepted) WriteDialogObject(d, fields, choices, false, false);
        for (const FormField& f : fields) w.texts.push_back(f.text);
        // Collects the whole protocol and, below, the whole object list, not just what this call
        // added. A second Write without Reset would return the earlier lines too.
        for (Texte* t : Walk(model().ProtocolHead, model().ProtocolTail)) w.lines.push_back(t->line);
        for (Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail)) w.objects.push_back(o);
        return w;
    }
    // Builds the expected header from the current style, so the cases do not depend on its colour
    // or group. A width of 0 means the style's own; the asymptotes pass 1 because they are always
    // expected that thin.
    static std::string H(const std::string& keyword, int width = 0) {
        const HeaderStyle s = CurrentHeaderStyle();
        return keyword + " " + s.colour + "," + std::to_string(width ? width : s.width) + "," + s.group;
    }
    // Gives a fresh model in the middle of a test by running the fixture's own end and start, in
    // that order.
    void Reset() {
        TearDown();
        SetUp();
    }
};

TEST_F(PlaneFigureDialogsTest, TextsGiveTheExactLinesAndTheFigureInItsPlane) {
    struct Case {
        const DialogDescription& dialog;
        // For the regular polygon these are count, radius and side, of which either radius or side
        // stays empty.
        std::vector<std::string> texts;
        // Both reach the protocol: the sector ends its DEF with them, so {2, 0} gives
        // DEF(2,0,90,2,0), while the parabola puts them in its keyword, {1, 0} giving PYZ0.
        std::vector<int> choices;  // plane, then model
        std::vector<std::string> lines;
        Box box;  // NaN: not checked
    };
    // A hexagon of radius 2 with corners on the x axis reaches 2·sin 60° = √3 along y.
    const Extended r3 = std::sqrt(3.0L);
    // A plain size of 1, also typed as 1.0, needs no S line, so the header stands alone. The
    // formula 2-1 keeps its S line although its value is 1, because the text itself is carried
    // over. Side 2 of a hexagon gives the radius 2/2/sin 30° = 2. In the hyperbola's box the far
    // bound is 4·√(1 + (8/6)²) = 4·5/3 = 20/3.
    const std::vector<Case> cases = {
        {SquareDialog(), {"1"}, {1}, {H("QYZ")}, {{0, 0, 0}, {0, 1, 1}}},
        {SquareDialog(), {"-2"}, {1}, {H("QYZ"), "  S(1,-2,-2)"}, {{0, -2, -2}, {0, 0, 0}}},
        {SquareDialog(), {"1,5"}, {0}, {H("QXY"), "  S(1.5,1.5,1)"}, {{0, 0, 0}, {1.5, 1.5, 0}}},
        {SquareDialog(), {"2-1"}, {2}, {H("QXZ"), "  S(2-1,1,2-1)"}, {{0, 0, 0}, {1, 0, 1}}},
        {RectangleDialog(), {"1", "1"}, {0}, {H("QXY")}, {{0, 0, 0}, {1, 1, 0}}},
        {RectangleDialog(), {"1", "1.0"}, {0}, {H("QXY")}, {{0, 0, 0}, {1, 1, 0}}},
        {RectangleDialog(), {"1", "2"}, {2}, {H("QXZ"), "  S(1,1,2)"}, {{0, 0, 0}, {1, 0, 2}}},
        {RectangleDialog(), {"3", "2"}, {1}, {H("QYZ"), "  S(1,3,2)"}, {{0, 0, 0}, {0, 3, 2}}},
        // The radius from the side: the number it prints, repeated in the scaling.
        {RegularPolygonDialog(), {"6", "", "2"}, {0}, {H("POLY6"), "  S(2.0,2.0,1)"}, {{-2, -r3, 0}, {2, r3, 0}}},
        // From a formula, a formula that follows it.
        {RegularPolygonDialog(), {"6", "", "2*1"}, {0},
         {H("POLY6"), "  S((2*1)/2/sin(180/(6)),(2*1)/2/sin(180/(6)),1)"}, {{-2, -r3, 0}, {2, r3, 0}}},
        // A count typed as a formula names the polygon by its value.
        {RegularPolygonDialog(), {"2*2", "1", ""}, {1}, {H("POLY4"), "  D(0,0,90)", "  D(0,90,0)"},
         {{0, -1, -1}, {0, 1, 1}}},
        {RegularPolygonDialog(), {"4", "2", ""}, {2}, {H("POLY4"), "  S(2,2,1)", "  D(90,0,0)"},
         {{-2, 0, -2}, {2, 0, 2}}},
        {CircleDialog(), {"2"}, {0}, {H("KXY"), "  S(2,2,1)"}, {{-2, -2, 0}, {2, 2, 0}}},
        {CircleDialog(), {"1"}, {2}, {H("KXZ")}, {{-1, 0, -1}, {1, 0, 1}}},
        {EllipseDialog(), {"2", "1"}, {1}, {H("KYZ"), "  S(1,2,1)"}, {{0, -2, -1}, {0, 2, 1}}},
        {EllipseDialog(), {"1", "1"}, {0}, {H("KXY")}, {{-1, -1, 0}, {1, 1, 0}}},
        // At most one full turn.
        {CircularSectorDialog(), {"1", "0", "400"}, {0, 1}, {H("SEKTOR"), "  DEF(1,0,360.0,0,1)"},
         {{-1, -1, 0}, {1, 1, 0}}},
        // A half turn exactly.
        {CircularSectorDialog(), {"1", "0", "180.000001"}, {0, 1}, {H("SEKTOR"), "  DEF(1,0,180.0,0,1)"},
         {{-1, 0, 0}, {1, 1, 0}}},
        {CircularSectorDialog(), {"2", "0", "90"}, {2, 0}, {H("SEKTOR"), "  DEF(2,0,90,2,0)"},
         {{0, 0, 0}, {2, 0, 2}}},
        // The chord w wide, the arc h above it.
        {CircularSegmentDialog(), {"3", "1"}, {0, 1}, {H("SEGMENT"), "  DEF(3,1,0,1)"},
         {{-1.5L, Nan, 0}, {1.5L, Nan, 0}}},
        {ParabolaSegmentDialog(), {"2", "1"}, {1, 0}, {H("PYZ0"), "  S(1,2,1)"}, {{0, -1, 0}, {0, 1, 1}}},
        {ParabolaSegmentDialog(), {"1", "1"}, {0, 1}, {H("PXY1")}, {{-0.5L, 0, 0}, {0.5L, 1, 0}}},
        // The vertex at a, the chord w long at a·√(1 + (w/2b)²).
        {HyperbolaDialog(), {"4", "3", "8"}, {0, 1, 0}, {H("HYPERBEL"), "  DEF(4,3,8,0,1)"},
         {{4, -4, 0}, {20.0L / 3, 4, 0}}},
    };
    for (const Case& c : cases) {
        Reset();
        // Counted after Reset, so that objects the fixture itself may supply are left out and
        // exactly one new one is required.
        const size_t before = model().ObjectCount;
        const std::string name = c.dialog.windowName + " " + c.texts.back();
        const Written w = Write(c.dialog, c.texts, c.choices);
        ASSERT_TRUE(w.accepted) << name;
        EXPECT_EQ(w.lines, c.lines) << name;
        ASSERT_EQ(w.objects.size(), before + 1) << name;
        // New objects go to the end of the list, so the last one is the figure just written.
        const Box b = BoxOf(*w.objects.back());
        const Extended got[6] = {b.low.x, b.low.y, b.low.z, b.high.x, b.high.y, b.high.z};
        const Extended want[6] = {c.box.low.x, c.box.low.y, c.box.low.z, c.box.high.x, c.box.high.y, c.box.high.z};
        // Unchecked bounds must be skipped, since a comparison with NaN would always fail.
        for (int i = 0; i < 6; ++i)
            if (!std::isnan(want[i])) {
                EXPECT_NEAR(got[i], want[i], 1e-6) << name << " bound " << i;
            }
    }
}

TEST_F(PlaneFigureDialogsTest, TheSegmentIsAsHighAsTyped) {
    // The table leaves this figure's y bounds open because its circle is centred on the origin:
    // for w = 3 and h = 1 the radius is 13/8, the chord lies 0.625 from the centre and the top of
    // the arc 1.625, which makes a height of 1.
    const Written w = Write(CircularSegmentDialog(), {"3", "1"}, {0, 1});
    const Box b = BoxOf(*w.objects.back());
    EXPECT_NEAR(b.high.y - b.low.y, 1, 1e-9);
    // Chord end points on the circle of radius (w² + 4h²) / 8h about the origin.
    for (const Vector3& p : PointsOf(*w.objects.back())) EXPECT_NEAR(std::hypot(p.x, p.y), 13.0L / 8, 1e-9);
}

TEST_F(PlaneFigureDialogsTest, PolygonAndCircleCornersLieOnTheRadiusAndThePolygonHasTheTypedSide) {
    Written w = Write(RegularPolygonDialog(), {"5", "", "1,5"}, {0});
    ASSERT_TRUE(w.accepted);
    std::vector<Vector3> corners = PointsOf(*w.objects.back());
    ASSERT_EQ(corners.size(), 5u);
    // The radius of a regular n-gon with side s is s / (2 sin(π/n)), here 1.5 / (2 sin 36°), about
    // 1.276; acos(-1) supplies π.
    const Extended radius = 1.5L / (2 * std::sin(std::acos(-1.0L) / 5));
    for (size_t i = 0; i < corners.size(); ++i) {
        // The modulo pairs the last corner with the first, so the closing side is measured as
        // well.
        const Vector3 &p = corners[i], &q = corners[(i + 1) % corners.size()];
        EXPECT_NEAR(std::hypot(p.x, p.y), radius, 1e-6);
        EXPECT_NEAR(std::hypot(p.x - q.x, p.y - q.y), 1.5L, 1e-6);
    }
    Reset();
    w = Write(CircleDialog(), {"2.5"}, {1});
    // Has to be fetched again after Reset, or the loop would still test the pentagon.
    corners = PointsOf(*w.objects.back());
    // The circle is a polygon with many corners. Only a lower limit is set, so a finer division
    // would pass too.
    EXPECT_GE(corners.size(), 40u);
    for (const Vector3& p : corners) {
        EXPECT_NEAR(p.x, 0, 1e-9);
        EXPECT_NEAR(std::hypot(p.y, p.z), 2.5L, 1e-9);
    }
}

TEST_F(PlaneFigureDialogsTest, TheAsymptotesFollowTheHyperbolaAsSegmentsOfTheirOwn) {
    struct Case {
        std::vector<std::string> texts;
        int plane;
        // The lines expected after the hyperbola's own two: each asymptote brings a header, a DEF
        // and, outside the xy plane, a D line that turns it into place.
        std::vector<std::string> asymptotes;
        int zeroAxis;  // the coordinate that is 0 in the plane
    };
    // With a = b = 3 and w = 8 the ends lie at u = a·w/b/2 = 4 and v = w/2 = 4. The text 4+4 gives
    // the same points, but stands in brackets in the formula, since 3*4+4 would be 16 instead of
    // 24.
    const std::vector<Case> cases = {
        {{"3", "3", "8"}, 1,
         {H("STRECKE", 1), "  DEF( -4.0, -4.0,0, 4.0, 4.0,0)", "  D(90,0,90)", H("STRECKE", 1),
          "  DEF( -4.0, 4.0,0, 4.0, -4.0,0)", "  D(90,0,90)"},
         0},
        // A formula keeps the asymptotes following it; a sum in w stays whole.
        {{"3", "3", "4+4"}, 2,
         {H("STRECKE", 1), "  DEF(-(3)*(4+4)/(3)/2,-(4+4)/2,0,(3)*(4+4)/(3)/2,(4+4)/2,0)", "  D(90,0,0)",
          H("STRECKE", 1), "  DEF(-(3)*(4+4)/(3)/2,(4+4)/2,0,(3)*(4+4)/(3)/2,-(4+4)/2,0)", "  D(90,0,0)"},
         1},
        {{"3", "3", "8"}, 0,
         {H("STRECKE", 1), "  DEF( -4.0, -4.0,0, 4.0, 4.0,0)", H("STRECKE", 1), "  DEF( -4.0, 4.0,0, 4.0, -4.0,0)"},
         2},
    };
    for (const Case& c : cases) {
        Reset();
        // The third choice asks for the asymptotes; with 0 there, as in the table of figures
        // above, the hyperbola comes alone.
        const Written w = Write(HyperbolaDialog(), c.texts, {c.plane, 1, 1});
        ASSERT_TRUE(w.accepted) << c.texts.back();
        std::vector<std::string> expected = {H("HYPERBEL"), "  DEF(3,3," + c.texts.back() + "," +
                                                                std::to_string(c.plane) + ",1)"};
        expected.insert(expected.end(), c.asymptotes.begin(), c.asymptotes.end());
        EXPECT_EQ(w.lines, expected) << c.texts.back();
        // One hyperbola and two asymptotes. It is fatal because the size is unsigned, and
        // subtracting 2 or 3 from a smaller one would wrap round.
        ASSERT_GE(w.objects.size(), 3u);
        // Both end at (±4, ±4) in the plane: where the chord at ±w/2 meets the lines v = ±(b/a)·u.
        for (size_t k = w.objects.size() - 2; k < w.objects.size(); ++k)
            for (const Vector3& p : PointsOf(*w.objects[k])) {
                // As an array, the coordinate that must vanish can be chosen by index.
                const Extended xyz[3] = {p.x, p.y, p.z};
                for (int i = 0; i < 3; ++i) EXPECT_NEAR(std::fabs(xyz[i]), i == c.zeroAxis ? 0 : 4, 1e-9);
            }
        // The hyperbola's ends lie on them.
        const std::vector<Vector3> arc = PointsOf(*w.objects[w.objects.size() - 3]);
        for (const Vector3* end : {&arc.front(), &arc.back()}) {
            const Extended xyz[3] = {end->x, end->y, end->z};
            // Picks the axis the chord runs along: z when x or y is the zero coordinate, y when z
            // is. Half of w = 8 must be found there at both ends.
            EXPECT_NEAR(std::fabs(xyz[c.zeroAxis == 0 ? 2 : c.zeroAxis == 1 ? 2 : 1]), 4, 1e-9);
        }
    }
}

TEST_F(PlaneFigureDialogsTest, TheUserSystemPlacesEveryObjectUnlessTheEntriesAreWorldCoordinates) {
    BKSliste* s = NewNode<BKSliste>();
    // The system is put into the model's list before it is made the active one.
    Append(s, model().UserSystemsHead, model().UserSystemsTail);
    s->translationText = "1,2,3";
    model().ActiveUserSystem = s;
    // Three objects are written, and each must carry its own T line, since a translation applies
    // only to the object it follows.
    const Written w = Write(HyperbolaDialog(), {"3", "3", "8"}, {0, 1, 1});
    const std::vector<std::string> expected = {
        H("HYPERBEL"),    "  DEF(3,3,8,0,1)", "  T(1,2,3)", H("STRECKE", 1), "  DEF( -4.0, -4.0,0, 4.0, 4.0,0)",
        "  T(1,2,3)",     H("STRECKE", 1),    "  DEF( -4.0, 4.0,0, 4.0, -4.0,0)", "  T(1,2,3)"};
    EXPECT_EQ(w.lines, expected);
    const Box moved = BoxOf(*w.objects.back());
    // The last object is the second asymptote, from (-4, 4, 0) to (4, -4, 0). Moved by (1, 2, 3)
    // its lowest x is -3 and its z is 3 throughout.
    EXPECT_NEAR(moved.low.x, -3, 1e-9);
    EXPECT_NEAR(moved.high.z, 3, 1e-9);

    Reset();
    std::vector<FormField> fields = DefaultFormFields(SquareDialog());
    model().ActiveUserSystem = nullptr;
    // Called directly because Write passes false for both flags. The untouched default square
    // needs no scaling, and with no active system no T line follows either.
    WriteDialogObject(SquareDialog(), fields, {0}, true, false);
    EXPECT_EQ(model().ProtocolHead, model().ProtocolTail);  // the header alone
}

TEST_F(PlaneFigureDialogsTest, EveryRefusalNamesItsMessageAndFieldAndWritesNothing) {
    struct Case {
        const DialogDescription& dialog;
        std::vector<std::string> texts;
        std::string field;  // focused
        int message;        // 0: a beep, a literal or the formula error already shown
        std::string literal;
    };
    // Some cases sit close to a limit: a side of -0.000001 counts as zero although -2 is a valid
    // side, 0.0009 is still too small for a width, and a sector from 10 to 11 spans 1 where more
    // than 2 is required. When both sizes are wrong, as in 0 and 0, the first field gets the
    // focus. A polygon given both radius and side is refused with message 110.
    const std::vector<Case> cases = {
        {SquareDialog(), {" "}, "Seite", 0, ""},
        {SquareDialog(), {"0"}, "Seite", 122, ""},
        {SquareDialog(), {"-0.000001"}, "Seite", 122, ""},
        {RectangleDialog(), {"1", ""}, "Tb", 0, ""},
        {RectangleDialog(), {"0", "0"}, "Tl", 122, ""},
        {RectangleDialog(), {"1", "0"}, "Tb", 122, ""},
        {RegularPolygonDialog(), {"", "1", ""}, "tn", 0, ""},
        {RegularPolygonDialog(), {"4", " ", ""}, "tr", 0, ""},
        {RegularPolygonDialog(), {"4.5", "1", ""}, "tn", 109, ""},
        {RegularPolygonDialog(), {"2", "1", ""}, "tn", 109, ""},
        {RegularPolygonDialog(), {"4", "1", "1"}, "tr", 110, ""},
        {RegularPolygonDialog(), {"2147483647", "1", ""}, "tn", 188, ""},
        {RegularPolygonDialog(), {"4", "0", ""}, "tr", 123, ""},
        {RegularPolygonDialog(), {"4", "", "0"}, "tr", 123, ""},
        {CircleDialog(), {"-1"}, "Tr", 112, ""},
        {CircleDialog(), {"0"}, "Tr", 112, ""},
        {EllipseDialog(), {"0", "0"}, "Ta", 124, ""},
        {EllipseDialog(), {"2", "-1"}, "Tb", 124, ""},
        {CircularSectorDialog(), {"0", "45", "120"}, "Ta", 0, "r > 0 !"},
        {CircularSectorDialog(), {"1", "10", "11"}, "Tb", 0, "w2 - w1 > 2 !"},
        {CircularSegmentDialog(), {"0.0009", "1"}, "Ta", 0, "w > 0 !"},
        {CircularSegmentDialog(), {"3", "-0.0009"}, "Tb", 0, "h <> 0 !"},
        {ParabolaSegmentDialog(), {"0", "1"}, "Ta", 0, "w > 0 !"},
        {ParabolaSegmentDialog(), {"2", "0"}, "Tb", 0, "|h| > 0 !"},
        {HyperbolaDialog(), {"0.0009", "3", "8"}, "Ta", 0, "a > 0 !"},
        {HyperbolaDialog(), {"4", "0", "8"}, "Tb", 0, "b > 0 !"},
        {HyperbolaDialog(), {"4", "3", "-8"}, "Tw", 0, "w > 0 !"},
        {HyperbolaDialog(), {"4", "3", "8+"}, "Tw", 0, ""},
    };
    for (const Case& c : cases) {
        const std::string name = c.dialog.windowName + " " + c.texts.back() + " " + c.field;
        // One set of choices serves every dialog here; Write drops those a dialog does not have.
        const Written w = Write(c.dialog, c.texts, {0, 1, 1});
        ASSERT_FALSE(w.accepted) << name;
        // Must hold before the index is cast to size_t, where a negative one would become huge.
        ASSERT_GE(w.verdict.fieldIndex, 0) << name;
        EXPECT_EQ(c.dialog.fields[static_cast<size_t>(w.verdict.fieldIndex)].name, c.field) << name;
        EXPECT_EQ(w.verdict.failure.message, c.message) << name;
        EXPECT_EQ(w.verdict.failure.literal, c.literal) << name;
        EXPECT_EQ(w.verdict.failure.offset, 15) << name;
        // Refusals leave the protocol empty, which is why this loop gets by without Reset.
        EXPECT_TRUE(w.lines.empty()) << name;
    }
}

TEST_F(PlaneFigureDialogsTest, TheSizeLabelsNameTheAxesTheSizesRunAlong) {
    for (const DialogDescription* d : {&RectangleDialog(), &EllipseDialog()})
        for (int plane = 0; plane < 3; ++plane) {
            Reset();
            // The two sizes differ on purpose, so that labels naming the wrong axes show up in the
            // extents.
            const Written w = Write(*d, {"1", "2"}, {plane});
            const Box b = BoxOf(*w.objects.back());
            const Extended extent[3] = {b.high.x - b.low.x, b.high.y - b.low.y, b.high.z - b.low.z};
            // Comparing addresses works because each dialog function returns a reference to one
            // lasting description.
            const Extended size = d == &EllipseDialog() ? 2 : 1;  // a semi-axis spans twice its length
            const std::vector<Caption> labels = d->fieldLabels({plane});
            ASSERT_EQ(labels.size(), 2u);
            for (size_t i = 0; i < 2; ++i)
                for (const std::string& label : {labels[i].german, labels[i].english}) {
                    // The search starts at the bracket, because the word before it may contain
                    // such a letter: in "Axis (&z):" the x of Axis would be found first. A label
                    // without a bracket gives npos and fails the check below.
                    const size_t at = label.find_first_of("xyz", label.find('('));
                    ASSERT_NE(at, std::string::npos) << label;
                    // Subtracting 'x' turns the letter into an index from 0 to 2. For the ellipse
                    // in plane 2 the second label names z, and the extent there must be 2·2 = 4.
                    EXPECT_NEAR(extent[label[at] - 'x'], size * static_cast<Extended>(i + 1), 1e-9)
                        << label << " plane " << plane;
                }
        }
    // Plane 1 is yz, so the rectangle's length runs along y and its width along z.
    EXPECT_EQ(RectangleDialog().fieldLabels({1})[0].german, "&Länge (y):");
    EXPECT_EQ(RectangleDialog().fieldLabels({1})[1].english, "&Width (z):");
    EXPECT_EQ(EllipseDialog().fieldLabels({2})[1].english, "Axis (&z):");
}

}  // namespace
}  // namespace kiv
