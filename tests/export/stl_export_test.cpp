// The binary STL export read back by admesh and by a plain reader: closed
// solids come out watertight, turned outwards and with their volume; the
// file's layout, the model with no faces, Esc and a failed write.

#include "export/stl_export.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "commands/boolean_commands.h"
#include "commands/object_information.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "export/stl_facets.h"
#include "kernel/borings.h"
#include "support/boolean_cases.h"
#include "support/file_bytes.h"
#include "support/headless_fixture.h"
#include "support/net_checks.h"
#include "support/protocol_lines.h"
#include "support/stl_reading.h"

namespace kiv {
namespace {

namespace fs = std::filesystem;

class StlExportTest : public test::HeadlessModelTest {
protected:
    void SetUp() override {
        HeadlessModelTest::SetUp();
        folder_ = fs::path(::testing::TempDir()) /
                  ("stl_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        fs::remove_all(folder_);
        HeadlessModelTest::TearDown();
    }
    std::string File(const std::string& name) const { return (folder_ / name).string(); }
    // The closed non-convex solid `build` makes, on a model of its own, written
    // outward; a negative `volume` takes the solid's own.
    void ExpectExportsOutward(Objektdaten* (*build)(), double volume, double share);
    fs::path folder_;
};

std::string ReadBytes(const std::string& path) { return test::FileBytes(path); }

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// Only the object stays visible, as after a Boolean command.
void ShowOnly(const Objektdaten* object) {
    for (Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail)) o->visible = o == object ? 1 : 0;
}

Objektdaten* BooleanResult(int mode, const test::ObjectLines& a, const test::ObjectLines& b) {
    const test::BooleanOutcome out = test::RunBooleanCase(a, b, mode);
    if (out.result) ShowOnly(out.result);
    return out.result;
}

using Positions3 = std::vector<std::array<Extended, 3>>;

Positions3 Positions(const Objektdaten* object) {
    Positions3 positions;
    for (const PointNode* p : Walk(object->firstPoint, object->lastPoint))
        positions.push_back({p->position.x, p->position.y, p->position.z});
    return positions;
}

struct SolidCase {
    const char* name;
    // Builds the solid; the last object of the model is the one exported.
    Objektdaten* (*build)();
    int genus;  // holes through the solid
};

Objektdaten* Built(const std::vector<std::string>& lines) {
    return test::RunProtocolLines(lines) ? model().ObjectListTail : nullptr;
}

const SolidCase SolidCases[] = {
    {"cube", [] { return Built({"EW rot,1,Projekt"}); }, 0},
    {"sphere", [] { return Built({"KUGEL16 blau,1,Projekt"}); }, 0},
    {"tiny cube", [] { return Built({"EW rot,1,Projekt", "  S(0.01,0.02,0.03)"}); }, 0},
    {"L-shaped union",
     [] { return BooleanResult(2, test::BoxLines({0, 0, 0}, {2, 1, 1}), test::BoxLines({0, 0, 0}, {1, 2, 1})); }, 0},
    {"plate with a hole",
     [] { return BooleanResult(4, test::BoxLines({0, 0, 0}, {3, 3, 1}), test::BoxLines({1, 1, -1}, {1, 1, 3})); },
     1},
};

// admesh and our reader agree that the file holds the closed solid: no open
// edge, every facet turned outwards, the volume scaled to the file's units,
// and the facet count of a triangulation that uses the corners alone.
void ExpectClosedSolidFile(const std::string& path, Objektdaten* solid, int genus) {
    const Extended scale = StlModelScale();
    const double volume = static_cast<double>(SolidVolume(solid) * scale * scale * scale);
    const long facets = 2L * solid->pointCount - 4 + 4L * genus;
    const test::AdmeshReport admesh = test::RunAdmesh(path);
    ASSERT_TRUE(admesh.ran) << "admesh (tools/install-deps.sh installs it) did not read the file:\n" << admesh.output;
    EXPECT_EQ(admesh.facets, facets);
    EXPECT_EQ(admesh.disconnectedFacets, 0);
    EXPECT_EQ(admesh.normalsFixed, 0);
    EXPECT_EQ(admesh.facetsReversed, 0);
    EXPECT_EQ(admesh.backwardsEdges, 0);
    EXPECT_NEAR(admesh.volume, volume, 1e-5 * volume);
    const test::StlRead read = test::ReadStl(path);
    ASSERT_TRUE(read.ok);
    EXPECT_NEAR(test::SignedVolume(read), volume, 1e-5 * volume);
}

TEST_F(StlExportTest, ClosedSolidsAreWatertightAndKeepTheirVolume) {
    for (const SolidCase& c : SolidCases) {
        SCOPED_TRACE(c.name);
        InitialiseAll();
        Objektdaten* solid = c.build();
        ASSERT_NE(solid, nullptr) << model().ErrorText;
        const Positions3 before = Positions(solid);
        const std::string path = File("solid.stl");
        ASSERT_EQ(ExportStl(path), StlExportResult::Written);
        EXPECT_TRUE(headless.messages().empty());
        ExpectClosedSolidFile(path, solid, c.genus);
        EXPECT_EQ(Positions(solid), before) << "the export left the object changed";
        FinaliseAll();
    }
    InitialiseAll();
}

TEST_F(StlExportTest, InwardPlanesOfASolidThatIsNotConvexStillGiveOutwardFacets) {
    Objektdaten* solid = BooleanResult(2, test::BoxLines({0, 0, 0}, {2, 1, 1}), test::BoxLines({0, 0, 0}, {1, 2, 1}));
    ASSERT_NE(solid, nullptr);
    ASSERT_TRUE(solid->modelled && !solid->convex);
    for (FaceNode* f : Walk(solid->firstFace, solid->lastFace)) {
        f->plane.normal = -f->plane.normal;
        f->plane.d = -f->plane.d;
    }
    const std::string path = File("turned.stl");
    ASSERT_EQ(ExportStl(path), StlExportResult::Written);
    ExpectClosedSolidFile(path, solid, 0);
}

// The model's file holds closed surfaces turned outwards: every edge is run
// once each way, by facets of some area, the facets enclose the volume (in
// the model's units) to within the share, and admesh turns none of them.
void ExpectOutwardFile(const std::string& path, Extended volume, double share) {
    const test::StlRead read = test::ReadStl(path);
    ASSERT_TRUE(read.ok);
    const test::FacetEdgeRuns runs = test::RunsOfFacetEdges(read);
    EXPECT_EQ(runs.turned, 0);
    EXPECT_EQ(runs.open, 0);
    EXPECT_EQ(test::FacetsWithoutArea(read), 0);
    const Extended scale = StlModelScale();
    const double inFile = static_cast<double>(volume * scale * scale * scale);
    EXPECT_NEAR(test::SignedVolume(read), inFile, share * inFile);
    const test::AdmeshReport admesh = test::RunAdmesh(path);
    ASSERT_TRUE(admesh.ran) << admesh.output;
    EXPECT_EQ(admesh.facetsReversed, 0);
    EXPECT_EQ(admesh.backwardsEdges, 0);
    EXPECT_NEAR(admesh.volume, inFile, share * inFile);
}

void StlExportTest::ExpectExportsOutward(Objektdaten* (*build)(), double volume, double share) {
    InitialiseAll();
    Objektdaten* solid = build();
    ASSERT_NE(solid, nullptr) << model().ErrorText;
    ASSERT_TRUE(solid->modelled && !solid->convex);
    const std::string path = File("outward.stl");
    ASSERT_EQ(ExportStl(path), StlExportResult::Written);
    ExpectOutwardFile(path, volume < 0 ? SolidVolume(solid) : volume, share);
    FinaliseAll();
}

// Solids with openings narrower than the probe beside a face reaches: the
// solid is built anew for each, the last object of the model.
const test::ObjectLines TurnedFar{"  D(0,0,30)", "  D(25,0,0)", "  T(1000,-2000,500)"};

test::ObjectLines Placed(test::ObjectLines lines, const test::ObjectLines& placing) {
    lines.insert(lines.end(), placing.begin(), placing.end());
    return lines;
}

Objektdaten* Shown(Objektdaten* solid) {
    if (solid) ShowOnly(solid);
    return solid;
}

// Two holes through a slab joined by a slot of that width, cut one after
// another, every operand placed by the lines: the slot's ends open into the
// holes, so that no edge as short as its width enlarges the solid for the export.
Objektdaten* HolesJoinedBySlot(const std::string& width, const test::ObjectLines& placing) {
    const test::BooleanOutcome first =
        test::RunBooleanCommandCase(Placed({"EW rot,1,Projekt", "  S(20,20,1)"}, placing),
                                    Placed({"EW rot,1,Projekt", "  S(1,1,3)", "  T(5,5,-1)"}, placing), 4);
    if (!first.result) return nullptr;
    const test::BooleanOutcome second = test::RunBooleanCommandOnResult(
        first.result, Placed({"EW blau,1,Projekt", "  S(1,1.4,3)", "  T(8,4.8,-1)"}, placing), 4, true);
    if (!second.result) return nullptr;
    const test::ObjectLines slot{"EW gelb,1,Projekt", "  S(2.2," + width + ",3)", "  T(5.9,5.5,-1)"};
    return Shown(test::RunBooleanCommandOnResult(second.result, Placed(slot, placing), 4, true).result);
}

// A unit cube less a 40-sided pin 7e-5 across: by a difference, and drilled.
Objektdaten* PinHole() {
    return Shown(test::RunBooleanCommandCase({"EW rot,1,Projekt"},
                                             {"DZ2 blau,1,Projekt", "  S(0.00007009888,0.00007009888,3)",
                                              "  T(0.5,0.5,-1)"},
                                             4)
                     .result);
}

Objektdaten* DrilledPin() {
    Objektdaten* cube = Built({"EW rot,1,Projekt"});
    if (!cube) return nullptr;
    const Outcome<Objektdaten*> drilled =
        DrillHole(cube, RegularSectionCorners({0.5L, 0.5L, 0}, {0, 0, 1}, 0.0000701L, CylinderBoringCorners), {0, 0, 1},
                  true, true, "rot", BooleanWindowCalls(false));
    return drilled ? Shown(drilled.value()) : nullptr;
}

struct NarrowCase {
    const char* name;
    Objektdaten* (*build)();
    double volumeShare;  // the file's floats hold far corners to about 1e-7 of their distance
};

const NarrowCase NarrowOpenings[] = {
    {"two holes joined by a slot 3e-5 wide", [] { return HolesJoinedBySlot("0.00003", {}); }, 1e-5},
    {"a pin hole 7e-5 across", PinHole, 1e-5},
    {"a drilled pin hole 7e-5 across", DrilledPin, 1e-5},
    {"a slot 2e-5 wide", [] { return HolesJoinedBySlot("0.00002", {}); }, 1e-5},
    {"a slot 2e-5 wide, turned and far", [] { return HolesJoinedBySlot("0.00002", TurnedFar); }, 1e-4},
};

// The walls of an opening narrower than the probe's step face into the
// opening, not into the material. (admesh may still fix the normals of walls
// whose corners the floats bring closer than its own tolerance.)
TEST_F(StlExportTest, NarrowOpeningsExportOutward) {
    for (const NarrowCase& c : NarrowOpenings) {
        SCOPED_TRACE(c.name);
        ExpectExportsOutward(c.build, -1, c.volumeShare);
    }
    InitialiseAll();
}

// A stored solid's text: its points, its edges and its faces by edge numbers.
// A face's stored normal turns with its boundary as it runs from its first
// edge's start to that edge's end.
struct StoredSolid {
    std::vector<std::string> points, edges;
    std::vector<std::vector<int>> faces;
    int Point(Extended x, Extended y, Extended z) {
        std::string line;
        for (const Extended v : {x, y, z}) {
            char digits[32];
            line += std::string(digits, std::to_chars(digits, digits + sizeof digits, double(v)).ptr) + " ";
        }
        points.push_back(line);
        return int(points.size());
    }
    int Edge(int from, int to) {
        edges.push_back(std::to_string(from) + " " + std::to_string(to));
        return int(edges.size());
    }
};

// The profile (corners counter-clockwise about z) extruded from z = floor to
// ceiling, every face stored facing out of the prism but the sides after the
// profile's corners listed in `inward`, stored facing into it.
void AddPrism(StoredSolid& solid, const std::vector<std::array<Extended, 2>>& profile, const std::vector<int>& inward,
              Extended floor = 0, Extended ceiling = 1) {
    const int n = int(profile.size());
    std::vector<int> low, high, bottom, top, up;
    for (const auto& [x, y] : profile) low.push_back(solid.Point(x, y, floor));
    for (const auto& [x, y] : profile) high.push_back(solid.Point(x, y, ceiling));
    // The bottom runs clockwise seen from above, the top counter-clockwise.
    for (int k = 0; k < n; ++k) bottom.push_back(solid.Edge(low[(k + 1) % n], low[k]));
    for (int k = 0; k < n; ++k) top.push_back(solid.Edge(high[k], high[(k + 1) % n]));
    for (int k = 0; k < n; ++k) up.push_back(solid.Edge(low[k], high[k]));
    solid.faces.push_back(bottom);
    solid.faces.push_back(top);
    for (int k = 0; k < n; ++k) {
        const bool in = std::find(inward.begin(), inward.end(), k) != inward.end();
        const int next = (k + 1) % n;
        solid.faces.push_back(in ? std::vector<int>{up[k], top[k], up[next], bottom[k]}
                                 : std::vector<int>{up[next], top[k], up[k], bottom[k]});
    }
}

Objektdaten* BuiltStored(const std::string& name, const StoredSolid& solid) {
    test::CacheFacesObject(name, solid.points, solid.edges, solid.faces, "nichtkonvex modelliert");
    return Built({name + " rot,1,Projekt"});
}

// A base of 5 by 1 with four fins 1 high and 1 apart, each 1.5e-6 thick,
// extruded by 1; the fins' faces stored facing into the fins.
StoredSolid CombText() {
    constexpr Extended Thin = 0.0000015L;
    std::vector<std::array<Extended, 2>> profile{{0, 0}, {5, 0}, {5, 1}};
    std::vector<int> inward;
    for (int fin = 4; fin >= 1; --fin) {
        for (const int k : {0, 1, 2}) inward.push_back(int(profile.size()) + k);
        profile.insert(profile.end(), {{fin + Thin, 1}, {fin + Thin, 2}, {Extended(fin), 2}, {Extended(fin), 1}});
    }
    profile.push_back({0, 1});
    StoredSolid comb;
    AddPrism(comb, profile, inward);
    return comb;
}

Objektdaten* ThinComb() { return BuiltStored("KAMM", CombText()); }

// The comb with the end of its base at x = 5 moved off by 1e-9, corners and
// all: no side of that face is another's, and the faces join a set that
// encloses no volume. (In the file's floats the gap closes.)
Objektdaten* CombWithItsEndApart() {
    StoredSolid comb = CombText();
    constexpr Extended X = 5.000000001L;
    const int a = comb.Point(X, 0, 0), b = comb.Point(X, 1, 0), c = comb.Point(X, 1, 1), d = comb.Point(X, 0, 1);
    // After the bottom and the top, the side from (5, 0) to (5, 1).
    comb.faces[3] = {comb.Edge(a, b), comb.Edge(b, c), comb.Edge(c, d), comb.Edge(d, a)};
    return BuiltStored("KAMM", comb);
}

// Three cubes about one centre, 6, 4 and 2 wide: a cavity with an island in
// it, every face stored facing out of its own cube.
Objektdaten* NestedCubes() {
    StoredSolid cubes;
    for (const Extended half : {3.0L, 2.0L, 1.0L})
        AddPrism(cubes, {{3 - half, 3 - half}, {3 + half, 3 - half}, {3 + half, 3 + half}, {3 - half, 3 + half}}, {},
                 3 - half, 3 + half);
    return BuiltStored("WUERFEL", cubes);
}

// A slab 5 by 5 with five holes of a checkerboard round (2, 2), cut by a box
// turned about z, everything turned about all three axes: faces with a
// corner on a straight stretch of their outline.
Objektdaten* CheckerboardInTurnedBox() {
    const test::ObjectLines turned{"  D(17,23,41)"};
    const auto hole = [&turned](const char* at) {
        return Placed({"EW blau,1,Projekt", "  S(1,1,3)", std::string("  T(") + at + ",-1)"}, turned);
    };
    Objektdaten* solid =
        test::RunBooleanCommandCase(Placed({"EW rot,1,Projekt", "  S(5,5,1)"}, turned), hole("1,1"), 4).result;
    for (const char* at : {"2,2", "3,1", "1,3", "3,3"})
        if (solid) solid = test::RunBooleanCommandOnResult(solid, hole(at), 4, true).result;
    const test::ObjectLines box{"EW gelb,1,Projekt", "  S(6,6,4)", "  D(0,0,45)", "  T(2,2,-1)"};
    return Shown(solid ? test::RunBooleanCommandOnResult(solid, Placed(box, turned), 3, true).result : nullptr);
}

// An L of two boxes 4 by 2 by 2 less a unit cube inside it.
Objektdaten* LWithACavity() {
    const test::OperandSource l(test::BoxLines({0, 0, 0}, {4, 2, 2}), test::BoxLines({0, 0, 0}, {2, 4, 2}), 2);
    return Shown(test::RunBooleanCommandCase(l, test::BoxLines({0.5L, 0.5L, 0.5L}, {1, 1, 1}), 4).result);
}

struct ThinWallCase {
    const char* name;
    Objektdaten* (*build)();
    double volume;  // worked out by hand
};

const ThinWallCase ThinWalls[] = {
    {"a comb of fins 1.5e-6 thick stored facing into them", ThinComb, 5 + 4 * 0.0000015},
    {"that comb with the end of its base apart, left to probes", CombWithItsEndApart, 5 + 4 * 0.0000015},
    {"a checkerboard of holes in a turned box", CheckerboardInTurnedBox, 6.5},
    {"an L with a cavity", LWithACavity, 23},
    {"a cavity with an island stored facing out of each cube", NestedCubes, 216 - 64 + 8},
};

// Each joined set of faces faces the way the volume it encloses, and its
// place inside the others, tell, whatever the faces' stored normals.
TEST_F(StlExportTest, ThinWallsExportOutward) {
    for (const ThinWallCase& c : ThinWalls) {
        SCOPED_TRACE(c.name);
        ExpectExportsOutward(c.build, c.volume, 1e-6);
    }
    InitialiseAll();
}

TEST_F(StlExportTest, FileLayoutOfTheUnitCube) {
    prefs().CurrentLanguage = 1;
    ASSERT_NE(Built({"EW rot,1,Projekt"}), nullptr);
    const std::string path = File("cube.stl");
    ASSERT_EQ(ExportStl(path), StlExportResult::Written);
    const test::StlRead read = test::ReadStl(path);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.header, std::string("Projekt erzeugt von DARA19z") + std::string(80 - 27, '\0'));
    ASSERT_EQ(read.facets.size(), 12u);
    for (const test::StlFacetRead& f : read.facets) {
        // Red 183 in the five high bits of the colour word, marked valid.
        EXPECT_EQ(f.attribute, 0x8000 | (183 >> 3) << 10);
        int along = 0;
        for (int k = 0; k < 3; ++k) along += std::fabs(f.normal[k]) == 1.0f;
        EXPECT_EQ(along, 1) << "an axis normal of length 1";
        for (const auto& corner : f.corners)
            for (const float v : corner) EXPECT_TRUE(v == 0.0f || v == 100.0f) << v;
    }
}

TEST_F(StlExportTest, ColourAttributes) {
    const struct {
        int32_t colour;
        uint16_t attribute;
    } cases[] = {
        {0x0000B7, 0x8000 | 22 << 10},                     // red 183
        {0x00B700, 0x8000 | 22 << 5},                      // green 183
        {0xFF0000, 0x8000 | 31},                           // blue 255
        {0xFFFFFF, 0xFFFF},                                // white
        {0x070707, 0x8000},                                // too dark for five bits
        {0, 0}, {-1, 0},                                   // no colour of its own
    };
    for (const auto& c : cases) EXPECT_EQ(StlColourAttribute(c.colour), c.attribute) << c.colour;
}

TEST_F(StlExportTest, AModelWithoutFacesGivesTheMessageAndAnEmptyFile) {
    prefs().CurrentLanguage = 1;
    ASSERT_NE(Built({"KURVE rot,1,Projekt", "  DEF(t,0,0,0,4,4)"}), nullptr);
    const std::string path = File("curves.stl");
    ASSERT_EQ(ExportStl(path), StlExportResult::Written);
    ASSERT_EQ(headless.messages().size(), 1u);
    EXPECT_EQ(headless.messages()[0].text, "STL - Export nicht erfolgreich");
    const std::string bytes = ReadBytes(path);
    EXPECT_EQ(bytes.size(), 84u);
    EXPECT_EQ(bytes.substr(80), std::string(4, '\0'));
    EXPECT_EQ(headless.status(), ModelStatusText());
}

TEST_F(StlExportTest, EscKeepsTheOldFileAndTheObjects) {
    Objektdaten* small = Built({"EW rot,1,Projekt", "  S(0.01,0.01,0.01)"});
    ASSERT_NE(small, nullptr);
    ASSERT_NE(Built({"KUGEL16 blau,1,Projekt"}), nullptr);
    const Positions3 before = Positions(small);
    const std::string path = File("old.stl");
    WriteBytes(path, "old");
    for (const int polls : {0, 2, 5, 40}) {
        headless.pressEscapeAfterPolls(polls);
        EXPECT_EQ(ExportStl(path), StlExportResult::Cancelled) << polls;
        EXPECT_EQ(ReadBytes(path), "old");
        EXPECT_EQ(Positions(small), before);
        EXPECT_EQ(model().StlFacetsHead, nullptr);
        EXPECT_EQ(headless.status(), ModelStatusText());
    }
    EXPECT_TRUE(headless.messages().empty());
}

TEST_F(StlExportTest, AFailedWriteKeepsTheTargetAndSaysSo) {
    ASSERT_NE(Built({"EW rot,1,Projekt"}), nullptr);
    // A target that is a folder: the rename over it fails.
    const std::string target = File("taken.stl");
    fs::create_directories(target);
    WriteBytes(target + "/inside", "keep");
    EXPECT_EQ(ExportStl(target), StlExportResult::WriteFailed);
    EXPECT_EQ(ReadBytes(target + "/inside"), "keep");
    EXPECT_EQ(ExportStl(File("missing/folder.stl")), StlExportResult::WriteFailed);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1) << "no temporary left";
}

}  // namespace
}  // namespace kiv
