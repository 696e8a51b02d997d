#pragma once
// The corner and edge dialog's window: the model group, four distance fields
// with their labels, the error label under a field that is too long, OK and
// cancel. Non-modal for the edge and one-corner commands (OK runs the command
// and the window stays), modal for all corners (OK is the answer).

#include <QDialog>

#include <array>
#include <functional>
#include <string>

#include "dialogs/corner_edge_dialog.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QGroupBox;

namespace kiv {

class CornerEdgeWindow : public QDialog {
    Q_OBJECT
public:
    explicit CornerEdgeWindow(QWidget* parent);
    ~CornerEdgeWindow() override;

    // Sets the mode and lays the window out for it.
    void prepareToShow(CornerEdgeMode mode);
    // The all-corners question: shows the window modally with the text; true on OK.
    bool askDistance(std::string& text);
    void applyLanguage(int32_t language);
    // OK as its button does.
    void confirm();

    // Runs OK's command through the main window's command runner.
    std::function<void(std::function<void()>)> runCommand = [](std::function<void()> command) { command(); };

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyLayout();
    void showError();
    void takeTexts();
    void cancel();

    QGroupBox* modelGroup_ = nullptr;
    std::array<QRadioButton*, 2> modelItems_{};
    std::array<QLabel*, CornerEdgeFieldCount> labels_{};
    std::array<QLineEdit*, CornerEdgeFieldCount> edits_{};
    QLabel* error_ = nullptr;
};

}  // namespace kiv
