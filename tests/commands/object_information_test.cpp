// The object information text, byte for byte, and the conic kind of curves.

#include "commands/object_information.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "core/stretch.h"
#include "geometry/conic_type_name.h"
#include "kernel/boolean_operation.h"
#include "support/boolean_fixture.h"
#include "support/model_fixture.h"
#include "support/protocol_lines.h"
#include "support/solid_check.h"

namespace kiv::test {
namespace {

class ObjectInformationTest : public ModelTest {
protected:
    static Objektdaten* Build(const std::vector<std::string>& lines) {
        EXPECT_TRUE(RunProtocolLines(lines)) << lines[0] << ": " << model().ErrorText;
        return model().ObjectListTail;
    }
};

const std::string EnglishCube =
    " W\r\r 8 points\r 12 edges\r shortest edge:1.000000\r 6 faces\r\rSurface =6.00 sq. u.\rVolume =1.00 cu. u.\r"
    "\r convex\r not modelled\r color: red\r line thickness: 1\r Layer: Projekt\r transparency: 0 %"
    "\r\rinside point:\r( 0.0/ 0.0/ 0.0)";

const std::string GermanCube =
    " W\r\r 8 Punkte\r 12 Kanten\r kleinste Kante:1.000000\r 6 Flächen\r\rOberfläche = 6.00 F.E.\r"
    "Volumen = 1.00 V.E.\r\r konvex\r nicht modelliert\r Farbe: rot\r Linienstärke: 1\r Gruppe: Projekt"
    "\r Transparenz: 0 %\r\rInnenpunkt:\r( 0.0/ 0.0/ 0.0)";

TEST_F(ObjectInformationTest, TextsOfSolidsAndCurves) {
    struct Case {
        std::vector<std::string> lines;
        int language;
        std::string text;
    };
    const std::vector<Case> cases{
        {{"W rot,1,Projekt"}, 0, EnglishCube},
        {{"W rot,1,Projekt"}, 1, GermanCube},
        // motion lines with formulas show their values; a colour outside the table as RGB
        {{"W 12345,2,Projekt", "  SP(0,0,2*0.5,1/2)", "  DG(0,0,0,0,0,1,90/2)"}, 0,
         " W\r   SP( 0.0, 0.0, 1.0, 0.50)\r   DG( 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 45.0)\r\r 8 points\r 12 edges"
         "\r shortest edge:1.000000\r 6 faces\r\rSurface =6.00 sq. u.\rVolume =1.00 cu. u.\r\r convex"
         "\r not modelled\r color: RGB(57,48,0)\r            12345\r line thickness: 2\r Layer: Projekt"
         "\r transparency: 0 %\r\rinside point:\r( 0.0/ 0.0/ 1.0)"},
        // a polygon curve: the length of its edges in units
        {{"STRECKE rot,1,Projekt", "  DEF(0,0,0,3,4,0)"}, 0,
         " STRECKE\r   DEF(0,0,0,3,4,0)\r\r 2 points\r 1 edge\r shortest edge:5.000000\r 0 faces\r\r"
         "\r not convex\r not modelled\r color: red\r line thickness: 1\r Layer: Projekt\r transparency: 0 %"
         "\rlength(round): 5.00 u.\r\rinside point:\r( 1.50/ 2.0/ 0.0)"},
        // a formula curve: its arc length, and the conic it runs along
        {{"KURVE rot,1,Projekt", "  DEF(cos(t*360),sin(t*360),0,0,1,36)"}, 0,
         " KURVE\r   DEF(cos(t*360),sin(t*360),0,0,1,36)\r\r 36 points\r 36 edges\r shortest edge:0.174311"
         "\r 0 faces\r\r\r circle (holder curve)\r not convex\r not modelled\r color: red\r line thickness: 1"
         "\r Layer: Projekt\r transparency: 0 %\rlength(round): 6.28\r\rinside point:\r( 0.50/ 0.50/ 0.50)"},
        // 800 faces: neither surface nor volume
        {{"KUGEL40 rot,1,Projekt"}, 0,
         " KUGEL40\r\r 762 points\r 1560 edges\r shortest edge:0.024547\r 800 faces\r\r\r convex"
         "\r not modelled\r color: red\r line thickness: 1\r Layer: Projekt\r transparency: 0 %"
         "\r\rinside point:\r( 0.0/ 0.0/ 0.0)"},
    };
    for (const Case& c : cases) {
        Objektdaten* o = Build(c.lines);
        prefs().CurrentLanguage = c.language;
        EXPECT_EQ(ObjectInformationText(o), c.text) << c.lines[0];
    }
    EXPECT_EQ(ObjectInformationText(nullptr), "");
}

// The points of a conic given by a parameterisation, as an object's chain.
ListEnds<PointNode> ConicChain(Objektdaten* o, Extended a, Extended b, int kind, int count) {
    for (int k = 0; k < count; ++k) {
        const Extended t = -0.9L + 1.8L * k / (count - 1);
        Vector3 p;
        if (kind == 0) p = {a * std::cos(3 * t), b * std::sin(3 * t), 0};  // ellipse arc
        if (kind == 1) p = {a * t, b * t * t, 0};                           // parabola
        if (kind == 2) p = {a * std::cosh(t), b * std::sinh(t), 0};         // hyperbola branch
        PointNode* node = NewNode<PointNode>();
        node->position = {p.x + 0.3L * p.y, p.y, 0.5L * p.x};  // tilted out of the axes' planes
        AddPointToStretch(node, o);
    }
    return {o->firstPoint, o->lastPoint};
}

TEST_F(ObjectInformationTest, ConicKindDoesNotDependOnSize) {
    prefs().CurrentLanguage = 0;
    for (const Extended scale : {0.01L, 1.0L, 40.0L, 4000.0L}) {
        const char* const names[] = {"ellipse", "parabola", "hyperbola"};
        for (int kind = 0; kind < 3; ++kind) {
            Objektdaten* o = NewNode<Objektdaten>();
            Append(o, model().ObjectListHead, model().ObjectListTail);
            EXPECT_EQ(ConicTypeName(ConicChain(o, 2 * scale, scale, kind, 24)), names[kind]) << scale;
        }
        Objektdaten* circle = NewNode<Objektdaten>();
        Append(circle, model().ObjectListHead, model().ObjectListTail);
        EXPECT_EQ(ConicTypeName(ConicChain(circle, scale, scale, 0, 24)), "ellipse") << "a sheared circle";
    }
    prefs().CurrentLanguage = 1;
    Objektdaten* flat = NewNode<Objektdaten>();
    Append(flat, model().ObjectListHead, model().ObjectListTail);
    for (int k = 0; k < 24; ++k) {
        PointNode* node = NewNode<PointNode>();
        node->position = {300 * std::cos(k * Pi / 12), 300 * std::sin(k * Pi / 12), 7};
        AddPointToStretch(node, flat);
    }
    EXPECT_EQ(ConicTypeName({flat->firstPoint, flat->lastPoint}), "Kreis");
}

class ThinRodInformation : public BooleanModelTest {};

// A rod of 243 sides a thirtieth wide, united with a box round its upper half.
// Each of its bases' edges once blocked the rays of the point-in-face test
// within 0.01 of its direction, so every ray was blocked, no face found its
// outer side and the volume was not shown: the box's volume and the rod's
// below the box.
TEST_F(ThinRodInformation, ThinRodShowsItsVolume) {
    ASSERT_TRUE(RunProtocolLines({"PR243G2 rot,1,Projekt", "  S(0.0343,0.0343,31.3854)"}));
    const Extended rodBelowBox = OrientedLoopVolume(*model().ObjectListTail) * 16 / 31.3854L;
    ASSERT_TRUE(RunProtocolLines({"EW blau,1,Projekt", "  T(-0.5,-0.5,0)", "  S(0.2,0.2,16)", "  T(0,0,16)"}));
    SelectAll();
    const Outcome<BooleanRecord> done = RunBooleanOnSelection({BooleanUnion, "rot", 1, 1}, {});
    ASSERT_TRUE(done.ok());
    Objektdaten* rod = done.value().result;
    const Extended expected = 0.2L * 0.2L * 16 + rodBelowBox;
    EXPECT_NEAR(SolidVolume(rod), expected, 1e-9L);
    prefs().CurrentLanguage = 0;
    EXPECT_NE(ObjectInformationText(rod).find("\rVolume =" + FormatFixed(8, 2, expected) + " cu. u.\r"),
              std::string::npos)
        << ObjectInformationText(rod);
}

}  // namespace
}  // namespace kiv::test
