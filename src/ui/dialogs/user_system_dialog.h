#pragma once
// The window that defines a user coordinate system: the form of its
// description, the scale shown only while the axes object is asked for, and
// one label that picks origin, x-axis point and xy-plane point in turn.

#include <functional>

#include "ui/dialogs/form_dialog.h"

class QCheckBox;
class QPushButton;

namespace kiv {

class UserSystemDialog : public FormDialog {
    Q_OBJECT
public:
    explicit UserSystemDialog(QWidget* parent);

    void applyLanguageAndPicks(int32_t language);
    // Picks the three points into their fields.
    void pickPoints();
    // Runs after a system was defined.
    std::function<void()> afterDefinition;

protected:
    void showEvent(QShowEvent* event) override;
    bool writeConfirmed(std::vector<FormField>& fields, const std::vector<int>& chosen) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followAxesBox();
    bool pickStep(int step);

    QPushButton* pickLabel_ = nullptr;
    QCheckBox* extendedSnap_ = nullptr;
};

}  // namespace kiv
