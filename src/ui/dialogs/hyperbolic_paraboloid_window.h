#pragma once
// The hyperbolic paraboloid dialog's window: the form window with two labels
// that take a directrix from the drawing (an edge or two points), and boxes
// that keep or delete a one-segment object picked as a directrix. Esc closes
// it; a right click does not confirm.

#include <array>
#include <cstdint>
#include <vector>

#include "core/model_records.h"
#include "ui/dialogs/form_dialog.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace kiv {

class HyperbolicParaboloidWindow : public FormDialog {
    Q_OBJECT
public:
    explicit HyperbolicParaboloidWindow(QWidget* parent);

    // The form's captions and the pick row's, in the language.
    void applyAllTexts(int32_t language);
    // Takes directrix c1 (0) or c2 (1) from the drawing into its six fields.
    void pickDirectrix(int which);
    // The one-segment object picked as that directrix; nil when none.
    Objektdaten* lineObject(int which) const { return lineObjects_[static_cast<size_t>(which)]; }

protected:
    void showEvent(QShowEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void done(int result) override;
    bool writeConfirmed(std::vector<FormField>& fields, const std::vector<int>& chosen) override;

private:
    QCheckBox* keepBox(int which) const { return keepBoxes_[static_cast<size_t>(which)]; }
    void followLineObject(int which);

    std::array<QLabel*, 2> headings_{};
    std::array<QPushButton*, 2> pickLabels_{};
    std::array<QCheckBox*, 2> keepBoxes_{};  // ticked: the picked segment object stays
    QCheckBox* extendedSnap_ = nullptr;
    std::array<Objektdaten*, 2> lineObjects_{};
    bool picking_ = false;  // the window hides and shows again around a pick
};

}  // namespace kiv
