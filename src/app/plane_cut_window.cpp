/*
 * Builds the cut dialog, keeps its controls in step with the selected object and the kind of
 * plane, and turns them into the entries of RunPlaneCut. The constructor makes the controls once;
 * prepareToShow brings language, selection and offered options up to date for a new showing.
 * Object choice, plane picking and OK go through runStep and so through runCommand. The dialog can
 * end while such a step runs, so the steps check for that before they touch the controls again.
 * The selection itself is kept in the model, not in the dialog.
 */
#include "app/plane_cut_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

#include "commands/plane_cut_command.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/object_lists.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "dialogs/dialog_description.h"
#include "dialogs/form_services.h"
#include "display/regenerate.h"
#include "geometry/solid_predicates.h"
#include "kernel/plane_cut_crossings.h"
#include "picking/snap_dialog_picks.h"
#include "platform/display_services.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "ui/dialogs/dialog_point_pick.h"
#include "ui/dialogs/window_text.h"

namespace kiv {

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

// Each caption holds the German text first and the English one second. An ampersand marks the
// letter that works with Alt, so the two languages can use different keys.
const Caption WindowCaption{"trennen (ebener Schnitt)", "cut(cross-section)"};
const Caption ObjectCaption{"Obj&ekt", "Obj&ect"};
const Caption ObjectItems[2] = {{"letztes", "last"}, {"wählen", "select"}};
const Caption KindCaption{"&Schnittebene", "&Cutting plane"};
const Caption KindItems[4] = {{"//[xy] - Ebene", "//[xy] - plane"},
                              {"//[yz] - Ebene", "//[yz] - plane"},
                              {"//[zx] - Ebene", "//[zx] - plane"},
                              {"beliebige Ebene", "any plane"}};
const Caption EquationCaption{"Gleichung der Ebene: ax + by + cz = d", "Equation of the plane: ax + by + cz = d"};
const Caption PickCaption{"wähle   Ebene", "select   plane"};
const Caption SnapCaption{"erw.Punktfang", "ext.snap"};
const Caption FigureCaption{"+ Schnitt&figur", "+ section &figure"};
const Caption PlaneCaption{"+ Sch&nittebene", "+ cutti&ng plane"};
const Caption LookCaption{"S&chnittfläche ->", "S&ection ->"};
const Caption LookItems[2] = {{"Objektfarbe", "object colour"}, {"Zeichenfarbe", "drawing colour"}};
const Caption ExactCaption{"Schnittpunkte optimieren", "optimize intersection points"};
const Caption ExactHint{"nur sinnvoll, wenn die Trennung im  \"glatten\" Verlauf einer sortierten Kurve erfolgt",
                        "only sensible when the cut falls in the \"smooth\" run of a sorted curve"};
const Caption WorldCaption{"Weltkoordinaten", "world coordinates"};
const Caption OkCaption{"&OK", "&OK"};
const Caption CancelCaption{"abb&rechen", "ca&ncel"};
const Caption InfoCaption{"&Info", "&Info"};
const Caption PlanePrompt{"wähle Ebene..., wähle Strecke oder 1.Punkt..., abbrechen <esc>",
                          "select plane..., select line or 1.point..., cancel <esc>"};
// In the order a, b, c, d of the equation, the same as in edits_; index 3 is therefore d
// throughout.
const char* const EditNames[4] = {"EDa", "EDb", "EDc", "EDd"};

// Only the first entry of the selection counts, since the dialog cuts one object. Null when
// nothing is selected, which the callers test for.
Objektdaten* SelectedObject() {
    const ModelState& m = model();
    return m.SelectionHead ? m.SelectionHead->object : nullptr;
}

}  // namespace

// Makes the controls without texts; applyLanguage fills them in at the end, when all of them
// exist. The helpers append to the dialog's layout, so the order of the calls is the order on the
// screen.
PlaneCutWindow::PlaneCutWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFtrennen"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    // The window follows its size hint, so it shrinks and grows as the pick button and the
    // exact-crossings option are hidden and shown.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    objectBox_ = addRadioGroup("RGOBJ", 2, objectButtons_);
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("Ln"));
    MarkWithoutOwnText(*count_);
    layout->addWidget(count_);
    connect(objectButtons_, &QButtonGroup::idClicked, this, &PlaneCutWindow::chooseObject);
    kindBox_ = addRadioGroup("Keb", 4, kindButtons_);
    // Ticking a button from code does not emit idClicked, so the constructor has to call
    // choosePlaneKind itself at its end.
    kindButtons_->button(CutPlaneXY)->setChecked(true);
    connect(kindButtons_, &QButtonGroup::idClicked, this, &PlaneCutWindow::choosePlaneKind);
    equation_ = new QLabel(this);
    layout->addWidget(equation_);
    auto* row = new QHBoxLayout;
    const char* designTexts[4] = {"1", "0", "0", "0"};
    for (int i = 0; i < 4; ++i) {
        edits_[static_cast<size_t>(i)] = new QLineEdit(QString::fromLatin1(designTexts[i]), this);
        edits_[static_cast<size_t>(i)]->setObjectName(QString::fromLatin1(EditNames[i]));
        edits_[static_cast<size_t>(i)]->setEnabled(false);
        row->addWidget(edits_[static_cast<size_t>(i)]);
    }
    layout->addLayout(row);
    pick_ = new QPushButton(this);
    pick_->setObjectName(QStringLiteral("Label11"));
    // Otherwise Enter in an edit could press this button and start a pick.
    pick_->setAutoDefault(false);
    layout->addWidget(pick_);
    connect(pick_, &QPushButton::clicked, this, [this] { runStep([this] { pickPlane(); }); });
    extendedSnap_ = addBox("CHpf");
    sectionFigure_ = addBox("CHpoly");
    cuttingPlane_ = addBox("CHseb");
    lookBox_ = addRadioGroup("RGs", 2, lookButtons_);
    lookButtons_->button(0)->setChecked(true);
    exactCrossings_ = addBox("CHopt");
    exactCrossingsHint_ = new QLabel(this);
    exactCrossingsHint_->setObjectName(QStringLiteral("Label1"));
    exactCrossingsHint_->setWordWrap(true);
    layout->addWidget(exactCrossingsHint_);
    worldSystem_ = addBox("CBKS");
    auto* buttons = new QHBoxLayout;
    // Each pair holds the address of a member pointer, so the loop stores the new button in ok_,
    // cancel_ or info_ as it goes.
    for (auto [button, name] : {std::pair{&ok_, "BOK"}, std::pair{&cancel_, "Babbr"}, std::pair{&info_, "BHI"}}) {
        *button = new QPushButton(this);
        (*button)->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(*button);
    }
    layout->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, [this] { runStep([this] { confirm(); }); });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        // Closing a visible dialog leads through reject to done, so the pick marks are already
        // freed when the scene is redrawn.
        close();
        RegenerateScene(nullptr);
    });
    // Ten pixels to the right of the dialog: at x = 200 and a width of 300 the message is placed
    // at 510.
    connect(info_, &QPushButton::clicked, this, [this] { ShowNumberedMessageNear(153, x() + width() + 10, y()); });
    applyLanguage(prefs().CurrentLanguage);
    choosePlaneKind(CutPlaneXY);
}

// Ids run from 0 in the order of creation. They index the caption tables and are compared with the
// plane kinds and with objects_.itemIndex, so a new button must be added to the table at the
// matching place.
QGroupBox* PlaneCutWindow::addRadioGroup(const char* name, int count, QButtonGroup*& buttons) {
    auto* box = new QGroupBox(this);
    box->setObjectName(QString::fromLatin1(name));
    auto* column = new QVBoxLayout(box);
    buttons = new QButtonGroup(box);
    for (int i = 0; i < count; ++i) {
        auto* button = new QRadioButton(box);
        buttons->addButton(button, i);
        column->addWidget(button);
    }
    layout()->addWidget(box);
    return box;
}

QCheckBox* PlaneCutWindow::addBox(const char* name) {
    auto* box = new QCheckBox(this);
    box->setObjectName(QString::fromLatin1(name));
    layout()->addWidget(box);
    return box;
}

void PlaneCutWindow::applyLanguage(int32_t language) {
    setWindowTitle(Text(WindowCaption.in(language)));
    objectBox_->setTitle(Text(ObjectCaption.in(language)));
    for (int i = 0; i < 2; ++i) objectButtons_->button(i)->setText(Text(ObjectItems[i].in(language)));
    kindBox_->setTitle(Text(KindCaption.in(language)));
    for (int i = 0; i < 4; ++i) kindButtons_->button(i)->setText(Text(KindItems[i].in(language)));
    equation_->setText(Text(EquationCaption.in(language)));
    pick_->setText(Text(PickCaption.in(language)));
    extendedSnap_->setText(Text(SnapCaption.in(language)));
    sectionFigure_->setText(Text(FigureCaption.in(language)));
    cuttingPlane_->setText(Text(PlaneCaption.in(language)));
    lookBox_->setTitle(Text(LookCaption.in(language)));
    for (int i = 0; i < 2; ++i) lookButtons_->button(i)->setText(Text(LookItems[i].in(language)));
    exactCrossings_->setText(Text(ExactCaption.in(language)));
    exactCrossingsHint_->setText(Text(ExactHint.in(language)));
    ok_->setText(Text(OkCaption.in(language)));
    cancel_->setText(Text(CancelCaption.in(language)));
    info_->setText(Text(InfoCaption.in(language)));
    // The option can bring a caption of its own; the built-in text serves only when that one is
    // empty.
    const WorldSystemOption world = ShowWorldSystemOption();
    worldSystem_->setText(Text(world.caption.empty() ? WorldCaption.in(language) : world.caption));
}

void PlaneCutWindow::prepareToShow() {
    ModelState& m = model();
    applyLanguage(prefs().CurrentLanguage);
    worldSystem_->setVisible(ShowWorldSystemOption().shown);
    // Without a preset the old selection is dropped, and a model with a single visible object gets
    // that one selected. With 5 objects of which 4 are hidden, 5 - 4 = 1 and the walk finds the
    // visible one; with 2 visible the selection stays empty and the user has to choose.
    if (!prefs().SelectionPreset) {
        ClearSelection();
        if (m.ObjectCount - m.HiddenObjectCount == 1)
            for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail))
                if (object->visible) AppendSelectionEntry(object, m.SelectionHead, m.SelectionTail);
    }
    ShowPreselectedCount(PresetOneObject, objects_);
    showCount();
    const Objektdaten* selected = SelectedObject();
    // With nothing selected the section figure stays on offer; an object without faces rules it
    // out, and a tick from an earlier use is removed with it.
    sectionFigure_->setEnabled(!selected || selected->firstFace);
    if (!sectionFigure_->isEnabled()) sectionFigure_->setChecked(false);
    offerExactCrossings();
    // The kind survives from the last use of the dialog, so the visibility is worked out from the
    // buttons and not from a default.
    const bool any = kindButtons_->checkedId() == CutPlaneAny;
    pick_->setVisible(any);
    extendedSnap_->setVisible(any);
    extendedSnap_->setChecked(prefs().ExtendedSnap != 0);
    // x = 0 would cut along the yz plane through the origin unasked: d must be typed.
    QLineEdit* d = edits_[3];
    if (kindButtons_->checkedId() == CutPlaneYZ && d->text().trimmed() == QStringLiteral("0")) {
        d->setEnabled(true);
        d->setText(QStringLiteral("?"));
        d->setFocus();
    }
}

void PlaneCutWindow::showCount() {
    // An exclusive group does not let its checked button be cleared. Lifting the rule for a moment
    // allows an itemIndex that matches neither id to leave both buttons off.
    objectButtons_->setExclusive(false);
    for (QAbstractButton* b : objectButtons_->buttons()) b->setChecked(objectButtons_->id(b) == objects_.itemIndex);
    objectButtons_->setExclusive(true);
    count_->setText(Text(objects_.countText));
    count_->setStyleSheet(objects_.colour == CountColour::Red ? QStringLiteral("color: red")
                                                              : QStringLiteral("color: lime"));
}

void PlaneCutWindow::chooseObject(int item) {
    objects_.itemIndex = item;
    ObjectChoiceWindow window;
    window.caption = windowTitle().toStdString();
    window.focusMainWindow = [this] { FocusDrawing(*this); };
    window.focusDialog = [this] { activateWindow(); };
    // The window description is captured by value, because the step may run after this method has
    // returned and its local is gone.
    runStep([this, window] {
        ApplySingleObjectChoice(window, objects_);
        // If the dialog ended while the user was picking, its controls and the follow-up messages
        // no longer apply.
        if (steps_.endedDuringStep()) return;
        showCount();
        followSelectedObject();
    });
}

// A chosen object sets what the extra objects may be; an odd solid is announced.
void PlaneCutWindow::followSelectedObject() {
    const Objektdaten* selected = SelectedObject();
    if (!selected) {
        ShowNumberedMessageNear(77, 0, 0);
        return;
    }
    sectionFigure_->setEnabled(selected->firstFace != nullptr);
    if (!selected->firstFace) sectionFigure_->setChecked(false);
    // offerExactCrossings must stay on the left of the &&: it also sets the checkbox and its hint,
    // and has to run for every chosen object. The notice for an odd solid appears only when the
    // option is not offered.
    if (!offerExactCrossings() && IsNonStandardSolid(selected)) ShowNumberedMessageNear(300, 0, 0);
    HighlightSelection();
}

// Shown unticked for a long sorted curve only; true when shown.
bool PlaneCutWindow::offerExactCrossings() {
    const bool offered = OffersExactCrossings(SelectedObject());
    // Cleared on every call, so a tick made for one object is not carried over to the next.
    exactCrossings_->setChecked(false);
    exactCrossings_->setVisible(offered);
    exactCrossingsHint_->setVisible(offered);
    return offered;
}

// Overwrites the four edits with the texts of the kind, so typed values are lost on a change. The
// constant d can be edited for each kind, while a, b and c open only where the kind's texts allow
// it.
void PlaneCutWindow::choosePlaneKind(int kind) {
    const PlaneEditTexts texts = EditTextsOfKind(kind);
    const std::string values[4] = {texts.a, texts.b, texts.c, texts.d};
    for (int i = 0; i < 4; ++i) {
        edits_[static_cast<size_t>(i)]->setText(Text(values[i]));
        edits_[static_cast<size_t>(i)]->setEnabled(i == 3 || texts.coefficientsEnabled);
    }
    const bool any = kind == CutPlaneAny;
    pick_->setVisible(any);
    extendedSnap_->setVisible(any);
    worldSystem_->setEnabled(!any);
    // For any plane the box is ticked and locked. Going back to an axis plane unlocks it but
    // leaves the tick.
    if (any) worldSystem_->setChecked(true);
    // The cursor goes to the first value the user has to give: a for any plane, d for the others.
    // The text is selected so that typing replaces it.
    edits_[any ? 0 : 3]->setFocus();
    edits_[any ? 0 : 3]->selectAll();
}

void PlaneCutWindow::pickPlane() {
    FocusDrawing(*this);
    PickedPlane picked;
    WithDialogSnap(extendedSnap_, [&picked] { picked = PickPlaneWithSnap(PlanePrompt.in(prefs().CurrentLanguage)); });
    // The dialog may have been closed during the pick; then it must not be activated again or
    // filled in.
    if (!isVisible()) return;
    activateWindow();
    // A failed pick or one ended by another key leaves the equation as it was. Otherwise the
    // normal goes to a, b and c and the plane's constant to d, rounded to the number of decimals
    // they are shown with.
    if (picked.ok && (picked.key == 0 || picked.key == 13)) {
        Extended values[4] = {picked.plane.normal.x, picked.plane.normal.y, picked.plane.normal.z, picked.plane.d};
        for (int i = 0; i < 4; ++i) {
            RoundDecimals(NumberDecimals, values[i]);
            edits_[static_cast<size_t>(i)]->setText(Text(FormatNumber(NumberDecimals, values[i])));
        }
    }
    ok_->setFocus();
}

void PlaneCutWindow::showBeside(const std::string& text) { ShowMessageNear(text, x() + width() + 10, y()); }

// Gathers the controls into entries, runs the cut and answers its outcome. Errors put the focus on
// the control to correct and leave the dialog open; a cut that goes ahead closes it through
// beforeCut.
void PlaneCutWindow::confirm() {
    PlaneCutEntries entries;
    entries.kind = kindButtons_->checkedId();
    // Pointers into the entries, used twice: to fill in the texts now, and to show afterwards what
    // RunPlaneCut has left in them.
    std::string* texts[4] = {&entries.a, &entries.b, &entries.c, &entries.d};
    for (int i = 0; i < 4; ++i) *texts[i] = edits_[static_cast<size_t>(i)]->text().toStdString();
    // When the box is not shown there is no choice of system, and the values count as world
    // coordinates.
    entries.worldSystem = !worldSystem_->isVisible() || worldSystem_->isChecked();
    entries.options.sectionFigure = sectionFigure_->isEnabled() && sectionFigure_->isChecked();
    entries.options.keepCuttingPlane = cuttingPlane_->isChecked();
    entries.options.drawingColour = lookButtons_->checkedId() == 1;
    // isHidden asks about the box's own state, so a box that is not offered can never pass on a
    // tick.
    entries.options.exactCrossings = !exactCrossings_->isHidden() && exactCrossings_->isChecked();
    entries.beforeCut = [this] { close(); };
    const PlaneCutOutcome outcome = RunPlaneCut(entries);
    // The loop stops at once if beforeCut has closed the dialog.
    for (int i = 0; i < 4 && isVisible(); ++i) edits_[static_cast<size_t>(i)]->setText(Text(*texts[i]));
    switch (outcome.step) {
        // The outcome counts edits from 1: edit 4 is edits_[3], the one for d.
        case PlaneCutStep::EmptyEdit: edits_[static_cast<size_t>(outcome.edit - 1)]->setFocus(); break;
        case PlaneCutStep::BadPlane:
            showBeside(outcome.message);
            edits_[static_cast<size_t>(outcome.edit - 1)]->setFocus();
            break;
        // Nothing was run through the object choice here, so the count text and colour are set by
        // hand before showCount draws them. The exact-crossings option goes too, as it depends on
        // an object.
        case PlaneCutStep::NoObject:
            objectBox_->setFocus();
            objects_.countText = NothingChosenText;
            objects_.colour = CountColour::Red;
            showCount();
            exactCrossings_->setChecked(false);
            exactCrossings_->setVisible(false);
            exactCrossingsHint_->setVisible(false);
            break;
        case PlaneCutStep::PlaneMisses: showBeside(outcome.message); break;
        case PlaneCutStep::Done:
        case PlaneCutStep::Failed: break;
    }
}

// A right-button release that reaches the dialog works as OK. It goes through click, so it takes
// the same path through runStep and does nothing while the button is disabled.
void PlaneCutWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        ok_->click();
        return;
    }
    QDialog::mouseReleaseEvent(event);
}

// Reads runCommand at the time of the call, so a runner assigned after construction also serves
// the clicks connected in the constructor.
void PlaneCutWindow::runStep(std::function<void()> step) { steps_.run(runCommand, std::move(step)); }

// Closing, cancelling and the start of a cut all come through here. dialogEnds is told first, so
// that a step still running can see that its dialog is gone; the preset and the picked object are
// then reset so that they do not leak into the next command.
void PlaneCutWindow::done(int result) {
    steps_.dialogEnds();
    HideMessageWindow();
    prefs().SelectionPreset = 0;
    pick().PickedObject = nullptr;
    FreePickMarks();
    QDialog::done(result);
}

}  // namespace kiv
