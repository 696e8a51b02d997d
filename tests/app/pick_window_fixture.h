#pragma once
// The main window shown offscreen with its own Ui and display services, a cube
// drawn, and synthetic mouse and key events for its drawing area, so that
// tests drive real waits for picks.

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>

#include "app/command_runner.h"
#include "app/drawing_area.h"
#include "app/main_window.h"
#include "app/pick_sessions.h"
#include "app/qt_test_environment.h"
#include "app/qt_ui.h"
#include "app/window_test_fixture.h"
#include "commands/command_id.h"
#include "commands/info_values.h"
#include "core/model_state.h"
#include "display/regenerate.h"
#include "app/window_display_services.h"
#include "platform/display_services.h"
#include "platform/pick_state.h"
#include "protocol/protocol_append.h"
#include "support/protocol_lines.h"

namespace kiv::test {

class PickWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        window = std::make_unique<MainWindow>();
        services = std::make_unique<WindowDisplayServices>(*window);
        setDisplayServices(services.get());
        window->resize(700, 500);
        window->show();
        ProcessEventsFor(30);
        qtUi = std::make_unique<QtUi>(*window);
        setUi(qtUi.get());
        Texte* first = AppendProtocolLines({"EW rot,1,Projekt"});
        model().ReinterpretPending = 1;
        protocolComposition().NewObjectFirstLine = first;
        RegenerateScene(first);
        ASSERT_EQ(model().ObjectCount, 1) << model().ErrorText;
        // A wait that its test never answers fails the test instead of hanging it.
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [this] {
            timedOut = true;
            window->pickSessions().cancel();
        });
        watchdog.start(WatchdogMilliseconds);
    }
    void TearDown() override {
        modalGuard.stop();
        watchdog.stop();
        EXPECT_FALSE(timedOut) << "a wait was never answered";
        setUi(&headless);
        qtUi.reset();
        setDisplayServices(nullptr);
        services.reset();
        window.reset();
        WindowTest::TearDown();
    }

    QWidget* area() const { return window->drawingArea; }
    // No command runs or waits, and none waits to start.
    bool CommandsIdle() const { return !window->commands().busy() && !window->commands().unwinding(); }

    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(area()->mapToGlobal(at)), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(area(), &event);
    }
    void Click(QPoint at, Qt::MouseButton button) {
        Mouse(QEvent::MouseButtonPress, at, button, button);
        Mouse(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    void MoveTo(QPoint at) { Mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
    void KeyUp(int key) {
        QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &event);
    }
    // Runs once the next wait has begun.
    static void WhileWaiting(std::function<void()> step) { QTimer::singleShot(0, std::move(step)); }
    // Runs once `ready` holds, asked every few milliseconds.
    void WhenReady(std::function<bool()> ready, std::function<void()> step) {
        QTimer::singleShot(5, window.get(), [this, ready, step] {
            if (ready()) step();
            else WhenReady(ready, step);
        });
    }
    // Runs once a command's pick waits, also when the command starts late.
    void WhenPickWaits(std::function<void()> step) {
        WhenReady([this] { return window->pickSessions().waiting(); }, std::move(step));
    }
    // Runs once the modal window of that name is up, also when it opens late:
    // a loaded machine may pass events before the window shows.
    void WhenModalOpens(const QString& name, std::function<void(QWidget*)> step) {
        const auto modal = [name]() -> QWidget* {
            QWidget* up = QApplication::activeModalWidget();
            return up && up->objectName() == name ? up : nullptr;
        };
        WhenReady([modal] { return modal() != nullptr; }, [modal, step] { step(modal()); });
    }

    // The edge the segment information takes for a click there, then Esc.
    const EdgeNode* MeasuredSegment(QPoint at) {
        const EdgeNode* edge = nullptr;
        WhenPickWaits([&, at] {
            Click(at, Qt::LeftButton);
            WhenPickWaits([&] {
                if (InfoValueKind() == InfoSegment) edge = pick().PickedEdge;
                KeyUp(Qt::Key_Escape);
            });
        });
        window->updateMenuState();
        window->menuItem(CommandId::MeasureSegment)->trigger();
        ProcessEventsFor(60);
        return edge;
    }

    // From now on a message that waits for an answer fails the case instead of
    // holding it: it is closed and counted in modalsClosed.
    void CloseModalsAsTheyOpen() {
        QObject::connect(&modalGuard, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ++modalsClosed;
                modal->close();
            }
        });
        modalGuard.start(ModalGuardMilliseconds);
    }

    // A guard against a hang only: minutes, far beyond a loaded machine's need under the sanitizers.
    static constexpr int WatchdogMilliseconds = 5 * 60 * 1000;
    QTimer watchdog;
    bool timedOut = false;
    static constexpr int ModalGuardMilliseconds = 20;
    QTimer modalGuard;
    int modalsClosed = 0;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<WindowDisplayServices> services;
    std::unique_ptr<QtUi> qtUi;
};

}  // namespace kiv::test
