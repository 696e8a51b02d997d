// Project files: the file form of protocol lines, saving, opening with faulty
// objects commented out, refusing unsafe or damaged files,
// and whole projects through the fixtures: written as Windows-1252 with CR LF,
// read back from that and from UTF-8 with LF.

#include "protocol/project_files.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "core/object_text_cache.h"
#include "core/preferences.h"
#include "core/variables.h"
#include "platform/headless_ui.h"
#include "protocol/definition_lines.h"
#include "protocol/object_text_writer.h"
#include "protocol/project_file_format.h"
#include "protocol/project_management.h"
#include "protocol/protocol_append.h"
#include "protocol/protocol_run.h"
#include "protocol/text_file_save.h"
#include "protocol/variable_definitions.h"
#include "support/model_fixture.h"
#include "support/paths.h"
#include "support/protocol_lines.h"

namespace kiv::test {
namespace {

namespace fs = std::filesystem;

// A tetrahedron with the volume 1/6; its faces list their edges in boundary order.
const StringList KeilText = {
    "KEIL erzeugt von DARA19z", "konvex nichtmodelliert", "0.250  0.250  0.250", "4", "0.0  0.0  0.0",
    "1.0  0.0  0.0", "0.0  1.0  0.0", "0.0  0.0  1.0", "6", "1 2", "2 3", "3 1", "1 4", "2 4", "3 4", "4 rot",
    "3 rot", "1", "2", "3", "3 rot", "1", "5", "4", "3 rot", "2", "6", "5", "3 rot", "3", "6", "4"};

// A unit square plate.
const StringList FluegelText = {"FLÜGEL erzeugt von DARA19z", "konvex nichtmodelliert", "0.50  0.50  0.0", "4",
                                "0.0  0.0  0.0", "1.0  0.0  0.0", "1.0  1.0  0.0", "0.0  1.0  0.0", "4", "1 2",
                                "2 3", "3 4", "4 1", "1 blau", "4 blau", "1", "2", "3", "4"};

// Every kind of line the protocol knows; tests/fixtures/project_all_kinds.kvp is
// this project as the writer writes it.
const StringList AllKinds = {
    "' Alle Arten von Zeilen: Würfel, Kugel, Grüße",
    "EW rot,1,Projekt",
    "  T(1,0,0)",
    "  S(2,1,1)",
    "W hellgrau,3,Projekt",
    "  SXY(0,0,1)",
    "PR6G2 blau,2,Wände",
    "  D(0,0,30)",
    "PY5G1 oliv,1,Wände",
    "  DG(0,0,0,0,0,1,45)",
    "KUGEL16 grün,1,Projekt",
    "  Z(0.5,0,0,0)",
    "HKU16G1 gelb,1,Projekt",
    "  M(1,0,0,0,1,0,0,0,1)",
    "TETRAEDER rot,1,Projekt",
    "TORUS schwarz,1,Projekt",
    "  DEF(0.5,8,2,360,4)",
    "  D(90,0,0)",
    "QXY gelb,1,Böden",
    "  T(0,0,-1)",
    "POLY7 rot,1,Böden",
    "KXY blau,1,Böden",
    "RASTER schwarz,1,Projekt",
    "  DEF(10,5,1,1)",
    "STRECKE rot,2,Projekt",
    "  DEF(0,0,0,1,2,3)",
    "TEXT rot,1,Projekt",
    "  DEF(1,1,1,0,1,0,0,12,Arial,erzeugt von Hand, created by me)",
    "KEIL rot,1,Projekt",
    "  T(2,0,0)",
    "' ***** KEIL created by DARA19z *****",
    "FLÜGEL blau,1,Wände",
    "  T(0,3,0)",
    "' erzeugt von Hand",
    "KEIL grün,1,Projekt",
    "END",
};

// tests/fixtures/project_variables.kvp.
const StringList VariablesProtocol = {"' Variablen: Höhe h, Breite a",
                                      "EW rot,1,Projekt",
                                      "  S(A,A,H)",
                                      "PRKG2 blau,1,Projekt",
                                      "  T(0,0,H)",
                                      "TORUS schwarz,1,Projekt",
                                      "  DEF(1,8,a+1,360,8)",
                                      "  Z(W+1,0,0,0)"};
// The definition of h reads a, so a has to stand before it; a = 2 gives h = 6. No line of the
// protocol uses k, yet it must survive saving and loading like the others.
const StringList VariablesMemo = {"' Maße", "a=2", "h=a*3", "k=5", "w=0..1,0.1"};

std::string Fixture(const std::string& name) { return test::FixturePath(name); }

// Binary mode keeps the CR LF pairs, which the comparisons with the fixtures depend on. A file
// that cannot be opened reads as an empty string.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The stream is a temporary that closes at the end of the statement, so the bytes are written out
// before the caller opens the file. An existing file is replaced.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The bytes with the first occurrence of `from` replaced.
std::string Replaced(std::string bytes, const std::string& from, const std::string& to) {
    // A pattern that is not found must fail the test, since the caller would otherwise load the
    // undamaged fixture. The main fixture is Windows-1252 while the literals here are UTF-8, so
    // patterns for it have to be plain ASCII.
    const size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) bytes.replace(at, from.size(), to);
    return bytes;
}

// Copies the texts out of the linked list, so the result can still be compared after the protocol
// has been extended or cleared. An empty protocol gives an empty list.
StringList ProtocolLines() {
    StringList lines;
    const ModelState& m = model();
    if (m.ProtocolHead)
        for (const Texte* line : Walk(m.ProtocolHead, m.ProtocolTail)) lines.push_back(line->line);
    return lines;
}

// Every object as kivdump shows it: its header line, then its object text.
StringList ObjectDump() {
    StringList dump;
    const ModelState& m = model();
    if (!m.ObjectListHead) return dump;
    for (const Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail)) {
        // An object without a line of its own gets an empty header, which keeps one header entry
        // per object in the dump.
        const std::string header = object->firstLine ? object->firstLine->line : std::string();
        dump.push_back(header);
        // The name is taken from the header line, so two dumps agree only if the headers, the
        // order of the objects and their geometry agree.
        const StringList text = ObjectTextLines(*object, FileNamePart(HeaderNamePart(header)), false);
        dump.insert(dump.end(), text.begin(), text.end());
    }
    return dump;
}

// The list includes the variables that exist without any definition: x, y, t, u and v come first,
// then the user's own in the order of definition.
StringList VariableNames() {
    StringList names;
    for (const Tvarliste& variable : variables().UserVariableList) names.push_back(variable.Name);
    return names;
}

// Runs the lines appended since the line given (nil: the whole protocol).
bool RunAppendedLines(Texte* before) {
    // Callers pass the tail they noted before loading. If it is still the tail, nothing was
    // appended and there is nothing to run; otherwise the run starts at the line after it.
    Texte* first = before ? (before == model().ProtocolTail ? nullptr : before->next) : model().ProtocolHead;
    if (!first) return true;
    // Pass 0 checks the lines and pass 1 builds the objects; a failed check stops before anything
    // is built.
    return RunProtocol("kvp", 0, {first, model().ProtocolTail}) && RunProtocol("kvp", 1, {first, model().ProtocolTail});
}

// The variables window's run of a file with variables: its lines become the
// protocol, the definitions are evaluated, the protocol runs.
bool RunAsVariablesWindow() {
    // The lines come from the last load, which leaves them in EditorLines. The definitions have to
    // be evaluated before the run, because the protocol's formulas read the variables.
    AppendProtocolLines(projectFiles().EditorLines);
    return EvaluateVariableLines() && RunAppendedLines(nullptr);
}

// Gives each test its own temporary folder and a headless user interface that takes queued answers
// and records questions and messages. The project, variable and user interface state lives outside
// the fixture, so it is reset around each test.
class ProjectFileTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        ResetProjectFileState();
        ResetProjectManagement();
        ResetVariableDefinitions();
        setUi(&ui_);
        // mkdtemp overwrites the six X in place with the name it picked, so it needs a writable
        // string and folder_ can be set only after the call.
        std::string pattern = (fs::temp_directory_path() / "kiv-kvp-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern + "/";
    }
    void TearDown() override {
        // A test may end early with its own disk probe still installed, so the probe is removed
        // here as well.
        SetFreeDiskSpaceProbe({});
        // The interface pointer refers to a member of this fixture and must be cleared before the
        // fixture is destroyed.
        setUi(nullptr);
        std::error_code error;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not stop the resets below.
        fs::remove_all(folder_, error);
        ResetProjectFileState();
        ResetVariableDefinitions();
        ModelTest::TearDown();
    }

    // The KEIL and FLÜGEL lines of AllKinds are built from these texts, so they must be in the
    // cache before the protocol runs.
    static void CacheProjectTexts() {
        CacheObjectFile(KeilText);
        CacheObjectFile(FluegelText);
    }

    static void DefineVariables(const StringList& lines) {
        variableDefinitions().DefinitionLines = lines;
        // A failed ASSERT leaves only this helper; the test that called it goes on with whatever
        // was parsed.
        ASSERT_TRUE(ParseVariableDefinitions()) << model().ErrorText;
    }

    // A fresh model as the new-project command leaves it: no protocol, no
    // objects, no cached texts, no variables.
    static void StartFresh() { StartNewProject(); }

    std::string Path(const std::string& name) const { return folder_ + name; }

    HeadlessUi ui_;
    std::string folder_;
};

// ----- the file form of protocol lines

TEST_F(ProjectFileTest, WritesEachLineInItsFileForm) {
    // Three texts with a dummy body are enough, since only their names matter: PROFIL and BAHN
    // appear in DEF parameters, KANTE in a commented-out header.
    CacheObjectFile({"PROFIL created by test", "x"});
    CacheObjectFile({"BAHN created by test", "x"});
    CacheObjectFile({"KANTE created by test", "x"});
    struct Row {
        const char* line;
        const char* written;  // nullptr: not written
    };
    const Row rows[] = {
        {"' Kommentar: created by me, erzeugt ***** (1,2)", "' Kommentar: created by me, erzeugt ***** (1,2)"},
        {"   ", nullptr},
        {"\"EW rot,1,Projekt", nullptr},
        {"end", "end"},
        {"ew rot,1,Projekt", "ew rot,1,Projekt"},
        {"  t( 1, 2 ,a+ 3 )", "  T(1,2,A+3)"},
        {"pr6g2 blau,2,Wände", "pr6g2 blau,2,Wände"},
        {"pr7g1 blau,2,Wände", "PR7G1 blau,2,Wände"},
        {"c:\\daten\\keil rot,1,Wände", "KEIL rot,1,Wände"},
        {"keil", "KEIL schwarz,"},
        {"DREHFLAECHE rot,1,Projekt", "DREHFLAECHE rot,1,Projekt"},
        {"  DEF(C:\\Daten\\Profil,6) ", "  DEF(Profil,6)"},
        {"  DEF(PROFIL,8)", "  DEF(PROFIL,8)"},
        {"  DEF(KXY,6)", "  DEF(KXY,6)"},
        {"  def(2+sin(t),0,t,0,360,12,10)", "  def(2+sin(t),0,t,0,360,12,10)"},
        {"SCHIEBFLAECHE rot,1,Projekt", "SCHIEBFLAECHE rot,1,Projekt"},
        {"  DEF(d:\\PROFIL,0,0,0,1,1,BAHN)", "  DEF(PROFIL,0,0,0,1,1,BAHN)"},
        {"  DEF(t,0,0,0,1,1,/home/BAHN)", "  DEF(t,0,0,0,1,1,BAHN)"},
        {"TORUS schwarz,1,Projekt", "TORUS schwarz,1,Projekt"},
        {"  DEF(0.5,8,2,360,4)", "  DEF(0.5,8,2,360,4)"},
        {"XTEIL rot,1,Projekt", "XTEIL rot,1,Projekt"},
        {"TEIL rot,1,Projekt", "TEIL rot,1,Projekt"},
        // Commented-out objects keep the texts they name; comments name none.
        {"'KANTE rot,1,Projekt", "'KANTE rot,1,Projekt"},
        {"'DREHFLAECHE rot,1,Projekt", "'DREHFLAECHE rot,1,Projekt"},
        {"'  DEF(PROFIL,6)", "'  DEF(PROFIL,6)"},
        {"'WAND rot,1,Projekt", "'WAND rot,1,Projekt"},
    };
    // One output collects all rows, as in a real save. A DEF row belongs to the header row before
    // it, so moving rows changes what their parameters mean.
    ProjectOutput output;
    StringList expected;
    for (const Row& row : rows) {
        // With false, a faded line, marked by a leading double quote, is left out. With true it
        // would be kept, as the test of saving all shows.
        WriteProjectLine(row.line, false, output);
        if (row.written) expected.push_back(row.written);
    }
    EXPECT_EQ(output.lines, expected);
    // Each text once, in the order of first use; plane figures are no texts.
    EXPECT_EQ(output.usedObjectFiles,
              (StringList{"C:\\DATEN\\KEIL.DAT", "C:\\DATEN\\PROFIL.DAT", "/HOME/BAHN.DAT", "XTEIL.DAT", "TEIL.DAT",
                          "KANTE.DAT"}));
}

TEST_F(ProjectFileTest, SavingAllWritesFadedLinesWithoutTheirMark) {
    AppendProtocolLines({"\"EW rot,1,Projekt", "\"  T(1,0,0)", "W blau,1,Projekt"});
    // The lines are appended but not run, so no object has been hidden and the count has to be set
    // by hand for the question to come up.
    model().HiddenObjectCount = 1;
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        // Clears the question of the round before, so that exactly one is expected. Both rounds
        // write the same file, and the second must replace the first.
        ui_.clear();
        ui_.queueAnswer(answer);
        ASSERT_TRUE(SaveProject(Path("faded.kvp")));
        ASSERT_EQ(ui_.questions().size(), 1u);
        EXPECT_EQ(ui_.questions().front(), "Es gibt ausgeblendete Objekte. Alles speichern?");
        const std::string expected = answer == Answer::Yes
                                         ? "EW rot,1,Projekt\r\n  T(1,0,0)\r\nW blau,1,Projekt\r\n"
                                         : "W blau,1,Projekt\r\n";
        EXPECT_EQ(ReadBytes(Path("faded.kvp")), expected);
    }
}

TEST_F(ProjectFileTest, TheVariablesSectionHoldsTheDefinitionsThatAreNotBlank) {
    AppendProtocolLines({"EW rot,1,Projekt"});
    // Blank definitions alone must not produce the separator, because a file with a separator is
    // taken for a project with variables and is not loaded into the protocol.
    variableDefinitions().DefinitionLines = {"  ", ""};
    EXPECT_EQ(ProjectSections(false).lines, (StringList{"EW rot,1,Projekt"}));
    // Only the blank line disappears; the comment among the definitions is kept.
    variableDefinitions().DefinitionLines = {"a=2", "", "' Höhe", "h=a*3"};
    EXPECT_EQ(ProjectSections(false).lines, (StringList{"EW rot,1,Projekt", "*****", "a=2", "' Höhe", "h=a*3"}));
}

TEST_F(ProjectFileTest, ReadsEachLineInItsLoadedForm) {
    CacheObjectFile({"PROFIL created by test", "x"});
    CacheObjectFile({"BAHN created by test", "x"});
    const std::pair<const char*, const char*> rows[] = {
        {"' comment, created by me", "' comment, created by me"},
        {"END", "END"},
        {"c:\\daten\\Keil.dat rot", "Keil rot,1,Projekt"},
        {"ew", "EW schwarz,1,Projekt"},
        {"pr6g2 Rot,2,Wände", "PR6G2 rot,2,Wände"},
        {"  T(1,0,0)", "  T(1,0,0)"},
        {"rohrflaeche blau,2,Rohre", "PROFILFLAECHE blau,2,Rohre"},
        {"  DEF(C:\\Daten\\profil.dat,d:\\BAHN,6)  ", "  DEF(profil,BAHN,6)"},
        {"DREHFLAECHE rot,1,Projekt", "DREHFLAECHE rot,1,Projekt"},
        {"  DEF(/home/x/NICHTDA,6)", "  DEF(/home/x/NICHTDA,6)"},
        {"SCHIEBFLAECHE rot,1,Projekt", "SCHIEBFLAECHE rot,1,Projekt"},
        {"  DEF(t,0,0,0,1,1,D:\\BAHN.DAT)", "  DEF(t,0,0,0,1,1,BAHN)"},
        {"  DEF(X\\PROFIL,0,0,0,1,1,X\\BAHN)", "  DEF(PROFIL,0,0,0,1,1,X\\BAHN)"},
    };
    // The same string is passed for all rows, because a DEF line can be read only with the kind of
    // object its header named. The rows therefore stand in the order of a protocol. NICHTDA is not
    // cached and keeps its folder.
    std::string keyword;
    for (const auto& [line, loaded] : rows) EXPECT_EQ(LoadedProjectLine(line, keyword), loaded) << line;
}

TEST_F(ProjectFileTest, BlockHeadersAndTheSeparatorStandOnTheirOwnLines) {
    // A name with a folder still counts as a header. The loader then refuses the file because of
    // the name instead of reading the line as part of the protocol.
    for (const char* header : {"KEIL created by DARA19z", "  KEIL erzeugt von KIV", "~0012345 created by x",
                               "..\\KEIL created by DARA19z"})
        EXPECT_TRUE(IsBlockHeader(header)) << header;
    // These have the words in the wrong place: after a comment sign, behind commas, without a name
    // in front, joined to the name, or without what follows them.
    for (const char* line : {"' KEIL created by DARA19z", "EW rot,1,created", "  DEF(0,0,0,0,0,0,0,12,Arial,A created)",
                             "created by me", "KEILcreated by x", "a = created"})
        EXPECT_FALSE(IsBlockHeader(line)) << line;
    EXPECT_EQ(BlockName("  FLÜGEL erzeugt von DARA19z"), "FLÜGEL");
    // Exactly five asterisks count, with blanks allowed around them.
    EXPECT_TRUE(IsVariablesSeparator(" ***** "));
    for (const char* line : {"' *****", "****** ", "***** a", "' ***** Wände *****"})
        EXPECT_FALSE(IsVariablesSeparator(line)) << line;
}

// ----- whole projects

TEST_F(ProjectFileTest, AProjectOfEveryKindIsWrittenAsTheFixtureAndReadBack) {
    CacheProjectTexts();
    ASSERT_TRUE(RunProtocolLines(AllKinds)) << model().ErrorText;
    // Taken from the run that never saw a file; it is the yardstick for both reloads below.
    const StringList objects = ObjectDump();
    // Set by hand so that the check after saving can see the save clear it.
    model().ProjectModified = 1;

    ASSERT_TRUE(SaveProject(Path("alle.kvp")));
    EXPECT_EQ(model().ProjectModified, 0);
    EXPECT_EQ(model().ProjectFileName, Path("alle.kvp"));
    EXPECT_TRUE(model().ErrorText.empty());
    // Comparing bytes also covers the encoding of the umlauts, the line ends and the order of the
    // packed texts.
    EXPECT_EQ(ReadBytes(Path("alle.kvp")), ReadBytes(Fixture("project_all_kinds.kvp")));

    // Into a fresh model without any cached text.
    StartFresh();
    // With an empty cache the wedge and the wing can come only from the packed texts in the file.
    ASSERT_TRUE(objectTextCache().ObjectFileCache.empty());
    ASSERT_TRUE(LoadProjectFile(Path("alle.kvp"))) << model().ErrorText;
    EXPECT_TRUE(model().ErrorText.empty());
    EXPECT_EQ(projectFiles().ProjectHasVariables, 0);
    EXPECT_EQ(ProtocolLines(), AllKinds);
    EXPECT_EQ(model().ProtocolLineCount, static_cast<int32_t>(AllKinds.size()));
    ASSERT_EQ(objectTextCache().ObjectFileCache.size(), 2u);
    // The first line carries the name and the words of creation, which follow the language of the
    // interface, so only the body is compared.
    EXPECT_TRUE(StringListsMatchAfterFirst(objectTextCache().ObjectFileCache[0], KeilText));
    EXPECT_TRUE(StringListsMatchAfterFirst(objectTextCache().ObjectFileCache[1], FluegelText));
    // Loading only appends the lines; the objects appear with this separate run.
    ASSERT_TRUE(RunAppendedLines(nullptr)) << model().ErrorText;
    EXPECT_EQ(ObjectDump(), objects);

    // After a new project that keeps the cache: the same texts, nothing renamed.
    NewProject();
    ASSERT_TRUE(LoadProjectFile(Path("alle.kvp"))) << model().ErrorText;
    // The packed texts equal the cached ones, so the cache must neither grow nor give them new
    // names, and the protocol can keep its headers.
    EXPECT_EQ(objectTextCache().ObjectFileCache.size(), 2u);
    ASSERT_TRUE(RunAppendedLines(nullptr)) << model().ErrorText;
    EXPECT_EQ(ObjectDump(), objects);
}

TEST_F(ProjectFileTest, TheUtf8VariantWithLineFeedsReadsAsTheSameProject) {
    ASSERT_TRUE(LoadProjectFile(Fixture("project_all_kinds.kvp"))) << model().ErrorText;
    ASSERT_TRUE(RunAppendedLines(nullptr)) << model().ErrorText;
    // The fixture in Windows-1252 with CR LF sets the yardstick, then the UTF-8 file has to give
    // the same lines and objects.
    const StringList objects = ObjectDump();
    StartFresh();
    ASSERT_TRUE(LoadProjectFile(Fixture("project_all_kinds_utf8.kvp"))) << model().ErrorText;
    EXPECT_EQ(ProtocolLines(), AllKinds);
    ASSERT_TRUE(RunAppendedLines(nullptr)) << model().ErrorText;
    EXPECT_EQ(ObjectDump(), objects);
    // The text of the last object: the packed tetrahedron where its text put it.
    const Objektdaten* keil = model().ObjectListTail;
    ASSERT_NE(keil, nullptr);
    EXPECT_EQ(keil->colourName, "grün");
    // Four points and four faces are the tetrahedron of KEIL, the last object line of the project.
    EXPECT_EQ(keil->pointCount, 4);
    EXPECT_EQ(keil->faceCount, 4);
}

TEST_F(ProjectFileTest, AProjectWithVariablesIsNotRunButGivenToTheEditor) {
    // The protocol writes A, H and W in capitals while the definitions use small letters, so names
    // have to match without regard to case.
    DefineVariables(VariablesMemo);
    ASSERT_TRUE(RunProtocolLines(VariablesProtocol)) << model().ErrorText;
    const StringList objects = ObjectDump();
    ASSERT_TRUE(SaveProject(Path("var.kvp")));
    EXPECT_EQ(ReadBytes(Path("var.kvp")), ReadBytes(Fixture("project_variables.kvp")));

    StartFresh();
    // A fresh model still has its five own variables x, y, t, u and v; the file's four are added
    // behind them.
    ASSERT_EQ(VariableNames().size(), 5u);
    ASSERT_TRUE(LoadProjectFile(Path("var.kvp"))) << model().ErrorText;
    // The run cannot start before the definitions are evaluated, so the loader hands lines and
    // definitions over and leaves the model empty.
    EXPECT_EQ(projectFiles().ProjectHasVariables, 1);
    EXPECT_EQ(model().ProtocolHead, nullptr);  // nothing appended, nothing run
    EXPECT_EQ(model().ObjectListHead, nullptr);
    EXPECT_EQ(projectFiles().EditorLines, VariablesProtocol);
    EXPECT_EQ(variableDefinitions().DefinitionLines, VariablesMemo);
    EXPECT_EQ(VariableNames(), (StringList{"x", "y", "t", "u", "v", "a", "h", "k", "w"}));

    ASSERT_TRUE(RunAsVariablesWindow()) << model().ErrorText;
    EXPECT_EQ(ObjectDump(), objects);
    // The torus: r 1 and R 3 stretched by w + 1 = 2 (a range variable stands for its end).
    const Objektdaten* torus = model().ObjectListTail;
    ASSERT_NE(torus, nullptr);
    EXPECT_EQ(torus->pointCount, 64);
    for (const PointNode* p : Walk(torus->firstPoint, torus->lastPoint)) {
        // The tube's centre circle has radius 2 * 3 = 6 and the tube itself radius 2 * 1 = 2, so
        // each point fulfils ring² + z² = 4. A point on the outer rim, 8 from the axis, gives 2² +
        // 0.
        const long double ring = std::sqrt(p->position.x * p->position.x + p->position.y * p->position.y) - 6;
        EXPECT_NEAR(static_cast<double>(ring * ring + p->position.z * p->position.z), 4.0, 1e-9);
    }
}

TEST_F(ProjectFileTest, AnEnglishFileReadsInTheGermanInterface) {
    // Language 0 writes the packed header in English although the cached text has a German one;
    // the file is then read with language 1, so the loader has to know both forms.
    prefs().CurrentLanguage = 0;
    CacheObjectFile(KeilText);
    AppendProtocolLines({"KEIL rot,1,Projekt"});
    ASSERT_TRUE(SaveProject(Path("english.kvp")));
    EXPECT_NE(ReadBytes(Path("english.kvp")).find("\r\nKEIL created by DARA19z\r\n"), std::string::npos);
    prefs().CurrentLanguage = 1;
    StartFresh();
    ASSERT_TRUE(LoadProjectFile(Path("english.kvp"))) << model().ErrorText;
    EXPECT_EQ(ProtocolLines(), (StringList{"KEIL rot,1,Projekt"}));
    ASSERT_TRUE(RunAppendedLines(nullptr)) << model().ErrorText;
    EXPECT_EQ(model().ObjectCount, 1);
}

TEST_F(ProjectFileTest, OpeningTwiceAddsTheProtocolTwice) {
    ASSERT_TRUE(LoadProjectFile(Fixture("project_keil.kvp"))) << model().ErrorText;
    const StringList once = ProtocolLines();
    Texte* end = model().ProtocolTail;
    // Loading adds to the open protocol and does not replace it: six lines become twelve.
    ASSERT_TRUE(LoadProjectFile(Fixture("project_keil.kvp"))) << model().ErrorText;
    StringList twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(ProtocolLines(), twice);
    EXPECT_EQ(objectTextCache().ObjectFileCache.size(), 1u);  // the same text: no new name
    // The mark must follow the second load and point to its last line, not to the end of the
    // first.
    EXPECT_EQ(protocolComposition().LastAppendedLine, model().ProtocolTail);
    EXPECT_NE(end, model().ProtocolTail);
}

TEST_F(ProjectFileTest, ATextWhoseNameIsTakenGetsANewNameThatItsLinesFollow) {
    // The open project has a KEIL of its own, twice as large.
    StringList ownKeil = KeilText;
    // Entry 5 is the second point, after the header, the attributes, the reference point, the
    // point count and the first point. A single changed coordinate makes this a different text
    // under the same name.
    ownKeil[5] = "2.0  0.0  0.0";
    CacheObjectFile(ownKeil);
    ASSERT_TRUE(RunProtocolLines({"KEIL blau,1,Projekt"}));
    // Noted before loading, so that the run further down covers the file's lines and does not
    // build the open project's wedge again.
    Texte* before = model().ProtocolTail;

    ASSERT_TRUE(LoadProjectFile(Fixture("project_keil.kvp"))) << model().ErrorText;
    // A reference, so it also shows the third text that the second load of this test adds.
    const DynStrlists& cache = objectTextCache().ObjectFileCache;
    ASSERT_EQ(cache.size(), 2u);
    EXPECT_TRUE(StringListsMatchAfterFirst(cache[0], ownKeil));
    // The new name is chosen by the loader and not predictable here, so it is read back from the
    // cache and then expected in all lines that used KEIL.
    std::string newName;
    FirstWord(cache[1].front(), newName);
    EXPECT_TRUE(IsTempObjectName(newName + " rot")) << newName;
    EXPECT_EQ(cache[1].front(), newName + " created by DARA19z");
    const StringList protocol = ProtocolLines();
    // Skips the one line of the open project, which must keep the name KEIL.
    const StringList appended(protocol.begin() + 1, protocol.end());
    EXPECT_EQ(appended, (StringList{"' Ein Keil, zweimal", newName + " rot,1,Projekt", "  T(2,0,0)",
                                    "EW blau,1,Projekt", newName + " grün,1,Projekt", "  D(0,0,90)"}));
    ASSERT_TRUE(RunAppendedLines(before)) << model().ErrorText;
    // The file's tetrahedron, shifted: its second point is (3,0,0), not (4,0,0).
    const Objektdaten* loaded = model().ObjectListHead->next;
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->firstPoint->next->position.x, 3.0L);

    // DEF parameters that name the text follow it too (a file with variables is
    // not checked, so a kind the run does not know yet will do).
    const std::string bytes = "DREHFLAECHE rot,1,Projekt\r\n  DEF(KEIL,6)\r\nKEIL rot,1,Projekt\r\n*****\r\na=1\r\n" +
                              std::string("KEIL created by DARA19z\r\n");
    std::string text;
    // Starts at 1 because the header was already written above with the English words.
    for (size_t i = 1; i < KeilText.size(); ++i) text += KeilText[i] + "\r\n";
    WriteBytes(Path("def.kvp"), bytes + text);
    ASSERT_TRUE(LoadProjectFile(Path("def.kvp"))) << model().ErrorText;
    ASSERT_EQ(cache.size(), 3u);
    FirstWord(cache[2].front(), newName);
    const StringList& editor = projectFiles().EditorLines;
    ASSERT_GE(editor.size(), 3u);
    // Only the last three lines belong to this file; the protocol that was already open may stand
    // before them.
    EXPECT_EQ(StringList(editor.end() - 3, editor.end()),
              (StringList{"DREHFLAECHE rot,1,Projekt", "  DEF(" + newName + ",6)", newName + " rot,1,Projekt"}));
}

TEST_F(ProjectFileTest, ObjectsOfTheFileMoveIntoTheActiveUserSystemWhenTheUserWants) {
    ModelState& m = model();
    BKSliste* system = NewNode<BKSliste>();
    // These are the parameters of the DG and T lines as they will be written: a turn by 90 degrees
    // about the z axis through the origin, then a shift by (1,2,3).
    system->rotationText = "0,0,0,0,0,1,90";
    system->translationText = "1,2,3";
    Append(system, m.UserSystemsHead, m.UserSystemsTail);
    m.ActiveUserSystem = system;

    // The answer has to be queued first, as the question is asked during the load.
    ui_.queueAnswer(Answer::Yes);
    ASSERT_TRUE(LoadProjectFile(Fixture("project_keil.kvp"))) << m.ErrorText;
    EXPECT_EQ(ui_.questions(), (StringList{"Projekt ins aktive BKS einfügen?"}));
    // The two lines go to the end of each object's own block, so its own transformations act first
    // and the system's turn comes before its shift. The comment at the top belongs to no object
    // and gets none.
    EXPECT_EQ(ProtocolLines(),
              (StringList{"' Ein Keil, zweimal", "KEIL rot,1,Projekt", "  T(2,0,0)", "  DG(0,0,0,0,0,1,90)",
                          "  T(1,2,3)", "EW blau,1,Projekt", "  DG(0,0,0,0,0,1,90)", "  T(1,2,3)",
                          "KEIL grün,1,Projekt", "  D(0,0,90)", "  DG(0,0,0,0,0,1,90)", "  T(1,2,3)"}));

    // A file without objects moves nothing of the model.
    NewProject();
    WriteBytes(Path("comments.kvp"), "' nur ein Kommentar\r\n");
    ui_.queueAnswer(Answer::Yes);
    ASSERT_TRUE(LoadProjectFile(Path("comments.kvp")));
    EXPECT_EQ(ProtocolLines(), (StringList{"' nur ein Kommentar"}));

    // "No" loads the file as it is.
    NewProject();
    ui_.queueAnswer(Answer::No);
    ASSERT_TRUE(LoadProjectFile(Fixture("project_keil.kvp")));
    // The six lines of the file, without the three pairs that the answer Yes would have added.
    EXPECT_EQ(ProtocolLines().size(), 6u);
}

TEST_F(ProjectFileTest, OpenProjectFileTakesProjectsOnlyAndMarksWhereTheirLinesBegin) {
    const std::string name = Path("Mein Projekt.KVP");
    // Both files hold the same valid project, so only the ending of the name decides: .KVP is
    // accepted in capitals, .txt is refused.
    WriteBytes(name, ReadBytes(Fixture("project_keil.kvp")));
    std::string caption = "Hauptfenster";
    WriteBytes(Path("keil.txt"), ReadBytes(Fixture("project_keil.kvp")));
    EXPECT_FALSE(OpenProjectFile(Path("keil.txt"), caption));
    EXPECT_EQ(model().ProtocolHead, nullptr);

    ASSERT_TRUE(OpenProjectFile(name, caption)) << model().ErrorText;
    EXPECT_EQ(caption, name);
    EXPECT_EQ(model().ProjectFileName, name);
    EXPECT_EQ(projectManagement().ProjectDirectory, folder_);
    // The protocol was empty, so the first line added by the file is also its head.
    EXPECT_EQ(protocolComposition().NewObjectFirstLine, model().ProtocolHead);
    ASSERT_NE(model().RecentProjectsTail, nullptr);
    EXPECT_EQ(model().RecentProjectsTail->line, name);

    // Added to a protocol that has lines: the caption and the name stay.
    Texte* last = model().ProtocolTail;
    // Set to values the load would have to overwrite, so that a change could be seen.
    caption = "Hauptfenster";
    model().ProjectFileName = "alt.kvp";
    ASSERT_TRUE(OpenProjectFile(name, caption));
    EXPECT_EQ(caption, "Hauptfenster");
    EXPECT_EQ(model().ProjectFileName, "alt.kvp");
    // The old tail was noted before the load; the line linked after it is the first one of the
    // file.
    EXPECT_EQ(protocolComposition().NewObjectFirstLine, last->next);
    EXPECT_EQ(protocolComposition().NewObjectFirstLine->line, "' Ein Keil, zweimal");

    // A file that cannot be opened leaves the name as it was.
    NewProject();
    model().ProjectFileName = "alt.kvp";
    // The name is not to be taken over before the file could be read.
    EXPECT_FALSE(OpenProjectFile(Path("fehlt.kvp"), caption));
    EXPECT_EQ(model().ProjectFileName, "alt.kvp");
}

TEST_F(ProjectFileTest, UnpackingReadsThePackedTextsOnly) {
    WriteBytes(Path("alle.kvp"), ReadBytes(Fixture("project_all_kinds.kvp")));
    // The call names alle.dat though the folder holds alle.kvp, so the project is looked up with
    // its own ending.
    ASSERT_TRUE(UnpackProjectObjects(Path("alle.dat")));
    ASSERT_EQ(objectTextCache().ObjectFileCache.size(), 2u);
    EXPECT_EQ(objectTextCache().ObjectFileCache[0].front(), "KEIL erzeugt von DARA19z");
    EXPECT_EQ(objectTextCache().ObjectFileCache[1], FluegelText);
    // The protocol part of the file is skipped, even though it holds 36 lines.
    EXPECT_EQ(model().ProtocolHead, nullptr);
}

TEST_F(ProjectFileTest, AProjectIsAlwaysWrittenToAProjectFile) {
    EXPECT_EQ(ProjectFileTarget("/a.b/Plan.KVP"), "/a.b/Plan.KVP");
    // The dot in the folder name must not be taken for the start of an ending; otherwise this path
    // would be cut after /a.
    EXPECT_EQ(ProjectFileTarget("/a.b/plan"), "/a.b/plan.kvp");
    EXPECT_EQ(ProjectFileTarget("/a.b/plan.dat"), "/a.b/plan.kvp");
    // An object-text name does not send the project into the cache.
    AppendProtocolLines({"EW rot,1,Projekt"});
    ASSERT_TRUE(SaveProject(Path("plan.dat")));
    EXPECT_EQ(ReadBytes(Path("plan.kvp")), "EW rot,1,Projekt\r\n");
    EXPECT_EQ(model().ProjectFileName, Path("plan.kvp"));
    EXPECT_TRUE(objectTextCache().ObjectFileCache.empty());
}

// ----- saving that fails

TEST_F(ProjectFileTest, ASaveThatFailsKeepsTheOldFileAndTheModifiedMark) {
    AppendProtocolLines({"KEIL rot,1,Projekt"});
    model().ProjectModified = 1;
    model().ProjectFileName = "alt.kvp";
    // An existing file with known bytes shows whether a failed save touched it. The three attempts
    // fail for different reasons and are judged together below.
    WriteBytes(Path("p.kvp"), "old\r\n");

    // The packed text is missing.
    EXPECT_FALSE(SaveProject(Path("p.kvp")));
    ASSERT_FALSE(ui_.messages().empty());
    EXPECT_NE(ui_.messages().back().text.find("Das Projekt konnte nicht gespeichert werden."), std::string::npos);

    // The disk is full.
    CacheObjectFile(KeilText);
    // A hundred bytes are fewer than the wedge's packed text alone needs.
    SetFreeDiskSpaceProbe([](const std::string&) -> int64_t { return 100; });
    ui_.clear();
    EXPECT_FALSE(SaveProject(Path("p.kvp")));
    EXPECT_FALSE(ui_.messages().empty());
    // Removes the probe, so that the next failure can come only from the missing folder.
    SetFreeDiskSpaceProbe({});

    // The folder does not exist.
    EXPECT_FALSE(SaveProject(Path("fehlt/p.kvp")));

    EXPECT_EQ(ReadBytes(Path("p.kvp")), "old\r\n");
    EXPECT_EQ(model().ProjectModified, 1);
    EXPECT_EQ(model().ProjectFileName, "alt.kvp");
    // The reason was shown to the user and must not stay behind for a later command to report.
    EXPECT_TRUE(model().ErrorText.empty());
    // A failed save must leave no temporary file, recognised by .~ in its name.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_))
        EXPECT_EQ(entry.path().filename().string().find(".~"), std::string::npos) << entry.path();

    // The same call succeeds once text and disk space are there, so the failures above came from
    // those obstacles. It also clears the modified mark.
    EXPECT_TRUE(SaveProject(Path("p.kvp")));
    EXPECT_EQ(model().ProjectModified, 0);
}

// ----- damaged files

TEST_F(ProjectFileTest, ADamagedFileLoadsNothingAndSaysWhy) {
    // The open project: an object, a cached text, a variable, a file name.
    CacheObjectFile({"ALT created by DARA19z", "x"});
    DefineVariables({"b=4"});
    // The shift uses b, so this project depends on the variable that a damaged file must not
    // disturb.
    ASSERT_TRUE(RunProtocolLines({"W blau,1,Projekt", "  T(0,0,b)"}));
    model().ProjectFileName = "alt.kvp";
    model().ProjectModified = 0;
    const StringList protocol = ProtocolLines();
    const StringList objects = ObjectDump();
    // A copy and not a reference, as the cache itself is compared with it after each case.
    const DynStrlists cache = objectTextCache().ObjectFileCache;
    const StringList names = VariableNames();
    const int32_t lineCount = model().ProtocolLineCount;

    const std::string all = ReadBytes(Fixture("project_all_kinds.kvp"));
    const std::string vars = ReadBytes(Fixture("project_variables.kvp"));
    std::string garbage;
    // A fixed start value and unsigned arithmetic, which wraps around by definition, give the same
    // 3000 bytes in each run. Bits 16 to 23 are taken as the byte.
    for (unsigned i = 0, x = 12345; i < 3000; ++i) {
        x = x * 1103515245u + 12345u;
        garbage += static_cast<char>(x >> 16);
    }
    struct Case {
        const char* what;
        std::string bytes;
        const char* says;  // a part of the message
    };
    const char* damaged = "ist beschädigt";
    const Case cases[] = {
        {"binary garbage", garbage, damaged},
        {"a folder in a packed name", Replaced(all, "KEIL erzeugt", "..\\..\\KEIL erzeugt"), "Objektname"},
        {"a path in a packed name", Replaced(all, "KEIL erzeugt", "/tmp/KEIL erzeugt"), "Objektname"},
        {"a drive in a packed name", Replaced(all, "KEIL erzeugt", "C:KEIL erzeugt"), "Objektname"},
        {"a Windows path in a packed name", Replaced(all, "KEIL erzeugt", "C:\\Windows\\KEIL erzeugt"),
         "Objektname"},
        {"dots in a packed name", Replaced(all, "KEIL erzeugt", "KE..IL erzeugt"), "Objektname"},
        {"a control character in a packed name", Replaced(all, "KEIL erzeugt", "KE\x01IL erzeugt"), damaged},
        {"a control character in a header", Replaced(all, "PR6G2 blau", "PR6\x02G2 blau"), damaged},
        {"a drive in a header", Replaced(all, "KEIL rot", "C:KEIL rot"), "Objektname"},
        {"a faulty variable", Replaced(vars, "h=a*3", "h=h*3"), "(163)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(Path("kaputt.kvp"), c.bytes);
        // Messages and error text are emptied for each case, so a text left by the case before
        // cannot satisfy the checks.
        ui_.clear();
        model().ErrorText.clear();
        EXPECT_FALSE(LoadProjectFile(Path("kaputt.kvp")));
        EXPECT_FALSE(model().ErrorText.empty());
        EXPECT_NE(model().ErrorText.find(c.says), std::string::npos) << model().ErrorText;
        // The number 94 stands for a memory fault; damaged data must not be reported as one.
        EXPECT_EQ(model().ErrorText.find(" (94)"), std::string::npos) << model().ErrorText;
        // The fault in a variable definition is recognised by its own number, and its message is
        // not required to name the file.
        if (std::string(c.says) != "(163)") {
            EXPECT_NE(model().ErrorText.find(Path("kaputt.kvp")), std::string::npos) << model().ErrorText;
        }
        EXPECT_FALSE(ui_.messages().empty());

        // The file must be judged completely before anything is taken over: lines, cache,
        // variables, file name and modified mark have to be as they were.
        EXPECT_EQ(ProtocolLines(), protocol);
        EXPECT_EQ(model().ProtocolLineCount, lineCount);
        EXPECT_EQ(objectTextCache().ObjectFileCache, cache);
        EXPECT_EQ(variableDefinitions().DefinitionLines, (StringList{"b=4"}));
        EXPECT_EQ(VariableNames(), names);
        EXPECT_EQ(projectFiles().ProjectHasVariables, 0);
        EXPECT_TRUE(projectFiles().EditorLines.empty());
        // The lines read so far are kept in a list of their own, which must be emptied again on
        // failure.
        EXPECT_EQ(projectFiles().LoadedLinesHead, nullptr);
        EXPECT_EQ(model().ProjectFileName, "alt.kvp");
        EXPECT_EQ(model().ProjectModified, 0);
    }
    EXPECT_EQ(ObjectDump(), objects);

    // A folder is tried as well as a missing file; both must end in the message that the file
    // cannot be opened.
    for (const std::string& missing : {Path("fehlt.kvp"), folder_}) {
        ui_.clear();
        EXPECT_FALSE(LoadProjectFile(missing));
        EXPECT_NE(model().ErrorText.find("lässt sich nicht öffnen."), std::string::npos);
        EXPECT_EQ(ProtocolLines(), protocol);
    }
}

// A file with faulty lines or texts opens: the check comments out each object it
// refuses, also each object built from a packed text that does not read.
TEST_F(ProjectFileTest, AFaultyFileOpensWithEveryLineItHolds) {
    const std::string all = ReadBytes(Fixture("project_all_kinds.kvp"));
    // Works on a copy and takes 0-based positions in AllKinds; 1, 2 and 3 are the EW line with its
    // two transformations.
    const auto commented = [](StringList lines, std::initializer_list<size_t> numbers) {
        for (const size_t i : numbers) lines[i].insert(0, "'");
        return lines;
    };
    StringList unknown = commented(AllKinds, {1, 2, 3});
    unknown[1] = "'EWX rot,1,Projekt";
    // The file ends inside the torus parameters, so the first 17 lines remain, and the last two of
    // them, the TORUS header and its DEF, are commented out.
    StringList cut(AllKinds.begin(), AllKinds.begin() + 17);
    cut = commented(cut, {15, 16});
    cut[16] = "'  DEF(0.5,8";
    // Both wedges, or the wing with its translation; the comment between them stays.
    const StringList wedges = commented(AllKinds, {28, 29, 34});
    const StringList wing = commented(AllKinds, {31, 32});
    struct Case {
        const char* what;
        std::string bytes;
        StringList protocol;
        // A text that cannot be read is cached all the same, hence 2. The file cut at the torus
        // ends before the packed texts, hence 0.
        size_t cached;  // object texts in the cache afterwards
        std::vector<std::string> says;  // parts of the message
    };
    const std::vector<std::string> commentedOut = {"auskommentiert"};
    const Case cases[] = {
        {"an unknown object", Replaced(all, "EW rot", "EWX rot"), unknown, 2, {"auskommentiert", "EWX"}},
        {"cut inside a line", all.substr(0, all.find("  DEF(0.5,8") + 11), cut, 0, commentedOut},
        {"cut inside a packed text", all.substr(0, all.size() - 30), wing, 2,
         {"auskommentiert", "Datenfehler im Objekttext FLÜGEL:\nDatenfehler: 0 Fläche(n)!", "\nFLÜGEL blau,1,Wände"}},
        {"more points stated than given", Replaced(all, "\r\n4\r\n0.0  0.0  0.0\r\n", "\r\n5\r\n0.0  0.0  0.0\r\n"),
         wedges, 2, {"Datenfehler im Objekttext KEIL:\n", "\nKEIL rot,1,Projekt", "\nKEIL grün,1,Projekt"}},
        {"a count that is no number", Replaced(all, "\r\n6\r\n1 2\r\n", "\r\nsechs\r\n1 2\r\n"), wedges, 2,
         {"Datenfehler im Objekttext KEIL:\nDatenfehler: 0 Kante(n)", "\nKEIL grün,1,Projekt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a fresh model the lines of the case before would still stand in front, and
        // cached texts could hide what the file lacks.
        StartFresh();
        ui_.clear();
        WriteBytes(Path("fehler.kvp"), c.bytes);
        ASSERT_TRUE(LoadProjectFile(Path("fehler.kvp"))) << model().ErrorText;
        // Opening counts as a success, so the faults are shown in a message and the error text
        // stays empty.
        EXPECT_TRUE(model().ErrorText.empty());
        EXPECT_EQ(ProtocolLines(), c.protocol);
        EXPECT_EQ(model().ProtocolLineCount, static_cast<int32_t>(ProtocolLines().size()));
        EXPECT_EQ(objectTextCache().ObjectFileCache.size(), c.cached);
        // All faults of the file are gathered in a single message that starts with the file's
        // name.
        ASSERT_EQ(ui_.messages().size(), 1u);
        const std::string& message = ui_.messages()[0].text;
        EXPECT_EQ(message.find(Path("fehler.kvp")), 0u) << message;
        for (const std::string& part : c.says) EXPECT_NE(message.find(part), std::string::npos) << part << ": " << message;
        // A fault of the data, not of the memory.
        EXPECT_EQ(message.find("(94)"), std::string::npos) << message;
    }
}

// A faulty object's lines after a comment are its own: none may act on the object before it.
TEST_F(ProjectFileTest, AFaultyObjectIsCommentedOutUpToTheNextObject) {
    // A sound object stands first. If a shift of the faulty object stayed active behind it, the
    // run would apply that shift to this cube.
    const StringList good = {"W blau,1,Projekt", "  T(5,0,0)"};
    struct Case {
        const char* what;
        StringList faulty, opened;
    };
    const Case cases[] = {
        {"an unknown object", {"EWX rot,1,Projekt", "' verschoben", "  T(0,0,7)"},
         {"'EWX rot,1,Projekt", "' verschoben", "'  T(0,0,7)"}},
        {"an unknown transformation after a comment", {"EW rot,1,Projekt", "' Notiz", "  XQ(0,0,7)"},
         {"'EW rot,1,Projekt", "' Notiz", "'  XQ(0,0,7)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartFresh();
        ui_.clear();
        std::string bytes;
        for (const StringList* lines : {&good, &c.faulty})
            for (const std::string& line : *lines) bytes += line + "\r\n";
        WriteBytes(Path("fehler.kvp"), bytes);
        ASSERT_TRUE(LoadProjectFile(Path("fehler.kvp"))) << model().ErrorText;
        // The first two lines must come back unchanged, which shows that the commenting out starts
        // at the faulty header and not before it.
        StringList expected = good;
        expected.insert(expected.end(), c.opened.begin(), c.opened.end());
        EXPECT_EQ(ProtocolLines(), expected);
    }
}

TEST_F(ProjectFileTest, WordsOfHeadersInCommentsAndTextsAreNoHeaders) {
    // Each line holds a word or sign that would matter elsewhere: header words in a comment, the
    // separator in a comment, created as a layer name, and erzeugt von inside the text of a TEXT
    // object.
    const std::string bytes =
        "' KEIL created by DARA19z\r\n"
        "' *****\r\n"
        "EW rot,1,created\r\n"
        "TEXT rot,1,Projekt\r\n"
        "  DEF(1,1,1,0,1,0,0,12,Arial,Teil erzeugt von Hand)\r\n"
        "' erzeugt\r\n";
    WriteBytes(Path("woerter.kvp"), bytes);
    ASSERT_TRUE(LoadProjectFile(Path("woerter.kvp"))) << model().ErrorText;
    EXPECT_EQ(ProtocolLines(),
              (StringList{"' KEIL created by DARA19z", "' *****", "EW rot,1,created", "TEXT rot,1,Projekt",
                          "  DEF(1,1,1,0,1,0,0,12,Arial,Teil erzeugt von Hand)", "' erzeugt"}));
    // No packed text and no variables were found, so all six lines have been read as protocol.
    EXPECT_TRUE(objectTextCache().ObjectFileCache.empty());
    EXPECT_EQ(projectFiles().ProjectHasVariables, 0);
}

}  // namespace
}  // namespace kiv::test
