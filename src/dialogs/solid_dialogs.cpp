/*
 * Describes the dialogs of the basic solids as data: fields, choices, checks, and the functions
 * that turn the entries into a keyword and its parameter lines. Apart from the torus, whose five
 * texts go into one DEF line, the dimensions reach the solid through a scaling line, and lines
 * that turn, mirror or shift it come after. Related dialogs start from a copy of a simpler one and
 * replace what differs. The accessors build a description on their first call and keep it, so the
 * pointers collected by SolidDialogs stay valid.
 */
#include "dialogs/solid_dialogs.h"

#include <algorithm>
#include <cmath>

#include "core/vectors.h"
#include "dialogs/dialog_lines.h"
#include "dialogs/solid_size_check.h"
#include "protocol/generators/round_solids.h"

namespace kiv {

namespace {

using Lines = std::vector<std::string>;

// Shared by the cubes and the regular polyhedra, whose checks and scaling both look the field up
// as "Seite".
const FieldSpec& EdgeField() {
    static const FieldSpec field = LengthField("Seite", 1, "1", {"&Kantenlänge:", "&edge length:"});
    return field;
}

// Shared by the cuboid and the rectangular pyramid; BoxScaling reads these names in the same
// order.
std::vector<FieldSpec> BoxFields() {
    return {LengthField("seitex", 1, "1", {"Länge(&x):", "Length(&x):"}),
            LengthField("Seitey", 2, "2", {"Breite(&y):", "Width(&y):"}),
            LengthField("Seitez", 3, "3", {"Höhe(&z):", "Height(&z):"})};
}

// The preset index 2 is the z axis.
ChoiceSpec AxisChoice() { return {"RGxyz", {"auf - Achse", "on - axis"}, {{"x", "x"}, {"y", "y"}, {"z", "z"}}, 2, true}; }

// Turns a missing line into an empty list, so that callers can append further lines without a
// test.
Lines Optional(std::optional<std::string> line) { return line ? Lines{*line} : Lines{}; }

Lines BoxScaling(const DialogEntries& e) { return Optional(ScalingLine(e, {"seitex", "Seitey", "Seitez"})); }
// The same text serves for the three directions, which keeps the scaling uniform.
Lines EdgeScaling(const DialogEntries& e) { return Optional(ScalingLine(e, {"Seite", "Seite", "Seite"})); }

DialogDescription MakeCube() {
    DialogDescription d;
    d.windowName = "TFwuerfel";
    d.caption = {"Würfel", "Cube"};
    d.menuItem = "Wue";
    d.fields = {EdgeField()};
    d.checks = {NonZeroLength("Seite", 97)};
    d.keyword = [](const DialogEntries&) { return std::string("EW"); };
    d.parameterLines = EdgeScaling;
    d.infoMessage = 5;
    return d;
}

// Keeps the cube's edge field, check and scaling, and adds the choice of position, which acts
// through the keyword alone.
DialogDescription MakeCubeByDiagonal() {
    DialogDescription d = MakeCube();
    d.windowName = "TFWuerfelsp";
    d.caption = {"Würfel,M(0/0/0)", "Cube,M(0/0/0)"};
    d.menuItem = "Wrfelspezial1";
    d.choices = {{"Auswahl",
                  {"Auswahl", "choice"},
                  {{"Kanten // x,y,z", "edges // x,y,z"},
                   {"Raumdiagonale auf z-Achse", "space diagonal on z-axis"},
                   {"Raumdiagonale auf x-Achse", "space diagonal on x-axis"},
                   {"Raumdiagonale auf y-Achse", "space diagonal on y-axis"}},
                  0}};
    d.keyword = [](const DialogEntries& e) {
        // Follows the order of the choices above: edges parallel to the axes, then the diagonal on
        // z, x and y. Index 1 gives "KWZ". The clamp keeps the lookup inside the table.
        static const char* const keywords[] = {"W", "KWZ", "KWX", "KWY"};
        return std::string(keywords[std::clamp(e.choice("Auswahl"), 0, 3)]);
    };
    d.infoMessage = 0;
    return d;
}

DialogDescription MakeCuboid() {
    DialogDescription d;
    d.windowName = "TFquader";
    d.caption = {"Quader", "3D rectangular box"};
    d.menuItem = "Quad";
    d.fields = BoxFields();
    // One check covers the three edges together, since a single zero makes the product zero.
    d.checks = {NonZeroProduct({"seitex", "Seitey", "Seitez"}, 97)};
    // The same keyword as the cube's; the cuboid differs by its three separate scale factors.
    d.keyword = [](const DialogEntries&) { return std::string("EW"); };
    d.parameterLines = BoxScaling;
    d.infoMessage = 5;
    return d;
}

// Takes fields, check and info message from the cuboid. A change to MakeCuboid therefore reaches
// this dialog too, unless it is overridden below.
DialogDescription MakeRectangularPyramid() {
    DialogDescription d = MakeCuboid();
    d.windowName = "TFrechtpyr";
    d.caption = {"rechteckige Pyramide", "rectangle pyramid"};
    d.menuItem = "rechtPyr";
    d.choices = {AxisChoice()};
    d.keyword = [](const DialogEntries&) { return std::string("QPZ"); };
    // Each label names the world axis its dimension ends up on.
    d.fieldLabels = [](const std::vector<int>& choices) {
        const Caption lengthX{"Länge(&x):", "Length(&x):"}, widthZ{"Breite(&z):", "Width(&z):"};
        // No choice yet counts as the z axis. The field names stay the same under new labels: the
        // third field is the height for the three axes, and on the x axis the first field is
        // labelled as the width along z.
        switch (choices.empty() ? 2 : choices[0]) {
            case 0: return std::vector<Caption>{widthZ, {"Länge(&y):", "Length(&y):"}, {"Höhe(&x):", "Height(&x):"}};
            case 1: return std::vector<Caption>{lengthX, widthZ, {"Höhe(&y):", "Height(&y):"}};
            default: return std::vector<Caption>{lengthX, {"Breite(&y):", "Width(&y):"}, {"Höhe(&z):", "Height(&z):"}};
        }
    };
    // Scaling comes first, while the pyramid still stands upright, so "Seitez" scales its height
    // whichever axis is chosen; the axis lines then place it.
    d.parameterLines = [](const DialogEntries& e) {
        Lines lines = BoxScaling(e);
        for (std::string& l : AxisLines(e)) lines.push_back(l);
        return lines;
    };
    return d;
}

DialogDescription MakeRegularPolyhedron() {
    DialogDescription d;
    d.windowName = "TFregpol";
    d.caption = {"reguläre Polyeder", "regular polytopes"};
    d.menuItem = "regulrePolyeder1";
    d.fields = {EdgeField()};
    d.choices = {{"POL",
                  {"Polyeder", "polyhedron"},
                  {{"Tetraeder", "tetrahedron"},
                   {"Hexaeder", "hexahedron"},
                   {"Oktaeder", "octahedron"},
                   {"Dodekaeder", "dodecahedron"},
                   {"Ikosaeder", "icosahedron"}},
                  0}};
    d.checks = {NonZeroLength("Seite", 97, 10)};
    d.keyword = [](const DialogEntries& e) {
        // Same order as the choices above, so a solid has to be inserted at the same place in both
        // lists; the clamp limit then grows with them.
        static const char* const keywords[] = {"TETRAEDER", "HEXAEDER", "OKTAEDER", "DODEKAEDER", "IKOSAEDER"};
        return std::string(keywords[std::clamp(e.choice("POL"), 0, 4)]);
    };
    d.parameterLines = [](const DialogEntries& e) {
        Lines lines = EdgeScaling(e);
        // The hexahedron stands on its base; its lift goes with its scaling.
        if (e.choice("POL") == 1 && !lines.empty()) lines.push_back("  T(0, 0, 0.5*(" + e.text("Seite") + "))");
        return lines;
    };
    return d;
}

// Lowest value, highest value and step, used for the sphere, the paraboloid and the meridian of
// the torus.
const FieldStepper RoundSubdivisions{8, 120, 4};

// Sphere, hemisphere and hemispherical shell share radius and subdivision; the model decides the
// keyword, the size estimate and whether a mirroring line is added.
DialogDescription MakeSphere() {
    DialogDescription d;
    d.windowName = "TFkugel";
    d.caption = {"Kugel", "Sphere"};
    d.menuItem = "Kug";
    d.fields = {LengthField("tr", 1, "1", {"&Radius:", "&radius:"}),
                DialogField("tm", 2, "40", {"&Unterteilung:", "&subdivisions:"}, RoundSubdivisions)};
    d.choices = {{"Modell",
                  {"Modell", "model"},
                  {{"Kugel", "sphere"}, {"Halbkugel ", "hemisphere "}, {"Halbkugelschale", "hemispherical shell"}},
                  0}};
    d.checks = {PositiveValue("tr", 112), SubdivisionCheck("tm", 8, 113),
                SolidSizeCheck({"tm"}, [](const DialogEntries& e) {
                    const Extended m = e.value("tm");
                    const int model = e.choice("Modell");
                    // A full sphere with m = 40 is counted with 40/2 + 1 = 21 and 40. The
                    // hemispheres go by the dome's counts, where the flag is true for the solid
                    // one.
                    return model == 0 ? SphereCounts(m / 2 + 1, m) : DomeCounts(m, model == 1);
                })};
    d.keyword = [](const DialogEntries& e) {
        // The subdivision is part of the name: 40 gives "KUGEL40", "HKU40G1" for the hemisphere
        // and "HKU40G0" for the shell.
        const std::string m = CountText(e.value("tm"));
        switch (e.choice("Modell")) {
            case 1: return "HKU" + m + "G1";
            case 2: return "HKU" + m + "G0";
            default: return "KUGEL" + m;
        }
    };
    d.parameterLines = [](const DialogEntries& e) {
        // The radius serves as factor in the three directions, so the sphere stays round.
        Lines lines = Optional(ScalingLine(e, {"tr", "tr", "tr"}));
        // The shell opens upwards, whatever its size.
        if (e.choice("Modell") == 2) lines.push_back("  SP(0, 0, 1, 0)");
        return lines;
    };
    d.infoMessage = 7;
    return d;
}

// Built like the hemisphere, but with a height of its own as the third scale factor.
DialogDescription MakeParaboloid() {
    DialogDescription d;
    d.windowName = "TFdrehpar";
    d.caption = {"Drehparaboloid", "Parab. surface of rotation"};
    d.menuItem = "Drehparaboloid1";
    d.fields = {LengthField("tr", 1, "1", {"&Radius:", "&radius:"}), LengthField("th", 2, "1", {"&Höhe:", "&height:"}),
                DialogField("tm", 3, "40", {"&Unterteilung:", "&subdivisions:"}, RoundSubdivisions)};
    d.choices = {{"Modell", {"Modell", "model"}, {{"Volumen ", "solid "}, {"Fläche", "surface"}}, 0}};
    // Radius and height have to be positive here, not merely nonzero as for the cylinder and the
    // cone.
    d.checks = {PositiveValue("tr", 112), PositiveValue("th", 112), SubdivisionCheck("tm", 8, 113),
                SolidSizeCheck({"tm"}, [](const DialogEntries& e) {
                    return DomeCounts(e.value("tm"), e.choice("Modell") == 0);
                })};
    d.keyword = [](const DialogEntries& e) {
        // The solid is choice 0 yet ends in "G1", the surface is choice 1 and ends in "G0". With
        // 40 subdivisions the solid is "PARA40G1".
        return "PARA" + CountText(e.value("tm")) + (e.choice("Modell") == 0 ? "G1" : "G0");
    };
    d.parameterLines = [](const DialogEntries& e) { return Optional(ScalingLine(e, {"tr", "tr", "th"})); };
    d.infoMessage = 7;
    return d;
}

// Cylinder and cone share everything but captions, model list, counts and keyword. The cone has no
// ground facet model, so its solid is index 1 and the cylinder's is index 2.
DialogDescription MakeCylinderOrCone(bool cone) {
    DialogDescription d;
    d.windowName = "TFzyl";
    d.caption = cone ? Caption{"Kegel", "Cone"} : Caption{"Zylinder", "Cylinder"};
    d.menuItem = cone ? "Keg" : "Zyl";
    d.fields = {LengthField("Radius", 1, "1", {"&Radius:", "&radius:"}), LengthField("Hoehe", 2, "1", {"&Höhe:", "&height:"}),
                DialogField("tm", 3, "40", {"&Unterteilung:", "&subdivisions:"}, {40, 120, 4})};
    const Caption mantle{" nur Mantel", "only mantle"}, solid{"Volumen", "solid"};
    // The group is named "modell" here but "Modell" for the sphere; the reads below use the
    // spelling declared with their own dialog.
    d.choices = {cone ? ChoiceSpec{"modell", {"Modell", "model"}, {mantle, solid}, 1}
                      : ChoiceSpec{"modell",
                                   {"Modell", "model"},
                                   {mantle, {"Grundfläche u. Mantel", "ground facet and mantle"}, solid},
                                   2},
                 AxisChoice()};
    // The lower limit 40 stands in the stepper, in this check and in its text; the three have to
    // change together.
    d.checks = {NonZeroProduct({"Radius", "Hoehe"}, 98), SubdivisionCheck("tm", 40, 0, "m = 40,44,..,120"),
                SolidSizeCheck({"tm"}, [cone](const DialogEntries& e) {
                    const Extended m = e.value("tm"), caps = e.choice("modell");
                    return cone ? PyramidCounts(m, caps) : PrismCounts(m, caps);
                })};
    d.keyword = [cone](const DialogEntries& e) {
        const std::string k = std::to_string(e.choice("modell"));
        const int64_t m = RoundHalfEven(e.value("tm"));
        // 40 subdivisions have keywords of their own: a solid cylinder is "DZ2" and a solid cone
        // "DK1". Other counts use the names of the regular prism and pyramid, so 44 gives "PR44G2"
        // and "PY44G1".
        if (m == 40) return (cone ? "DK" : "DZ") + k;
        return (cone ? "PY" : "PR") + std::to_string(m) + "G" + k;
    };
    d.parameterLines = [](const DialogEntries& e) {
        // The radius stands for both directions of the base. The scaling precedes the axis lines,
        // so that the height is applied along the solid's own axis.
        Lines lines = Optional(ScalingLine(e, {"Radius", "Radius", "Hoehe"}));
        for (std::string& l : AxisLines(e)) lines.push_back(l);
        return lines;
    };
    return d;
}

// The checks of a torus are those its DEF line meets when it runs, plus the
// combinations of sector and segments that give no solid.
std::optional<CheckFailure> TorusCheck(const DialogEntries& e) {
    // fault.value indexes this list, so its order has to match the arguments of TorusRangeFault;
    // it picks the field to focus.
    static const char* const fields[] = {"Trm", "Tm", "Tr", "Talpha", "Tn"};
    const Extended alpha = e.value("Talpha");
    const TorusFault fault = TorusRangeFault(e.value("Trm"), e.value("Tm"), e.value("Tr"), alpha, e.value("Tn"));
    if (fault.message != 0) return Refusal(fields[fault.value], fault.message);
    const int64_t k = RoundHalfEven(e.value("Tn")), angle = RoundHalfEven(alpha);
    // Refuses segments that would span 180 or 360 degrees: 360/1, 180/1 and 360/2. Two segments
    // over 180 degrees span 90 each and pass. The angle is rounded first, so 179.8 with one
    // segment is refused as well.
    if ((k == 1 && (angle == 360 || angle == 180)) || (k == 2 && angle == 360))
        return Refusal("Talpha", 69);
    return std::nullopt;
}

// The torus takes its sizes straight from its definition line, so it has a fixed keyword and no
// scaling line.
DialogDescription MakeTorus() {
    DialogDescription d;
    d.windowName = "TFtorus";
    d.caption = {"Torus", "Torus"};
    d.menuItem = "Torus1";
    d.fields = {LengthField("Trm", 1, "1", {"&Meridiankreisradius:", "&meridian radius:"}),
                DialogField("Tm", 2, "40", {"Unterteilung des &Meridiankreises:", "subdivisions of the meridian:"},
                      RoundSubdivisions),
                LengthField("Tr", 3, "3", {"&Radius des Mittenkreises:", "&radius of the middle circle:"}),
                DialogField("Talpha", 4, "360", {"&Sektorwinkel:", "sector &angle:"}),
                DialogField("Tn", 5, "40", {"Unterteilung im &Sektor:", "subdivisions in the &sector:"}, {1, 100, 1})};
    d.checks = {TorusCheck, SolidSizeCheck({"Tm", "Tn"}, [](const DialogEntries& e) {
                    // From 360 degrees on the ring is counted as closed; a smaller sector is
                    // counted as an open piece.
                    return TorusCounts(e.value("Tm"), e.value("Tn"), e.value("Talpha") >= 360);
                })};
    d.keyword = [](const DialogEntries&) { return std::string("TORUS"); };
    d.parameterLines = [](const DialogEntries& e) {
        // The texts go in the order meridian radius, its subdivisions, middle circle radius,
        // sector angle, sector subdivisions, the order in which TorusCheck passes the values.
        return Lines{ParameterLine("DEF", {e.text("Trm"), e.text("Tm"), e.text("Tr"), e.text("Talpha"), e.text("Tn")})};
    };
    d.infoMessage = 42;
    return d;
}

}  // namespace

const DialogDescription& CubeDialog() { static const DialogDescription d = MakeCube(); return d; }
const DialogDescription& CubeByDiagonalDialog() { static const DialogDescription d = MakeCubeByDiagonal(); return d; }
const DialogDescription& CuboidDialog() { static const DialogDescription d = MakeCuboid(); return d; }
const DialogDescription& RectangularPyramidDialog() {
    static const DialogDescription d = MakeRectangularPyramid();
    return d;
}
const DialogDescription& RegularPolyhedronDialog() {
    static const DialogDescription d = MakeRegularPolyhedron();
    return d;
}
const DialogDescription& SphereDialog() { static const DialogDescription d = MakeSphere(); return d; }
const DialogDescription& ParaboloidDialog() { static const DialogDescription d = MakeParaboloid(); return d; }
const DialogDescription& CylinderDialog() { static const DialogDescription d = MakeCylinderOrCone(false); return d; }
const DialogDescription& ConeDialog() { static const DialogDescription d = MakeCylinderOrCone(true); return d; }
const DialogDescription& TorusDialog() { static const DialogDescription d = MakeTorus(); return d; }

// Asking for the list builds the descriptions not yet in use. The wedge and the regular prism and
// pyramid join through accessors defined elsewhere.
std::vector<const DialogDescription*> SolidDialogs() {
    return {&CubeDialog(),      &CubeByDiagonalDialog(), &CuboidDialog(), &RectangularPyramidDialog(),
            &RegularPolyhedronDialog(), &SphereDialog(), &ParaboloidDialog(), &CylinderDialog(),
            &ConeDialog(),      &TorusDialog(), &WedgeDialog(), &RegularPrismDialog(), &RegularPyramidDialog()};
}

}  // namespace kiv
