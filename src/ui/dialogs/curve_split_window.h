#pragma once
// The window of splitting an object along a curve: the direction form with
// the object choice and its count, the guide curve's pick label, count and
// keep box, and the pick label of the direction with its extended-snap box.
// OK checks the entries, closes and runs the split as a command.

#include <cstdint>

#include "commands/transform_object_choice.h"
#include "core/model_records.h"
#include "ui/dialogs/form_dialog.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace kiv {

class CurveSplitWindow : public FormDialog {
    Q_OBJECT
public:
    explicit CurveSplitWindow(QWidget* parent);

    void applySplitLanguage(int32_t language);
    void chooseObject(int item);
    void pickGuide();
    void pickDirection();
    void chooseDirection(int item);
    Objektdaten* guide() const { return guide_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool writeConfirmed(std::vector<FormField>& fields, const std::vector<int>& chosen) override;
    void done(int result) override;

private:
    void addObjectChoice();
    void addGuidePick();
    void addDirectionPick();
    void showObjectChoice();
    void showGuide(bool taken);
    void followDirection();
    void followSectionBox();
    void setDirectionTexts(const Vector3& d, int decimals);
    int direction() const;
    bool inWorld() const;
    void focusMainWindow();

    ObjectChoiceState objects_;
    Objektdaten* guide_ = nullptr;
    QGroupBox* objectsBox_ = nullptr;
    QButtonGroup* objectItems_ = nullptr;
    QLabel* objectCount_ = nullptr;
    QPushButton* guidePick_ = nullptr;
    QLabel* guideCount_ = nullptr;
    QCheckBox* keepGuide_ = nullptr;
    QLabel* directionTitle_ = nullptr;
    QPushButton* directionPick_ = nullptr;
    QCheckBox* extendedSnap_ = nullptr;
};

}  // namespace kiv
