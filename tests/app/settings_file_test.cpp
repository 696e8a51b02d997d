/*
 * Checks how the program's settings are written to kiv.txt and read back, from single lines up to
 * the running program's state. One group of tests passes a Settings value through the plain save
 * and load calls and compares bytes or fields. Another uses the calls that take a folder, which
 * also exchange values with the model, the preferences, the project management and the maker
 * addresses. These are shared state, so the fixture resets what it changes and gives each test a
 * temporary folder of its own. The remaining tests cover the window bounds, the usage clock, the
 * mark colour and the settings folder.
 */
#include "app/settings_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/qt_test_environment.h"
#include "app/settings_folder.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "display/highlight_segments.h"
#include "protocol/project_management.h"
#include "protocol/recent_projects.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Binary mode keeps CR LF visible to the comparisons. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Replaces any former content. The stream is a temporary that closes at the end of the statement,
// so the bytes can be read by the next one.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The names in list order. An empty list has a null head and is not walked.
Lines RecentList() {
    Lines names;
    if (model().RecentProjectsHead)
        for (Texte* entry : Walk(model().RecentProjectsHead, model().RecentProjectsTail))
            names.push_back(entry->line);
    return names;
}

class SettingsFileTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // mkdtemp overwrites the X's in place, so the pattern has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/kiv_settings_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        // The project management is reset before the working directories get their start values;
        // the other way round the reset would come after them.
        ResetProjectManagement();
        InitWorkingDirectories();
    }
    // Write permission comes back first, since a test may leave the folder read-only and its files
    // could then not be removed. The error_code overloads keep a failed clean-up from throwing.
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder_, ignored);
        ResetProjectManagement();
        makerAddresses() = MakerAddresses{};
        ModelTest::TearDown();
    }
    // A project file that exists.
    std::string Project(const std::string& name) {
        const fs::path path = folder_ / name;
        WriteBytes(path, "x\r\n");
        return path.string();
    }
    // A working folder that exists, with its final "/".
    std::string Folder(const std::string& name) {
        fs::create_directories(folder_ / name);
        return (folder_ / name).string() + "/";
    }
    std::string SettingsPath() const { return (folder_ / "kiv.txt").string(); }
    // Overwrites kiv.txt on each call, so one test can parse many texts in turn. It starts from a
    // fresh Settings, hence whatever the text does not set shows its default.
    Settings Parse(const std::string& text) {
        WriteBytes(SettingsPath(), text);
        Settings s;
        EXPECT_EQ(LoadSettingsFile(SettingsPath(), model().RecentProjectsMax, s), SettingsRead::Read);
        return s;
    }

    fs::path folder_;
};

// The window state and the four bounds are optional values, and what is tested is their absence: a
// stored 0 would fail here just like any other number.
void ExpectDefaults(const Settings& s) {
    EXPECT_EQ(s.UsageSeconds, 0);
    EXPECT_TRUE(s.RecentProjects.empty());
    EXPECT_EQ(s.BackgroundColour, StartBackgroundColour);
    EXPECT_FALSE(s.WindowState);
    EXPECT_FALSE(s.Left || s.Top || s.Width || s.Height);
    for (const std::string& folder : s.Folders) EXPECT_EQ(folder, "");
    EXPECT_EQ(s.U3dConverter, "meshlabserver");
    EXPECT_EQ(s.Maker.MailAddress, DefaultMakerMailAddress);
    EXPECT_EQ(s.Maker.HomePage, DefaultMakerHomePage);
}

TEST_F(SettingsFileTest, WritesTheKeysInTheirOrderWithCrLfAndReadsThemBack) {
    Settings s;
    s.UsageSeconds = 123456;
    s.RecentProjects = {"/p/alt.kvp", "/p/neu.kvp"};
    s.BackgroundColour = 15197159;
    s.Maker = {"fragen@kiv-schule.de", "http://kiv-schule.de/raum/"};
    s.WindowState = WindowNormal;
    s.Left = -8;
    s.Top = 20;
    s.Width = 1024;
    s.Height = 700;
    // Each folder carries its own key in its path, so two exchanged entries would show both in the
    // bytes and after reading back.
    for (size_t i = 0; i < s.Folders.size(); ++i)
        s.Folders[i] = "/d/" + std::string(WorkingDirectoryKeys[i].key) + "/";
    s.U3dConverter = "/opt/MeshLab 2020/meshlabserver";
    ASSERT_TRUE(SaveSettingsFile(SettingsPath(), s));

    // Compares the whole file, so an additional line, another order or a bare LF fails as well.
    // The recent projects are numbered from 1 in the order of the vector.
    EXPECT_EQ(ReadBytes(SettingsPath()),
              "zeit=123456\r\ndatei1=/p/alt.kvp\r\ndatei2=/p/neu.kvp\r\nhintergrundfarbe=15197159\r\n"
              "email=fragen@kiv-schule.de\r\nhomepage=http://kiv-schule.de/raum/\r\n"
              "fenster=0\r\nleft=-8\r\ntop=20\r\nwidth=1024\r\nheight=700\r\n"
              "PFPRA=/d/PFPRA/\r\nPFPRE=/d/PFPRE/\r\nPFOA=/d/PFOA/\r\nPFVRML=/d/PFVRML/\r\nPFU3D=/d/PFU3D/\r\n"
              "PFBMP=/d/PFBMP/\r\nPFBEA=/d/PFBEA/\r\nPFWMF=/d/PFWMF/\r\nPFTXT=/d/PFTXT/\r\nPFDXF=/d/PFDXF/\r\n"
              "u3dkonverter=/opt/MeshLab 2020/meshlabserver\r\n");

    // The 6 is the largest number of recent projects to take, more than the two written.
    Settings back;
    ASSERT_EQ(LoadSettingsFile(SettingsPath(), 6, back), SettingsRead::Read);
    EXPECT_EQ(back.UsageSeconds, 123456);
    EXPECT_EQ(back.RecentProjects, s.RecentProjects);
    EXPECT_EQ(back.BackgroundColour, 15197159);
    EXPECT_EQ(back.Maker, s.Maker);
    EXPECT_EQ(back.WindowState, WindowNormal);
    EXPECT_EQ(back.Left, -8);
    EXPECT_EQ(back.Top, 20);
    EXPECT_EQ(back.Width, 1024);
    EXPECT_EQ(back.Height, 700);
    EXPECT_EQ(back.Folders, s.Folders);
    EXPECT_EQ(back.U3dConverter, s.U3dConverter);
}

TEST_F(SettingsFileTest, MaximisedWindowWritesNoBoundsAndAMinimisedStateIsNotTakenBack) {
    Settings s;
    s.WindowState = WindowMaximised;
    s.Left = s.Top = 1;
    s.Width = s.Height = 500;
    const Lines lines = SettingsFileLines(s);
    // Index 4 because no recent project is set: zeit, hintergrundfarbe, email and homepage come
    // first, and no datei line stands between them.
    EXPECT_EQ(lines[4], "fenster=2");
    for (const std::string& line : lines) EXPECT_NE(line.rfind("width", 0), 0u) << line;
    EXPECT_EQ(Parse("fenster=2\r\n").WindowState, WindowMaximised);
    EXPECT_FALSE(Parse("fenster=1\r\n").WindowState);
}

TEST_F(SettingsFileTest, UmlautsAreWrittenInWindows1252AndReadInEitherEncoding) {
    Settings s;
    s.RecentProjects = {"/p/Würfel.kvp"};
    ASSERT_TRUE(SaveSettingsFile(SettingsPath(), s));
    // In Windows-1252 the ü is the single byte FC, while the string in memory holds the two UTF-8
    // bytes C3 BC. The bytes of the file are searched because reading back alone would not show
    // which encoding was written.
    EXPECT_NE(ReadBytes(SettingsPath()).find("datei1=/p/W\xFC" "rfel.kvp\r\n"), std::string::npos);
    Settings back;
    ASSERT_EQ(LoadSettingsFile(SettingsPath(), 6, back), SettingsRead::Read);
    EXPECT_EQ(back.RecentProjects, s.RecentProjects);

    // UTF-8 with LF only, as an editor may leave it.
    const Settings utf8 = Parse("zeit=7\ndatei1=/p/Würfel.kvp\nPFOA=/ä/\n");
    EXPECT_EQ(utf8.UsageSeconds, 7);
    EXPECT_EQ(utf8.RecentProjects, s.RecentProjects);
    // Folders follows the order of the keys in the file, PFPRA, PFPRE, PFOA, so index 2 is PFOA.
    EXPECT_EQ(utf8.Folders[2], "/ä/");
}

TEST_F(SettingsFileTest, LinesBelongToTheFirstKeyTheyBeginWith) {
    // A line is matched by its beginning and its value starts after the first "=", whatever stands
    // between key and sign. So "PFOAX= /o/ " sets PFOA to "/o/", and "zeit = 42 " gives 42.
    const Settings s = Parse(
        "Zeit=99\r\n"             // another case: no key
        "zeit = 42 \r\n"          // numbers are trimmed
        "dateien=/a.kvp\r\n"      // begins with "datei"
        "fremd=1\r\n"
        "emailadresse= a@b.de \r\n"  // begins with "email"; names are trimmed
        "left=5=6\r\n"            // the value is the text after the first "="
        "PFOAX= /o/ \r\n");
    EXPECT_EQ(s.UsageSeconds, 42);
    EXPECT_EQ(s.RecentProjects, Lines({"/a.kvp"}));
    EXPECT_FALSE(s.Left);  // "5=6" is no whole number
    EXPECT_EQ(s.Folders[2], "/o/");
    EXPECT_EQ(s.Maker.MailAddress, "a@b.de");
}

TEST_F(SettingsFileTest, OnlyTheFirstRecentLinesCount) {
    std::string text;
    // Builds seven lines for a limit of six. The seventh is dropped, so the lines nearest the top
    // of the file win.
    for (int i = 1; i <= 7; ++i) text += "datei" + std::to_string(i) + "=/p/" + std::to_string(i) + ".kvp\r\n";
    const Settings s = Parse(text);
    ASSERT_EQ(s.RecentProjects.size(), 6u);
    EXPECT_EQ(s.RecentProjects.front(), "/p/1.kvp");
    EXPECT_EQ(s.RecentProjects.back(), "/p/6.kvp");
}

// Each damaged line leaves its setting at the default and harms nothing else.
TEST_F(SettingsFileTest, DamagedValuesGiveTheDefaults) {
    // Some numbers lie just outside a range: 99999999999 does not fit 32 bits, and 16777216 is one
    // more than the largest 24-bit colour. The strings with a zero byte need their explicit
    // lengths, 17 and 13, or they would end at that byte. The literals with \x01 are split where a
    // b follows, because b is a hex digit and would join the escape.
    const std::vector<std::string> damaged = {
        "zeit=abc",
        "zeit=99999999999",
        "zeit=-5",
        "zeit=1.5",
        "zeit=",
        "zeit",
        "hintergrundfarbe=-2147483633",
        "hintergrundfarbe=16777216",
        "fenster=7",
        "fenster=1",
        std::string("datei1=/p/a\0b.kvp", 17),
        "datei1=/p/a\x01" "b.kvp",
        "datei1=",
        std::string("PFPRE=/tmp/\0/", 13),
        "PFPRE=",
        "u3dkonverter=",
        "u3dkonverter=  ",
        "u3dkonverter=/bin/a\x01" "b",
        "email=",
        "homepage=  ",
        "homepage=http://a.de/\x01",
        "unbekannt=1",
        "width=1e9",
    };
    // Each line is parsed in a file of its own, so no damaged line can hide the effect of another.
    for (const std::string& line : damaged) {
        SCOPED_TRACE(line);
        ExpectDefaults(Parse(line + "\r\n"));
    }
}

TEST_F(SettingsFileTest, MissingEmptyAndGarbageFilesGiveTheDefaults) {
    Settings s;
    // A value other than the default, so that a load which resets its target would be noticed.
    s.UsageSeconds = 5;
    EXPECT_EQ(LoadSettingsFile((folder_ / "fehlt.txt").string(), 6, s), SettingsRead::Missing);
    EXPECT_EQ(s.UsageSeconds, 5);  // left alone
    EXPECT_EQ(LoadSettingsFile(folder_.string(), 6, s), SettingsRead::Missing);  // a folder

    ExpectDefaults(Parse(""));
    ExpectDefaults(Parse("\r\n\r\n\n"));
    std::string garbage;
    // As 37 is odd, i * 37 + 11 runs through all 256 byte values before it repeats: 11, 48, 85 and
    // so on. The 4096 bytes thus hold each value 16 times, zero bytes and line ends included, and
    // are the same on each run.
    for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 37 + 11) % 256);
    ExpectDefaults(Parse(garbage));

    // Far too large to be a settings file.
    WriteBytes(SettingsPath(), "zeit=9\r\n" + std::string(2 << 20, 'x'));
    // The file has 8 bytes plus 2 << 20, that is 2097160. It counts as missing although its first
    // line alone would be valid.
    EXPECT_EQ(LoadSettingsFile(SettingsPath(), 6, s), SettingsRead::Missing);
}

TEST_F(SettingsFileTest, NumbersIgnoreAGermanLocale) {
    // With German formatting 1234567 could come out as 1.234.567. The test cannot show anything
    // without that locale, so its absence is a failure here and not a skip.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the de_DE.UTF-8 locale is not installed";
    Settings s;
    s.UsageSeconds = 1234567;
    s.BackgroundColour = 12632256;
    s.WindowState = WindowNormal;
    s.Left = -1200;
    s.Top = 0;
    s.Width = 1600;
    s.Height = 1200;
    ASSERT_TRUE(SaveSettingsFile(SettingsPath(), s));
    const std::string bytes = ReadBytes(SettingsPath());
    // The file has been written and read by now, so the locale goes back to "C" before the checks
    // and the tests that follow.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(bytes.find(','), std::string::npos);
    EXPECT_NE(bytes.find("zeit=1234567\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("left=-1200\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("width=1600\r\n"), std::string::npos);
}

TEST_F(SettingsFileTest, AFailedWriteKeepsTheOldFileAndReportsIt) {
    WriteBytes(SettingsPath(), "zeit=1\r\n");
    Settings s;
    s.UsageSeconds = 2;

    // A target that is a folder cannot be replaced.
    const fs::path blocked = folder_ / "blocked";
    // Makes a directory with the name of the settings file, so the name is taken by something a
    // file cannot replace.
    fs::create_directories(blocked / "kiv.txt");
    EXPECT_FALSE(WriteSettingsFile(blocked.string(), s));
    EXPECT_TRUE(fs::is_directory(blocked / "kiv.txt"));
    // The failing targets differ in kind: a folder that does not exist, an empty folder name and a
    // file system that takes no new files. Each has to come back as false and not as an exception.
    EXPECT_FALSE(WriteSettingsFile((folder_ / "fehlt").string(), s));
    EXPECT_FALSE(WriteSettingsFile("", s));
    EXPECT_FALSE(WriteSettingsFile("/proc", s));  // not even root writes there
    EXPECT_EQ(ReadBytes(SettingsPath()), "zeit=1\r\n");
}

TEST_F(SettingsFileTest, AReadOnlyFolderKeepsTheOldFile) {
    // Root is not held back by the permission bits, so the write would succeed and the test would
    // prove nothing.
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    WriteBytes(SettingsPath(), "zeit=1\r\n");
    Settings s;
    s.UsageSeconds = 2;
    // Read and execute still allow files in the folder to be found and opened, but without write
    // none can be created, renamed or removed. The file kiv.txt keeps its own permissions, so
    // overwriting it in place would still be possible and would show in the last check.
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(WriteSettingsFile(folder_.string(), s));
    fs::permissions(folder_, fs::perms::owner_all);
    EXPECT_EQ(ReadBytes(SettingsPath()), "zeit=1\r\n");
}

TEST_F(SettingsFileTest, ReadingFeedsTheProgram) {
    const std::string a = Project("a.kvp");
    const std::string b = Project("b.kvp");
    const std::string saveFolder = Folder("save");
    // The start directory is noted before reading, as it is what the folders that are not accepted
    // must still hold afterwards.
    const std::string start = projectManagement().StartDirectory;
    // Mixes good and bad entries: the second recent project does not exist, PFPRE names a folder
    // that was not created, and substr cuts the final "/" from an otherwise valid folder for PFOA.
    WriteBytes(SettingsPath(), "zeit=3600\r\ndatei1=" + a + "\r\ndatei2=" + folder_.string() +
                                   "/gone.kvp\r\ndatei3=" + b + "\r\nhintergrundfarbe=6512995\r\n"
                                   "PFPRA=" + saveFolder + "\r\nPFPRE=" + folder_.string() +
                                   "/fehlt/\r\nPFOA=" + saveFolder.substr(0, saveFolder.size() - 1) +
                                   "\r\nu3dkonverter= /opt/ml/meshlabserver \r\n");
    // Text put in beforehand shows that a successful read adds nothing to the log.
    model().ErrorText = "log";
    const Settings s = ReadSettingsFile(folder_.string());
    EXPECT_EQ(model().ErrorText, "log");
    EXPECT_EQ(s.UsageSeconds, 3600);
    EXPECT_EQ(RecentList(), Lines({a, b}));  // the vanished file is dropped
    EXPECT_EQ(prefs().BackgroundColour, 6512995);
    EXPECT_EQ(projectManagement().ProjectSaveDirectory, saveFolder);
    EXPECT_EQ(projectManagement().ProjectDirectory, start);     // does not exist
    EXPECT_EQ(projectManagement().ObjectSaveDirectory, start);  // no final "/"
    EXPECT_EQ(projectManagement().DxfDirectory, start);         // not in the file
    EXPECT_EQ(projectManagement().U3dConverter, "/opt/ml/meshlabserver");
}

TEST_F(SettingsFileTest, ARecentProjectLineCountsEvenWhenItsFileIsGone) {
    // The limit is applied to the lines before the files are looked for. Six lines with a vanished
    // file use up all six places, so the existing seventh project is not reached and the list
    // stays empty.
    std::string text;
    for (int i = 1; i <= 6; ++i) text += "datei" + std::to_string(i) + "=" + folder_.string() + "/gone.kvp\r\n";
    text += "datei7=" + Project("late.kvp") + "\r\n";
    WriteBytes(SettingsPath(), text);
    ReadSettingsFile(folder_.string());
    EXPECT_EQ(model().RecentProjectsHead, nullptr);
}

TEST_F(SettingsFileTest, WithoutAFileTheLogSaysSoAndTheBackgroundIsLight) {
    model().ErrorText = "kivstart";
    Settings s = ReadSettingsFile(folder_.string());
    // The message is appended after a line break and what was logged before remains. The break is
    // also written when the log was empty, as the second call below shows.
    EXPECT_EQ(model().ErrorText, std::string("kivstart\n") + SettingsFileMissingLog);
    EXPECT_EQ(prefs().BackgroundColour, MissingFileBackgroundColour);
    // The returned Settings carries the light colour too, not just the preferences, so both agree.
    // This differs from a file that exists but is empty, which leaves StartBackgroundColour.
    EXPECT_EQ(s.BackgroundColour, MissingFileBackgroundColour);
    EXPECT_EQ(s.UsageSeconds, 0);
    EXPECT_EQ(model().RecentProjectsHead, nullptr);

    model().ErrorText.clear();
    ReadSettingsFile("");
    EXPECT_EQ(model().ErrorText, std::string("\n") + SettingsFileMissingLog);
}

TEST_F(SettingsFileTest, WritingCollectsTheProgramsSettingsAndRoundTrips) {
    const std::string a = Project("a.kvp");
    AddRecentProject(a);
    prefs().BackgroundColour = 13026246;
    projectManagement().PictureDirectory = Folder("bilder");
    projectManagement().U3dConverter = "meshlabserver-2";
    makerAddresses().HomePage = "https://kiv-schule.de/";
    Settings s;
    // The caller supplies the usage time and the window state. The other values set above are in
    // the program's own state, and WriteSettingsFile has to collect them from there.
    s.UsageSeconds = 77;
    s.WindowState = WindowMaximised;
    ASSERT_TRUE(WriteSettingsFile(folder_.string(), s));

    // Everything the write collected is cleared or set to another value, so what is found after
    // reading can have come from the file alone.
    FreeList(model().RecentProjectsHead, model().RecentProjectsTail);
    prefs().BackgroundColour = 0;
    projectManagement().PictureDirectory.clear();
    projectManagement().U3dConverter = DefaultU3dConverter;
    makerAddresses() = MakerAddresses{};
    const Settings back = ReadSettingsFile(folder_.string());
    EXPECT_EQ(back.UsageSeconds, 77);
    EXPECT_EQ(back.WindowState, WindowMaximised);
    EXPECT_EQ(RecentList(), Lines({a}));
    EXPECT_EQ(prefs().BackgroundColour, 13026246);
    EXPECT_EQ(projectManagement().PictureDirectory, (folder_ / "bilder").string() + "/");
    EXPECT_EQ(projectManagement().U3dConverter, "meshlabserver-2");
    EXPECT_EQ(makerAddresses().HomePage, "https://kiv-schule.de/");
    // The mail address was not changed above, so it has to survive the round trip as the default.
    EXPECT_EQ(makerAddresses().MailAddress, DefaultMakerMailAddress);
}

TEST(SettingsPathTest, KivTxtInTheFolder) {
    EXPECT_EQ(SettingsFilePath("/home/u/.config/KIV/kivtxt"), "/home/u/.config/KIV/kivtxt/kiv.txt");
    // A final "/" is not doubled. An empty folder gives an empty path and not "/kiv.txt", which
    // would lie in the root folder.
    EXPECT_EQ(SettingsFilePath("/k/"), "/k/kiv.txt");
    EXPECT_EQ(SettingsFilePath(""), "");
}

TEST(WindowBoundsTest, DefaultIsEightyFivePercentCentred) {
    // 85 percent of 1920 is 1632, and half of the remaining 288 is the left edge 144; for the
    // height, 884 leaves 156 and a top of 78. In the second case the screen's own origin is added
    // and halves are cut off: 30 + 105 / 2 gives 82.
    EXPECT_EQ(DefaultWindowBounds({0, 0, 1920, 1040}), (WindowBounds{144, 78, 1632, 884}));
    EXPECT_EQ(DefaultWindowBounds({100, 30, 1000, 700}), (WindowBounds{175, 82, 850, 595}));
}

TEST(WindowBoundsTest, BoundsFromTheFileAreMadeUsable) {
    const WindowBounds screen{0, 0, 1920, 1040};
    struct Case {
        const char* what;
        std::optional<int32_t> left, top, width, height;
        WindowBounds expected;
    };
    // A missing or non-positive size takes the default, a missing position likewise. The size is
    // held between 320 x 240 and the screen, and then the window is pushed inside. At left 5000
    // with width 800 it ends at 1920 - 800 = 1120, at top 900 with height 600 at 1040 - 600 = 440.
    const std::vector<Case> cases = {
        {"as written", 10, 20, 800, 600, {10, 20, 800, 600}},
        {"nothing given", {}, {}, {}, {}, {144, 78, 1632, 884}},
        {"only a position", 50, 60, {}, {}, {50, 60, 1632, 884}},
        {"negative sizes", 10, 20, -800, 0, {10, 20, 1632, 884}},
        {"tiny", 10, 20, 5, 5, {10, 20, 320, 240}},
        {"huge", 0, 0, 2147483647, 2147483647, {0, 0, 1920, 1040}},
        {"off to the right", 5000, 20, 800, 600, {1120, 20, 800, 600}},
        {"off to the top left", -2147483647 - 1, -900, 800, 600, {0, 0, 800, 600}},
        {"partly off the bottom", 100, 900, 800, 600, {100, 440, 800, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings s;
        s.Left = c.left;
        s.Top = c.top;
        s.Width = c.width;
        s.Height = c.height;
        EXPECT_EQ(RestoredWindowBounds(s, screen), c.expected);
    }
    // A screen below the minimum gets the whole screen.
    Settings s;
    s.Width = 1000;
    // The screen limit wins over the minimum of 320 x 240, and the width of 1000 is cut to 300.
    EXPECT_EQ(RestoredWindowBounds(s, {0, 0, 300, 200}), (WindowBounds{0, 0, 300, 200}));
}

TEST(UsageTimeTest, ElapsedSecondsPassMidnight) {
    // A later time with a smaller number means that midnight was passed: 86400 - 86390 + 10 is 20.
    // Equal times count as 0 and not as a full day.
    EXPECT_EQ(ElapsedSecondsOfDay(86390, 10), 20);  // 23:59:50 to 00:00:10
    EXPECT_EQ(ElapsedSecondsOfDay(100, 100), 0);
    EXPECT_EQ(ElapsedSecondsOfDay(100, 160), 60);
    const int32_t now = SecondOfDayNow();
    EXPECT_GE(now, 0);
    EXPECT_LT(now, SecondsPerDay);
}

TEST(UsageTimeTest, MinimisedStretchesCountOnce) {
    UsageClock clock;
    // begin takes the seconds collected so far and the second of the day at which counting starts.
    // At 620 the total is 1000 + 120.
    clock.begin(1000, 500);
    EXPECT_EQ(clock.total(620), 1120);
    clock.minimise(600);  // 100 s of use
    EXPECT_FALSE(clock.running());
    EXPECT_EQ(clock.total(5000), 1100);  // the minimised time does not count
    // A second minimise finds no running stretch and adds nothing; otherwise the time from 500 or
    // 600 up to 5000 would be counted.
    clock.minimise(5000);
    EXPECT_EQ(clock.total(5000), 1100);
    clock.restore(5000);
    clock.restore(5005);  // a second restore does not lose the running stretch
    EXPECT_EQ(clock.UsageStartSecond(), 5000);
    EXPECT_EQ(clock.total(5010), 1110);
    clock.minimise(5010);
    clock.restore(5010);  // minimise and restore within one second
    EXPECT_EQ(clock.total(5010), 1110);
}

TEST(UsageTimeTest, TheSumStopsAtTheLargestNumber) {
    UsageClock clock;
    clock.begin(2147483600, 0);
    // The plain sum would be 2147569600, too large for 32 bits, so the total stays at 2147483647.
    // Minimising stores the same limited value.
    EXPECT_EQ(clock.total(86000), 2147483647);
    clock.minimise(86000);
    EXPECT_EQ(clock.UsageSeconds(), 2147483647);
    clock.begin(-40, 0);  // a damaged count starts from nothing
    EXPECT_EQ(clock.total(0), 0);
}

TEST_F(SettingsFileTest, MarkLinesAreGreyOnLightBackgrounds) {
    // The two numbers lie on either side of the limit: 15197159 is light enough for the grey of
    // the palette, while 15000000 still gets white lines.
    EXPECT_EQ(MarkColourFor(15197159), prefs().ColourValues[7]);
    EXPECT_EQ(MarkColourFor(15000000), WhiteColour);
    EXPECT_EQ(MarkColourFor(StartBackgroundColour), WhiteColour);
}

TEST(SettingsFolderTest, KivtxtInTheConfigurationFolder) {
    char pattern[] = "/tmp/kiv_config_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path config = pattern;
    // The environment belongs to the whole process, so the former value is kept and put back at
    // the end for the tests that follow.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.string()));
    const std::string folder = SettingsDirectory();
    EXPECT_EQ(fs::path(folder).filename(), "kivtxt");
    EXPECT_EQ(folder.rfind(config.string(), 0), 0u);
    // The temporary folder was empty, so SettingsDirectory must have created kivtxt itself.
    EXPECT_TRUE(fs::is_directory(folder));

    // A configuration folder that is a file: no settings folder.
    WriteBytes(config / "file", "");
    // No folder can be created below a regular file, and this failure is reported as an empty
    // string.
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((config / "file").string()));
    EXPECT_EQ(SettingsDirectory(), "");

    // An unset variable and an empty one both read as empty here, and both end up unset.
    if (saved.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
    else qputenv("XDG_CONFIG_HOME", saved);
    fs::remove_all(config);
}

}  // namespace
}  // namespace kiv
