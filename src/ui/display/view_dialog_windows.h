#pragma once
// The windows of the view-angle dialogs (TFansB, TFansN, TFansF, TFansH) and
// of the central projection dialog (TFansZ): non-modal, fixed in size, open
// after OK. Their edits show the fields of viewDialogs(); OK hands the texts
// over and shows the dialog's view.

#include <QDialog>
#include <cstdint>
#include <functional>
#include <vector>

#include "display/view_angle_dialogs.h"

class QCheckBox;
class QLineEdit;
class QScrollBar;

namespace kiv {

class ViewDialogWindow : public QDialog {
public:
    ViewDialogWindow(QWidget* mainWindow, ViewDialog kind, const char* name);

    // The edits from the fields as they stand now (a drag or another dialog may
    // have changed them).
    virtual void loadFields();
    // What OK does; the outcome's field gets the focus.
    virtual void confirm();
    QLineEdit* edit(int tag) const;
    // The caption and the captions of the controls in the language.
    void applyLanguage(int32_t language);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    void storeFields();
    void focusField(int tag);
    DialogFrame frame() const;
    // The dialog's own view is the one shown.
    virtual bool ownViewShown() const;
    virtual DialogOutcome confirmFields();

    QLineEdit* addEdit(const char* name, int tag);
    QScrollBar* addScrollBar(const char* name, int minimum, int maximum, int position);

    ViewDialog kind_;
    std::vector<QLineEdit*> edits_;  // in tag order
};

// The four view-angle dialogs.
class ViewAngleDialog : public ViewDialogWindow {
public:
    ViewAngleDialog(QWidget* mainWindow, ViewDialog kind);

private:
    void buildDirection();
    void buildAngleAndFactor(const char* angleName, const char* factorName);
    void connectScroll(QScrollBar* bar, int tag);
};

// The central projection dialog.
class CentralProjectionDialog : public ViewDialogWindow {
public:
    explicit CentralProjectionDialog(QWidget* mainWindow);

    void loadFields() override;
    // Runs the pick of H as a command; by default at once.
    std::function<void(std::function<void()>)> runCommand = [](std::function<void()> command) { command(); };
    void pickPrincipalPoint();

protected:
    void showEvent(QShowEvent* event) override;
    bool ownViewShown() const override;
    DialogOutcome confirmFields() override;

private:
    void setDistanceRange(Extended distance);
    void leaveDistance();
    void connectScroll(QScrollBar* bar, int tag, bool tenths);

    QScrollBar* distanceBar_;
    QCheckBox* keep_;
};

// Every view dialog window shows the fields as they stand.
void RefreshViewDialogWindows();

}  // namespace kiv
