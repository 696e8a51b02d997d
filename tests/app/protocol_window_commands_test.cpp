// The protocol's own windows in the shown main window: the editor keeps the
// user's text through a failed check and runs a checked text as one undo step;
// the variables window animates a range variable from its timer, stops on Esc
// at once and stops on a failing frame; a project file with variables opens
// through the editor's check and run.

#include "app/protocol_window_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "app/main_window.h"
#include "app/project_opening.h"
#include "app/qt_test_environment.h"
#include "app/window_display_services.h"
#include "app/window_test_fixture.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "dialogs/protocol_text_run.h"
#include "dialogs/ui/protocol_editor_window.h"
#include "dialogs/ui/variables_window.h"
#include "display/regenerate.h"
#include "display/undo_history.h"
#include "protocol/protocol_append.h"
#include "protocol/variable_definitions.h"
#include "support/paths.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

// Messages are recorded by the headless Ui, so that none waits for an answer.
class ProtocolWindowsTest : public test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        prefs().CurrentLanguage = 0;
        window = std::make_unique<MainWindow>();
        services = std::make_unique<WindowDisplayServices>(*window);
        setDisplayServices(services.get());
        window->resize(700, 500);
        window->show();
        test::ProcessEventsFor(20);
    }
    void TearDown() override {
        setDisplayServices(nullptr);
        services.reset();
        window.reset();
        WindowTest::TearDown();
    }

    static void Build(const StringList& lines, const StringList& definitions = {}) {
        variableDefinitions().DefinitionLines = definitions;
        ASSERT_TRUE(ParseVariableDefinitions()) << model().ErrorText;
        Texte* first = test::AppendProtocolLines(lines);
        model().ReinterpretPending = 1;
        model().UndoSnapshotPending = 1;
        protocolComposition().NewObjectFirstLine = first;
        RegenerateScene(first);
        ASSERT_GE(model().ObjectCount, 1) << model().ErrorText;
    }
    static StringList Protocol() {
        StringList lines;
        if (model().ProtocolHead)
            for (const Texte* line : Walk(model().ProtocolHead, model().ProtocolTail)) lines.push_back(line->line);
        return lines;
    }
    // The height of the last object: 1 + w for the scaled unit cube.
    static long double Height() {
        long double low = 1e9, high = -1e9;
        for (PointNode* p : Walk(model().ObjectListTail->firstPoint, model().ObjectListTail->lastPoint)) {
            low = std::min<long double>(low, p->position.z);
            high = std::max<long double>(high, p->position.z);
        }
        return high - low;
    }
    ProtocolEditorWindow* OpenEditor() {
        window->menuItem(QStringLiteral("protedit"))->trigger();
        test::ProcessEventsFor(20);
        return ProtocolEditorOf(*window);
    }
    VariablesWindow* OpenVariables(const char* definitions) {
        window->menuItem(QStringLiteral("Variable1"))->trigger();
        test::ProcessEventsFor(20);
        VariablesWindow* variables = VariablesWindowOf(*window);
        variables->memo()->setPlainText(QString::fromLatin1(definitions));
        return variables;
    }

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<WindowDisplayServices> services;
};

TEST_F(ProtocolWindowsTest, AFailedCheckKeepsTheTextAndPutsTheCaretOnTheFailingLine) {
    Build({"EW rot,1,Projekt", "  S(2,2,2)"});
    const StringList before = Protocol();
    ProtocolEditorWindow* editor = OpenEditor();
    ASSERT_TRUE(editor && editor->isVisible());
    EXPECT_EQ(editor->text(), before);

    const QString typed = QStringLiteral("EW rot,1,Projekt\n  S(2,2,2)\nSTRECKE rot,1,Projekt\n  DEF(0,0,q,1,1,1)");
    editor->memo()->setPlainText(typed);
    EXPECT_FALSE(editor->executeAction()->isEnabled());
    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("BPA")), Qt::LeftButton);

    EXPECT_EQ(editor->memo()->toPlainText(), typed);
    EXPECT_EQ(editor->memo()->textCursor().blockNumber(), 3);
    EXPECT_EQ(editor->memo()->textCursor().selectedText(), QStringLiteral("  DEF(0,0,q,1,1,1)"));
    ASSERT_FALSE(headless.messages().empty());
    EXPECT_NE(headless.messages().back().text.find("DEF(0,0,q,1,1,1)"), std::string::npos);
    EXPECT_TRUE(headless.messages().back().fixedPitch);
    EXPECT_EQ(Protocol(), before);
    EXPECT_EQ(model().ObjectCount, 1);
    EXPECT_FALSE(editor->executeAction()->isEnabled());
}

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
    EXPECT_NEAR(static_cast<double>(Height()), 2.0, 1e-9);
}

TEST_F(ProtocolWindowsTest, TheAnimationStepsFromTheTimerToItsEnd) {
    Build({"EW rot,1,Projekt", "  S(1,1,1+w)"}, {"w=0..1,0.25"});
    VariablesWindow* variables = OpenVariables("w=0..1,0.25");
    variables->returnToStart()->setChecked(false);
    std::vector<long double> heights;
    variables->rerun = [&heights] {
        const bool ran = RerunWholeProtocol();
        heights.push_back(Height());
        return ran;
    };
    ASSERT_TRUE(variables->animate());
    EXPECT_TRUE(variables->isHidden());
    EXPECT_TRUE(heights.empty());  // the frames come from the timer, not from the click
    for (int i = 0; i < 100 && variables->animating(); ++i) test::ProcessEventsFor(5);
    EXPECT_FALSE(variables->animating());
    EXPECT_TRUE(variables->isVisible());
    const std::vector<long double> expected = {1, 1.25, 1.5, 1.75, 2, 2};
    ASSERT_EQ(heights.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(static_cast<double>(heights[i]), static_cast<double>(expected[i]), 1e-9);
    EXPECT_EQ(model().AnimationRunning, 0);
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
    for (int i = 0; i < 200 && frames < 3; ++i) test::ProcessEventsFor(5);
    ASSERT_GE(frames, 3);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &escape);
    EXPECT_FALSE(variables->animating());
    EXPECT_FALSE(variables->frameTimer()->isActive());
    const int stoppedAt = frames;
    test::ProcessEventsFor(300);
    EXPECT_EQ(frames, stoppedAt);
    EXPECT_EQ(model().ObjectCount, 1);
    EXPECT_NEAR(static_cast<double>(Height()), 1.0 + 0.25 * ((stoppedAt - 1) % 5), 1e-9);
    // Animating again continues from the frame where Esc stopped it.
    EXPECT_EQ(variableDefinitions().AnimationResumeFlag, 1);
    EXPECT_NEAR(static_cast<double>(variableDefinitions().AnimationResumeValue), 0.25 * ((stoppedAt - 1) % 5), 1e-9);
}

TEST_F(ProtocolWindowsTest, AFailingFrameStopsTheAnimationWithItsMessage) {
    Build({"EW rot,1,Projekt", "  S(1,1,w-0.5)"}, {"w=0..1,0.25"});  // a scale of 0 at w = 0.5
    VariablesWindow* variables = OpenVariables("w=0..1,0.25");
    variables->returnToStart()->setChecked(false);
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
    EXPECT_NE(headless.messages().back().text.find("S(1,1,w-0.5)"), std::string::npos);
}

TEST_F(ProtocolWindowsTest, AProjectWithVariablesOpensThroughTheEditorsCheckAndRun) {
    ASSERT_TRUE(OpenEditor());
    std::string caption;
    ASSERT_TRUE(OpenChosenProject(test::FixturePath("project_variables.kvp"), caption)) << model().ErrorText;
    EXPECT_EQ(model().ObjectCount, 3) << model().ErrorText;
    EXPECT_EQ(Protocol().size(), 8u);
    EXPECT_EQ(ProtocolEditorOf(*window)->text(), Protocol());
    // The run is one step of the history.
    EXPECT_GE(model().CurrentSnapshotIndex, 1);
}

}  // namespace
}  // namespace kiv
