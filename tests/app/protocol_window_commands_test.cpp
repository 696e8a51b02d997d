// The protocol's own windows in the shown main window: the editor keeps the
// user's text through a failed check, a refused New or Open, and runs a checked
// text as one undo step; its lists insert their templates at the caret;
// the variables window animates a range variable from its timer, stops on Esc
// at once and stops on a failing frame; a project file with variables opens
// through the editor's check and run.

#include "app/protocol_window_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "app/main_window.h"
#include "app/project_opening.h"
#include "app/qt_test_environment.h"
#include "app/tool_dialogs.h"
#include "app/window_display_services.h"
#include "app/window_test_fixture.h"
#include "commands/command_id.h"
#include "commands/escape_stop_check.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "dialogs/protocol_text_run.h"
#include "display/regenerate.h"
#include "display/undo_history.h"
#include "display/view_settings.h"
#include "display/view_state.h"
#include "protocol/protocol_append.h"
#include "protocol/protocol_text_check.h"
#include "protocol/variable_definitions.h"
#include "support/paths.h"
#include "support/protocol_lines.h"
#include "ui/dialogs/protocol_editor_window.h"
#include "ui/dialogs/variables_window.h"

namespace kiv {
namespace {

// Messages are recorded by the headless Ui, so that none waits for an answer.
class ProtocolWindowsTest : public test::WindowTest {
protected:
    // The services refer to the window and are registered after it exists, but before it is shown,
    // so that the first display already finds them.
    void SetUp() override {
        WindowTest::SetUp();
        // Set before the window is built, because tests compare texts such as "other" and "objects
        // not built".
        prefs().CurrentLanguage = 0;
        window = std::make_unique<MainWindow>();
        services = std::make_unique<WindowDisplayServices>(*window);
        setDisplayServices(services.get());
        window->resize(700, 500);
        window->show();
        test::ProcessEventsFor(20);
    }
    // Undoes the set-up in reverse: the registered pointer is cleared before the services die, and
    // the services go before the window they refer to.
    void TearDown() override {
        setDisplayServices(nullptr);
        services.reset();
        window.reset();
        WindowTest::TearDown();
    }

    // Sets the variables, appends the lines and builds their objects. The definitions are parsed
    // first because a line such as S(1,1,1+w) needs w when it is run. Without definitions the list
    // is emptied, so variables from earlier do not linger.
    static void Build(const StringList& lines, const StringList& definitions = {}) {
        variableDefinitions().DefinitionLines = definitions;
        ASSERT_TRUE(ParseVariableDefinitions()) << model().ErrorText;
        Texte* first = test::AppendProtocolLines(lines);
        model().ReinterpretPending = 1;
        // Requested before the run, so that the built state is in the history and an undo can come
        // back to it.
        model().UndoSnapshotPending = 1;
        protocolComposition().NewObjectFirstLine = first;
        RegenerateScene(first);
        ASSERT_GE(model().ObjectCount, 1) << model().ErrorText;
    }
    // Copies the lines, so a protocol kept as "before" stays comparable after a run has replaced
    // the model's own. Without a head the result is empty.
    static StringList Protocol() {
        StringList lines;
        if (model().ProtocolHead)
            for (const Texte* line : Walk(model().ProtocolHead, model().ProtocolTail)) lines.push_back(line->line);
        return lines;
    }
    // The height of the last object: 1 + w for the scaled unit cube.
    static long double Height() {
        // The limits start far outside the test cubes, so the first point replaces both. S(2,2,2)
        // gives 2, and S(1,1,1+w) at w = 0.25 gives 1.25.
        long double low = 1e9, high = -1e9;
        for (PointNode* p : Walk(model().ObjectListTail->firstPoint, model().ObjectListTail->lastPoint)) {
            low = std::min<long double>(low, p->position.z);
            high = std::max<long double>(high, p->position.z);
        }
        return high - low;
    }
    ProtocolEditorWindow* OpenEditor() {
        window->menuItem(CommandId::EditProtocol)->trigger();
        test::ProcessEventsFor(20);
        return ProtocolEditorOf(*window);
    }
    // Opens the window and then replaces whatever text it loaded with the given definitions. They
    // stand in the memo only; nothing is run until the test asks for it.
    VariablesWindow* OpenVariables(const char* definitions) {
        window->menuItem(CommandId::VariablesAndAnimations)->trigger();
        test::ProcessEventsFor(20);
        VariablesWindow* variables = VariablesWindowOf(*window);
        variables->memo()->setPlainText(QString::fromLatin1(definitions));
        return variables;
    }

    // Chooses the list entry whose text begins with the keyword and holds the part.
    static void Choose(QComboBox* list, const std::string& start, const std::string& part = {}) {
        for (int i = 0; i < list->count(); ++i) {
            const std::string entry = list->itemText(i).toStdString();
            // Finding the keyword at position 0 is a prefix test, and an empty part matches any
            // entry. The first match wins, so a keyword shared by several entries needs the part
            // to tell them apart.
            if (entry.rfind(start, 0) == 0 && entry.find(part) != std::string::npos) {
                // Sends the signal a user's choice would send; the list's current entry is not
                // changed by it.
                emit list->activated(i);
                return;
            }
        }
        FAIL() << "no entry " << start;
    }
    // A colour name missing from the table leaves the current colour as it was.
    static void UseStyle(const std::string& colour, int width, const std::string& group) {
        Preferences& p = prefs();
        for (int i = 0; i < ColourTableSize; ++i)
            if (p.ColourNames[static_cast<size_t>(i)] == colour) p.CurrentColourIndex = i;
        p.CurrentLineWidth = width;
        p.ActiveGroupName = group;
    }

    // Declared before the services, so that it is destroyed after them even without the explicit
    // resets.
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<WindowDisplayServices> services;
};

TEST_F(ProtocolWindowsTest, AFailedCheckKeepsTheTextAndPutsTheCaretOnTheFailingLine) {
    Build({"EW rot,1,Projekt", "  S(2,2,2)"});
    const StringList before = Protocol();
    ProtocolEditorWindow* editor = OpenEditor();
    ASSERT_TRUE(editor && editor->isVisible());
    EXPECT_EQ(editor->text(), before);

    // The first object is valid and the second has the undefined q in its fourth line. This shows
    // that the check precedes the run: a valid beginning must not reach the model.
    const QString typed = QStringLiteral("EW rot,1,Projekt\n  S(2,2,2)\nSTRECKE rot,1,Projekt\n  DEF(0,0,q,1,1,1)");
    editor->memo()->setPlainText(typed);
    // Typing alone does not allow the run; a check has to succeed first.
    EXPECT_FALSE(editor->executeAction()->isEnabled());
    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("BPA")), Qt::LeftButton);

    EXPECT_EQ(editor->memo()->toPlainText(), typed);
    // Blocks count from 0, so 3 is the fourth line. The whole line is selected, not just the q.
    EXPECT_EQ(editor->memo()->textCursor().blockNumber(), 3);
    EXPECT_EQ(editor->memo()->textCursor().selectedText(), QStringLiteral("  DEF(0,0,q,1,1,1)"));
    ASSERT_FALSE(headless.messages().empty());
    EXPECT_NE(headless.messages().back().text.find("DEF(0,0,q,1,1,1)"), std::string::npos);
    EXPECT_TRUE(headless.messages().back().fixedPitch);
    EXPECT_EQ(Protocol(), before);
    EXPECT_EQ(model().ObjectCount, 1);
    EXPECT_FALSE(editor->executeAction()->isEnabled());
}

// The typed text shares no object with the old one, so the single undo has to bring back both the
// lines and the geometry.
TEST_F(ProtocolWindowsTest, ARunReplacesTheProtocolAndOneUndoRestoresIt) {
    Build({"EW rot,1,Projekt", "  S(2,2,2)"});
    const StringList before = Protocol();
    ProtocolEditorWindow* editor = OpenEditor();
    const StringList typed = {"EW blau,1,Projekt", "  T(5,0,0)", "STRECKE rot,1,Projekt", "  DEF(0,0,0,1,1,1)"};
    editor->setText(typed);
    ASSERT_TRUE(editor->checkAndExecute()) << model().ErrorText;
    EXPECT_EQ(Protocol(), typed);
    EXPECT_EQ(model().ObjectCount, 2);
    EXPECT_EQ(editor->text(), typed);
    Undo();
    EXPECT_EQ(Protocol(), before);
    EXPECT_EQ(model().ObjectCount, 1);
    // Height 2 shows that the cube was rebuilt with its scale; an unscaled one would measure 1.
    EXPECT_NEAR(static_cast<double>(Height()), 2.0, 1e-9);
}

TEST_F(ProtocolWindowsTest, TheAnimationStepsFromTheTimerToItsEnd) {
    Build({"EW rot,1,Projekt", "  S(1,1,1+w)"}, {"w=0..1,0.25"});
    VariablesWindow* variables = OpenVariables("w=0..1,0.25");
    // With the return switched off the last run keeps the end value, which the final height below
    // relies on.
    variables->returnToStart()->setChecked(false);
    std::vector<long double> heights;
    // Wraps the real run to record the height after each frame. Its result is passed on because
    // the animation stops on a failed run.
    variables->rerun = [&heights] {
        const bool ran = RerunWholeProtocol();
        heights.push_back(Height());
        return ran;
    };
    ASSERT_TRUE(variables->animate());
    // The window hides while the frames run and comes back when they end.
    EXPECT_TRUE(variables->isHidden());
    EXPECT_TRUE(heights.empty());  // the frames come from the timer, not from the click
    // Bounded at 100 rounds of 5 ms, so an animation that does not end fails the check below
    // instead of hanging the test.
    for (int i = 0; i < 100 && variables->animating(); ++i) test::ProcessEventsFor(5);
    EXPECT_FALSE(variables->animating());
    EXPECT_TRUE(variables->isVisible());
    // w takes 0, 0.25, 0.5, 0.75 and 1, giving heights 1 to 2 in five frames. The sixth entry is
    // one more run at the end value.
    const std::vector<long double> expected = {1, 1.25, 1.5, 1.75, 2, 2};
    ASSERT_EQ(heights.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(static_cast<double>(heights[i]), static_cast<double>(expected[i]), 1e-9);
    EXPECT_EQ(model().AnimationRunning, 0);
}

// The tool column's "anim" button: nothing without a range variable; with one,
// the animation runs as the variables window's button runs it, the scale kept.
TEST_F(ProtocolWindowsTest, TheAnimButtonAnimatesTheFirstRangeVariable) {
    auto* anim = window->findChild<QToolButton*>(QStringLiteral("STanim"));
    ASSERT_NE(anim, nullptr);
    ASSERT_TRUE(anim->isEnabled());
    anim->click();
    // Without a range variable the click does not even create the variables window.
    EXPECT_EQ(VariablesWindowOf(*window), nullptr);
    EXPECT_EQ(model().AnimationRunning, 0);

    Build({"EW rot,1,Projekt", "  S(1,1,1+w)"}, {"w=0..1,0.25"});
    anim->click();
    VariablesWindow* variables = VariablesWindowOf(*window);
    ASSERT_NE(variables, nullptr);
    EXPECT_TRUE(variables->animating());
    EXPECT_TRUE(variables->keepScale()->isChecked());
    for (int i = 0; i < 200 && variables->animating(); ++i) test::ProcessEventsFor(5);
    EXPECT_FALSE(variables->animating());
    EXPECT_EQ(model().AnimationRunning, 0);
    EXPECT_FALSE(variables->isVisible());  // it was not open
    // The window read the project's definitions, not an empty text.
    EXPECT_EQ(variableDefinitions().DefinitionLines, StringList{"w=0..1,0.25"});
}

TEST_F(ProtocolWindowsTest, EscStopsTheAnimationAtOnceOnTheLastCompleteFrame) {
    Build({"EW rot,1,Projekt", "  S(1,1,1+w)"}, {"w=0..1,0.25"});
    VariablesWindow* variables = OpenVariables("w=0..1,0.25");
    variables->repeat()->setChecked(true);  // would run until Esc
    variables->speed()->setValue(2);        // a frame every tenth of a second
    int frames = 0;
    variables->rerun = [&frames] {
        ++frames;
        return RerunWholeProtocol();
    };
    ASSERT_TRUE(variables->animate());
    // At ten frames a second three frames take about 0.3 s; the loop allows at least 1 s before it
    // gives up.
    for (int i = 0; i < 200 && frames < 3; ++i) test::ProcessEventsFor(5);
    ASSERT_GE(frames, 3);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the checks below see the stop without any
    // further event processing.
    QCoreApplication::sendEvent(window.get(), &escape);
    EXPECT_FALSE(variables->animating());
    EXPECT_FALSE(variables->frameTimer()->isActive());
    const int stoppedAt = frames;
    // Three frame periods long, enough for a timer still running to betray itself by a higher
    // count.
    test::ProcessEventsFor(300);
    EXPECT_EQ(frames, stoppedAt);
    EXPECT_EQ(model().ObjectCount, 1);
    // The repeated range has five frames, so the remainder gives the step: stopped at 3, w is 0.5
    // and the height 1.5; stopped at 6, w is back at 0 and the height 1.
    EXPECT_NEAR(static_cast<double>(Height()), 1.0 + 0.25 * ((stoppedAt - 1) % 5), 1e-9);
    // Animating again continues from the frame where Esc stopped it.
    EXPECT_EQ(variableDefinitions().AnimationResumeFlag, 1);
    EXPECT_NEAR(static_cast<double>(variableDefinitions().AnimationResumeValue), 0.25 * ((stoppedAt - 1) % 5), 1e-9);
}

TEST_F(ProtocolWindowsTest, AFailingFrameStopsTheAnimationWithItsMessage) {
    Build({"EW rot,1,Projekt", "  S(1,1,w-0.5)"}, {"w=0..1,0.25"});  // a scale of 0 at w = 0.5
    VariablesWindow* variables = OpenVariables("w=0..1,0.25");
    variables->returnToStart()->setChecked(false);
    // With repeat on, the range's end would not stop the animation, so the stop must come from the
    // failing frame.
    variables->repeat()->setChecked(true);
    int frames = 0;
    variables->rerun = [&frames] {
        ++frames;
        return RerunWholeProtocol();
    };
    ASSERT_TRUE(variables->animate());
    for (int i = 0; i < 100 && variables->animating(); ++i) test::ProcessEventsFor(5);
    EXPECT_FALSE(variables->animating());
    EXPECT_EQ(frames, 3);  // 0, 0.25, and 0.5 fails
    ASSERT_FALSE(headless.messages().empty());
    // The message quotes the line that failed, so the user can find it in the protocol.
    EXPECT_NE(headless.messages().back().text.find("S(1,1,w-0.5)"), std::string::npos);
}

TEST_F(ProtocolWindowsTest, AProjectWithVariablesOpensThroughTheEditorsCheckAndRun) {
    // The editor is open beforehand, so that the test can also see its text follow the opened
    // project.
    ASSERT_TRUE(OpenEditor());
    std::string caption;
    ASSERT_TRUE(OpenChosenProject(test::FixturePath("project_variables.kvp"), caption)) << model().ErrorText;
    EXPECT_EQ(model().ObjectCount, 3) << model().ErrorText;
    EXPECT_EQ(Protocol().size(), 8u);
    // The editor shows the lines of the new project, not the text it held when it was opened.
    EXPECT_EQ(ProtocolEditorOf(*window)->text(), Protocol());
    // The run is one step of the history.
    EXPECT_GE(model().CurrentSnapshotIndex, 1);
}

TEST_F(ProtocolWindowsTest, TheObjectListInsertsItsTemplateAtTheCaretAndSelectsIt) {
    // Set before the editor opens; the expected templates carry this colour, width and group in
    // their headers.
    UseStyle("rot", 2, "Projekt");
    ProtocolEditorWindow* editor = OpenEditor();
    struct Case {
        const char* keyword;
        const char* part;
        const char* inserted;
    };
    // "EW " keeps its blank so that a longer keyword beginning with EW does not match. "[yz]"
    // selects one of the RASTER entries, the one turned by D(0,-90,0). The digit of PROFILFLAECHE1
    // belongs to the list entry and is not written to the header.
    const Case cases[] = {
        {"EW ", "", "EW rot,2,Projekt"},
        {"STRECKE", "", "STRECKE rot,2,Projekt \n  DEF(0,0,0,1,1,1)\n"},
        {"RASTER", "[yz]", "RASTER rot,2,Projekt \n  DEF(10,10,1,1)\n  D(0,-90,0)\n"},
        {"PROFILFLAECHE1", "", "PROFILFLAECHE rot,2,Projekt \n  DEF(5*cos(t),5*sin(t),t/90*10,0,180,40,3,1,20)\n"},
    };
    const QString before = QStringLiteral("KA rot,1,Projekt\n");
    for (const Case& c : cases) {
        editor->memo()->setPlainText(before + QStringLiteral("KE rot,1,Projekt"));
        QTextCursor caret = editor->memo()->textCursor();
        // The first line has 16 characters and its break, so position 17 is the start of the
        // second line.
        caret.setPosition(static_cast<int>(before.size()));
        editor->memo()->setTextCursor(caret);
        Choose(editor->objectList(), c.keyword, c.part);
        const QString inserted = QString::fromUtf8(c.inserted);
        EXPECT_EQ(editor->memo()->toPlainText(), before + inserted + QStringLiteral("KE rot,1,Projekt")) << c.keyword;
        // A text cursor returns line breaks as paragraph separators, so they are turned back
        // before the comparison.
        EXPECT_EQ(editor->memo()->textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')),
                  inserted) << c.keyword;
        // The interpreter takes what the list wrote; a bare header awaits its line break.
        if (!inserted.endsWith(QLatin1Char('\n'))) continue;
        const ProtocolTextCheck check = CheckProtocolText(editor->text());
        EXPECT_TRUE(check.ok) << c.keyword << ": " << check.message;
    }
}

TEST_F(ProtocolWindowsTest, TheColourWidthAndGroupListsInsertTheirNames) {
    ProtocolEditorWindow* editor = OpenEditor();
    std::optional<int32_t> mixed;
    // Takes the place of the colour mixer. It captures the variable by reference, so each case
    // sets its own answer, and an empty one stands for a cancelled mixer.
    editor->chooseColour = [&mixed] { return mixed; };
    struct Case {
        QComboBox* list;
        const char* entry;
        std::optional<int32_t> mixed;
        const char* inserted;
    };
    // The mixed colour is written as a decimal number: 0x0080FF is 128*256+255 = 33023. The group
    // entry is indented in the list, but its name goes in without the blanks.
    const Case cases[] = {
        {editor->colourList(), "blau", std::nullopt, "blau"},
        {editor->colourList(), "other", 0x0080FF, "33023"},
        {editor->colourList(), "other", std::nullopt, "schwarz"},  // the mixer was cancelled
        {editor->widthList(), "3", std::nullopt, "3"},
        {editor->groupList(), "  Projekt", std::nullopt, "Projekt"},
    };
    for (const Case& c : cases) {
        editor->memo()->setPlainText(QStringLiteral("EW ,1,Projekt"));
        QTextCursor caret = editor->memo()->textCursor();
        // Position 3 lies between "EW " and the comma, where the header lacks its colour. The
        // width and group cases use the same place, as the lists insert at the caret whatever
        // stands there.
        caret.setPosition(3);
        editor->memo()->setTextCursor(caret);
        // Set before the choice, because the signal asks the mixer at once.
        mixed = c.mixed;
        Choose(c.list, c.entry);
        EXPECT_EQ(editor->memo()->toPlainText().toStdString(), std::string("EW ") + c.inserted + ",1,Projekt");
    }
}

TEST_F(ProtocolWindowsTest, SaveNewAndOpenGoThroughTheProjectAndKeepTheUsersText) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string file = QDir(dir.path()).filePath(QStringLiteral("saved.kvp")).toStdString();
    // Both choosers are replaced by answers with the same path, so no file dialog opens and what
    // is saved here is what gets opened later.
    window->chooseSaveFile = [&file](const SaveFileRequest&) -> std::optional<std::string> { return file; };
    window->chooseOpenFile = [&file](const OpenFileRequest&) -> std::optional<std::string> { return file; };
    Build({"EW rot,1,Projekt", "  S(2,2,2)"});
    const StringList saved = Protocol();
    ProtocolEditorWindow* editor = OpenEditor();
    editor->saveProject();
    ASSERT_TRUE(std::filesystem::exists(file));

    // New with a typed text: refusing to give it up changes nothing.
    const QString typed = QStringLiteral("EW blau,1,Projekt");
    editor->memo()->setPlainText(typed);
    // One answer is enough: the refusal ends New before it asks about saving the project.
    headless.queueAnswer(Answer::No);
    editor->newProject();
    EXPECT_EQ(editor->memo()->toPlainText(), typed);
    EXPECT_EQ(Protocol(), saved);

    // The answers are used in the order they are queued: first the question about the text, then
    // the one about the project.
    headless.queueAnswer(Answer::Yes);  // give up the text
    headless.queueAnswer(Answer::No);   // do not save the project
    editor->newProject();
    EXPECT_TRUE(editor->memo()->toPlainText().isEmpty());
    EXPECT_TRUE(Protocol().empty());

    // Open adds the saved project, runs it and shows it.
    editor->openProject();
    // The project was emptied just before, so the added lines are the whole protocol and must
    // equal the saved ones.
    EXPECT_EQ(Protocol(), saved);
    EXPECT_EQ(model().ObjectCount, 1);
    EXPECT_EQ(editor->text(), saved);

    // A file that cannot be read keeps the typed text and the protocol.
    editor->memo()->setPlainText(typed);
    std::filesystem::remove(file);
    // The user agrees to give up the text, yet it must survive, because the file fails to be read
    // before anything is replaced.
    headless.queueAnswer(Answer::Yes);
    editor->openProject();
    EXPECT_EQ(editor->memo()->toPlainText(), typed);
    EXPECT_EQ(Protocol(), saved);
}

TEST_F(ProtocolWindowsTest, TheAnimationReadsTheViewWindowEachFrameAndRestoresTheViewAfterStop) {
    // The lines with a leading quote are the faded second cube. They stay in the protocol but
    // build no object until the animation fades them in.
    Build({"EW rot,1,Projekt", "  S(1,1,1+w)", "\"EW blau,1,Projekt", "\"  T(3,0,0)"}, {"w=0..1,0.25"});
    ASSERT_EQ(model().ObjectCount, 1);  // the second cube is faded out
    ViewState& v = view();
    ASSERT_EQ(v.ViewAxonometric, 1);
    // A formula in the view field: w = 0, 0.25 and 0.5 give 30, 40 and 50 degrees.
    viewDialogs().axonometry[0].text = "30+w*40";
    // Kept before the animation starts, as its frames overwrite the view.
    const Extended longitude = v.ViewLongitude, axoLongitude = v.AxoLongitude;
    VariablesWindow* variables = OpenVariables("w=0..1,0.25");
    variables->repeat()->setChecked(true);
    std::vector<long double> longitudes;
    variables->rerun = [&longitudes] {
        // Recorded before the run, which shows that the view is already set for the frame when its
        // objects are built.
        longitudes.push_back(view().ViewLongitude);
        return RerunWholeProtocol();
    };
    ASSERT_TRUE(variables->animate());
    for (int i = 0; i < 200 && longitudes.size() < 3; ++i) test::ProcessEventsFor(5);
    variables->stopAnimation();
    ASSERT_GE(longitudes.size(), 3u);
    EXPECT_NEAR(static_cast<double>(longitudes[0]), 30.0, 1e-9);
    EXPECT_NEAR(static_cast<double>(longitudes[1]), 40.0, 1e-9);
    EXPECT_NEAR(static_cast<double>(longitudes[2]), 50.0, 1e-9);
    EXPECT_EQ(model().ObjectCount, 2);  // faded in for the animation
    // Compared exactly, since the old values are put back rather than calculated again.
    EXPECT_EQ(static_cast<double>(v.ViewLongitude), static_cast<double>(longitude));
    EXPECT_EQ(static_cast<double>(v.AxoLongitude), static_cast<double>(axoLongitude));
    // Clears the formula from the shared view fields, so that later tests do not inherit it.
    ResetViewDialogFields();
}

// Esc during the run of an opened project stops it: the file's lines stay as
// they were read, the objects built before Esc are kept, and the message says
// how many are not built.
TEST_F(ProtocolWindowsTest, EscStopsTheRunOfAnOpenedProjectAndKeepsItsLines) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string file = QDir(dir.path()).filePath(QStringLiteral("spheres.kvp")).toStdString();
    const StringList lines = {"KUGEL12 rot,1,Projekt", "  T(0,0,0)", "KUGEL12 blau,1,Projekt", "  T(3,0,0)",
                              "KUGEL12 gelb,1,Projekt", "  T(6,0,0)", "KUGEL12 rot,1,Projekt", "  T(9,0,0)"};
    {
        // Binary mode keeps the written \r\n from being translated, and the enclosing block closes
        // the file before it is opened as a project.
        std::ofstream out(file, std::ios::binary);
        for (const std::string& line : lines) out << line << "\r\n";
    }
    InstallRunStopCheck(EscapeStopCheck);
    headless.pressEscapeAfterPolls(10);  // the check of four headers, then the first object and a bit
    std::string caption;
    const bool opened = OpenChosenProject(file, caption);
    // Removed before the first assertion, so that a failing test does not leave the check
    // installed for the next one.
    InstallRunStopCheck(nullptr);
    // A stopped run still counts as an opened project.
    ASSERT_TRUE(opened);
    EXPECT_EQ(Protocol(), lines);
    EXPECT_GE(model().ObjectCount, 1);
    // Fewer than four objects prove that Esc interrupted the run; at least one shows that the
    // finished ones were kept.
    EXPECT_LT(model().ObjectCount, 4);
    ASSERT_FALSE(headless.messages().empty());
    // The number is what is left of the four spheres: with one built the message must say 3.
    EXPECT_NE(headless.messages().back().text.find("objects not built: " + std::to_string(4 - model().ObjectCount)),
              std::string::npos);
}

TEST_F(ProtocolWindowsTest, TheVariablesWindowOpensBesideTheMainWindowsCorner) {
    Build({"EW rot,1,Projekt"});
    VariablesWindow* variables = OpenVariables("");
    const QRect main = window->frameGeometry();
    // Measured from the outer frame including the title bar: 55 to the right and 53 down from its
    // top left corner.
    EXPECT_EQ(variables->pos(), QPoint(main.left() + 55, main.top() + 53));
    // A top menu leaves it open: it is no tool dialog.
    EXPECT_FALSE(OpenToolDialog());
}

}  // namespace
}  // namespace kiv
