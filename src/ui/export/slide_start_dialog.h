#pragma once
// The question for the position a slide show starts at: a number typed or
// set with the scroll bar.

#include <QDialog>
#include <cstdint>

class QLineEdit;
class QPushButton;
class QScrollBar;

namespace kiv {

class SlideStartDialog : public QDialog {
    Q_OBJECT
public:
    explicit SlideStartDialog(QWidget* mainWindow);

    // The number accepted with OK.
    int32_t startSlide() const { return startSlide_; }

    QLineEdit* const numberEdit;
    QScrollBar* const numberBar;
    QPushButton* const okButton;
    QPushButton* const cancelButton;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Closes with OK only for a whole number; otherwise the edit keeps the focus.
    void acceptNumber();

    int32_t startSlide_ = 1;
};

}  // namespace kiv
