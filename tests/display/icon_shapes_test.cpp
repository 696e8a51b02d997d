// The icon primitives' geometry, the axes pictures' kinds and the set of
// named tool icons.

#include "display/icon_shapes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "display/option_icons.h"
#include "display/panel_icons.h"

namespace kiv {
namespace {

// Pins down the icon drawing code to exact coordinates, counts and names. The arc helper returns
// its points directly, while the sketch collects each primitive as steps that are read back
// through its shape, so these checks depend on the order in which steps are added. The axes tests
// follow an option index to its kind and on to an axes mode, and also map a mode back to an index.
// The last test compares the catalogue of panel pictures with a fixed list of names and fetches
// each picture by name.
TEST(IconShapes, AFullTurnInEightStepsIsAClosedOctagon) {
    const auto points = IconArcPoints(16, 16, 10, 10, 0, 360, 8);
    // Eight steps give nine points because both ends of the sweep are included; the last repeats
    // the first and closes the outline.
    ASSERT_EQ(points.size(), 9u);
    EXPECT_EQ(points.front(), points.back());
    // The set merges the repeated closing point, leaving eight corners. Its comparison of doubles
    // is exact, so two ends differing by a tiny rounding error would count as separate corners.
    const std::set<std::pair<double, double>> corners = [&] {
        std::set<std::pair<double, double>> s;
        for (const IconPoint& p : points) s.insert({p.x, p.y});
        return s;
    }();
    EXPECT_EQ(corners.size(), 8u);
    // Round(10 cos 45) = 7: the diagonal corners sit on whole pixels.
    EXPECT_EQ(points[1], (IconPoint{23, 23}));
    EXPECT_EQ(points[2], (IconPoint{16, 26}));  // y grows downwards
}

TEST(IconShapes, AnArcFromNinetyToZeroRunsBackwards) {
    // The centre is (10, 20) with radius 8 across and 4 down, and two steps visit 90, 45 and 0
    // degrees. Sorting the angles into rising order would swap the first and last points.
    const auto points = IconArcPoints(10, 20, 8, 4, 90, 0, 2);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points.front(), (IconPoint{10, 24}));
    EXPECT_EQ(points.back(), (IconPoint{18, 20}));
    EXPECT_EQ(points[1], (IconPoint{16, 23}));  // Round(5.66), Round(2.83)
}

TEST(IconShapes, ABoxIsItsFrontRectangleAndTwoParallelogramsShiftedUpAndRight) {
    IconSketch sketch;
    // From the lower left corner (4, 28), width 10 and height 8 put the opposite corner at (14,
    // 20). Depth 3 moves the rear edges by 3 right and 3 up, so (14, 20) goes to (17, 17).
    sketch.IconBox(4, 28, 10, 8, 3);
    const auto& steps = sketch.Shape().steps;
    ASSERT_EQ(steps.size(), 3u);
    // Each outline repeats its first point at the end, and the vectors are compared element by
    // element, so the starting corner and the direction of travel matter too.
    const std::vector<IconPoint> front{{4, 28}, {14, 28}, {14, 20}, {4, 20}, {4, 28}};
    const std::vector<IconPoint> top{{4, 20}, {7, 17}, {17, 17}, {14, 20}, {4, 20}};
    const std::vector<IconPoint> side{{14, 28}, {17, 25}, {17, 17}, {14, 20}, {14, 28}};
    EXPECT_EQ(steps[0].points, front);
    EXPECT_EQ(steps[1].points, top);
    EXPECT_EQ(steps[2].points, side);
}

TEST(IconShapes, AnArrowHasTwoBarbsOfFourBackFromItsTip) {
    // The sign of the length gives the direction, so both signs are tried.
    for (const int length : {12, -12}) {
        IconSketch sketch;
        sketch.IconArrow(16, 10, length);
        const auto& steps = sketch.Shape().steps;
        ASSERT_EQ(steps.size(), 3u);
        // The barbs lie behind the tip as seen from the shaft: length 12 gives tip 28 and back 24,
        // length -12 gives tip 4 and back 8.
        const double tip = 16 + length, back = length > 0 ? tip - 4 : tip + 4;
        EXPECT_EQ(steps[1].points, (std::vector<IconPoint>{{tip, 10}, {back, 6}}));
        EXPECT_EQ(steps[2].points, (std::vector<IconPoint>{{tip, 10}, {back, 14}}));
    }
}

TEST(AxesIcons, KindsAndTheAxesModeTheyStandFor) {
    struct Case {
        int index, kind;
        int32_t modeAfter;  // from AxesMode 3
    };
    // Indices 0 to 3 select modes 1 to 4 and index 13 selects mode 0. The other indices listed
    // have kind 0, which leaves the current mode 3 as it was.
    for (const Case c : {Case{0, 1, 1}, {1, 2, 2}, {2, 3, 3}, {3, 4, 4}, {4, 0, 3}, {5, 0, 3}, {12, 0, 3},
                         {13, 5, 0}, {14, 0, 3}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(AxesIconKind(c.index), c.kind);
        EXPECT_EQ(AxesModeForIconKind(AxesIconKind(c.index), 3), c.modeAfter);
    }
    // This is the way back from mode to index: mode 0 returns to 13, and mode 4 to 3, since the
    // index runs one behind the mode there.
    EXPECT_EQ(AxesOptionIndex(0), 13);
    EXPECT_EQ(AxesOptionIndex(4), 3);
}

TEST(AxesIcons, IndexFiveDrawsTheFrameAloneAndThirteenTheWordWks) {
    const IconShape frameOnly = AxesOptionIcon(5, icon_colours::Blue);
    EXPECT_EQ(frameOnly.width, 36);
    ASSERT_EQ(frameOnly.steps.size(), 1u);
    const IconShape world = AxesOptionIcon(13, icon_colours::Blue);
    // The assertion ends the test before the second step is read from a shorter list.
    ASSERT_EQ(world.steps.size(), 2u);
    EXPECT_EQ(world.steps[1].text, "WKS");
}

TEST(PanelIcons, EveryIconThePanelsNameHasAPicture) {
    // The icons of the flyout panels, the construction bar, the edge-display
    // panel and the groups panel.
    const std::set<std::string> expected{
        "Istrecke", "Iquadr", "Irecht", "Iregpoly", "Ispline", "Ikrei", "Isegm", "Isek", "Iell", "Iparab", "Iraster",
        "Ihyp", "Iwuerf", "Iquader", "Irechtpyr", "Iregpr", "Iregpyr", "Idrehz", "Idrehkeg", "Ikug", "Ipunkt",
        "Ikoord", "Itext", "Ikeil", "Iwsp", "Iregp", "Idach", "Idrehpa", "Itor", "Idrehf", "Izylf", "Ikegf",
        "Ischiebf", "Iraumk", "Ifxy", "Ifuv", "Ischrf", "Irohr", "Ihp", "Ikon", "Itors", "Ivb", "Ifrei", "Iskal",
        "Ischieb", "Idreh", "Iskalxy", "Ispieg", "Izen", "Ischer", "Ischraub", "Ibeweg", "Imatr", "Pver", "Pdiff",
        "Pdur", "Pall", "Isort", "PKentf", "Pfentf", "Ptrenn", "Pnetz", "PKl", "Pkllo", "Ibohrz", "Ibohrp", "Ibohrrp",
        "Ifask", "Ifase", "Ifasall", "Pfhinzu", "izerl", "Ptrennku", "Pumriss", "Pber", "Peckeab", "fzerl", "Pmpunkt",
        "Pmstrecke", "Pmebene", "Pmabst", "Pmgemein", "Pmabsteb", "Pmwig1g2", "Pmwie1e2", "Pmwigeb", "POinfo",
        "POdupl", "POaus", "POrest", "POein", "POloesch", "Pofarb", "Psflf", "Pspei", "Poeff", "Ptransp", "PPaus",
        "PPloe", "Ptexaus", "Ptexloe", "Ptexaen", "Ptexein", "Ptexneu", "Plst", "Pgruw", "PFdupl", "Pneuproj",
        "Pprojoeff", "Pprojspei", "Pdruck", "Pschatt", "Pwrl", "Pemf", "Pdxf", "Pbmp", "Pzwisch", "PBKS", "Pvar",
        "pprot", "Plesez", "Panf", "Pvor", "Pzruck", "Pneuz", "Pgru", "Pjpg", "PPng", "Pstl", "Pdfx", "PU3D",
        "Iebxgerade", "Igxkurve", "Ikurvexk", "Iebxeb", "trimmg1g2", "Iebxkurve", "rund", "IpargP", "Iparabst",
        "Inormg", "Iwink", "Istrecks", "Inormalaufeb", "Igemein", "Iaenddist", "Imerkm", "Ipareb", "Iparebabst",
        "InormebP", "Inormebg", "Isym", "Ikr3P", "Ikrp1p2t", "Ikrt1t2p", "Ikrt1t2t3", "Ikrp1p2k", "Ikrt1t2k",
        "IkrtPk", "IKRpc1c2", "IKrtc1c2", "Ikc1c2c3", "ItanginP", "ItangausP", "Itangparg", "Igemtang",
        "INormaleinP", "InormaleausP", "Ipar14", "Ikgschn15", "Ipara", "Ievo", "Ippoly", "Ischnitt", "Igerade",
        "Iebene", "Ikreis", "Ikreis2", "Itang", "Ikegschn", "Iparku", "Idraht", "Iverd", "Iohne", "Izyldraht",
        "Izylverd", "Izylohne", "Igrneu", "Igruakt", "Igrumb", "Igraus", "Igrrest", "Igrein", "Igrloe", "Igrwechs",
        "Igrspei", "Ifarbe", "Ils", "Itransp", "Isperr", "Ientsp"};
    const auto names = PanelIconNames();
    // Comparing sets ignores order but fails on a missing name as well as an extra one, so a new
    // panel picture must also be entered above. Upper and lower case count.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
    for (const std::string& name : expected) {
        const auto shape = PanelIconShape(name);
        // The result is dereferenced below, so a name without a picture has to stop the test here.
        ASSERT_TRUE(shape) << name;
        EXPECT_EQ(shape->width, 32) << name;
        EXPECT_EQ(shape->height, 32) << name;
        EXPECT_FALSE(shape->steps.empty()) << name;
    }
    // An unknown name yields an empty result, not a blank picture.
    EXPECT_FALSE(PanelIconShape("Inothing"));
}

}  // namespace
}  // namespace kiv
