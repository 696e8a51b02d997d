// Where the transformation dialogs open, as the window system gets it: each
// opened many times in a row from its menu item, after the others were closed
// by the title bar's close button, Esc, "abbrechen", OK or the next opening,
// asks for the place it is shown at, its frame lies on the screen and is
// centred on the main window's frame; with too little room above, the frame
// moves down rather than its title bar off the screen.

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <array>
#include <cstdlib>
#include <string>

#include "app/command_controls.h"
#include "app/pick_window_fixture.h"
#include "app/tool_dialogs.h"
#include "commands/command_id.h"

namespace kiv {
namespace {

constexpr std::array TransformItems{
    CommandId::ScaleXYZ,     CommandId::Translate, CommandId::Rotate,  CommandId::HelicalMotion,
    CommandId::ReflectInPlane, CommandId::MoveAndAlign, CommandId::Shear, CommandId::ScaleXY,
    CommandId::ScaleAboutCentre, CommandId::MatrixTransform};

enum class Closing { TitleBarButton, Escape, CancelButton, OkButton, NextOpening };
constexpr std::array Closings{Closing::TitleBarButton, Closing::Escape, Closing::CancelButton, Closing::OkButton,
                              Closing::NextOpening};

class DialogPlacementTest : public test::PickWindowTest {
protected:
    void SetUp() override {
        PickWindowTest::SetUp();
        window->updateMenuState();  // the transformation items open once there is an object
    }

    // The main window's frame at a place on the screen.
    void PlaceMainWindow(QRect frame) {
        window->setGeometry(frame.marginsRemoved(window->windowHandle()->frameMargins()));
        test::ProcessEventsFor(10);
    }

    QDialog* Open(CommandId item) {
        window->menuItem(item)->trigger();
        test::ProcessEventsFor(5);
        return OpenToolDialog();
    }

    static void Close(QDialog& dialog, Closing how) {
        switch (how) {
        case Closing::TitleBarButton: dialog.windowHandle()->close(); break;  // as the window manager asks
        case Closing::Escape: QTest::keyClick(&dialog, Qt::Key_Escape); break;
        case Closing::CancelButton: dialog.findChild<QPushButton*>(QStringLiteral("Babbr"))->click(); break;
        case Closing::OkButton: dialog.findChild<QPushButton*>(QStringLiteral("BOK"))->click(); break;
        case Closing::NextOpening: return;  // the next top menu closes it
        }
        test::ProcessEventsFor(5);
    }

    // What the dialog asked the window system for, and where its frame came to lie.
    static void ExpectAskedForWhereShown(const QDialog& dialog, const std::string& where) {
        const QWindow* native = dialog.windowHandle();
        ASSERT_NE(native, nullptr) << where;
        EXPECT_EQ(native->geometry(), dialog.geometry()) << where;
        EXPECT_EQ(native->frameGeometry(), dialog.frameGeometry()) << where;
        const QRect frame = native->frameGeometry();
        EXPECT_TRUE(native->screen()->availableGeometry().contains(frame)) << where;
        EXPECT_GE(frame.top(), native->screen()->availableGeometry().top()) << where << ": title bar above the screen";
    }

    void ExpectCentred(const QDialog& dialog, const std::string& where) {
        const QPoint off = dialog.windowHandle()->frameGeometry().center() - window->windowHandle()->frameGeometry().center();
        EXPECT_LE(std::abs(off.x()), 1) << where;
        EXPECT_LE(std::abs(off.y()), 1) << where;
    }

    static std::string Where(CommandId item, int round) {
        return ControlName(item).toStdString() + " round " + std::to_string(round);
    }
};

TEST_F(DialogPlacementTest, TransformDialogsOpenCentredEveryTime) {
    const QRect screen = window->screen()->availableGeometry();
    PlaceMainWindow(QRect(screen.left() + 40, screen.top() + 30, screen.width() - 80, screen.height() - 60));
    constexpr int Rounds = 6;
    for (int round = 0; round < Rounds; ++round)
        for (size_t i = 0; i < TransformItems.size(); ++i) {
            const CommandId item = TransformItems[i];
            if (OpenToolDialog()) CloseOpenToolDialog();  // as opening the top menu does
            QDialog* dialog = Open(item);
            ASSERT_NE(dialog, nullptr) << Where(item, round);
            ASSERT_TRUE(dialog->isVisible()) << Where(item, round);
            ExpectAskedForWhereShown(*dialog, Where(item, round));
            ExpectCentred(*dialog, Where(item, round));
            // Every dialog is closed in every way over the rounds.
            Close(*dialog, Closings[(i + static_cast<size_t>(round)) % Closings.size()]);
        }
}

TEST_F(DialogPlacementTest, ADialogTallerThanTheRoomAboveKeepsItsTitleBarOnTheScreen) {
    const QRect screen = window->screen()->availableGeometry();
    PlaceMainWindow(QRect(screen.topLeft(), QSize(screen.width() / 2, screen.height() / 3)));
    for (int round = 0; round < 2; ++round)
        for (const CommandId item : TransformItems) {
            QDialog* dialog = Open(item);
            ASSERT_NE(dialog, nullptr) << Where(item, round);
            ExpectAskedForWhereShown(*dialog, Where(item, round));
            Close(*dialog, Closing::TitleBarButton);
        }
}

}  // namespace
}  // namespace kiv
