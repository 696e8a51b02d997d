/*
 * Runs the main window's new, open, save and recent-project commands on real files in a temporary
 * folder and checks the protocol, the project's name, the changed flag, the caption and the bytes
 * written. File dialogs are answered from the fixture's fields and questions from the queue of the
 * headless services, so a test sets both before it calls a command. The results are read from
 * global state such as model(), groups() and variables(), which a command leaves behind for the
 * next one in the same test. The cases on damaged data build their files from one text in memory
 * by swapping a single piece.
 */
#include "app/file_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFontInfo>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/main_window.h"
#include "app/qt_test_environment.h"
#include "app/qt_ui.h"
#include "app/recent_projects_menu.h"
#include "app/window_test_fixture.h"
#include "core/groups.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/variables.h"
#include "display/regenerate.h"
#include "display/view_state.h"
#include "platform/headless_ui.h"
#include "platform/message_window.h"
#include "protocol/project_management.h"
#include "protocol/protocol_append.h"
#include "support/file_bytes.h"
#include "support/paths.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

class FileCommandsTest : public test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        NewWindow();
    }
    // The choosers belong to the window, so each new window needs them set again; a test that
    // replaces its window has to come through here. The lambdas read nextOpen and nextSave when a
    // dialog is asked for, not when the window is made, so a test can set them later.
    void NewWindow() {
        window = std::make_unique<MainWindow>();
        window->chooseOpenFile = [this](const OpenFileRequest& request) -> std::optional<std::string> {
            openRequests.push_back(request);
            return nextOpen;
        };
        // Counts the dialog even when nextSave is empty and the answer is a cancel. A test can
        // thus tell a save that was cancelled in the dialog from one that never asked.
        window->chooseSaveFile = [this](const SaveFileRequest&) -> std::optional<std::string> {
            ++saveDialogs;
            return nextSave;
        };
    }
    // The window is a member of this class, so without the reset it would live until the fixture
    // is destroyed, which is after the base class has run its TearDown.
    void TearDown() override {
        window.reset();
        WindowTest::TearDown();
    }

    // Only joins the folder and the name, without creating anything. A name may hold a subfolder,
    // as in "datei/haus.kvp".
    std::string Path(const char* name) const { return QDir(dir.path()).filePath(QString::fromUtf8(name)).toStdString(); }
    // Tests save over the files they open, so they work on a copy and the fixture stays as it is.
    // copy_file throws when the target exists, so a name can be used only once within a test.
    std::string CopyFixture(const char* fixture, const char* name) const {
        const std::string path = Path(name);
        std::filesystem::copy_file(test::FixturePath(fixture), path);
        return path;
    }
    static std::string Bytes(const std::string& path) { return test::FileBytes(path); }
    void Open(const std::string& path) {
        nextOpen = path;
        window->openProject();
    }
    // An empty project has a null ProtocolHead and gives an empty vector, so protocols can be
    // compared without asking first whether there is one.
    static std::vector<std::string> Protocol() {
        std::vector<std::string> lines;
        const ModelState& m = model();
        if (m.ProtocolHead)
            for (const Texte* line : Walk(m.ProtocolHead, m.ProtocolTail)) lines.push_back(line->line);
        return lines;
    }
    // Puts one line into the protocol and sets the changed flag by hand, without a command of the
    // window. On a project already opened it adds the line to those of the file.
    static void MakeChangedProject() {
        test::AppendProtocolLines({"EW rot,1,Projekt"});
        model().ProjectModified = 1;
    }
    std::string Caption() const { return window->windowTitle().toStdString(); }

    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
    std::vector<OpenFileRequest> openRequests;
    // Empty means that the user cancels the dialog. The value is not used up by a dialog: it
    // answers each later one too, until the test changes it.
    std::optional<std::string> nextOpen;
    std::optional<std::string> nextSave;
    int saveDialogs = 0;
};

// ----- new -----

TEST_F(FileCommandsTest, NewAfterChangesAsksTheSaveQuestionAndCancelKeepsEverything) {
    MakeChangedProject();
    model().ProjectFileName = "/home/a/haus.kvp";
    for (const Answer answer : {Answer::Cancel, Answer::Yes}) {  // yes, but the save dialog is cancelled
        // The questions are collected until they are cleared, so each round has to start from none
        // for the count of one to hold.
        headless.clear();
        headless.queueAnswer(answer);
        window->newProject();
        ASSERT_EQ(headless.questions().size(), 1u);
        EXPECT_EQ(headless.questions()[0], "Geändertes Projekt\nspeichern?");
        EXPECT_EQ(Protocol(), std::vector<std::string>{"EW rot,1,Projekt"});
        EXPECT_EQ(model().ProjectFileName, "/home/a/haus.kvp");
        EXPECT_EQ(model().ProjectModified, 1);
    }
    // Cancel stops at the question and opens no dialog. Yes opens one although the project has a
    // name, and the empty nextSave cancels it; so two rounds give one dialog.
    EXPECT_EQ(saveDialogs, 1);

    headless.clear();
    headless.queueAnswer(Answer::No);
    window->newProject();
    EXPECT_EQ(headless.questions().size(), 1u);
    EXPECT_EQ(model().ProtocolHead, nullptr);
    EXPECT_TRUE(model().ProjectFileName.empty());
    EXPECT_EQ(model().ProjectModified, 0);
}

TEST_F(FileCommandsTest, NewAfterChangesSavesWhenAskedTo) {
    MakeChangedProject();
    nextSave = Path("gerettet.kvp");
    headless.queueAnswer(Answer::Yes);
    window->newProject();
    // The bytes are read after the project has been cleared, so they show that the protocol was
    // written first. Lines end in CR LF, the last one too.
    EXPECT_EQ(Bytes(*nextSave), "EW rot,1,Projekt\r\n");
    EXPECT_EQ(model().ProtocolHead, nullptr);
    EXPECT_TRUE(model().ProjectFileName.empty());
}

TEST_F(FileCommandsTest, NewOfAnUnchangedProjectAsksNothingAndShowsANewProject) {
    // This object lives on the stack while the global services point at it. They are set back to
    // the headless ones before the checks, so that nothing reaches it after the test has ended.
    QtUi qtUi(*window);
    setUi(&qtUi);
    test::AppendProtocolLines({"EW rot,1,Projekt"});
    model().ProjectFileName = "/home/a/haus.kvp";
    window->setWindowTitle(QStringLiteral("/home/a/haus.kvp"));
    // The view is first put into the central perspective. Otherwise the checks at the end could
    // pass on default values, without newProject having reset anything.
    ViewState& v = view();
    v.ProjectionType = ProjectionCentral;
    ResetViewSelection(v.ViewPerspective);
    window->newProject();
    setUi(&headless);
    EXPECT_EQ(model().ProtocolHead, nullptr);
    EXPECT_TRUE(model().ProjectFileName.empty());
    EXPECT_EQ(Caption(), "neues Projekt");
    EXPECT_EQ(v.ViewAxonometric, 1);  // a new project does not start in the perspective
    EXPECT_EQ(v.ViewPerspective, 0);
    EXPECT_EQ(v.ProjectionType, ProjectionAxonometric);
}

TEST_F(FileCommandsTest, NewAsksAboutGroupsAndVariablesOnlyWhenThereAreAny) {
    window->newProject();
    EXPECT_TRUE(headless.questions().empty());

    AddGroup("Dach");
    variables().UserVariableList.push_back(Tvarliste{"a", "2", 2, 2});
    headless.queueAnswer(Answer::No);  // groups
    headless.queueAnswer(Answer::No);  // variables
    window->newProject();
    ASSERT_EQ(headless.questions().size(), 2u);
    EXPECT_EQ(headless.questions()[0], "Gruppennamen löschen ?");
    EXPECT_EQ(headless.questions()[1], "Variable löschen ?");
    // No keeps both lists: "Projekt" and "Dach" make two groups, and "a" stands beside five
    // variables that are there anyway. After Yes the group "Projekt" and those five remain, which
    // is why neither list is expected to be empty.
    EXPECT_EQ(groups().names.size(), 2u);
    EXPECT_EQ(variables().UserVariableList.size(), 6u);

    headless.clear();
    headless.queueAnswer(Answer::Yes);
    headless.queueAnswer(Answer::Yes);
    window->newProject();
    EXPECT_EQ(headless.questions().size(), 2u);
    EXPECT_EQ(groups().names, std::vector<std::string>{"Projekt"});
    EXPECT_EQ(variables().UserVariableList.size(), 5u);

    // In the basic module several groups go without a question.
    AddGroup("Dach");
    // The variable "a" was deleted just before, so no question about variables can come in here
    // and the check is about the groups alone.
    prefs().BasicModuleMode = 1;
    headless.clear();
    window->newProject();
    EXPECT_TRUE(headless.questions().empty());
    EXPECT_EQ(groups().names, std::vector<std::string>{"Projekt"});
}

// ----- open -----

TEST_F(FileCommandsTest, OpenIntoAnEmptyProjectNamesItAfterTheFile) {
    projectManagement().ProjectDirectory = dir.path().toStdString() + "/";
    const std::string path = CopyFixture("project_keil.kvp", "Keile.kvp");
    Open(path);
    ASSERT_EQ(openRequests.size(), 1u);
    EXPECT_EQ(openRequests[0].title, "Projekt,Objekt öffnen(hinzufügen)");
    EXPECT_EQ(openRequests[0].filter, "Projektdatei(*.kvp)");
    EXPECT_EQ(openRequests[0].folder, dir.path().toStdString() + "/");
    EXPECT_EQ(model().ObjectCount, 3);
    EXPECT_EQ(model().ProjectFileName, path);
    EXPECT_EQ(Caption(), path);
    EXPECT_EQ(model().ProjectModified, 0);
    ASSERT_NE(model().RecentProjectsTail, nullptr);
    EXPECT_EQ(model().RecentProjectsTail->line, path);
    // The folder of the opened file, with its closing slash, becomes the folder for saving
    // projects and objects alike.
    EXPECT_EQ(projectManagement().ProjectSaveDirectory, dir.path().toStdString() + "/");
    EXPECT_EQ(projectManagement().ObjectSaveDirectory, dir.path().toStdString() + "/");
    EXPECT_TRUE(headless.messages().empty());
}

// An empty file opens, but it says that nothing came, in either project.
TEST_F(FileCommandsTest, OpenOfAnEmptyFileSaysItHoldsNothing) {
    const std::string empty = Path("leer.kvp");
    // Opening the stream creates a file of zero bytes, and the temporary closes it at the end of
    // the statement, before the window reads it.
    std::ofstream(empty, std::ios::binary).flush();
    Open(empty);
    EXPECT_EQ(model().ObjectCount, 0);
    ASSERT_EQ(headless.messages().size(), 1u);
    EXPECT_EQ(headless.messages()[0].text, "Die Datei\n" + empty + "\nenthält keine Objekte.");
    headless.clear();
    Open(CopyFixture("project_keil.kvp", "gut.kvp"));
    EXPECT_TRUE(headless.messages().empty());
    prefs().CurrentLanguage = 0;
    Open(empty);
    EXPECT_EQ(model().ObjectCount, 3);
    ASSERT_EQ(headless.messages().size(), 1u);
    EXPECT_EQ(headless.messages()[0].text, "The file\n" + empty + "\nholds no objects.");
}

TEST_F(FileCommandsTest, OpenOfADamagedOrMissingFileLeavesEverything) {
    const std::string good = CopyFixture("project_keil.kvp", "gut.kvp");
    Open(good);
    ASSERT_EQ(model().ObjectCount, 3);
    // Set by hand so that a failed open that clears the flag would be noticed. The snapshot count
    // is kept for the same reason: a refused file must not become a step of the history.
    model().ProjectModified = 1;
    const std::vector<std::string> protocol = Protocol();
    const int32_t snapshots = model().SnapshotCount;

    const std::string damaged = Path("kaputt.kvp");
    std::string noise;
    // A fixed seed gives the same 2000 bytes on each run, so a failure can be repeated. The
    // arithmetic is unsigned, where overflow wraps around and is well defined.
    for (unsigned i = 0, x = 777; i < 2000; ++i) {
        x = x * 1103515245u + 12345u;
        noise += static_cast<char>(x >> 16);
    }
    std::ofstream(damaged, std::ios::binary) << noise;
    const std::string missing = Path("fehlt.kvp");
    // The content is a good protocol line, the same that other tests save and expect in a .kvp
    // file. What is wrong with this file is its ending.
    const std::string other = Path("notiz.txt");
    std::ofstream(other, std::ios::binary) << "EW rot,1,Projekt\r\n";
    for (const std::string& path : {damaged, missing, other}) {
        headless.clear();
        Open(path);
        EXPECT_EQ(Protocol(), protocol) << path;
        EXPECT_EQ(model().ObjectCount, 3) << path;
        EXPECT_EQ(model().SnapshotCount, snapshots) << path;
        EXPECT_EQ(model().ProjectFileName, good) << path;
        EXPECT_EQ(model().ProjectModified, 1) << path;
        EXPECT_EQ(Caption(), good) << path;
        EXPECT_EQ(model().RecentProjectsTail->line, good) << path;
        EXPECT_EQ(headless.messages().size(), 1u) << path;
    }
    // The messages were cleared at the start of each round, so this one belongs to the last path
    // of the list. Another order of the paths would break the check.
    EXPECT_EQ(headless.messages()[0].text, "Datei " + other + "\nlässt sich nicht öffnen.");
    headless.clear();
    Open(damaged);
    ASSERT_EQ(headless.messages().size(), 1u);
    EXPECT_EQ(headless.messages()[0].text,
              "Die Datei\n" + damaged + "\nist beschädigt und lässt sich nicht als Projekt öffnen.");

    // Into an empty project a damaged file gives the project no name.
    headless.queueAnswer(Answer::No);
    window->newProject();
    Open(damaged);
    EXPECT_EQ(model().ProtocolHead, nullptr);
    EXPECT_TRUE(model().ProjectFileName.empty());
}

// A wedge between two cubes; the wedge's object text is packed into the file.
const std::string ThreeSolids =
    "W rot,1,Projekt\r\n"
    "KEIL blau,1,Projekt\r\n"
    "  T(2,0,0)\r\n"
    "EW rot,1,Projekt\r\n"
    "  T(4,0,0)\r\n"
    "KEIL created by DARA19z\r\n"
    "konvex nichtmodelliert\r\n0.25  0.25  0.25\r\n4\r\n"
    "0.0  0.0  0.0\r\n1.0  0.0  0.0\r\n0.0  1.0  0.0\r\n0.0  0.0  1.0\r\n"
    "6\r\n1 2\r\n2 3\r\n3 1\r\n1 4\r\n2 4\r\n3 4\r\n"
    "4 rot\r\n3 rot\r\n1\r\n2\r\n3\r\n3 rot\r\n1\r\n5\r\n4\r\n3 rot\r\n2\r\n6\r\n5\r\n3 rot\r\n3\r\n6\r\n4\r\n";

// Takes the text by value, so the shared original stays whole for the next case. Only the first
// match is replaced. When the piece is missing, the test fails but the text comes back unchanged,
// since replace would throw on npos; an ASSERT is not possible in a function that returns a value.
std::string ReplacedOnce(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST_F(FileCommandsTest, AFaultyObjectCostsOnlyItsOwnLinesWhichStayAsComments) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> protocol;  // as opened
        const char* says;                   // part of the message; empty: no message
    };
    const std::vector<std::string> kept = {"W rot,1,Projekt", "KEIL blau,1,Projekt", "  T(2,0,0)",
                                           "EW rot,1,Projekt", "  T(4,0,0)"};
    // The wedge's lines are the second and third of the five, so a case gives just these two, with
    // the apostrophe that turns a line into a comment. The first cube and the second cube with its
    // shift have to come through untouched.
    const auto with = [&kept](const char* header, const char* second) {
        return std::vector<std::string>{kept[0], header, second, kept[3], kept[4]};
    };
    // The last two cases break the packed text and not the protocol lines. With a point count of 5
    // instead of 4, the fifth point falls on the line "6", which holds the number of edges. With
    // "3 9" an edge ends at point 9 where there are four points. The wedge's lines become comments
    // all the same, because they name that text.
    const Case cases[] = {
        {"an object that does not exist", ReplacedOnce(ThreeSolids, "KEIL blau", "NIXDA blau"),
         with("'NIXDA blau,1,Projekt", "'  T(2,0,0)"), "NIXDA"},
        {"a scaling by zero", ReplacedOnce(ThreeSolids, "  T(2,0,0)", "  S(0,1,1)"),
         with("'KEIL blau,1,Projekt", "'  S(0,1,1)"), "(207)"},
        {"a line cut short", ReplacedOnce(ThreeSolids, "  T(2,0,0)", "  T(2,0,0"),
         with("'KEIL blau,1,Projekt", "'  T(2,0,0"), "T(2,0,0"},
        {"a packed text whose point count is wrong", ReplacedOnce(ThreeSolids, "\r\n4\r\n0.0", "\r\n5\r\n0.0"),
         with("'KEIL blau,1,Projekt", "'  T(2,0,0)"), "Datenfehler im Objekttext KEIL:\nDatenfehler"},
        {"a packed text with edges to missing points", ReplacedOnce(ThreeSolids, "3 4\r\n4 rot", "3 9\r\n4 rot"),
         with("'KEIL blau,1,Projekt", "'  T(2,0,0)"), "Datenfehler im Objekttext KEIL:\n(183)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Keeps newProject from asking about saving, as no answer is queued in this loop.
        model().ProjectModified = 0;
        window->newProject();
        headless.clear();
        const std::string path = Path("fehlerhaft.kvp");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
        Open(path);
        EXPECT_EQ(Protocol(), c.protocol);
        // Both cubes, eight corners each; the wedge's four are not there.
        EXPECT_EQ(model().ObjectCount, 2);
        EXPECT_EQ(model().PointCount, 16);
        EXPECT_GE(model().SnapshotCount, 1);  // the opened project is a step of the history
        EXPECT_EQ(model().ProjectFileName, path);
        ASSERT_FALSE(headless.messages().empty());
        const std::string& message = headless.messages().front().text;
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
        EXPECT_EQ(message.find("(94)"), std::string::npos) << message;  // a fault of the data, not of the memory

        // Saving writes every line back, the faulty ones as comments, with the text they name.
        window->saveProject();
        // The packed text follows the protocol as long as the wedge's line still names it, even as
        // a comment, and with its fault left in: "3 9" is written back as "3 9". In the first case
        // the line names NIXDA, so no line refers to the text and the file ends after the
        // protocol.
        std::string expected;
        for (const std::string& line : c.protocol) expected += line + "\r\n";
        // The saved block is headed in the language spoken.
        if (c.protocol[1].find("KEIL") != std::string::npos)
            expected += ReplacedOnce(c.bytes.substr(c.bytes.find("KEIL created")), "created by", "erzeugt von");
        EXPECT_EQ(Bytes(path), expected);
    }
}

TEST_F(FileCommandsTest, ATextThatTheBuilderReadsIsNotRefused) {
    const std::string cases[] = {
        ReplacedOnce(ThreeSolids, "1.0  0.0  0.0\r\n", "1.0  0.0  0.0  7\r\n"),  // a fourth number on a point
        ThreeSolids + "0\r\n",                                                  // a line after the last face
    };
    for (const std::string& bytes : cases) {
        model().ProjectModified = 0;
        window->newProject();
        headless.clear();
        const std::string path = Path("lesbar.kvp");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        Open(path);
        EXPECT_EQ(model().ObjectCount, 3);
        // Two cubes with eight corners each and the wedge with four give 8 + 8 + 4 = 20. A refused
        // wedge would leave 16 points and two objects, as in the test before.
        EXPECT_EQ(model().PointCount, 20);
        EXPECT_TRUE(headless.messages().empty());
    }
}

TEST_F(FileCommandsTest, CancelledOpenDialogDoesNothing) {
    MakeChangedProject();
    nextOpen.reset();
    window->openProject();
    EXPECT_EQ(openRequests.size(), 1u);
    EXPECT_EQ(Protocol(), std::vector<std::string>{"EW rot,1,Projekt"});
    EXPECT_TRUE(headless.messages().empty());
}

// ----- save -----

TEST_F(FileCommandsTest, SaveWritesUnderTheProjectsNameWithoutADialog) {
    window->saveProject();  // nothing to save, and the user is told so
    EXPECT_EQ(saveDialogs, 0);
    ASSERT_EQ(headless.messages().size(), 1u);
    EXPECT_EQ(headless.messages()[0].text, "Das Projekt ist leer:\nes gibt nichts zu speichern.");
    // Shows that not even an empty file was created in the folder.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path().toStdString()));
    headless.clear();

    MakeChangedProject();
    model().ProjectFileName = Path("haus.kvp");
    window->saveProject();
    EXPECT_EQ(saveDialogs, 0);
    EXPECT_EQ(Bytes(Path("haus.kvp")), "EW rot,1,Projekt\r\n");
    EXPECT_EQ(model().ProjectModified, 0);

    // Without a name the project is saved under a name chosen.
    model().ProjectFileName.clear();
    model().ProjectModified = 1;
    nextSave = Path("neu.kvp");
    window->saveProject();
    EXPECT_EQ(saveDialogs, 1);
    EXPECT_EQ(model().ProjectFileName, *nextSave);
    EXPECT_EQ(Bytes(*nextSave), "EW rot,1,Projekt\r\n");
}

TEST_F(FileCommandsTest, SaveToAPlaceThatCannotBeWrittenSaysSoAndKeepsTheChanges) {
    MakeChangedProject();
    // A file stands where the folder should be: no user can write there.
    std::ofstream(Path("datei"), std::ios::binary) << "x";
    const std::string target = Path("datei/haus.kvp");
    model().ProjectFileName = target;
    window->saveProject();
    EXPECT_FALSE(headless.messages().empty());
    // The flag must outlast a failed save, because newProject goes by it when it asks about
    // saving. Cleared too early, it would let the changes go without a question, which the end of
    // this test checks.
    EXPECT_EQ(model().ProjectModified, 1);
    EXPECT_EQ(model().ProjectFileName, target);
    EXPECT_EQ(Bytes(Path("datei")), "x");

    // The changed project is still offered for saving when it is left.
    headless.clear();
    headless.queueAnswer(Answer::Cancel);
    window->newProject();
    EXPECT_EQ(headless.questions().size(), 1u);
    EXPECT_NE(model().ProtocolHead, nullptr);
}

TEST_F(FileCommandsTest, SaveAsThenReopenGivesTheSameProtocol) {
    const std::string source = CopyFixture("project_all_kinds.kvp", "alle.kvp");
    Open(source);
    // Without this, a file that failed to open would compare one empty protocol with another and
    // the test would pass.
    ASSERT_GT(model().ObjectCount, 0) << model().ErrorText;
    const std::vector<std::string> protocol = Protocol();
    const int32_t objects = model().ObjectCount;

    nextSave = Path("kopie.kvp");
    EXPECT_TRUE(window->saveProjectAs());
    EXPECT_EQ(model().ProjectFileName, *nextSave);
    EXPECT_EQ(Caption(), *nextSave);

    headless.queueAnswer(Answer::Yes);
    window->newProject();  // saved: asked only whether the file's groups go too
    // Saving under the new name cleared the changed flag, so the queued Yes goes to the groups.
    // They are deleted before the file is opened again.
    EXPECT_EQ(headless.questions(), std::vector<std::string>{"Gruppennamen löschen ?"});
    ASSERT_EQ(model().ProtocolHead, nullptr);
    Open(*nextSave);
    EXPECT_EQ(Protocol(), protocol);
    EXPECT_EQ(model().ObjectCount, objects);
    EXPECT_EQ(model().ProjectFileName, *nextSave);
}

// ----- recent projects -----

TEST_F(FileCommandsTest, ASaveAfterARecentProjectWasAddedNeverWritesOverTheAddedFile) {
    // Both files are copies of one fixture and start with equal bytes. So secondBytes is also what
    // the first file held, and a difference from it later shows that the first file was written.
    const std::string first = CopyFixture("project_keil.kvp", "erstes.kvp");
    const std::string second = CopyFixture("project_keil.kvp", "zweites.kvp");
    const std::string secondBytes = Bytes(second);
    window->openRecentProject(first);
    window->openRecentProject(second);
    ASSERT_EQ(model().ObjectCount, 6);
    window->saveProject();
    EXPECT_EQ(Bytes(second), secondBytes);
    EXPECT_NE(Bytes(first), secondBytes);  // the merged project went to its own file
    EXPECT_EQ(saveDialogs, 0);

    // A project without a name takes none from an added file: saving asks.
    headless.queueAnswer(Answer::No);
    window->newProject();
    MakeChangedProject();
    window->openRecentProject(second);
    // Three and not four: the line added by hand stands in the protocol but was not built as an
    // object, so the count comes from the added file alone.
    EXPECT_EQ(model().ObjectCount, 3);
    EXPECT_TRUE(model().ProjectFileName.empty());
    window->saveProject();
    // nextSave is empty, so the dialog is cancelled and nothing is written; what counts is that
    // the save asked for a name instead of taking that of the added file.
    EXPECT_EQ(saveDialogs, 1);
    EXPECT_EQ(Bytes(second), secondBytes);
}

// The lines of a file with variables arrive only with the editor's run; the
// project still takes the file's name, on every way of opening it.
TEST_F(FileCommandsTest, AProjectWithVariablesTakesItsNameOnEveryWayOfOpening) {
    const std::string path = CopyFixture("project_variables.kvp", "variablen.kvp");
    struct Way {
        const char* name;
        std::function<void()> open;
        bool named;  // a drop shows the name but gives the project none
    };
    const Way ways[] = {
        {"command line",
         [&] {
             // The other ways open the file by a direct call. Here the argument is set before the
             // window is shown, and events have to run before the checks.
             window->setCommandLineArgument(path);
             window->show();
             test::ProcessEventsFor(20);
         },
         true},
        {"open", [&] { Open(path); }, true},
        {"recent", [&] { window->openRecentProject(path); }, true},
        {"dropped", [&] { window->openDroppedFiles({path}); }, false},
    };
    for (const auto& [way, open, named] : ways) {
        // The window goes before the global state it works on, and a new one is made only after
        // that state is set up again. Without the fresh start, the path left in the recent list by
        // one way would satisfy the check for the next.
        window.reset();
        FinaliseAll();
        InitialiseAll();
        prefs().UserFontName = QFontInfo(QFont()).family().toStdString();
        NewWindow();
        open();
        EXPECT_EQ(model().ObjectCount, 3) << way << ": " << model().ErrorText;
        EXPECT_EQ(Caption(), path) << way;
        EXPECT_EQ(model().ProjectModified, 0) << way;
        EXPECT_EQ(model().ProjectFileName, named ? path : "") << way;
        ASSERT_NE(model().RecentProjectsTail, nullptr) << way;
        EXPECT_EQ(model().RecentProjectsTail->line, path) << way;
    }
}

// Saved under its name, the project keeps its variables.
TEST_F(FileCommandsTest, AProjectWithVariablesSavesOverItsFileWithTheVariables) {
    const std::string path = CopyFixture("project_variables.kvp", "variablen.kvp");
    Open(path);
    ASSERT_EQ(model().ProjectFileName, path);
    MakeChangedProject();
    window->saveProject();
    EXPECT_EQ(saveDialogs, 0);
    EXPECT_EQ(model().ProjectModified, 0);
    headless.queueAnswer(Answer::No);
    window->newProject();
    Open(path);
    // The file's three objects and the line added by MakeChangedProject make four, so the count
    // shows that the change was saved as well.
    EXPECT_EQ(model().ObjectCount, 4) << model().ErrorText;
    // The variable has to be stored as its formula; a file that held only the computed value would
    // fail here.
    EXPECT_NE(Bytes(path).find("h=a*3"), std::string::npos);
}

}  // namespace
}  // namespace kiv
