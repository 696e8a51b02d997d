// The animation of the example moved by a range variable, in the shown main
// window, started from the tool column's "anim" and from the variables
// window's own button: with "back to the start position" ticked the scene runs
// to its end and back, and ends as its first frame showed it.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/project_opening.h"
#include "app/protocol_window_commands.h"
#include "app/qt_test_environment.h"
#include "app/qt_ui.h"
#include "app/window_display_services.h"
#include "app/window_test_fixture.h"
#include "commands/command_id.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/variables.h"
#include "dialogs/protocol_text_run.h"
#include "protocol/project_management.h"
#include "support/paths.h"
#include "ui/dialogs/variables_window.h"

namespace kiv {
namespace {

// What a frame shows: every point of every object, the drawing, and the value
// the range variable has.
struct Scene {
    std::vector<Vector3> points;
    std::vector<DisplayListEntry> drawing;
    long double value = 0;
};

Scene Capture() {
    Scene scene;
    for (Objektdaten* object = model().ObjectListHead; object; object = object->next)
        for (PointNode* p : Walk(object->firstPoint, object->lastPoint)) scene.points.push_back(p->position);
    for (const DisplayListEntry* e = model().DisplayListHead; e; e = e->next) scene.drawing.push_back(*e);
    for (const Tvarliste& v : variables().UserVariableList)
        if (v.RangeFlag) scene.value = v.Value;
    return scene;
}

::testing::AssertionResult SameScene(const Scene& a, const Scene& b) {
    constexpr long double Tolerance = 1e-9L;
    if (a.points.size() != b.points.size() || a.drawing.size() != b.drawing.size())
        return ::testing::AssertionFailure() << "counts differ";
    for (size_t i = 0; i < a.points.size(); ++i)
        if (PointDistance(a.points[i], b.points[i]) > Tolerance) return ::testing::AssertionFailure() << "point " << i;
    for (size_t i = 0; i < a.drawing.size(); ++i) {
        const DisplayListEntry &e = a.drawing[i], &f = b.drawing[i];
        if (fabsl(e.x - f.x) > Tolerance || fabsl(e.y - f.y) > Tolerance || e.penDown != f.penDown ||
            e.style != f.style)
            return ::testing::AssertionFailure() << "drawing entry " << i;
    }
    if (fabsl(a.value - b.value) > Tolerance) return ::testing::AssertionFailure() << "value " << double(a.value);
    return ::testing::AssertionSuccess();
}

class AnimationWindowTest : public test::WindowTest {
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
        qtUi = std::make_unique<QtUi>(*window);
        setUi(qtUi.get());
    }
    void TearDown() override {
        setUi(&headless);
        qtUi.reset();
        setDisplayServices(nullptr);
        services.reset();
        window.reset();
        WindowTest::TearDown();
    }

    // The variables window, made and put away again so that the tool column's
    // run finds it closed, with each frame recorded.
    VariablesWindow* RecordingFrames(std::vector<Scene>& frames) {
        window->menuItem(CommandId::VariablesAndAnimations)->trigger();
        test::ProcessEventsFor(20);
        VariablesWindow* variables = VariablesWindowOf(*window);
        variables->hide();
        variables->rerun = [&frames] {
            const bool ran = RerunWholeProtocol();
            frames.push_back(Capture());
            return ran;
        };
        return variables;
    }

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<WindowDisplayServices> services;
    std::unique_ptr<QtUi> qtUi;
};

TEST_F(AnimationWindowTest, AnimationRunsBackToItsStart) {
    struct Case {
        const char* name;
        std::function<void(MainWindow&, VariablesWindow&)> start;
    };
    const Case cases[] = {
        {"tool column",
         [](MainWindow& w, VariablesWindow&) { w.findChild<QToolButton*>(QStringLiteral("STanim"))->click(); }},
        {"variables window",
         [](MainWindow&, VariablesWindow& v) {
             v.show();
             v.findChild<QPushButton*>(QStringLiteral("Banim"))->click();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartNewProject();
        std::string caption;
        ASSERT_TRUE(OpenChosenProject(test::SourcePath("examples/animation.kvp"), caption)) << model().ErrorText;
        ASSERT_EQ(model().ObjectCount, 3);
        // Outside an animation the range variable stands for its end.
        const Scene end = Capture();
        std::vector<Scene> frames;
        VariablesWindow* variables = RecordingFrames(frames);
        variables->returnToStart()->setChecked(true);
        c.start(*window, *variables);
        ASSERT_TRUE(variables->animating());
        for (int i = 0; i < 2000 && variables->animating(); ++i) test::ProcessEventsFor(5);
        ASSERT_FALSE(variables->animating());
        test::ProcessEventsFor(50);

        ASSERT_GE(frames.size(), 40u);  // 0 to 1 by 0.05 and back
        EXPECT_NEAR(static_cast<double>(frames.front().value), 0.0, 1e-9);
        bool endReached = false;
        for (const Scene& frame : frames) endReached = endReached || SameScene(frame, {end.points, end.drawing, 1});
        EXPECT_TRUE(endReached);
        EXPECT_TRUE(SameScene(frames.back(), frames.front()));
        EXPECT_TRUE(SameScene(Capture(), frames.front()));
        EXPECT_EQ(model().AnimationRunning, 0);
        variables->hide();
    }
}

}  // namespace
}  // namespace kiv
