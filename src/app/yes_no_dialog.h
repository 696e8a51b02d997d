#pragma once
// The confirmation window behind every yes/no question: sized to its
// text up to the screen, long lines broken, shown modally beside the main
// window's top-left corner and on the screen. Its modal
// result is 6 for yes (also Enter, the focused default), 7 for no and 3 for
// Esc, the close box and the cancel button.

#include <QDialog>
#include <cstdint>
#include <string>

#include "platform/ui.h"

class QLabel;
class QPushButton;

namespace kiv {

class YesNoDialog : public QDialog {
    Q_OBJECT
public:
    // Modal results as the callers know them.
    static constexpr int YesResult = 6;
    static constexpr int NoResult = 7;
    static constexpr int AbortResult = 3;

    explicit YesNoDialog(QWidget* parent);
    // The caption and the buttons in the language (0 English, 1 German).
    void applyLanguage(int32_t language);

    // Esc and the close box answer Cancel with a cancel button, else No.
    Answer ask(const std::string& text, bool withCancel, QPoint mainTopLeft);

    QLabel* const questionLabel;
    QPushButton* const yesButton;
    QPushButton* const noButton;
    QPushButton* const cancelButton;  // only for the three-way question

    // Esc and the close box abort.
    void reject() override;

private:
    void layOut(bool withCancel);
    void fitQuestion();
    QRect screenArea() const;
};

}  // namespace kiv
