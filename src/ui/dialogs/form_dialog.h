#pragma once
// The one window of every object dialog described as data: labelled edit
// fields, choice groups, the world-system box, OK, cancel and info. It stays
// open while the user works in the drawing; OK checks, writes and runs.

#include <QDialog>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "dialogs/curve_group.h"
#include "dialogs/dialog_description.h"
#include "dialogs/form_services.h"
#include "ui/dialogs/dialog_step_runner.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kiv {

class SketchView;
struct GuideCurveFields;

class FormDialog : public QDialog {
    Q_OBJECT
public:
    FormDialog(const DialogDescription& description, QWidget* parent);

    const DialogDescription& description() const { return description_; }
    // Every caption in the language (1 German, else English).
    void applyLanguage(int32_t language);
    // The captions, the world-system box and the groups the mode shows, and the
    // size that follows from them; before the window is placed.
    void prepareToShow();
    // The checks, then the lines and the run; a refusal keeps the window open.
    void confirm();

    QLineEdit* field(int index) const { return edits_[static_cast<size_t>(index)]; }
    QLabel* label(int index) const { return labels_[static_cast<size_t>(index)]; }
    // The texts and choices as they stand.
    DialogEntries entries() const;
    // Picks a point into the fields of the description's point pick.
    void pickPoint(size_t pick);
    // Takes a guide curve from the drawing into the fields of the curve group.
    void pickCurve(size_t group);
    // Runs a command, by default at once; the main window's runs it when no other runs or waits.
    std::function<void(std::function<void()>)> runCommand = [](std::function<void()> command) { command(); };

protected:
    void showEvent(QShowEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void done(int result) override;
    // After the checks passed: writes and closes; false keeps the window open.
    // The object dialogs write a new object; others change chosen ones.
    virtual bool writeConfirmed(std::vector<FormField>& fields, const std::vector<int>& chosen);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A step of the dialog that may wait for picks (OK too), run through runCommand.
    void runStep(std::function<void()> step) { steps_.run(runCommand, std::move(step)); }
    bool endedDuringStep() const { return steps_.endedDuringStep(); }
    // Closes as OK does, without the redraw of a cancel.
    void closeConfirmed();
    QLineEdit* edit(const std::string& name) const;
    QCheckBox* choiceBox(const std::string& name) const;
    DialogFrame frameOnScreen() const;
    // The curve objects taken for the curve groups; nil for a typed curve.
    CapturedCurves capturedCurves() const;
    Objektdaten* takenCurve(size_t group) const;
    // A taken curve object replaced by its rebuilt successor.
    void replaceCurveObject(size_t group, Objektdaten* object);
    // After a curve was taken or the curves were forgotten.
    virtual void curvesChanged() {}
    // After a curve was taken for the group, before curvesChanged.
    virtual void curveTaken(size_t /*group*/) {}

private:
    std::vector<FormField> formFields() const;
    std::vector<int> choices() const;
    void confirmAsStep();
    void showInfo();
    // The labels and the sketch that follow the chosen items.
    void followChoices(int32_t language);
    void appendPickedLength(size_t index);
    void addChoice(const ChoiceSpec& choice, QLayout* layout);
    void addPointPicks(QLayout* layout);
    void addButtons(QLayout* row);
    void followPickLabels();
    void excludeSnap();
    void setTexts(const DialogEntries& entries);
    // The curve groups' labels and boxes (form_dialog_curves.cpp).
    void addCurveGroups(QLayout* layout);
    void applyCurveCaptions(int32_t language);
    void resetCurves();
    void forgetCurves();
    void writeCurveDialog(std::vector<FormField>& fields, const std::vector<int>& chosen, bool world);
    void showCurveForm(size_t group, bool formulas, bool range, bool count);
    void runFromPickedEnd(Objektdaten*& object, GuideCurveFields& fields);
    bool refusedWhenTaken(size_t group, const Objektdaten* object);
    void followFieldLeft(size_t index);
    // Curves the choices do not use cannot be picked; a taken curve keeps its fields closed.
    void followCurveChoices(const std::vector<int>& chosen);
    void followChoiceClicked(const std::string& choice);

    const DialogDescription& description_;
    std::vector<QLabel*> labels_;
    std::vector<QLineEdit*> edits_;
    std::vector<QWidget*> groups_;        // a group box, or the check box of a two-state choice
    std::vector<QButtonGroup*> buttons_;  // null for a check box
    SketchView* sketch_ = nullptr;
    QCheckBox* worldSystem_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* info_ = nullptr;
    std::vector<QPushButton*> pickLabels_;
    std::vector<int> pickOfEdit_;  // the point pick of each field's double click; -1 none
    QCheckBox* extendedSnap_ = nullptr;
    std::vector<QPushButton*> buttons2_;
    bool confirmed_ = false;
    DialogStepRunner steps_;
    struct CurvePick {
        QPushButton* pick = nullptr;
        QLabel* label = nullptr;  // the curve taken as an object; its text decides the way of OK
        QCheckBox* keep = nullptr;
        Objektdaten* object = nullptr;         // used itself
        Objektdaten* formulaObject = nullptr;  // whose texts went into the fields
        bool rangeOpen = true, countOpen = true;  // as the last capture left them
    };
    std::vector<CurvePick> curves_;
};

}  // namespace kiv
