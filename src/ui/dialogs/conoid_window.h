#pragma once
// The conoid dialog's window: the form window with a pick label that takes
// any director plane from the drawing into the plane edits, its own extended
// snap box, and a keep box for the one-face object the plane came from.

#include "ui/dialogs/form_dialog.h"

class QCheckBox;
class QPushButton;

namespace kiv {

class ConoidWindow : public FormDialog {
    Q_OBJECT
public:
    explicit ConoidWindow(QWidget* parent);

    QPushButton* planePick() const { return planePick_; }
    // Picks the director plane; its coefficients go into the plane edits.
    void pickDirectorPlane();
    // The captions of the plane pick, its snap box and its keep box.
    void applyPlaneLanguage(int32_t language);

protected:
    void showEvent(QShowEvent* event) override;
    bool writeConfirmed(std::vector<FormField>& fields, const std::vector<int>& chosen) override;

private:
    void followPlaneChoice();
    void forgetPlaneObject();

    QPushButton* planePick_ = nullptr;
    QCheckBox* extendedSnap_ = nullptr;
    QCheckBox* keepPlane_ = nullptr;
    // The header of the one-face object whose plane was picked: a rerun may rebuild the object.
    const Texte* planeObject_ = nullptr;
};

}  // namespace kiv
