/*
 * Carries out the program's user-interface requests on the main window and on two windows created
 * with it as their parent, one for messages and one for yes/no questions. Status text, cursors and
 * screen positions go straight to widgets of the main window, while waits for a pick go to its
 * pick sessions. Esc arrives as a signal of the main window and is kept in a flag, which stays set
 * until resetEscape clears it.
 */
#include "app/qt_ui.h"

#include <QCoreApplication>
#include <QLabel>
#include <utility>

#include "app/command_runner.h"
#include "app/drawing_area.h"
#include "app/info_window.h"
#include "app/main_window.h"
#include "app/pick_sessions.h"
#include "app/yes_no_dialog.h"
#include "platform/pick_state.h"
#include "ui/dialogs/number_dialog.h"
#include "ui/groups/group_choice_dialog.h"
#include "ui/picking/snap_dialog.h"

namespace kiv {

QtUi::QtUi(MainWindow& mainWindow)
    : main_(mainWindow), info_(new InfoWindow(&mainWindow)), yesNo_(new YesNoDialog(&mainWindow)) {
    // The context object is the main window, not this object, so the connection would outlast this
    // and call into freed memory. The destructor therefore has to cut it.
    escapeConnection_ =
        QObject::connect(&main_, &MainWindow::escapeReleased, &main_, [this] { escape_ = true; });
}

QtUi::~QtUi() { QObject::disconnect(escapeConnection_); }

InfoWindow* QtUi::infoWindow() const { return info_; }

YesNoDialog* QtUi::yesNoDialog() const { return yesNo_; }

void QtUi::showMessage(const MessageRequest& request) {
    // info_ and yesNo_ are QPointers, which turn null when the main window deletes its children,
    // so each use tests them first.
    if (info_) info_->showRequest(request, main_.frameGeometry());
}

void QtUi::hideMessage() {
    if (info_) info_->hideMessage();
}

bool QtUi::messageVisible() const { return info_ && info_->isVisible(); }

void QtUi::whenMessageClosed(std::function<void()> step) {
    // With the window gone the step is dropped and not run.
    if (info_) info_->whenClosed(std::move(step));
}

Answer QtUi::ask(const std::string& text, bool withCancel) {
    // Without the window the question counts as not agreed to: Cancel where that answer was
    // offered, otherwise No.
    if (!yesNo_) return withCancel ? Answer::Cancel : Answer::No;
    return yesNo_->ask(text, withCancel, main_.pos());
}

void QtUi::setStatus(const std::string& text) {
    main_.statusLabel->setText(QString::fromStdString(text));
    // setText alone only schedules a paint. repaint draws at once, so the text also shows while a
    // command keeps the event loop from running.
    main_.statusLabel->repaint();
}

std::string QtUi::status() const { return main_.statusLabel->text().toStdString(); }

bool QtUi::escapePressed() { return escape_; }

void QtUi::resetEscape() { escape_ = false; }

void QtUi::processEvents() { QCoreApplication::processEvents(); }

void QtUi::setBusy(bool busy) { main_.drawingArea->setCursor(busy ? Qt::WaitCursor : Qt::ArrowCursor); }

void QtUi::newProjectStarted() { main_.showNewProject(); }

// Once the window closes, or while a command unwinds for the next one, no
// wait may hold the program: each ends at once with Esc.
PickEvent QtUi::waitForDrawingClick(bool reportMoves) {
    if (pick().MainWindowClosing || main_.commands().unwinding()) return {0, 0, NoButton, PickEscKey, false};
    return main_.pickSessions().wait(reportMoves);
}

void QtUi::cancelPick() { main_.pickSessions().cancel(); }

void QtUi::drawingPixelOnScreen(int32_t& x, int32_t& y) const {
    // x and y come in as pixels of the drawing area and go out as pixels of the screen.
    const QPoint screen = main_.drawingArea->mapToGlobal(QPoint(x, y));
    x = screen.x();
    y = screen.y();
}

void QtUi::mainWindowCorner(int32_t& x, int32_t& y) const {
    const QRect frame = main_.frameGeometry();
    x = frame.left();
    y = frame.top();
}

void QtUi::setDrawingCursor(DrawingCursor cursor) {
    switch (cursor) {
    case DrawingCursor::Arrow: return main_.drawingArea->setCursor(Qt::ArrowCursor);
    case DrawingCursor::Point:
    case DrawingCursor::Polygon: return main_.drawingArea->setCursor(Qt::CrossCursor);  // a pixel to aim at
    case DrawingCursor::Pick: return main_.drawingArea->setCursor(Qt::PointingHandCursor);
    }
}

// A cancelled dialog keeps the texts of the last confirmed choice.
SnapDialogChoice QtUi::chooseSnapMode() {
    const SnapDialogChoice choice = ChooseSnapMode(&main_, pick().LastSnapChoice);
    if (choice.ok) pick().LastSnapChoice = choice;
    return choice;
}

GroupChoice QtUi::chooseGroup(const GroupChoiceRequest& request) {
    return ChooseGroupModally(request, &main_);
}

std::optional<std::string> QtUi::askNumber(const NumberQuestion& question) {
    return AskNumberModally(question, &main_);
}

}  // namespace kiv
