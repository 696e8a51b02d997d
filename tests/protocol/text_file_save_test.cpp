/*
 * Saves small text files into a fresh folder under /tmp and compares bytes, cache entries, error
 * texts and leftover files with what is expected. A saved text can go to disk, to the object text
 * cache or to both, depending on the extension and on the size passed in. The fixture resets the
 * cache and records messages in a headless user interface; a test may also replace the probe for
 * free disk space. These are settings outside the fixture, so the teardown has to undo them before
 * the next test.
 */
#include "protocol/text_file_save.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/model_state.h"
#include "core/object_text_cache.h"
#include "core/preferences.h"
#include "core/text_encoding.h"
#include "core/text_lines.h"
#include "platform/headless_ui.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Binary mode keeps CR LF as two bytes, so line ends can be compared exactly. A file that cannot
// be opened reads as an empty string, the same as an empty file.
std::string ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The temporary stream is closed at the end of the statement, so the bytes are in the file when
// the function returns.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Counts bytes without line ends, so an "ä" in UTF-8 adds 2.
int64_t CharacterCount(const Lines& lines) {
    int64_t n = 0;
    for (const auto& line : lines) n += static_cast<int64_t>(line.size());
    return n;
}

class TextFileSaveTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        ResetObjectTextCache();
        // The interface is a member of the fixture, so the teardown must unregister this pointer
        // before the fixture is destroyed.
        setUi(&ui_);
        // mkdtemp replaces the X characters in place, which needs a writable array and not a
        // string literal.
        char pattern[] = "/tmp/kiv_save_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        // The probe of the space test captures that test's locals by reference and must not be
        // called after it has ended.
        SetFreeDiskSpaceProbe(nullptr);
        setUi(nullptr);
        std::error_code ignored;
        // Without write permission for the owner, remove_all could not delete the entries of a
        // folder that a test made read-only.
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder_, ignored);
        ResetObjectTextCache();
        ModelTest::TearDown();
    }
    // Passes the byte count as the size. A text without characters therefore gives size 0, for
    // which nothing is written.
    bool Save(const fs::path& path, const Lines& text) {
        return SaveTextFileChecked(CharacterCount(text), path.string(), text);
    }
    // Only the target itself: no temporary file may stay behind.
    size_t EntriesIn(const fs::path& folder) {
        return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    HeadlessUi ui_;
    fs::path folder_;
};

// The cache finds this text as "HAUS", the first word of its first line, even when the file has
// another name such as folie.sld.
const Lines House = {"HAUS konvex nichtmodelliert", "3", "1 0.0 0.0 0.0", "2 1.0 0.0 0.0", "3 0.0 1.0 0.0"};

// Both kinds of slash end a folder name. A dot that begins the last component starts no extension,
// and a trailing dot gives an empty one.
TEST_F(TextFileSaveTest, ExtensionOfTheLastPathComponent) {
    struct Case {
        const char* name;
        const char* extension;
    };
    const Case cases[] = {
        {"HAUS.DAT", "DAT"},
        {"/home/anna/.local/projekt.kvp", "kvp"},
        {"/data/my.project/zeichnung.dxf", "dxf"},
        {"/data/my.project/ohne", ""},
        {"C:\\Daten.alt\\HAUS.dat", "dat"},
        {"archiv.tar.gz", "gz"},
        {"/home/anna/.profile", ""},
        {"a.", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FileExtension(c.name), c.extension) << c.name;
}

TEST_F(TextFileSaveTest, ObjectTextsGoToTheCacheOnly) {
    const fs::path path = folder_ / "HAUS.DAT";
    EXPECT_TRUE(Save(path, House));
    EXPECT_FALSE(fs::exists(path));
    // The result is the index in the cache, so 0 means found as the first entry.
    EXPECT_EQ(FindCachedObjectFile("HAUS"), 0);
    EXPECT_EQ(objectTextCache().ObjectFileCache[0], House);
    EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(TextFileSaveTest, WhatIsWrittenAndWhatIsCached) {
    struct Case {
        const char* relative;
        bool written;
        bool cached;
    };
    const Case cases[] = {
        {"projekt.kvp", true, false},
        {"zeichnung.DXF", true, false},
        {"ohne", true, false},
        {"folie.sld", true, true},
        // A dot in a folder name says nothing about the file.
        {"alt.kvp/HAUS.dat", false, true},
        {"my.dat/projekt.kvp", true, false},
        {"my.dat/ohne", true, false},
    };
    fs::create_directory(folder_ / "alt.kvp");
    fs::create_directory(folder_ / "my.dat");
    for (const auto& c : cases) {
        // Otherwise the HAUS entry of an earlier row would still be found and hide a row that
        // caches nothing.
        ResetObjectTextCache();
        const fs::path path = folder_ / c.relative;
        EXPECT_TRUE(Save(path, House)) << c.relative;
        EXPECT_EQ(fs::exists(path), c.written) << c.relative;
        EXPECT_EQ(FindCachedObjectFile("HAUS") == 0, c.cached) << c.relative;
    }
}

TEST_F(TextFileSaveTest, VrmlTextsGoToTheirOwnCache) {
    model().CacheForVrml = 1;
    EXPECT_TRUE(Save(folder_ / "HAUS.dat", House));
    EXPECT_EQ(objectTextCache().VrmlObjectFileCache.size(), 1u);
    EXPECT_TRUE(objectTextCache().ObjectFileCache.empty());
}

// House has text, so it is the size argument of 0 and not an empty list that stops the save. The
// call still reports success.
TEST_F(TextFileSaveTest, SizeZeroOnlyForgetsTheTemporaryNames) {
    RememberTempObjectFile("~1234567");
    ASSERT_NE(model().TempObjectFilesHead, nullptr);
    const fs::path path = folder_ / "leer.kvp";
    EXPECT_TRUE(SaveTextFileChecked(0, path.string(), House));
    EXPECT_EQ(model().TempObjectFilesHead, nullptr);
    EXPECT_EQ(model().TempObjectFilesTail, nullptr);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(objectTextCache().ObjectFileCache.empty());
}

TEST_F(TextFileSaveTest, EveryWriteForgetsTheTemporaryNames) {
    RememberTempObjectFile("~1234567");
    EXPECT_TRUE(Save(folder_ / "p.kvp", House));
    EXPECT_EQ(model().TempObjectFilesHead, nullptr);
}

TEST_F(TextFileSaveTest, EncodingRoundTripWithUmlauts) {
    const Lines text = {"GRÜN nichtkonvex modelliert", "Stützpolygon größer", "€"};
    const fs::path path = folder_ / "umlaut.kvp";
    ASSERT_TRUE(Save(path, text));
    // In Windows-1252 each umlaut is one byte and the euro sign is 80 hex. The literal is split
    // before "er" because e is a hex digit and would be read as part of the escape DF.
    EXPECT_EQ(ReadBytes(path), "GR\xDCN nichtkonvex modelliert\r\nSt\xFCtzpolygon gr\xF6\xDF" "er\r\n\x80\r\n");
    Lines back;
    ASSERT_TRUE(ReadTextFileLines(path.string(), back));
    EXPECT_EQ(back, text);

    // A character Windows-1252 lacks: the whole file in UTF-8, nothing lost.
    const Lines greek = {"Winkel α = 30°", "grün"};
    ASSERT_TRUE(Save(path, greek));
    // The expected bytes begin with the text itself, so no byte order mark is written.
    EXPECT_EQ(ReadBytes(path), "Winkel α = 30°\r\ngrün\r\n");
    // The vector still holds the three lines read before; equality also shows that the reader
    // replaces them.
    ASSERT_TRUE(ReadTextFileLines(path.string(), back));
    EXPECT_EQ(back, greek);
}

TEST_F(TextFileSaveTest, ReplacesAnExistingFileAndKeepsItsPermissions) {
    const fs::path path = folder_ / "p.kvp";
    WriteBytes(path, "old contents that are longer than the new ones\r\n");
    // Mode 0640 is neither the usual 0644 of a new file nor the 0600 of a private temporary one,
    // so a match shows that the mode was carried over.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(Save(path, {"neu"}));
    EXPECT_EQ(ReadBytes(path), "neu\r\n");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(EntriesIn(folder_), 1u);
}

TEST_F(TextFileSaveTest, TooLittleSpaceRefusesWithTheMessage) {
    int64_t free = 600;
    std::string askedFor;
    // Captured by reference, so the later change to 650 takes effect without installing the probe
    // again.
    SetFreeDiskSpaceProbe([&](const std::string& path) {
        askedFor = path;
        return free;
    });
    const Lines text = {std::string(98, 'x')};  // 100 bytes with CR LF
    const fs::path path = folder_ / "p.kvp";

    prefs().CurrentLanguage = 0;
    // 600 bytes are free and 100 are needed, yet the save is refused: the 500 left over are too
    // small a reserve.
    EXPECT_FALSE(Save(path, text));
    EXPECT_EQ(askedFor, path.string());
    EXPECT_FALSE(fs::exists(path));
    const std::string english = path.string() + "\nNot able to save the file.\nThere is not enough memory.\n"
                                                 "100 bytes are required.";
    EXPECT_EQ(model().ErrorText, english);
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_EQ(ui_.messages()[0].text, english);
    EXPECT_EQ(ui_.messages()[0].mode, MessageMode::Modal);

    prefs().CurrentLanguage = 1;
    EXPECT_FALSE(Save(path, text));
    EXPECT_EQ(model().ErrorText, path.string() + "\nDatei kann nicht gespeichert werden.\n"
                                                 "Zu wenig Speicherplatz.\nBenötigt werden 100 Bytes.");

    // The bytes of an existing file become free when it is replaced.
    WriteBytes(path, std::string(1000, 'o'));
    // 600 free bytes plus the 1000 of the old file make 1600, enough for the same 100 bytes.
    EXPECT_TRUE(Save(path, text));
    EXPECT_EQ(ReadBytes(path), std::string(98, 'x') + "\r\n");

    // The test counts the bytes written, line ends included: 60 characters
    // make 180 bytes, which no longer fit.
    free = 650;
    const Lines letters(60, "ä");
    // Each line is one byte in Windows-1252 plus CR LF, so 60 lines make 180. The size is passed
    // directly as 60, because Save would count the two UTF-8 bytes of each letter and pass 120.
    EXPECT_FALSE(SaveTextFileChecked(60, (folder_ / "letters.kvp").string(), letters));
    EXPECT_FALSE(fs::exists(folder_ / "letters.kvp"));
    EXPECT_NE(model().ErrorText.find("180 Bytes"), std::string::npos);
}

TEST_F(TextFileSaveTest, UnknownFreeSpaceWritesWithoutTest) {
    // A probe result of -1 means that the free space is unknown, which must not block the save.
    SetFreeDiskSpaceProbe([](const std::string&) { return int64_t{-1}; });
    EXPECT_TRUE(Save(folder_ / "p.kvp", House));
    EXPECT_TRUE(fs::exists(folder_ / "p.kvp"));
}

TEST_F(TextFileSaveTest, RealFreeSpaceOfTheFolder) {
    // The file does not exist yet, so the answer has to come from its folder.
    const int64_t free = FreeDiskSpace((folder_ / "p.kvp").string());
    EXPECT_GT(free, 0);
    EXPECT_EQ(FreeDiskSpace("/no/such/folder/p.kvp"), -1);
}

TEST_F(TextFileSaveTest, FailedWriteKeepsTheTargetAndReports) {
    prefs().CurrentLanguage = 0;
    // A target that is a folder: the rename fails, the folder and its contents stay.
    const fs::path target = folder_ / "ordner.kvp";
    fs::create_directory(target);
    WriteBytes(target / "inside", "keep");
    EXPECT_FALSE(Save(target, House));
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(ReadBytes(target / "inside"), "keep");
    // One entry means that the temporary file was removed after the failed rename.
    EXPECT_EQ(EntriesIn(folder_), 1u);
    EXPECT_EQ(model().ErrorText, target.string() + "\nNot able to save the file.\nIs a directory.");
    ASSERT_EQ(ui_.messages().size(), 1u);

    // A folder that does not exist.
    EXPECT_FALSE(Save(folder_ / "fehlt" / "p.kvp", House));
    prefs().CurrentLanguage = 1;
    EXPECT_FALSE(Save(folder_ / "fehlt" / "p.kvp", House));
    // The sentence follows the chosen language, while the system's reason stays in English.
    EXPECT_EQ(model().ErrorText, (folder_ / "fehlt" / "p.kvp").string() +
                                     "\nDatei kann nicht gespeichert werden.\nNo such file or directory.");
}

TEST_F(TextFileSaveTest, ReadOnlyFolderKeepsTheOldFile) {
    // Permission bits do not stop root, so the save would succeed.
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    const fs::path path = folder_ / "p.kvp";
    WriteBytes(path, "old\r\n");
    // The file itself stays writable, but no new entry can be created beside it. The save must
    // fail and not fall back to overwriting in place.
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(Save(path, House));
    fs::permissions(folder_, fs::perms::owner_all);
    EXPECT_EQ(ReadBytes(path), "old\r\n");
    EXPECT_EQ(EntriesIn(folder_), 1u);
}

TEST_F(TextFileSaveTest, FailedWriteKeepsTheCacheEntry) {
    EXPECT_FALSE(Save(folder_ / "fehlt" / "folie.sld", House));
    // An .sld text goes to both places; the cache keeps it although the disk write failed.
    EXPECT_EQ(FindCachedObjectFile("HAUS"), 0);
}

TEST_F(TextFileSaveTest, WriteFileSafelyOnItsOwn) {
    const fs::path path = folder_ / "bytes.bin";
    // The explicit length 3 keeps the zero byte, at which a plain literal would end.
    ASSERT_TRUE(WriteFileSafely(path.string(), std::string("a\0b", 3)));
    EXPECT_EQ(ReadBytes(path), std::string("a\0b", 3));
    ASSERT_TRUE(WriteFileSafely(path.string(), ""));
    EXPECT_EQ(ReadBytes(path), "");
    // Reading a missing file also gives an empty string; the count shows that the empty file
    // really exists.
    EXPECT_EQ(EntriesIn(folder_), 1u);
}

}  // namespace
}  // namespace kiv
