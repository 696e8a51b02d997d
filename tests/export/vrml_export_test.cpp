// The VRML file of a model: read back by the standard reader without a word on
// its error output, with the coordinates, colours, flags and polygons that
// follow from the model, the same text under a German locale, and the old file
// kept when the new one cannot be written.

#include "export/vrml_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/face_removal.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/object_editing.h"
#include "core/preferences.h"
#include "protocol/text_file_save.h"
#include "support/boolean_cases.h"
#include "support/file_bytes.h"
#include "support/headless_fixture.h"
#include "support/protocol_lines.h"
#include "vrml_reader.h"

namespace kiv::test {
namespace {

std::string ReadFile(const std::string& path) { return FileBytes(path); }

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream s(text);
    std::string line;
    while (std::getline(s, line)) {
        EXPECT_TRUE(!line.empty() && line.back() == '\r') << "line without CR LF: " << line;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The polygons of the first coordIndex list: the counts of their indices.
std::vector<int> PolygonSizes(const std::vector<std::string>& lines) {
    std::vector<int> sizes;
    auto at = std::find(lines.begin(), lines.end(), "    coordIndex [ ");
    int count = 0;
    for (++at; at != lines.end(); ++at) {
        std::stringstream s(*at);
        std::string item;
        while (std::getline(s, item, ',')) {
            if (item.find(']') != std::string::npos) return sizes;
            if (item.find_first_not_of(' ') == std::string::npos) continue;
            if (std::stoi(item) == -1) {
                sizes.push_back(count);
                count = 0;
            } else {
                ++count;
            }
        }
    }
    return sizes;
}

class VrmlExportTest : public HeadlessModelTest {
protected:
    // One file per test: the test program runs in shards at the same time.
    std::string name = std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".wrl";
    std::string path = ::testing::TempDir() + name;

    void TearDown() override {
        std::filesystem::remove_all(path);
        SetFreeDiskSpaceProbe({});
        HeadlessModelTest::TearDown();
    }

    std::vector<std::string> Export(const VrmlOptions& options = {}) {
        EXPECT_TRUE(ExportVrml(true, options, path)) << model().ErrorText;
        EXPECT_EQ(VrmlReaderErrors(path), "");
        return Lines(ReadFile(path));
    }
};

TEST_F(VrmlExportTest, AUnitCubeFillsTheWorldCube) {
    ASSERT_TRUE(RunProtocolLines({"EW rot,1,Projekt"}));
    Objektdaten* cube = model().ObjectListHead;
    ASSERT_EQ(cube->xMax - cube->xMin, 1);
    const auto lines = Export();
    EXPECT_EQ(lines.front(), "#VRML V2.0 utf8");
    EXPECT_TRUE(Has(lines, "  position  0  0  20.0 }"));
    EXPECT_TRUE(Has(lines, "      -5.0 -5.0 -5.0,  5.0 -5.0 -5.0,  5.0  5.0 -5.0,") ||
                Has(lines, "      -5.0 -5.0 -5.0, 5.0 -5.0 -5.0, 5.0 5.0 -5.0,"));
    for (const char* line : {"DEF Objekt_1 Transform {", "    convex TRUE", "    solid TRUE", "    ccw TRUE",
                             "    colorPerVertex FALSE", "    creaseAngle 0.42"})
        EXPECT_TRUE(Has(lines, line)) << line;
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("diffuseColor") != std::string::npos; }), 1);
    EXPECT_FALSE(Has(lines, "    color Color {"));
    EXPECT_EQ(PolygonSizes(lines), std::vector<int>(6, 4));
}

TEST_F(VrmlExportTest, CornersLieOnTheWorldCubeWhateverTheirLayout) {
    ASSERT_TRUE(RunProtocolLines({"EW rot,1,Projekt"}));
    const auto lines = Export();
    auto at = std::find(lines.begin(), lines.end(), "      point [ ");
    ASSERT_NE(at, lines.end());
    std::string numbers;
    for (++at; at != lines.end() && at->find("] }") == std::string::npos; ++at) numbers += *at;
    numbers += *at;
    std::replace(numbers.begin(), numbers.end(), ',', ' ');
    numbers.erase(numbers.find(']'));
    std::stringstream s(numbers);
    double value = 0;
    int count = 0;
    while (s >> value) {
        EXPECT_EQ(std::abs(value), 5.0);
        ++count;
    }
    EXPECT_EQ(count, 24);
}

TEST_F(VrmlExportTest, FacesOfTwoColoursGetAColourNodeAndOneIndexPerFace) {
    ASSERT_TRUE(RunProtocolLines({"EW rot,1,Projekt"}));
    model().ObjectListHead->firstFace->colour = 0xFF0000;  // blue
    const auto lines = Export();
    EXPECT_TRUE(Has(lines, "    color Color {"));
    EXPECT_TRUE(Has(lines, "    colorIndex ["));
    for (const std::string& l : lines) EXPECT_EQ(l.find("diffuseColor"), std::string::npos);
    auto at = std::find(lines.begin(), lines.end(), "    colorIndex [");
    std::string indices;
    for (++at; *at != "  ]"; ++at) indices += *at;
    EXPECT_EQ(std::count(indices.begin(), indices.end(), ','), 6);
    EXPECT_EQ(std::count(indices.begin(), indices.end(), '0'), 1);  // the first face has the first colour
    auto colours = std::find(lines.begin(), lines.end(), "        color [");
    EXPECT_EQ(colours[1], "       0.0 0.0 1.0, 0.72 0.0 0.0, ] }");
}

TEST_F(VrmlExportTest, TransparencyAndLineSets) {
    ASSERT_TRUE(RunProtocolLines({"EW rot,1,Projekt", "STRECKE blau,1,Projekt", "  DEF(0,0,0,3,4,0)"}));
    model().ObjectListHead->transparency = 40;
    VrmlOptions options;
    options.centreAndScaleWorld = false;
    const auto lines = Export(options);
    EXPECT_TRUE(Has(lines, "    transparency 0.40"));
    EXPECT_TRUE(Has(lines, "  geometry  IndexedLineSet {"));
    EXPECT_TRUE(Has(lines, "    emissiveColor  0.0 0.0 0.7"));
    EXPECT_TRUE(Has(lines, "       0 1 -1]"));
    EXPECT_TRUE(Has(lines, "  position  0  0  8.0 }"));  // twice the largest extent, 4
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("creaseAngle") != std::string::npos; }), 1);
}

TEST_F(VrmlExportTest, TheTextIsTheSameUnderAGermanLocale) {
    ASSERT_TRUE(RunProtocolLines({"EW rot,1,Projekt", "  S(0.3,1.7,2.5)", "  D(10,20,30)"}));
    int32_t failures = 0;
    const std::string plain = VrmlFileText({}, failures);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the de_DE.UTF-8 locale is not installed";
    const std::string german = VrmlFileText({}, failures);
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(german, plain);
    EXPECT_NE(plain.find("."), std::string::npos);
}

// What the export changes of an object while writing it: positions, planes and
// the direction of every edge.
struct ObjectSnapshot {
    std::vector<Vector3> points;
    std::vector<Plane> planes;
    std::vector<std::pair<const PointNode*, const PointNode*>> edgeEnds;

    explicit ObjectSnapshot(const Objektdaten* object) {
        for (const PointNode* p : Walk(object->firstPoint, object->lastPoint)) points.push_back(p->position);
        for (const FaceNode* f : Walk(object->firstFace, object->lastFace)) planes.push_back(f->plane);
        for (const EdgeNode* e : Walk(object->firstEdge, object->lastEdge))
            edgeEnds.emplace_back(e->startPoint, e->endPoint);
    }
    void ExpectSame(const ObjectSnapshot& after) const {
        ASSERT_EQ(points.size(), after.points.size());
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(points[i].x, after.points[i].x);
            EXPECT_EQ(points[i].y, after.points[i].y);
            EXPECT_EQ(points[i].z, after.points[i].z);
        }
        ASSERT_EQ(planes.size(), after.planes.size());
        for (size_t i = 0; i < planes.size(); ++i) {
            EXPECT_EQ(planes[i].d, after.planes[i].d);
            EXPECT_EQ(planes[i].normal.x, after.planes[i].normal.x);
        }
        EXPECT_EQ(edgeEnds, after.edgeEnds);
    }
};

TEST_F(VrmlExportTest, ASmallObjectIsWrittenTrueToSizeAndLeftExactlyAsItWas) {
    ASSERT_TRUE(RunProtocolLines({"EW rot,1,Projekt", "  S(0.05,0.05,0.05)", "  T(0.3,0.1,0.7)"}));
    Objektdaten* cube = model().ObjectListHead;
    const ObjectSnapshot before(cube);
    VrmlOptions options;
    options.centreAndScaleWorld = false;
    const auto lines = Export(options);
    auto at = std::find(lines.begin(), lines.end(), "      point [ ");
    EXPECT_EQ(at[1].substr(0, 21), "      0.30 0.10 0.70,");
    before.ExpectSame(ObjectSnapshot(cube));
    EXPECT_EQ(PolygonSizes(lines), std::vector<int>(6, 4));
}

// A small plate with a hole through it, written enlarged: its faces with holes
// become one polygon each, and no edge keeps another direction.
TEST_F(VrmlExportTest, ASmallPlateWithAHoleIsLeftExactlyAsItWas) {
    const BooleanOutcome plate = RunBooleanCase(BoxLines({0, 0, 0}, {0.3L, 0.3L, 0.1L}),
                                                BoxLines({0.1L, 0.1L, -0.1L}, {0.1L, 0.1L, 0.3L}), 4);
    ASSERT_NE(plate.result, nullptr) << model().ErrorText;
    for (Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail)) o->visible = o == plate.result;
    ASSERT_EQ(plate.result->convex, 0);
    const ObjectSnapshot before(plate.result);
    VrmlOptions options;
    options.centreAndScaleWorld = false;
    const auto lines = Export(options);
    before.ExpectSame(ObjectSnapshot(plate.result));
    // Top and bottom are one polygon each: the outer ring and the hole joined by a bridge (4 + 1 + 4 + 1).
    const std::vector<int> sizes = PolygonSizes(lines);
    EXPECT_EQ(std::count(sizes.begin(), sizes.end(), 10), 2);
    EXPECT_EQ(std::count(sizes.begin(), sizes.end(), 4), static_cast<long>(sizes.size()) - 2);
}

TEST_F(VrmlExportTest, HiddenAndLockedObjectsAreLeftOut) {
    ASSERT_TRUE(RunProtocolLines({"EW rot,1,Projekt", "EW rot,1,Projekt", "  T(2,0,0)", "EW blau,1,Projekt",
                                  "  T(4,0,0)"}));
    model().ObjectListHead->visible = 0;
    model().ObjectListHead->next->group = -1;
    const auto lines = Export();
    EXPECT_TRUE(Has(lines, "DEF Objekt_1 Transform {"));
    EXPECT_FALSE(Has(lines, "DEF Objekt_2 Transform {"));
    EXPECT_TRUE(Has(lines, "    diffuseColor  0.0 0.0 0.72"));
}

// An open box with a mast and a diagonal on no face: after the faces a second
// shape with only those two edges, their three points numbered from 0; the rim
// of the open side bounds one face and is not written again.
TEST_F(VrmlExportTest, EdgesOnNoFaceOfAnOpenSurfaceGetALineSetOfTheirOwn) {
    ASSERT_TRUE(RunProtocolLines({"EW rot,1,Projekt"}));
    Objektdaten* box = model().ObjectListHead;
    auto pointAt = [box](const Vector3& at) {
        for (PointNode* p : Walk(box->firstPoint, box->lastPoint))
            if (PointsEqual(p->position, at)) return p;
        return static_cast<PointNode*>(nullptr);
    };
    FaceNode* top = nullptr;
    for (FaceNode* f : Walk(box->firstFace, box->lastFace)) {
        bool allUp = true;
        for (EdgeUseNode* use : Walk(f->firstEdgeUse, f->lastEdgeUse))
            allUp = allUp && use->edge->startPoint->position.z == 1 && use->edge->endPoint->position.z == 1;
        if (allUp) top = f;
    }
    ASSERT_NE(top, nullptr);
    bool removed = false;
    RemoveObjectFaces(box, top, removed);
    ASSERT_TRUE(removed);
    PointNode* corner = pointAt({0, 0, 0});
    PointNode* opposite = pointAt({1, 1, 0});
    ASSERT_TRUE(corner && opposite);
    PointNode* tip = NewNode<PointNode>();
    tip->position = {0, 0, 3};
    ASSERT_TRUE(AppendObjectPoint(tip, box));
    ASSERT_NE(CreateObjectEdge(corner, tip, box, 0, 0, nullptr, nullptr), nullptr);
    ASSERT_NE(CreateObjectEdge(corner, opposite, box, 0, 0, nullptr, nullptr), nullptr);
    VrmlOptions options;
    options.centreAndScaleWorld = false;
    const auto lines = Export(options);
    EXPECT_EQ(PolygonSizes(lines), std::vector<int>(5, 4));
    const auto shape = std::find(lines.begin(), lines.end(), "Shape {");
    ASSERT_NE(shape, lines.end());
    EXPECT_TRUE(std::find(lines.begin(), shape, "  geometry  IndexedFaceSet {") != shape);
    EXPECT_EQ(shape[4], "  geometry  IndexedLineSet {");
    EXPECT_EQ(shape[6], "      point [ ");
    EXPECT_EQ(shape[7], "      0.0 0.0 0.0, 0.0 0.0 3.0, 1.0 1.0 0.0,");
    EXPECT_EQ(shape[8], "      ] }");
    EXPECT_EQ(shape[9], "    coordIndex [ ");
    EXPECT_EQ(shape[10], "      0 1 -1 0 2 -1 ]");
}

// Facets of a curved surface shade smoothly: 1.2 times the angle between
// neighbours, here 2 pi / 80 round the cylinder; a cube has no curved surface.
TEST_F(VrmlExportTest, TheAutomaticCreaseAngleFollowsTheCurvedSurfaces) {
    ASSERT_TRUE(RunProtocolLines({"EW rot,1,Projekt", "ZYLINDERFLAECHE blau,1,Projekt", "  DEF(KXY,0,0,3)"}));
    ASSERT_EQ(model().ObjectListTail->faceCount, 82);
    VrmlOptions options;
    options.automaticCrease = true;
    const auto lines = Export(options);
    std::vector<std::string> crease;
    for (const std::string& l : lines)
        if (l.find("creaseAngle") != std::string::npos) crease.push_back(l);
    const std::vector<std::string> expected{"    creaseAngle 0.01",
                                            "    creaseAngle " + FormatNumber(2, 1.2L * 2 * Pi / 80)};
    EXPECT_EQ(crease, expected);
    EXPECT_EQ(expected[1], "    creaseAngle  0.09");
}

// A face whose boundary does not close can be neither traced nor cut into
// triangles: it is left out and the count reported after the file is written.
TEST_F(VrmlExportTest, FacesThatCannotBeWrittenAreCountedAfterTheFile) {
    prefs().CurrentLanguage = 1;
    ASSERT_TRUE(RunProtocolLines({"EW rot,1,Projekt"}));
    EdgeUseNode* broken = model().ObjectListHead->firstFace->firstEdgeUse;
    EdgeNode* edge = broken->edge;
    broken->edge = nullptr;
    const auto lines = Export();
    broken->edge = edge;
    EXPECT_EQ(PolygonSizes(lines), std::vector<int>(5, 4));
    ASSERT_FALSE(headless.messages().empty());
    EXPECT_EQ(headless.messages().back().text,
              "1 Facetten konnten nicht zerlegt werden. (87)\nDas Ergebnis ist eventuell nicht optimal. (248)");
}

// Esc stops the export between objects: the old file stays, no message; until
// then the status line showed how far it had come.
TEST_F(VrmlExportTest, EscStopsTheExportAndKeepsTheOldFile) {
    ASSERT_TRUE(RunProtocolLines({"EW rot,1,Projekt", "EW blau,1,Projekt", "  T(2,0,0)", "EW gelb,1,Projekt",
                                  "  T(4,0,0)"}));
    { std::ofstream(path) << "old"; }
    prefs().CurrentLanguage = 0;
    headless.pressEscapeAfterPolls(1);
    EXPECT_FALSE(ExportVrml(true, {}, path));
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_TRUE(headless.messages().empty());
    const auto& statuses = headless.statusHistory();
    EXPECT_NE(std::find(statuses.begin(), statuses.end(), "Export as VRML - file...  33 %"), statuses.end());
    EXPECT_EQ(std::find(statuses.begin(), statuses.end(), "Export as VRML - file...  100 %"), statuses.end());
    EXPECT_EQ(model().ObjectCount, 3);
}

// Nothing to export: a message, and the old file stays as it was.
TEST_F(VrmlExportTest, AModelWithoutAVisibleObjectIsNotWritten) {
    ASSERT_TRUE(RunProtocolLines({"EW rot,1,Projekt"}));
    model().ObjectListHead->visible = 0;
    { std::ofstream(path) << "old"; }
    prefs().CurrentLanguage = 0;
    EXPECT_FALSE(ExportVrml(true, {}, path));
    EXPECT_EQ(ReadFile(path), "old");
    ASSERT_EQ(headless.messages().size(), 1u);
    EXPECT_EQ(headless.messages().back().text, "No visible object to export.\nThe VRML file was not written.");
    EXPECT_FALSE(model().ErrorText.empty());
}

TEST_F(VrmlExportTest, AFailedWriteKeepsTheOldFileAndSaysSo) {
    ASSERT_TRUE(RunProtocolLines({"EW rot,1,Projekt"}));
    { std::ofstream(path) << "old"; }
    SetFreeDiskSpaceProbe([](const std::string&) { return int64_t{100}; });
    EXPECT_FALSE(ExportVrml(true, {}, path));
    EXPECT_EQ(ReadFile(path), "old");
    ASSERT_FALSE(headless.messages().empty());
    EXPECT_NE(headless.messages().back().text.find("VRML"), std::string::npos);
    SetFreeDiskSpaceProbe({});

    // A folder in the file's place cannot be replaced.
    std::filesystem::remove(path);
    std::filesystem::create_directories(path + "/inside");
    EXPECT_FALSE(ExportVrml(true, {}, path));
    EXPECT_TRUE(std::filesystem::is_directory(path + "/inside"));
    EXPECT_NE(headless.messages().back().text.find(path), std::string::npos);
    EXPECT_NE(headless.messages().back().text.find(prefs().CurrentLanguage == 1
                                                        ? "Datenfehler oder zu wenig Arbeitsspeicher."
                                                        : "Data problem or not enough memory."),
              std::string::npos);
    for (const auto& entry : std::filesystem::directory_iterator(::testing::TempDir()))
        EXPECT_EQ(entry.path().filename().string().find(name + "."), std::string::npos)
            << "temporary file left: " << entry.path();
}

}  // namespace
}  // namespace kiv::test
