#include "app/qt_ui.h"

#include <QCoreApplication>
#include <QLabel>

#include "app/drawing_area.h"
#include "app/info_window.h"
#include "app/main_window.h"
#include "app/yes_no_dialog.h"

namespace kiv {

QtUi::QtUi(MainWindow& mainWindow)
    : main_(mainWindow), info_(new InfoWindow(&mainWindow)), yesNo_(new YesNoDialog(&mainWindow)) {
    escapeConnection_ =
        QObject::connect(&main_, &MainWindow::escapeReleased, &main_, [this] { escape_ = true; });
}

QtUi::~QtUi() { QObject::disconnect(escapeConnection_); }

InfoWindow* QtUi::infoWindow() const { return info_; }

YesNoDialog* QtUi::yesNoDialog() const { return yesNo_; }

void QtUi::showMessage(const MessageRequest& request) {
    if (info_) info_->showRequest(request, main_.frameGeometry());
}

void QtUi::hideMessage() {
    if (info_) info_->hideMessage();
}

bool QtUi::messageVisible() const { return info_ && info_->isVisible(); }

Answer QtUi::ask(const std::string& text, bool withCancel) {
    if (!yesNo_) return withCancel ? Answer::Cancel : Answer::No;
    return yesNo_->ask(text, withCancel, main_.pos());
}

void QtUi::setStatus(const std::string& text) {
    main_.statusLabel->setText(QString::fromStdString(text));
    main_.statusLabel->repaint();
}

std::string QtUi::status() const { return main_.statusLabel->text().toStdString(); }

bool QtUi::escapePressed() { return escape_; }

void QtUi::resetEscape() { escape_ = false; }

void QtUi::processEvents() { QCoreApplication::processEvents(); }

void QtUi::setBusy(bool busy) { main_.drawingArea->setCursor(busy ? Qt::WaitCursor : Qt::ArrowCursor); }

void QtUi::newProjectStarted() { main_.showNewProject(); }

PickEvent QtUi::waitForDrawingClick(bool) { return {0, 0, NoButton, PickEscKey, false}; }

void QtUi::cancelPick() {}

SnapDialogChoice QtUi::chooseSnapMode() { return {}; }

}  // namespace kiv
