/*
 * Extends the curve split form with three kinds of picking: the object to split, the guide curve
 * and the direction. The object choice is held in objects_ and the guide in guide_, while a picked
 * direction ends up as text in the three direction edits, just like a typed one. Each showing
 * resets the guide and the section box and works out again which picks can be offered. On OK,
 * writeConfirmed() checks direction, guide and object together, packs them into a request, closes
 * the window and only then runs the command. done() ends a pick that is still waiting.
 */
#include "ui/dialogs/curve_split_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "commands/curve_split_command.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "dialogs/curve_split_dialog.h"
#include "dialogs/dialog_frame.h"
#include "picking/picked_vector.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "ui/dialogs/dialog_point_pick.h"
#include "ui/dialogs/pick_label.h"
#include "ui/dialogs/window_text.h"

namespace kiv {

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

// At most one curve can be taken, so the count is 1 or the text for nothing chosen.
void ShowCount(QLabel* label, bool ok) {
    label->setText(ok ? QStringLiteral("1") : QString::fromLatin1(NothingChosenText));
    label->setStyleSheet(ok ? QStringLiteral("color: lime;") : QStringLiteral("color: red;"));
}

// True from two visible objects on: 5 objects with 4 hidden leave one, which gives false.
bool ManyObjectsVisible() { return model().ObjectCount - model().HiddenObjectCount > 1; }

}  // namespace

CurveSplitWindow::CurveSplitWindow(QWidget* parent) : FormDialog(CurveSplitDialog(), parent) {
    // The order matters, because the rows go in at fixed places: the object group at 0, the guide
    // row at 1, the direction title at 2. The form's first own item is then at 3, and the
    // direction row follows it at 4.
    addObjectChoice();
    addGuidePick();
    addDirectionPick();
    // The button's number is also its direction, up to SplitLineOfSight; a number without a button
    // is skipped.
    for (int i = 0; i <= SplitLineOfSight; ++i)
        if (auto* b = findChild<QRadioButton*>(QStringLiteral("modell%1").arg(i)))
            connect(b, &QRadioButton::clicked, this, [this, i] { chooseDirection(i); });
    if (QCheckBox* box = choiceBox("CHpoly")) connect(box, &QCheckBox::clicked, this, [this] { followSectionBox(); });
    applySplitLanguage(prefs().CurrentLanguage);
}

void CurveSplitWindow::addObjectChoice() {
    objectsBox_ = new QGroupBox(this);
    objectsBox_->setObjectName(QStringLiteral("RGOBJ"));
    auto* row = new QHBoxLayout(objectsBox_);
    objectItems_ = new QButtonGroup(objectsBox_);
    for (int i = 0; i < 2; ++i) {
        auto* button = new QRadioButton(objectsBox_);
        button->setObjectName(QStringLiteral("RGOBJ%1").arg(i));
        // The ids 0 and 1 arrive in chooseObject() and become objects_.itemIndex.
        objectItems_->addButton(button, i);
        row->addWidget(button);
    }
    objectCount_ = new QLabel(objectsBox_);
    objectCount_->setObjectName(QStringLiteral("Ln"));
    MarkWithoutOwnText(*objectCount_);
    row->addWidget(objectCount_);
    connect(objectItems_, &QButtonGroup::idClicked, this, &CurveSplitWindow::chooseObject);
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, objectsBox_);
}

void CurveSplitWindow::addGuidePick() {
    auto* row = new QHBoxLayout;
    guidePick_ = NewPickLabel(QStringLiteral("LP1"), this);
    connect(guidePick_, &QPushButton::clicked, this, &CurveSplitWindow::pickGuide);
    guideCount_ = new QLabel(this);
    guideCount_->setObjectName(QStringLiteral("Lm"));
    MarkWithoutOwnText(*guideCount_);
    keepGuide_ = new QCheckBox(this);
    keepGuide_->setObjectName(QStringLiteral("CHbei"));
    row->addWidget(guidePick_);
    row->addWidget(guideCount_);
    row->addWidget(keepGuide_);
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->insertLayout(1, row);
    directionTitle_ = new QLabel(this);
    directionTitle_->setObjectName(QStringLiteral("Label9"));
    column->insertWidget(2, directionTitle_);
}

void CurveSplitWindow::addDirectionPick() {
    auto* row = new QHBoxLayout;
    directionPick_ = NewPickLabel(QStringLiteral("TLSV"), this);
    connect(directionPick_, &QPushButton::clicked, this, &CurveSplitWindow::pickDirection);
    extendedSnap_ = new QCheckBox(this);
    extendedSnap_->setObjectName(QStringLiteral("CHpf"));
    row->addWidget(directionPick_);
    row->addWidget(extendedSnap_);
    directionPick_->hide();  // until a direction to pick is chosen
    extendedSnap_->hide();
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->insertLayout(4, row);  // under the fields
}

void CurveSplitWindow::applySplitLanguage(int32_t language) {
    applyLanguage(language);
    const CurveSplitCaptions& c = curveSplitCaptions();
    objectsBox_->setTitle(Text(c.objects.in(language)));
    for (int i = 0; i < 2; ++i)
        objectItems_->button(i)->setText(Text(c.objectItems[static_cast<size_t>(i)].in(language)));
    guidePick_->setText(Text(c.guidePick.in(language)));
    keepGuide_->setText(Text(c.keepGuide.in(language)));
    directionTitle_->setText(Text(c.directionVector.in(language)));
    extendedSnap_->setText(Text(c.extendedSnap.in(language)));
    // This caption depends on the direction chosen as well as on the language, so
    // followDirection() sets it too.
    directionPick_->setText(Text(DirectionPickCaption(direction()).in(language)));
}

int CurveSplitWindow::direction() const {
    for (int i = 0; i <= SplitLineOfSight; ++i)
        if (auto* b = findChild<QRadioButton*>(QStringLiteral("modell%1").arg(i)); b && b->isChecked()) return i;
    // With no item marked, the x direction counts as chosen.
    return SplitAlongX;
}

bool CurveSplitWindow::inWorld() const {
    const auto* world = findChild<QCheckBox*>(QStringLiteral("CBKS"));
    // Without an active user system coordinates are always world coordinates. With one, the box
    // counts only while it is both visible and checked.
    return !model().ActiveUserSystem || (world && world->isVisible() && world->isChecked());
}

void CurveSplitWindow::focusMainWindow() {
    FocusDrawing(*this);
}

void CurveSplitWindow::showEvent(QShowEvent* event) {
    FormDialog::showEvent(event);
    // Cleared before ChosenSplitObject() is asked, so that without the preset an earlier selection
    // is not taken over.
    if (!prefs().SelectionPreset) ClearSelection();
    const Objektdaten* chosen = ChosenSplitObject();
    QCheckBox* section = choiceBox("CHpoly");
    section->setChecked(false);
    // With nothing chosen yet the box stays available; a chosen object must have a faceCount above
    // zero. chooseObject() is stricter and also disables the box when no object results.
    section->setEnabled(!chosen || chosen->faceCount > 0);
    followSectionBox();
    ShowPreselectedCount(PresetOneObject, objects_);
    showObjectChoice();
    guide_ = nullptr;
    showGuide(false);
    guidePick_->setEnabled(ManyObjectsVisible());
    // The form may still be set to the line of sight when none is available. click() is used
    // because setChecked() would not send the clicked signal that runs chooseDirection().
    if (direction() == SplitLineOfSight && !LineOfSightAvailable())
        findChild<QRadioButton*>(QStringLiteral("modell0"))->click();  // with the texts of x
    extendedSnap_->setChecked(prefs().ExtendedSnap != 0);
    followDirection();
    ResetPickState();
    applySplitLanguage(prefs().CurrentLanguage);
}

void CurveSplitWindow::showObjectChoice() {
    objectItems_->setExclusive(false);  // so that no item can be marked
    // An index other than 0 or 1 leaves both items unmarked, which an exclusive group would not
    // allow.
    for (int i = 0; i < 2; ++i) objectItems_->button(i)->setChecked(i == objects_.itemIndex);
    objectItems_->setExclusive(true);
    objectCount_->setText(Text(objects_.countText));
    objectCount_->setStyleSheet(objects_.colour == CountColour::Red ? QStringLiteral("color: red;")
                                                                    : QStringLiteral("color: lime;"));
}

void CurveSplitWindow::showGuide(bool taken) {
    ShowCount(guideCount_, taken);
    keepGuide_->setVisible(taken);
    // Keeping the guide is the default for each new pick and must be cleared by hand.
    keepGuide_->setChecked(true);
    // A curve of a locked group is always kept.
    keepGuide_->setEnabled(!(taken && guide_ && guide_->group < 0));
}

void CurveSplitWindow::followDirection() {
    const int item = direction();
    // Only these two directions are picked in the drawing; for the others the pick and its snap
    // box are hidden.
    const bool picks = (item == SplitNormalToPlane || item == SplitAnyDirection) && ManyObjectsVisible();
    directionPick_->setVisible(picks);
    extendedSnap_->setVisible(picks);
    directionPick_->setText(Text(DirectionPickCaption(item).in(prefs().CurrentLanguage)));
}

void CurveSplitWindow::followSectionBox() {
    QCheckBox* section = choiceBox("CHpoly");
    // The colour group follows the section box and is enabled only while that box is both enabled
    // and checked.
    if (auto* colour = findChild<QGroupBox*>(QStringLiteral("RGs")))
        colour->setEnabled(section->isEnabled() && section->isChecked());
}

void CurveSplitWindow::setDirectionTexts(const Vector3& d, int decimals) {
    const std::array<std::string, 3> texts = DirectionTexts(d, decimals);
    for (int i = 0; i < 3; ++i) field(i)->setText(Text(texts[static_cast<size_t>(i)]));
}

void CurveSplitWindow::chooseDirection(int item) {
    // Choosing this direction starts again from the general snap setting, whatever the box showed
    // before.
    if (item == SplitAnyDirection) extendedSnap_->setChecked(prefs().ExtendedSnap != 0);
    // The line of sight is written into the edits with two decimals, and OK reads those texts, so
    // the split uses the rounded direction.
    if (item == SplitLineOfSight && LineOfSightAvailable()) setDirectionTexts(LineOfSight(inWorld()), 2);
    followDirection();
}

void CurveSplitWindow::chooseObject(int item) {
    // Stored before the step runs, because ApplySingleObjectChoice() works on objects_.
    objects_.itemIndex = item;
    runStep([this] {
        ObjectChoiceWindow w;
        w.caption = windowTitle().toStdString();
        w.focusMainWindow = [this] { focusMainWindow(); };
        // The dialog may have been closed during the pick and is then not brought forward.
        w.focusDialog = [this] { if (isVisible()) activateWindow(); };
        ApplySingleObjectChoice(w, objects_);
        showObjectChoice();
        const Objektdaten* chosen = ChosenSplitObject();
        QCheckBox* section = choiceBox("CHpoly");
        section->setEnabled(chosen && chosen->faceCount > 0);
        // A box that is disabled must not stay checked from the object chosen before.
        if (!section->isEnabled()) section->setChecked(false);
        followSectionBox();
    });
}

void CurveSplitWindow::pickGuide() {
    focusMainWindow();
    runStep([this] {
        // The callback drops the earlier guide and shows the count in red; the curve returned, or
        // null, then takes its place.
        guide_ = PickSplitGuideCurve([this] {
            guide_ = nullptr;
            showGuide(false);
        });
        // If the window was closed meanwhile, the guide just stored does no harm to the next
        // showing, as showEvent() sets it to null.
        if (!isVisible()) return;
        showGuide(guide_ != nullptr);
        activateWindow();
        field(0)->setFocus();
    });
}

void CurveSplitWindow::pickDirection() {
    focusMainWindow();
    // Read at the click and passed by value, so changing the direction during the pick does not
    // change what is being picked.
    const int item = direction();
    runStep([this, item] {
        Vector3 d;
        bool taken = false;
        if (item == SplitAnyDirection) {
            // This pick goes by the general preference, so the dialog's own box is put there for
            // its duration and the old value restored afterwards. The plane pick below gets the
            // box as an argument instead.
            const uint8_t before = prefs().ExtendedSnap;
            prefs().ExtendedSnap = extendedSnap_->isChecked() ? 1 : 0;
            std::string x, y, z;
            const std::string prompt = curveSplitCaptions().vectorPrompt.in(prefs().CurrentLanguage);
            taken = PickVectorIntoEdits(prompt, false, inWorld(), x, y, z, d);
            prefs().ExtendedSnap = before;
            // Only the texts are kept; d itself is dropped at the end of the step.
            if (taken && isVisible()) {
                field(0)->setText(Text(x));
                field(1)->setText(Text(y));
                field(2)->setText(Text(z));
            }
        } else if (item == SplitNormalToPlane) {
            taken = PickSplitPlaneNormal(extendedSnap_->isChecked(), inWorld(), d);
            if (taken && isVisible()) setDirectionTexts(d, NumberDecimals);
        }
        if (!isVisible()) return;
        activateWindow();
        if (auto* ok = findChild<QPushButton*>(QStringLiteral("BOK"))) ok->setFocus();
    });
}

bool CurveSplitWindow::writeConfirmed(std::vector<FormField>& fields, const std::vector<int>& chosen) {
    const DialogEntries entries = EntriesOf(description(), fields, chosen, prefs().BasicModuleMode != 0);
    // The direction is read from the form's entries, whether it was typed, picked or filled in
    // from the line of sight.
    const Vector3 typed{entries.value("tx"), entries.value("ty"), entries.value("tz")};
    Objektdaten* object = ChosenSplitObject();
    Vector3 d;
    // On Ready, d holds the direction for the command; the request takes d and not the typed
    // vector. In the other cases the window stays open and shows where an entry is needed.
    switch (CheckCurveSplitEntries(typed, inWorld(), guide_, object, d)) {
        case CurveSplitEntryCheck::NoDirection: field(0)->setFocus(); return false;
        case CurveSplitEntryCheck::NoGuide: showGuide(false); return false;
        case CurveSplitEntryCheck::GuideParallel: {
            const DialogFrame f = frameOnScreen();
            // The message stands 15 to the right of the frame: left 100 and width 400 give 515.
            ShowNumberedMessageNear(259, f.left + f.width + 15, f.top);
            field(0)->setFocus();
            return false;
        }
        case CurveSplitEntryCheck::NoObject:
            objects_.countText = NothingChosenText;
            objects_.colour = CountColour::Red;
            showObjectChoice();
            objectsBox_->setFocus();
            return false;
        case CurveSplitEntryCheck::Ready: break;
    }
    const QCheckBox* section = choiceBox("CHpoly");
    CurveSplitRequest request;
    request.object = object;
    request.guide = guide_;
    request.direction = d;
    // The enabled state is tested as well, so the box of an object without faces counts as no.
    request.sectionFigure = section->isEnabled() && section->isChecked();
    request.keepGuide = keepGuide_->isChecked();
    request.sectionInObjectColour = entries.choice("RGs") == 0;
    closeConfirmed();
    // The request is complete before the window closes and is captured by value, so the command
    // reads nothing from the window's fields.
    runCommand([request] {
        CurveSplitParts parts;
        RunCurveSplitCommand(request, parts);
    });
    return true;
}

// Accepting and rejecting both pass through here, so waiting picks are ended on either way out.
void CurveSplitWindow::done(int result) {
    // A pick that still waits ends; what was picked for the dialog is forgotten.
    if (pick().PickActive) CancelRunningCommand();
    ResetPickState();
    FormDialog::done(result);
}

}  // namespace kiv
