#pragma once
// The window of the scaling and shear dialogs: the form with the one-object
// choice and its count, the animation box, the greyed world-system box and,
// for the dialogs with a height, the label that takes it from a picked point.

#include <functional>

#include "commands/transform_object_choice.h"
#include "dialogs/scaling_dialogs.h"
#include "ui/dialogs/form_dialog.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace kiv {

class ObjectChangeDialog : public FormDialog {
    Q_OBJECT
public:
    using CommandRun = std::function<void(std::function<void()>)>;
    // Picks run as commands through runCommand, never inside a click handler.
    ObjectChangeDialog(const DialogDescription& description, CommandRun runCommand, QWidget* parent);

    const ObjectChoiceState& choiceState() const { return state_; }
    void applyChangeLanguage(int32_t language);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool writeConfirmed(std::vector<FormField>& fields, const std::vector<int>& chosen) override;
    void done(int result) override;

private:
    void showChoice();
    void chooseObject(int item);
    void choosePlane(int plane);
    void pickHeight();
    int plane() const;

    ObjectChange change_;
    ObjectChoiceState state_;
    QGroupBox* objects_ = nullptr;
    QButtonGroup* items_ = nullptr;
    QLabel* count_ = nullptr;
    QCheckBox* animate_ = nullptr;
    QCheckBox* world_ = nullptr;
    QPushButton* heightPick_ = nullptr;
};

}  // namespace kiv
