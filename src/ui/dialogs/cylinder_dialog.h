#pragma once
// The general cylinder's window: the form of its description and a pick
// label that takes the direction from the drawing, as a vector ("beliebig")
// or as the normal of a plane ("normal zu Ebene").

#include <cstdint>

#include "ui/dialogs/form_dialog.h"

class QCheckBox;
class QPushButton;

namespace kiv {

class CylinderDialog : public FormDialog {
    Q_OBJECT
public:
    CylinderDialog(const DialogDescription& description, QWidget* parent);

    QPushButton* pickLabel() const { return pick_; }
    // The pick label's caption follows the direction choice and the language.
    void applyDirectionLanguage(int32_t language);

protected:
    void showEvent(QShowEvent* event) override;

private:
    int directionChoice() const;
    // The label and its snap box are shown for a picked direction while the model has objects.
    void followDirectionChoice();
    void pickDirection();
    bool pickVector(bool inUserSystem);
    bool pickPlaneNormal(bool inUserSystem);
    void setDirection(const Vector3& direction);

    QPushButton* pick_ = nullptr;
    QCheckBox* snap_ = nullptr;
};

}  // namespace kiv
