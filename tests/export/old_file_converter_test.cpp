// The converter of older files: old projects and object files become project
// files that the project reader opens and runs; names from old files only ever
// name files in the old file's own folder; a conversion that lacks a text or
// cannot be saved writes nothing and says so; no earlier file is overwritten.

#include "export/old_file_converter.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "commands/object_information.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/text_encoding.h"
#include "export/old_protocol_conversion.h"
#include "protocol/project_file_format.h"
#include "protocol/project_files.h"
#include "protocol/project_management.h"
#include "protocol/protocol_run.h"
#include "protocol/text_file_save.h"
#include "support/file_bytes.h"
#include "support/headless_fixture.h"
#include "support/paths.h"

namespace kiv::test {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Converts older projects and object files and checks the result as well as the folders around it.
// The input comes from the fixtures or is written by a test, in the old encoding, into a temporary
// folder of its own. Results are compared line by line, or opened and run as a project, where the
// volumes of the objects show that the geometry came through. A run returns the files written,
// whether it was complete, and a report, and the tests of failures rely on these, on the messages
// and on the files present.
std::string Old(const std::string& name) { return FixturePath("old/" + name); }

// A tetrahedron with the volume 1/6.
const Lines KeilData = {"konvex nichtmodelliert", "0.250  0.250  0.250", "4", "0.0  0.0  0.0", "1.0  0.0  0.0",
                        "0.0  1.0  0.0", "0.0  0.0  1.0", "6", "1 2", "2 3", "3 1", "1 4", "2 4", "3 4", "4 rot",
                        "3 rot", "1", "2", "3", "3 rot", "1", "5", "4", "3 rot", "2", "6", "5", "3 rot", "3",
                        "6", "4"};

Lines Read(const std::string& path) {
    Lines lines;
    EXPECT_TRUE(ReadTextFileLines(path, lines)) << path;
    return lines;
}

// Returns a set because the order in which a folder is listed is not defined; folders are included
// as well as files. Two snapshots can so be compared directly.
std::set<std::string> FilesBelow(const std::string& folder) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) files.insert(entry.path().string());
    return files;
}

class OldFileConverterTest : public HeadlessModelTest {
protected:
    void SetUp() override {
        HeadlessModelTest::SetUp();
        // mkdtemp replaces the six X in place, so the string must be writable and afterwards holds
        // the real name.
        std::string pattern = (fs::temp_directory_path() / "kiv-old-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern + "/";
    }
    void TearDown() override {
        SetFreeDiskSpaceProbe({});
        std::error_code error;
        // With an error code the removal does not throw, so the base class is still torn down when
        // a file cannot be deleted.
        fs::remove_all(folder_, error);
        HeadlessModelTest::TearDown();
    }

    // A new folder below the test's own, ending with "/".
    std::string Folder(const std::string& name) {
        // An existing folder is no error here, so a test may ask for the same name again.
        fs::create_directories(folder_ + name);
        return folder_ + name + "/";
    }
    // An older file in its own form: Windows-1252, CR LF.
    static void WriteOld(const std::string& path, const Lines& lines) {
        WriteFileBytes(path, EncodeTextFileLines(lines));
    }

    // The project file opened and run as the program opens one; its objects.
    static std::vector<Objektdaten*> OpenAndRun(const std::string& path) {
        std::vector<Objektdaten*> objects;
        ModelState& m = model();
        // A project that does not open is recorded as a failure and gives an empty list. Callers
        // therefore check the number of objects before they use an index.
        if (!LoadProjectFile(path)) {
            ADD_FAILURE() << "not opened: " << m.ErrorText;
            return objects;
        }
        // Both passes go over the whole protocol, first 0 and then 1, and the second is left out
        // when the first fails.
        EXPECT_TRUE(RunProtocol("kvp", 0, {m.ProtocolHead, m.ProtocolTail}) &&
                    RunProtocol("kvp", 1, {m.ProtocolHead, m.ProtocolTail}))
            << m.ErrorText;
        // The head is null when there is no object list. The pointers collected lead into the
        // model's own list, so they are good only as long as that list is.
        if (m.ObjectListHead)
            for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail)) objects.push_back(object);
        return objects;
    }

    std::string folder_;
};

TEST_F(OldFileConverterTest, AnOldProjectRunsWithEveryTextItNamesPackedOnce) {
    const std::string out = Folder("out");
    const OldFilesRun run = ConvertOldFiles({Old("keller.pro")}, OldFileKind::Protocol, out);
    EXPECT_TRUE(run.complete) << run.report;
    ASSERT_EQ(run.written, Lines{out + "keller.kvp"});

    // The raw bytes are searched because reading the file as lines would hide its encoding and
    // line ends.
    const std::string bytes = FileBytes(out + "keller.kvp");
    EXPECT_NE(bytes.find("C:\\Alt\\Daten\\TEIL gr\xfcn\r\n"), std::string::npos) << "Windows-1252 with CR LF";
    // Equal numbers of LF and CR mean that no line has lost half of its end.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), std::count(bytes.begin(), bytes.end(), '\r'));
    const Lines lines = Read(out + "keller.kvp");
    Lines headers;
    for (const std::string& line : lines)
        if (IsBlockHeader(line)) headers.push_back(line);
    // The file was met as "teil" and as "C:\Alt\Daten\TEIL"; on disk it is Teil.DAT.
    EXPECT_EQ(headers, (Lines{"Teil erzeugt von KIV", "profil erzeugt von KIV"}));
    EXPECT_EQ(lines[1], "Teil rot");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  DEF(profil,8)"), lines.end());

    const std::vector<Objektdaten*> objects = OpenAndRun(out + "keller.kvp");
    // The four objects stand in the order of the project, and the indexes below depend on that.
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_NEAR(SolidVolume(objects[0]), 1.0L / 6, 1e-9L);
    EXPECT_NEAR(SolidVolume(objects[1]), 1.0L, 1e-9L);
    EXPECT_NEAR(SolidVolume(objects[2]), 1.0L / 6, 1e-9L);
    EXPECT_EQ(objects[3]->pointCount, 7 * 8) << "the profile's 7 points, turned 8 times";
}

TEST_F(OldFileConverterTest, AnOldObjectFileBecomesAProjectOfThatObject) {
    Lines old;
    // The blank lines of the old file do not appear in the project, so they are left out before
    // comparing.
    for (const std::string& line : Read(Old("HAUS.dat")))
        if (!IsBlankLine(line)) old.push_back(line);
    // The words after the name follow the language, 0 for English and 1 for German. Each language
    // gets its own folder, so the second project is not renamed to avoid the first.
    for (const auto& [language, created] : {std::pair{0, " created by KIV"}, std::pair{1, " erzeugt von KIV"}}) {
        prefs().CurrentLanguage = language;
        const std::string out = Folder("out" + std::to_string(language));
        const OldFilesRun run = ConvertOldFiles({Old("HAUS.dat")}, OldFileKind::ObjectFile, out);
        ASSERT_EQ(run.written, Lines{out + "HAUS.kvp"}) << run.report;
        Lines expected = {"HAUS", std::string("HAUS") + created};
        // The first line of the old file is dropped, as two lines take its place: "HAUS", which
        // calls the object, and the header that opens its text.
        expected.insert(expected.end(), old.begin() + 1, old.end());
        EXPECT_EQ(Read(out + "HAUS.kvp"), expected);
    }
    const std::vector<Objektdaten*> objects = OpenAndRun(folder_ + "out1/HAUS.kvp");
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_NEAR(SolidVolume(objects[0]), 1.0L / 6, 1e-9L);
}

TEST_F(OldFileConverterTest, EachLineOfAProtocolInItsConvertedForm) {
    const std::string in = Folder("in");
    // Of this file only "x" reaches the project: the comment, the blank line and the old name line
    // give way to the new header.
    WriteOld(in + "TEIL.dat", {"' alt", "", "TEIL von Hand", "x"});
    WriteOld(in + "BAHN.dat", {"BAHN", "b"});
    // The protocol writes KURVE1, but the converted lines use the spelling of the file on disk,
    // kurve1.
    WriteOld(in + "kurve1.DAT", {"KURVE1", "k"});
    // Each row is a line and its expected form, and the order matters, as a DEF line is read under
    // the object line before it. C:\\BAHN becomes BAHN under ROHRFLAECHE but stays whole under
    // TORUS and behind the row of asterisks. A null form marks the one line that depends on the
    // current colour.
    const std::pair<const char*, const char*> rows[] = {
        {"' DEF(C:\\X\\BAHN,1) bleibt", "' DEF(C:\\X\\BAHN,1) bleibt"},
        {"teil", nullptr},  // the current colour follows the name
        {"  T(1,0,0)", "  T(1,0,0)"},
        {"Teil blau,2", "Teil blau,2"},  // the text is listed already
        {"SCHIEBFLAECHE rot", "SCHIEBFLAECHE rot"},
        {"  DEF( t ,0,0,0,1,1,X:\\BAHN)", "  DEF( t ,0,0,0,1,1,BAHN)"},
        {"  DEF(D:\\KURVE1,0,0,0,1,1,BAHN)", "  DEF(kurve1,0,0,0,1,1,BAHN)"},
        {"DREHFLAECHE gelb", "DREHFLAECHE gelb"},
        {"  DEF(KXY,8)", "  DEF(KXY,8)"},
        {"  def (\\\\server\\bahn, 8)", "  DEF(BAHN, 8)"},
        {"  DEF(2+sin(t),0,t,0,360,12,10)", "  DEF(2+sin(t),0,t,0,360,12,10)"},
        {"TORUS rot", "TORUS rot"},
        {"  DEF(C:\\BAHN,8,2,360,4)", "  DEF(C:\\BAHN,8,2,360,4)"},
        {"ROHRFLAECHE blau", "ROHRFLAECHE blau"},
        {"  DEF(C:\\BAHN,1,1,8)", "  DEF(BAHN,1,1,8)"},
        {"END", "END"},
        {"*****", "*****"},
        {"  DEF(C:\\BAHN,8)", "  DEF(C:\\BAHN,8)"},
    };
    Lines protocol, expected;
    for (const auto& [line, converted] : rows) {
        protocol.push_back(line);
        // A name without a colour gets the current one, so the expected line is put together while
        // the test runs.
        expected.push_back(converted ? converted : "TEIL " + CurrentColourName());
    }
    WriteOld(in + "alle.pro", protocol);
    const ConvertedText text = ConvertProtocolFile(in + "alle.pro");
    ASSERT_TRUE(text.writable) << text.errorText;
    EXPECT_EQ(text.errorText, "");
    // The texts follow the protocol in the order in which they were first named, each one once,
    // however often it is used.
    const Lines texts = {"TEIL erzeugt von KIV", "x", "BAHN erzeugt von KIV", "b", "kurve1 erzeugt von KIV", "k"};
    expected.insert(expected.end(), texts.begin(), texts.end());
    EXPECT_EQ(text.lines, expected);
}

TEST_F(OldFileConverterTest, TheProjectTakesTheStemAndTheFirstFreeName) {
    struct Row {
        const char* file;
        Lines existing;
        const char* written;
    };
    // The extension is cut off whatever its length, and a taken name is numbered from 2 upwards:
    // with ALT.kvp and ALT_2.kvp present the project becomes ALT_3.kvp.
    const Row rows[] = {
        {"ALT.pro", {}, "ALT.kvp"},
        {"ALT.pro", {"ALT.kvp"}, "ALT_2.kvp"},
        {"ALT.pro", {"ALT.kvp", "ALT_2.kvp"}, "ALT_3.kvp"},
        {"OHNE", {}, "OHNE.kvp"},
        {"LANG.protokoll", {}, "LANG.kvp"},
        {"k.p", {"k.kvp"}, "k_2.kvp"},
    };
    int n = 0;
    for (const Row& row : rows) {
        // A folder for each row keeps the projects of earlier rows from taking names in later
        // ones.
        const std::string in = Folder("in" + std::to_string(++n));
        WriteOld(in + row.file, {"EW blau"});
        for (const std::string& name : row.existing) WriteFileBytes(in + name, "earlier " + name);
        // Without an output folder the project is written next to the old file.
        const OldFilesRun run = ConvertOldFiles({in + row.file}, OldFileKind::Protocol);
        EXPECT_TRUE(run.complete) << row.file;
        EXPECT_EQ(run.written, Lines{in + row.written}) << row.file;
        EXPECT_EQ(FileBytes(in + row.written), "EW blau\r\n");
        for (const std::string& name : row.existing) EXPECT_EQ(FileBytes(in + name), "earlier " + name);
    }
}

TEST_F(OldFileConverterTest, AReservedCharacterInTheNameWritesNothing) {
    struct Row {
        const char* file;
        OldFileKind kind;
        const char* message;  // nullptr: written
    };
    // The message puts the character between two blanks, so a refused blank shows as three in a
    // row. The same blank is allowed for a protocol; for an object file the stem becomes the
    // object's name, as HAUS shows above.
    const Row rows[] = {
        {"a,b.pro", OldFileKind::Protocol, "Sonderzeichen , im Dateinamen\nnicht erlaubt"},
        {"(x).pro", OldFileKind::Protocol, "Sonderzeichen ( im Dateinamen\nnicht erlaubt"},
        {"zwei teile.dat", OldFileKind::ObjectFile, "Sonderzeichen   im Dateinamen\nnicht erlaubt"},
        {"zwei teile.pro", OldFileKind::Protocol, nullptr},
    };
    for (const Row& row : rows) {
        const std::string in = Folder("in");
        WriteOld(in + row.file, row.kind == OldFileKind::ObjectFile ? KeilData : Lines{"EW blau"});
        // Messages of earlier rows would spoil the count of exactly one below.
        headless.clear();
        const OldFilesRun run = ConvertOldFiles({in + row.file}, row.kind, Folder("out"));
        EXPECT_EQ(run.complete, row.message == nullptr) << row.file;
        if (row.message) {
            EXPECT_TRUE(run.written.empty()) << row.file;
            ASSERT_EQ(headless.messages().size(), 1u) << row.file;
            EXPECT_EQ(headless.messages()[0].text, row.message);
        }
        // Both folders are used again under the same names by the next row.
        fs::remove_all(in);
        fs::remove_all(folder_ + "out");
    }
    prefs().CurrentLanguage = 0;
    EXPECT_EQ(ReservedCharInFileNameText("~"), "Spezial character ~ in filename\nnot allowed");
}

TEST_F(OldFileConverterTest, AProjectWithoutAllItsTextsIsNotWritten) {
    const std::string in = Folder("in");
    WriteOld(in + "kaputt.pro", {"EW blau", "TEIL rot"});
    // The length is given so that exactly these 11 bytes are written: 6 for the first line, 3
    // control characters and 2 for the line end. The file exists but cannot be read as text,
    // unlike the missing one in the first row.
    WriteFileBytes(in + "TEIL.dat", std::string("TEIL\r\n\x01\x02\x03\r\n", 11));
    struct Row {
        std::string file, error;
    };
    const Row rows[] = {
        {Old("fehlt.pro"), "Datei  " + FolderOfFile(Old("fehlt.pro")) + "WEG.dat  existiert nicht"},
        {in + "kaputt.pro", "Lesefehler bei Datei:\n" + in + "TEIL.dat"},
    };
    const std::string out = Folder("out");
    for (const Row& row : rows) {
        const OldFilesRun run = ConvertOldFiles({row.file}, OldFileKind::Protocol, out);
        EXPECT_FALSE(run.complete);
        EXPECT_TRUE(run.written.empty());
        // The whole report is compared: the old file's path, the error and a closing line end,
        // with nothing after them.
        EXPECT_EQ(run.report, row.file + "\n" + row.error + "\n");
    }
    // The folder was created before the runs, so even a stray temporary file would show.
    EXPECT_TRUE(fs::is_empty(out));
}

TEST_F(OldFileConverterTest, NamesFromOldFilesNameOnlyFilesInTheOldFilesFolder) {
    // This text is complete and could be converted, so a run that reached it would succeed and not
    // fail for some other reason.
    Lines secret = {"GEHEIM erzeugt von DARA"};
    secret.insert(secret.end(), KeilData.begin(), KeilData.end());
    WriteOld(folder_ + "GEHEIM.dat", secret);
    // This folder lies directly below the one holding GEHEIM.dat, so ..\\GEHEIM seen from here
    // would lead to that file.
    const std::string in = Folder("in");
    const std::string refused = "Datenfehler: unzulässiger Objektname ";
    const std::string missing = "Datei  " + in + "GEHEIM.dat  existiert nicht";
    // A step to the parent folder refuses the name, even behind a drive letter, and so does a tab,
    // which the message shows as a question mark. A full path is cut down to its last part, so
    // GEHEIM is looked for in the old file's folder and reported as missing.
    const std::pair<Lines, std::string> rows[] = {
        {{"EW blau", "..\\GEHEIM rot"}, refused + "\"..\\GEHEIM\""},
        {{"EW blau", "../GEHEIM rot"}, refused + "\"../GEHEIM\""},
        {{"EW blau", "TE\tIL rot"}, refused + "\"TE?IL\""},
        {{"EW blau", folder_ + "GEHEIM rot"}, missing},
        {{"EW blau", "C:\\..\\GEHEIM rot"}, refused + "\"C:\\..\\GEHEIM\""},
        {{"DREHFLAECHE rot", "  DEF(..\\GEHEIM,8)"}, refused + "\"..\\GEHEIM\""},
    };
    const std::set<std::string> before = FilesBelow(folder_);
    int n = 0;
    for (const auto& [protocol, error] : rows) {
        const std::string file = in + "p" + std::to_string(++n) + ".pro";
        WriteOld(file, protocol);
        const OldFilesRun run = ConvertOldFiles({file}, OldFileKind::Protocol);
        EXPECT_FALSE(run.complete) << protocol[1];
        EXPECT_NE(run.report.find(error), std::string::npos) << run.report;
        // The protocol was written after the snapshot, so it has to go before the folders are
        // compared again.
        fs::remove(file);
    }
    EXPECT_EQ(FilesBelow(folder_), before) << "nothing written anywhere";
}

TEST_F(OldFileConverterTest, AFailedSaveKeepsTheEarlierProjectAndIsReported) {
    const std::string in = Folder("in");
    WriteOld(in + "ALT.pro", {"EW blau"});
    WriteFileBytes(in + "ALT.kvp", "earlier");
    // The text converts without trouble, so the lack of space is the only reason for this run to
    // fail.
    SetFreeDiskSpaceProbe([](const std::string&) { return int64_t{0}; });
    const OldFilesRun run = ConvertOldFiles({in + "ALT.pro"}, OldFileKind::Protocol);
    EXPECT_FALSE(run.complete);
    EXPECT_TRUE(run.written.empty());
    EXPECT_NE(run.report.find("Zu wenig Speicherplatz"), std::string::npos) << run.report;
    EXPECT_EQ(FileBytes(in + "ALT.kvp"), "earlier");
    // ALT.kvp is taken, so the project would have been ALT_2.kvp. Neither that name nor a
    // temporary file may be left.
    EXPECT_EQ(FilesBelow(in), (std::set<std::string>{in + "ALT.pro", in + "ALT.kvp"}));
}

}  // namespace
}  // namespace kiv::test
