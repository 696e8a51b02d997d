/*
 * Keeps the controls of one TransformDescription as raw pointers, with edits_ in the order of
 * form.fields, so that one index finds both a field's name and its edit. Work that waits for the
 * drawing goes through runStep, which hands it to steps_ together with runCommand; picks pass
 * through runPick first, which adds the extended snap box. The picked values come back as texts
 * written into the edits by field name.
 */
#pragma once
// The window of the dialogs that move, mirror, dilate or map objects: the
// fields of their description, the objects group with its count, the plane
// choice, the copy options, the animation and world-system boxes. It stays
// open while the user chooses objects in the drawing.

#include <QDialog>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "commands/transform_object_choice.h"
#include "dialogs/transform_dialogs.h"
#include "ui/dialogs/dialog_step_runner.h"

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace kiv {

class TransformDialog : public QDialog {
    Q_OBJECT
public:
    TransformDialog(const TransformDescription& description, QWidget* parent);

    const TransformDescription& description() const { return description_; }
    void applyLanguage(int32_t language);
    void prepareToShow();
    void confirm();

    // The index is not checked: it must lie between 0 and the number of form fields minus 1.
    QLineEdit* field(int index) const { return edits_[static_cast<size_t>(index)]; }
    QCheckBox* copyBox() const { return copy_; }
    QLabel* countLabel() const { return count_; }
    void chooseObjects(int item);
    void choosePlane(int item);
    // Picks, the object choice and OK run as commands through it, never inside a click handler.
    std::function<void(std::function<void()>)> runCommand = [](std::function<void()> command) { command(); };
    // Null for a dialog that has no row in the table of pick labels.
    QPushButton* pickLabel() const { return pick_; }

protected:
    void showEvent(QShowEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void addObjectsGroup(QLayout* layout);
    void addCountBar(QGridLayout* grid, int row);
    void addCopyOptions(QLayout* layout);
    void showChoice();
    void followCopyBox();
    void followChoice();
    void addPickLabel(QLayout* layout);
    void applyPickLanguage(int32_t language);
    bool keepsDesignText(const char* control) const;
    void startPick();
    void pickVector();
    void pickAxis();
    void pickCentre();
    void pickPlane();
    void watchLengthEdits();
    void appendPickedLength(QLineEdit* edit);
    void runPick(std::function<void()> pick);
    // Reads runCommand at each call, so a replaced runner takes effect from the next step on.
    void runStep(std::function<void()> step) { steps_.run(runCommand, std::move(step)); }
    void confirmAsStep();
    void setEdit(const char* name, const std::string& text);
    // Null when the description has no field of that name.
    QLineEdit* edit(const char* name) const;
    // Decides whether picked coordinates are wanted in the world system or in the user's.
    bool pickInWorld() const;
    std::vector<FormField> formFields() const;
    std::vector<int> choices() const;
    TransformOptions options() const;

    // Held by reference, not copied: the description must outlive the window.
    const TransformDescription& description_;
    ObjectChoiceState objects_;
    std::vector<QLabel*> labels_;
    // Parallel to description_.form.fields; a change in the order of one must be made in the
    // other.
    std::vector<QLineEdit*> edits_;
    QGroupBox* objectsBox_ = nullptr;
    QButtonGroup* objectsButtons_ = nullptr;
    QLabel* count_ = nullptr;
    QGroupBox* planeBox_ = nullptr;
    QButtonGroup* planeButtons_ = nullptr;
    QCheckBox* copy_ = nullptr;
    QScrollBar* countBar_ = nullptr;
    QLabel* countCaption_ = nullptr;
    QCheckBox* keepColour_ = nullptr;
    QCheckBox* keepWidth_ = nullptr;
    QCheckBox* keepGroup_ = nullptr;
    QCheckBox* animated_ = nullptr;
    QCheckBox* worldSystem_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* info_ = nullptr;
    QPushButton* pick_ = nullptr;
    // Created together with pick_, so both are set or both are null.
    QCheckBox* extendedSnap_ = nullptr;
    bool confirmed_ = false;
    DialogStepRunner steps_;
};

}  // namespace kiv
