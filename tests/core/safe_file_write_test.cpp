// The safe write under a failing disk, odd targets, long names, links and the
// leftovers of a save that was killed.

#include "core/safe_file_write.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/file_bytes.h"

namespace kiv {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) { return test::FileBytes(path.string()); }

void WriteBytes(const fs::path& path, const std::string& bytes) { test::WriteFileBytes(path.string(), bytes); }

// Counts one level only, a subfolder as one entry. Hidden names count too, which is how the tests
// notice a temporary file left behind.
size_t EntriesIn(const fs::path& folder) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// The pid of a process that has ended and been reaped.
long DeadPid() {
    const pid_t child = fork();
    // _exit skips the exit handlers and buffered output that the child copied from the test
    // program.
    if (child == 0) _exit(0);
    int status = 0;
    // Until it is waited for, an ended child remains as a zombie whose pid still counts as
    // existing.
    waitpid(child, &status, 0);
    return static_cast<long>(child);
}

class SafeFileWriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X letters, so the pattern must be a writable
        // array.
        char pattern[] = "/tmp/kiv_safe_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        // The fault hook outlives the test object; clearing it here keeps it from reaching the
        // next test even when this one ended early.
        SetSafeWriteFault(nullptr);
        std::error_code ignored;
        // A test may have taken away the write permission, without which the folder's entries
        // cannot be removed. The error code keeps a failure here from throwing.
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder_, ignored);
    }
    fs::path folder_;
};

TEST_F(SafeFileWriteTest, AFailingStepKeepsTheOldFileAndSaysWhy) {
    const fs::path target = folder_ / "bild.png";
    for (SafeWriteStep failing : {SafeWriteStep::Create, SafeWriteStep::Write, SafeWriteStep::Flush,
                                  SafeWriteStep::Close, SafeWriteStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(failing));
        // Each round starts from the same old content, whatever the round before did to it.
        WriteBytes(target, "old picture");
        // The hook is asked at each step: 0 lets the step go on, another value makes it fail with
        // that errno.
        SetSafeWriteFault([failing](SafeWriteStep step) { return step == failing ? ENOSPC : 0; });
        std::string cause;
        EXPECT_FALSE(WriteFileSafely(target.string(), std::string(4096, 'n'), &cause));
        EXPECT_EQ(cause, std::strerror(ENOSPC));
        EXPECT_EQ(ReadBytes(target), "old picture");
        // Only the target remains, so the temporary file was removed after the failure as well.
        EXPECT_EQ(EntriesIn(folder_), 1u);
    }
    // The hook of the last round would still make Rename fail.
    SetSafeWriteFault(nullptr);
    EXPECT_TRUE(WriteFileSafely(target.string(), "new"));
    EXPECT_EQ(ReadBytes(target), "new");
}

TEST_F(SafeFileWriteTest, TargetsThatCannotBeFilesAreRefusedWithTheSystemsWords) {
    fs::create_directory(folder_ / "ordner");
    WriteBytes(folder_ / "ordner" / "inside", "keep");
    struct Row {
        std::string target;
        int error;
    };
    // Three spellings of an existing folder, a file in a folder that does not exist, and a name
    // one byte over the usual limit of 255.
    const std::vector<Row> rows = {
        {(folder_ / "ordner").string() + "/", EISDIR},  // would be the hidden file "ordner/.kvp" otherwise
        {(folder_ / "ordner").string(), EISDIR},
        {(folder_ / "ordner" / ".").string(), EISDIR},
        {(folder_ / "fehlt" / "p.kvp").string(), ENOENT},
        {(folder_ / std::string(256, 'n')).string(), ENAMETOOLONG},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.target);
        std::string cause;
        EXPECT_FALSE(WriteFileSafely(row.target, "bytes", &cause));
        EXPECT_EQ(cause, std::strerror(row.error));
    }
    // Only "ordner" is there: the missing folder was not created and no temporary file stayed.
    EXPECT_EQ(EntriesIn(folder_), 1u);
    EXPECT_EQ(EntriesIn(folder_ / "ordner"), 1u);
    EXPECT_EQ(ReadBytes(folder_ / "ordner" / "inside"), "keep");
}

TEST_F(SafeFileWriteTest, NamesUpToTheLimitAreSaved) {
    for (size_t length : {248u, 251u, 255u}) {
        // The extension takes 4 of the bytes, so 248 means 244 letters and ".kvp". The first save
        // creates the file, the second replaces it; a temporary name longer than the target's has
        // to fit the limit both times.
        const fs::path target = folder_ / (std::string(length - 4, 'n') + ".kvp");
        EXPECT_TRUE(WriteFileSafely(target.string(), "first")) << length;
        EXPECT_TRUE(WriteFileSafely(target.string(), "second")) << length;
        EXPECT_EQ(ReadBytes(target), "second");
    }
    // A name of multi-byte letters is cut between letters for its temporary name.
    std::string letters;
    while (letters.size() + 2 <= 250) letters += "\xC3\xA4";
    // Each letter takes two bytes, so the loop ends at 250 bytes, or 125 letters.
    const fs::path target = folder_ / letters;
    EXPECT_TRUE(WriteFileSafely(target.string(), "umlaut"));
    EXPECT_EQ(ReadBytes(target), "umlaut");
    // Three names from the loop and the one of multi-byte letters, with no temporary files beside
    // them.
    EXPECT_EQ(EntriesIn(folder_), 4u);
}

TEST_F(SafeFileWriteTest, ALinkAtTheTargetIsReplacedNotWrittenThrough) {
    const fs::path outside = folder_ / "outside";
    fs::create_directory(outside);
    WriteBytes(outside / "victim.png", "not yours");
    fs::create_directory(folder_ / "chosen");
    const fs::path target = folder_ / "chosen" / "bild.png";
    fs::create_symlink(outside / "victim.png", target);
    // Renaming onto a link replaces the link itself, whereas opening the target for writing would
    // follow it and overwrite the victim.
    EXPECT_TRUE(WriteFileSafely(target.string(), "picture"));
    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_EQ(ReadBytes(target), "picture");
    EXPECT_EQ(ReadBytes(outside / "victim.png"), "not yours");
}

TEST_F(SafeFileWriteTest, LeftoversOfAKilledSaveGoAtTheNextSave) {
    const fs::path target = folder_ / "p.kvp";
    const long dead = DeadPid();
    const std::string killed = TemporaryNameBeside(target.string(), dead, 7);
    // This process is alive, so a file under its pid may belong to a save still going on and must
    // stay.
    const std::string running = TemporaryNameBeside(target.string(), static_cast<long>(getpid()), 999999);
    // Differs from the killed one only in its target; a save clears up after its own target alone.
    const std::string otherTarget = TemporaryNameBeside((folder_ / "q.kvp").string(), dead, 7);
    const fs::path lookalike = folder_ / ".p.kvp.~12x_3";
    for (const std::string& name : {killed, running, otherTarget, lookalike.string()}) WriteBytes(name, "half");
    // The temporary file lies in the target's folder because a rename cannot cross file systems.
    EXPECT_EQ(fs::path(killed).parent_path(), folder_);

    EXPECT_TRUE(WriteFileSafely(target.string(), "saved"));
    EXPECT_FALSE(fs::exists(killed));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(otherTarget));
    EXPECT_TRUE(fs::exists(lookalike));

    // A long name's leftovers carry the cut name and go the same way.
    const fs::path longTarget = folder_ / std::string(254, 'l');
    const std::string longKilled = TemporaryNameBeside(longTarget.string(), dead, 1);
    // The 254 letters leave room for one more byte, so the name must be cut to take the pid and
    // number.
    EXPECT_LE(fs::path(longKilled).filename().string().size(), 255u);
    WriteBytes(longKilled, "half");
    EXPECT_TRUE(WriteFileSafely(longTarget.string(), "saved"));
    EXPECT_FALSE(fs::exists(longKilled));
}

// The write runs in a child process that, when it is root, first becomes the
// user "nobody", for whom permission bits bind.
TEST_F(SafeFileWriteTest, AReadOnlyFolderKeepsTheOldFileAndSaysWhy) {
    constexpr uid_t Nobody = 65534;
    // The child's verdict travels in its exit code, since test expectations failing there would
    // not reach the parent. Written also covers a refusal with the wrong cause.
    constexpr int Refused = 0, Written = 1, NoOrdinaryUser = 2;
    const fs::path target = folder_ / "p.kvp";
    WriteBytes(target, "old");
    // Taken away only after the old file is written. Read and execute for others are needed
    // because mkdtemp makes the folder for its owner alone, and "nobody" must still reach the
    // target.
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first: once the user is no longer root, setgid would be refused.
        if (geteuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0)) _exit(NoOrdinaryUser);
        std::string cause;
        const bool written = WriteFileSafely(target.string(), "new", &cause);
        _exit(!written && cause == std::strerror(EACCES) ? Refused : Written);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit code to read.
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == NoOrdinaryUser) GTEST_SKIP() << "cannot become an ordinary user";
    EXPECT_EQ(WEXITSTATUS(status), Refused);
    // The refused save must neither change the old file nor leave a second entry.
    EXPECT_EQ(ReadBytes(target), "old");
    EXPECT_EQ(EntriesIn(folder_), 1u);
}

}  // namespace
}  // namespace kiv
