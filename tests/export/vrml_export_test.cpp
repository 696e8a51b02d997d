// The VRML file of a model: read back by the standard reader without a word on
// its error output, with the coordinates, colours, flags and polygons that
// follow from the model, the same text under a German locale, and the old file
// kept when the new one cannot be written.

#include "export/vrml_export.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/list.h"
#include "core/model_state.h"
#include "core/text_file_save.h"
#include "support/headless_fixture.h"
#include "support/protocol_lines.h"
#include "vrml_reader.h"

namespace kiv::test {
namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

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
    // The shards of this program run side by side: a file for each.
    std::string path = ::testing::TempDir() + "vrml_export_test_" + std::to_string(getpid()) + ".wrl";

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

TEST_F(VrmlExportTest, ASmallObjectIsWrittenTrueToSizeAndLeftExactlyAsItWas) {
    ASSERT_TRUE(RunProtocolLines({"EW rot,1,Projekt", "  S(0.05,0.05,0.05)", "  T(0.3,0.1,0.7)"}));
    Objektdaten* cube = model().ObjectListHead;
    std::vector<Vector3> before;
    for (PointNode* p : Walk(cube->firstPoint, cube->lastPoint)) before.push_back(p->position);
    std::vector<Plane> planes;
    for (FaceNode* f : Walk(cube->firstFace, cube->lastFace)) planes.push_back(f->plane);
    VrmlOptions options;
    options.centreAndScaleWorld = false;
    const auto lines = Export(options);
    auto at = std::find(lines.begin(), lines.end(), "      point [ ");
    EXPECT_EQ(at[1].substr(0, 21), "      0.30 0.10 0.70,");
    size_t i = 0;
    for (PointNode* p : Walk(cube->firstPoint, cube->lastPoint)) {
        EXPECT_EQ(p->position.x, before[i].x);
        EXPECT_EQ(p->position.y, before[i].y);
        EXPECT_EQ(p->position.z, before[i++].z);
    }
    i = 0;
    for (FaceNode* f : Walk(cube->firstFace, cube->lastFace)) EXPECT_EQ(f->plane.d, planes[i++].d);
    EXPECT_EQ(PolygonSizes(lines), std::vector<int>(6, 4));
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
    for (const auto& entry : std::filesystem::directory_iterator(::testing::TempDir()))
        EXPECT_EQ(entry.path().string().find(path + "."), std::string::npos)
            << "temporary file left: " << entry.path();
}

}  // namespace
}  // namespace kiv::test
