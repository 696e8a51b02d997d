/*
 * Drives the Qt user interface through the program's free functions, such as ShowMessageNear and
 * ConfirmYesNo, and then reads the widgets they leave behind. The fixture builds a main window and
 * a QtUi on it, and registers that object with setUi so that the free functions reach it. A call
 * that blocks until it is answered gets its answer from a timer started before the call, which
 * fires inside the waiting event loop. The sign of the coordinates given to ShowMessageNear
 * selects the kind of message, and several tests rest on that.
 */
#include "app/qt_ui.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "app/drawing_area.h"
#include "app/font_check.h"
#include "app/info_window.h"
#include "app/main_window.h"
#include "app/start_up_rules.h"
#include "app/qt_test_environment.h"
#include "app/title_width.h"
#include "app/yes_no_dialog.h"
#include "core/message_catalogue.h"
#include "core/preferences.h"
#include "platform/message_window.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

class QtUiTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        InitialiseMessageWindow();
        window = std::make_unique<MainWindow>();
        qtUi = std::make_unique<QtUi>(*window);
        setUi(qtUi.get());
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp: first the registration, so that nothing
        // reaches a dead object, then the QtUi, which was built on the window, and the window
        // last.
        setUi(nullptr);
        qtUi.reset();
        window.reset();
        ModelTest::TearDown();
    }
    InfoWindow& info() { return *qtUi->infoWindow(); }
    YesNoDialog& yesNo() { return *qtUi->yesNoDialog(); }

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QtUi> qtUi;
};

// With a width of 200, x = 600 is the left edge, the centre (600 - 100 = 500) or the right edge
// (600 - 200 = 400). The MainWindow anchor ignores x and y and centres in the main window: (1000 -
// 200) / 2 = 400 and (700 - 80) / 2 = 310 from its corner.
TEST(MessageWindowPositionTest, AnchorsPlaceTheWindow) {
    const QSize size(200, 80);
    const QRect main(100, 50, 1000, 700);
    MessageRequest r;
    r.x = 600;
    r.y = 30;
    r.anchor = MessageAnchor::Left;
    EXPECT_EQ(MessageWindowPosition(r, size, main), QPoint(600, 30));
    r.anchor = MessageAnchor::CentredOnX;
    EXPECT_EQ(MessageWindowPosition(r, size, main), QPoint(500, 30));
    r.anchor = MessageAnchor::RightAlignedX;
    EXPECT_EQ(MessageWindowPosition(r, size, main), QPoint(400, 30));
    r.anchor = MessageAnchor::MainWindow;
    EXPECT_EQ(MessageWindowPosition(r, size, main), QPoint(100 + 400, 50 + 310));
}

TEST(FontCheckTest, KnowsInstalledAndMissingFamilies) {
    EXPECT_FALSE(FontFamilyResolves(QString()));
    EXPECT_FALSE(FontFamilyResolves(QStringLiteral("No Such Family Anywhere 42")));
    // QFontInfo gives the family really in use, whereas QFont().family() may be a requested name
    // that is not installed.
    EXPECT_TRUE(FontFamilyResolves(QFontInfo(QFont()).family()));
}

// A negative y asks for the fixed-pitch font, which keeps the caret under its column, and its
// absolute value is the position: -80 puts the window at 80. The label has a margin of 16 at the
// left, right and top and 48 below, hence the 32 and 64 added to its size.
TEST_F(QtUiTest, MessageBesideADialogIsSizedToItsTextAndFixedPitchForNegativeY) {
    ShowMessageNear("x + 2 *\n    ^", 500, -80);
    ASSERT_TRUE(info().isVisible());
    EXPECT_EQ(info().shownModally, 0);
    EXPECT_EQ(info().messageLabel->text(), QStringLiteral("x + 2 *\n    ^"));
    EXPECT_EQ(info().messageLabel->mapTo(&info(), QPoint(0, 0)), QPoint(16, 16));
    // As wide as the text, and no narrower than the title needs.
    EXPECT_EQ(info().width(), std::max(info().messageLabel->width() + 32, TitleBarWidth(info())));
    EXPECT_EQ(info().height(), info().messageLabel->height() + 64);
    EXPECT_EQ(info().pos(), QPoint(500, 80));
    EXPECT_TRUE(QFontInfo(info().messageLabel->font()).fixedPitch());

    ShowMessageNear("next", 300, 10);
    EXPECT_EQ(info().messageLabel->text(), QStringLiteral("next"));
    EXPECT_EQ(info().pos(), QPoint(300, 10));
    // The first two texts may be narrower than the title bar; this one must exceed it, so that the
    // width is shown to come from the label alone.
    ShowMessageNear("a message wider than the title of the window that shows it", 300, 10);
    EXPECT_GT(info().messageLabel->width() + 32, TitleBarWidth(info()));
    EXPECT_EQ(info().width(), info().messageLabel->width() + 32);
    HideMessageWindow();
    EXPECT_FALSE(info().isVisible());
}

// The lines of the shown message wider than the label that shows them.
std::vector<std::string> LinesCut(const InfoWindow& info) {
    const QLabel& label = *info.messageLabel;
    // A label may reach beyond its parent, where it is clipped, so the usable width ends at
    // whichever edge comes first.
    const int width = std::min(label.contentsRect().width(), label.parentWidget()->width() - label.x());
    std::vector<std::string> cut;
    for (QString line : label.text().split(QLatin1Char('\n'))) {
        while (line.endsWith(QLatin1Char(' '))) line.chop(1);  // a blank at the end needs no room
        if (label.fontMetrics().horizontalAdvance(line) > width) cut.push_back(line.toStdString());
    }
    // Lines that fit in width can still be lost when the label is too tall or starts outside the
    // window; this adds an entry of its own for that.
    if (!info.rect().contains(QRect(label.mapTo(&info, QPoint(0, 0)), QSize(width, label.height()))))
        cut.emplace_back("the label outside the window");
    return cut;
}

// A project with a wrong colour opened at the start: its message comes in the
// same turn as the user's font, and is measured in the font it is drawn in.
TEST_F(QtUiTest, MessageWindowFitsItsText) {
    QTemporaryDir folder;
    const QString project = folder.filePath(QStringLiteral("gruen.kvp"));
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("HX gruen,1,Projekt\r\n  S(6,4,3)\r\nEW rot,1,Projekt\r\n");
    file.close();
    for (const int32_t language : {0, 1}) {
        prefs().CurrentLanguage = language;
        prefs().FirstActivation = 1;
        // A small font makes a stale measurement visible: a label sized at 7 points would be too
        // narrow once the text is drawn in a larger font.
        QApplication::setFont(QFont(QFont().family(), 7));  // not yet the user's font
        test::ProcessEventsFor(10);
        // The old QtUi has to go before the window is replaced, because the assignment below
        // destroys the window it was built on.
        setUi(nullptr);
        qtUi.reset();
        window = std::make_unique<MainWindow>();
        qtUi = std::make_unique<QtUi>(*window);
        setUi(qtUi.get());
        window->setCommandLineArgument(project.toStdString());
        int shown = 0;
        std::vector<std::string> cut;
        QTimer poll;
        // The message appears from within the event loop, so a repeating timer looks for it,
        // records the lines cut and hides it. Hiding also lets a modal message return.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!info().isVisible()) return;
            ++shown;
            for (std::string& line : LinesCut(info())) cut.push_back(std::move(line));
            HideMessageWindow();
        });
        poll.start(20);
        window->show();
        // Ends at the first message seen, or after 10 seconds, so that a message that never comes
        // fails the check below instead of hanging the program.
        for (int waited = 0; shown == 0 && waited < 10000; waited += 50) test::ProcessEventsFor(50);
        EXPECT_EQ(shown, 1) << "language " << language;
        EXPECT_EQ(cut, std::vector<std::string>{}) << "language " << language;
    }

    // Long messages, in the user's font and in the fixed-pitch one.
    for (const int32_t language : {0, 1}) {
        prefs().CurrentLanguage = language;
        // Two hundred letters without a blank offer no place to break between words.
        std::vector<std::string> messages = {FontMissingText("Arial", language), std::string(200, 'W')};
        for (const int n : {11, 14, 155, 188, 219}) messages.push_back(MessageText(n));
        for (const std::string& message : messages)
            for (const int y : {-80, 80}) {
                ShowMessageNear(message, 300, y);
                EXPECT_EQ(LinesCut(info()), std::vector<std::string>{}) << message << " (y " << y << ")";
            }
    }
    HideMessageWindow();
}

// A negative x makes the message a timed one: still there after 400 ms, gone after 1400 ms.
TEST_F(QtUiTest, TimedMessageIsHiddenAfterASecond) {
    ShowMessageNear("counted", -100, 100);
    EXPECT_TRUE(info().isVisible());
    test::ProcessEventsFor(400);
    EXPECT_TRUE(info().isVisible());
    test::ProcessEventsFor(1000);
    EXPECT_FALSE(info().isVisible());
}

// The second message comes at 600 ms and is checked at 1300 ms. If the first one's timer were
// still running, it would fire at about 1000 ms and hide "stays".
TEST_F(QtUiTest, HidingATimedMessageStopsItsTimer) {
    ShowMessageNear("counted", -100, 100);
    test::ProcessEventsFor(600);
    ShowMessageNear("stays", 200, 100);
    test::ProcessEventsFor(700);
    EXPECT_TRUE(info().isVisible());
    EXPECT_EQ(info().messageLabel->text(), QStringLiteral("stays"));
}

// x = 0 makes the message modal: ShowMessageNear returns only when the window is hidden, so the
// timer that hides it must be started first.
TEST_F(QtUiTest, ModalMessageWaitsUntilItIsClosed) {
    bool shownWhileWaiting = false;
    QTimer::singleShot(50, [&] {
        shownWhileWaiting = info().isVisible() && info().shownModally == 1;
        HideMessageWindow();
    });
    ShowMessageNear("modal", 0, 100);
    EXPECT_TRUE(shownWhileWaiting);
    EXPECT_FALSE(info().isVisible());
}

TEST_F(QtUiTest, ClosingTheWindowForgetsObjectInformation) {
    // Kind 1 marks the text as object information, which gives the window a tool tip; rejecting
    // the window sets the kind to 0, and the next message has none.
    messageWindow().InfoContentKind = 1;
    ShowMessageNear("P = ( 1.0, 2.5, 0.0)", 200, 100);
    EXPECT_FALSE(info().toolTip().isEmpty());
    ShowMessageNear("again", 200, 100);  // a plain hide keeps the kind
    EXPECT_EQ(messageWindow().InfoContentKind, 1);
    info().reject();  // Esc or the close box
    EXPECT_EQ(messageWindow().InfoContentKind, 0);
    ShowMessageNear("plain", 200, 100);
    EXPECT_TRUE(info().toolTip().isEmpty());
}

TEST_F(QtUiTest, YesNoDialogAnswersByItsButtons) {
    QTimer::singleShot(20, [&] { yesNo().yesButton->click(); });
    EXPECT_EQ(ConfirmYesNo("Gruppennamen löschen ?"), ConfirmYes);
    EXPECT_EQ(yesNo().yesButton->text(), QStringLiteral("&Ja"));
    EXPECT_EQ(yesNo().noButton->text(), QStringLiteral("&Nein"));
    EXPECT_EQ(yesNo().windowTitle(), QStringLiteral("Bestätigung"));
    // The dialog is closed by now, so isVisible would be false for any button; isVisibleTo tells
    // whether the button would show along with the dialog.
    EXPECT_FALSE(yesNo().cancelButton->isVisibleTo(&yesNo()));
    // A short question still keeps the buttons apart.
    EXPECT_GE(yesNo().noButton->x(), yesNo().yesButton->x() + yesNo().yesButton->width());
    EXPECT_EQ(yesNo().questionLabel->pos(), QPoint(16, 16));
    EXPECT_EQ(yesNo().yesButton->y(), yesNo().questionLabel->height() + 32);
    EXPECT_EQ(yesNo().pos(), window->pos() + QPoint(100, 150));

    // Language 0 is English. The switch is made between two questions, so the dialog has to take
    // its button texts anew for each.
    prefs().CurrentLanguage = 0;
    QTimer::singleShot(20, [&] { yesNo().noButton->click(); });
    EXPECT_EQ(ConfirmYesNo("Clear layers ?"), ConfirmNo);
    EXPECT_EQ(yesNo().yesButton->text(), QStringLiteral("&Yes"));
}

// Escape counts as Cancel even for ConfirmYesNo, which shows no Cancel button, so its callers have
// three results to tell apart.
TEST_F(QtUiTest, EscapeCancelsBothQuestions) {
    auto pressEscape = [&] {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // Sent straight to the dialog, so the test does not depend on which window has the
        // keyboard focus.
        QCoreApplication::sendEvent(&yesNo(), &esc);
    };
    QTimer::singleShot(20, pressEscape);
    EXPECT_EQ(ConfirmYesNoCancel("Geändertes Projekt\nspeichern?"), Answer::Cancel);
    EXPECT_TRUE(yesNo().cancelButton->isVisibleTo(&yesNo()));
    EXPECT_GE(yesNo().cancelButton->x(), yesNo().noButton->x() + yesNo().noButton->width());

    QTimer::singleShot(20, pressEscape);
    EXPECT_EQ(ConfirmYesNo("Clear layers ?"), ConfirmCancel);

    QTimer::singleShot(20, [&] { yesNo().cancelButton->click(); });
    EXPECT_EQ(ConfirmYesNoCancel("Save changed project?"), Answer::Cancel);
    QTimer::singleShot(20, [&] { yesNo().noButton->click(); });
    EXPECT_EQ(ConfirmYesNoCancel("Save changed project?"), Answer::No);
}

TEST_F(QtUiTest, StatusLineEscapeAndBusyCursor) {
    SetStatusText(" wähle 1.PUNKT");
    EXPECT_EQ(window->statusLabel->text(), QStringLiteral(" wähle 1.PUNKT"));
    EXPECT_EQ(GetStatusText(), " wähle 1.PUNKT");

    // The release of Escape is remembered until resetEscape, so a long computation can ask for it
    // later; reading it does not clear it.
    EXPECT_FALSE(ui().escapePressed());
    QKeyEvent esc(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &esc);
    EXPECT_TRUE(ui().escapePressed());
    ui().resetEscape();
    EXPECT_FALSE(ui().escapePressed());

    ui().setBusy(true);
    EXPECT_EQ(window->drawingArea->cursor().shape(), Qt::WaitCursor);
    ui().setBusy(false);
    EXPECT_EQ(window->drawingArea->cursor().shape(), Qt::ArrowCursor);
    ui().processEvents();
}

}  // namespace
}  // namespace kiv
