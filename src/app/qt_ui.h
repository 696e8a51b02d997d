#pragma once
// The Ui of the desktop program: the message window, the yes/no question, the
// status line of the main window, the waits for picks in its drawing area and
// the snap dialog.

#include <QMetaObject>
#include <QPointer>

#include "platform/ui.h"

namespace kiv {

class MainWindow;
class InfoWindow;
class YesNoDialog;

class QtUi : public Ui {
public:
    // The windows are children of the main window, which must outlive this.
    explicit QtUi(MainWindow& mainWindow);
    ~QtUi() override;
    QtUi(const QtUi&) = delete;
    QtUi& operator=(const QtUi&) = delete;

    void showMessage(const MessageRequest& request) override;
    void hideMessage() override;
    bool messageVisible() const override;
    void whenMessageClosed(std::function<void()> step) override;
    Answer ask(const std::string& text, bool withCancel) override;
    void setStatus(const std::string& text) override;
    std::string status() const override;
    bool escapePressed() override;
    void resetEscape() override;
    void processEvents() override;
    void setBusy(bool busy) override;
    void newProjectStarted() override;
    PickEvent waitForDrawingClick(bool reportMoves) override;
    void cancelPick() override;
    void setDrawingCursor(DrawingCursor cursor) override;
    void drawingPixelOnScreen(int32_t& x, int32_t& y) const override;
    void mainWindowCorner(int32_t& x, int32_t& y) const override;
    SnapDialogChoice chooseSnapMode() override;
    GroupChoice chooseGroup(const GroupChoiceRequest& request) override;
    std::optional<std::string> askNumber(const NumberQuestion& question) override;

    InfoWindow* infoWindow() const;
    YesNoDialog* yesNoDialog() const;

private:
    MainWindow& main_;
    QPointer<InfoWindow> info_;
    QPointer<YesNoDialog> yesNo_;
    bool escape_ = false;
    QMetaObject::Connection escapeConnection_;
};

}  // namespace kiv
