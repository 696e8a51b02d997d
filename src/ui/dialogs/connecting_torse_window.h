#pragma once
// The connecting torse dialog's window: the form window with a preview that
// draws the rulings found and offers to turn c2 round, since the rulings
// follow the curves' orientation.

#include <cstdint>

#include "ui/dialogs/form_dialog.h"

class QPushButton;

namespace kiv {

class ConnectingTorseWindow : public FormDialog {
    Q_OBJECT
public:
    explicit ConnectingTorseWindow(QWidget* parent);
    // The form's captions and the preview button's in the language.
    void applyTorseLanguage(int32_t language);

    // Draws the rulings, waits, and asks whether c2 is to be turned round; on
    // yes it is (a typed c2 by its range, a taken one rebuilt) and drawn again.
    void preview();
    // How long the drawing stays before the question, in milliseconds.
    int previewPause = 5000;

private:
    bool drawRulings();
    void reverseSecondCurve();

    QPushButton* preview_ = nullptr;
};

}  // namespace kiv
