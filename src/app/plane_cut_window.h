#pragma once
// The cut dialog: the object (the last one or one picked), the kind of plane
// and its equation, a plane picked in the drawing, and the extra objects.

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>

#include "commands/transform_object_choice.h"
#include "ui/dialogs/dialog_step_runner.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kiv {

class PlaneCutWindow : public QDialog {
    Q_OBJECT
public:
    explicit PlaneCutWindow(QWidget* parent);

    void applyLanguage(int32_t language);
    void prepareToShow();
    void confirm();
    void chooseObject(int item);
    void choosePlaneKind(int kind);
    QLineEdit* edit(int index) const { return edits_[static_cast<size_t>(index)]; }
    // Picks and the cut run as commands through it, never inside a click handler.
    std::function<void(std::function<void()>)> runCommand = [](std::function<void()> command) { command(); };

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void done(int result) override;

private:
    QGroupBox* addRadioGroup(const char* name, int count, QButtonGroup*& buttons);
    QCheckBox* addBox(const char* name);
    void showCount();
    void followSelectedObject();
    bool offerExactCrossings();
    void pickPlane();
    void runStep(std::function<void()> step);
    void showBeside(const std::string& text);

    ObjectChoiceState objects_;
    QGroupBox* objectBox_ = nullptr;
    QButtonGroup* objectButtons_ = nullptr;
    QLabel* count_ = nullptr;
    QGroupBox* kindBox_ = nullptr;
    QButtonGroup* kindButtons_ = nullptr;
    QLabel* equation_ = nullptr;
    std::array<QLineEdit*, 4> edits_{};
    QPushButton* pick_ = nullptr;
    QCheckBox* extendedSnap_ = nullptr;
    QCheckBox* sectionFigure_ = nullptr;
    QCheckBox* cuttingPlane_ = nullptr;
    QGroupBox* lookBox_ = nullptr;
    QButtonGroup* lookButtons_ = nullptr;
    QCheckBox* exactCrossings_ = nullptr;
    QLabel* exactCrossingsHint_ = nullptr;
    QCheckBox* worldSystem_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* info_ = nullptr;
    DialogStepRunner steps_;
};

}  // namespace kiv
