#include "app/main_window.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include "app/drawing_area.h"
#include "app/qt_ui.h"
#include "app/qt_test_environment.h"
#include "app/windows_colour.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/message_window.h"
#include "core/status_texts.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

using MainWindowTest = test::ModelTest;

TEST_F(MainWindowTest, StartsAsANewProjectWithStatusLineAndDrawingArea) {
    TForm1 window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("neues Projekt"));
    ASSERT_NE(window.STBAR, nullptr);
    ASSERT_NE(window.ZEI, nullptr);
    EXPECT_EQ(window.centralWidget(), window.ZEI);
    EXPECT_TRUE(window.statusBar()->isAncestorOf(window.STBAR));
    EXPECT_EQ(window.STBAR->text().toStdString(), NoObjectsStatusText());
}

TEST_F(MainWindowTest, TakesEightyFivePercentOfTheScreenCentred) {
    TForm1 window;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const int width = static_cast<int>(area.width() * 0.85 + 0.5);
    const int height = static_cast<int>(area.height() * 0.85 + 0.5);
    EXPECT_NEAR(window.width(), width, 1);
    EXPECT_NEAR(window.height(), height, 1);
    EXPECT_NEAR(window.x(), area.x() + (area.width() - window.width()) / 2, 1);
    EXPECT_NEAR(window.y(), area.y() + (area.height() - window.height()) / 2, 1);
}

TEST_F(MainWindowTest, WindowsColourValuesHoldRedInTheLowByte) {
    EXPECT_EQ(ColourFromWindowsValue(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ColourFromWindowsValue(0xB70000), QColor(0, 0, 0xB7));
    EXPECT_EQ(ColourFromWindowsValue(0x123456), QColor(0x56, 0x34, 0x12));
}

TEST_F(MainWindowTest, DrawingAreaPaintsTheBackgroundColour) {
    prefs().BackgroundColour = 0x0000FF;  // red
    TForm1 window;
    window.show();
    const QImage image = window.ZEI->grab().toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(255, 0, 0));
}

TEST_F(MainWindowTest, EscIsRecordedAsTheLastKey) {
    TForm1 window;
    int escapes = 0;
    QObject::connect(&window, &TForm1::escapeReleased, [&] { ++escapes; });
    QKeyEvent esc(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &esc);
    EXPECT_EQ(model().LastKey, EscKey);
    EXPECT_EQ(escapes, 1);
    QKeyEvent enter(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    EXPECT_EQ(model().LastKey, EnterKey);
    EXPECT_EQ(escapes, 1);
}

TEST_F(MainWindowTest, LowWindowGetsTheTallerStatusLine) {
    TForm1 window;
    window.resize(800, 600);
    window.show();
    test::ProcessEventsFor(10);
    EXPECT_EQ(window.statusBar()->height(), 42);
    window.resize(800, 700);
    test::ProcessEventsFor(10);
    EXPECT_EQ(window.statusBar()->height(), 27);
}

TEST_F(MainWindowTest, ClosingTheWindowEndsTheEventLoop) {
    TForm1 window;
    QtUi qtUi(window);
    setUi(&qtUi);
    window.show();
    QTimer::singleShot(50, &window, [&] {
        ShowMessageNear("bye", -1, 100);  // a timed message still open at the end
        window.close();
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(window.isVisible());
    setUi(nullptr);
}

}  // namespace
}  // namespace kiv
