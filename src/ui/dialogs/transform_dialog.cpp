/*
 * Builds the dialog of a transformation from its description, lets the user choose objects, plane
 * or axis and copy options, and applies the result to the model. Controls that a description does
 * not ask for stay null, so code that uses them tests the pointer first. Labels, edits, described
 * fields and the collected form fields share one index. Every showing first brings texts, object
 * count and visibility up to date, and a confirmation reads the form, has it checked, closes the
 * dialog and only then writes or starts the motion's picks. Object choices and OK run as steps,
 * and closing informs the step runner first, so that a waiting step can tell that the dialog has
 * ended.
 */
#include "ui/dialogs/transform_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "commands/copy_recolouring.h"
#include "commands/rigid_motion.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "core/text_case.h"
#include "dialogs/dialog_frame.h"
#include "dialogs/refusal_message.h"
#include "display/regenerate.h"
#include "i18n/object_choice_texts.h"
#include "platform/display_services.h"
#include "platform/message_window.h"
#include "ui/dialogs/dialog_parts.h"
#include "ui/dialogs/dialog_point_pick.h"
#include "ui/dialogs/window_text.h"

namespace kiv {

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }
QString Text(const TextPair& t, int32_t language) {
    // Language 1 takes the pair's second text and any other value the first. The length goes
    // along, so the view needs no terminating zero.
    const std::string_view s = t[language == 1 ? 1 : 0];
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The item number of the freely given plane or axis. It is compared with the button ids, which are
// the positions of the items in the description.
constexpr int AnyPlane = 3;
constexpr int32_t GermanLanguage = 1;
const Caption CopyCaption{"&kopieren", "&copy"};
const Caption KeepColourCaption{"&Farbe beibehalten", "&keep color"};
const Caption KeepWidthCaption{"&Linienstärke beibehalten", "keep &line thickness"};
const Caption KeepGroupCaption{"&Gruppe beibehalten", "keep la&yer"};
const Caption AnimatedCaption{"a&nimiert", "a&nimated"};
const Caption OkCaption{"&OK", "&OK"};
const Caption CancelCaption{"&abbrechen", "ca&ncel"};
const Caption InfoCaption{"&Info", "&Info"};

QCheckBox* Box(const char* name, bool ticked, QWidget* parent) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(ticked);
    return box;
}

}  // namespace

TransformDialog::TransformDialog(const TransformDescription& description, QWidget* parent)
    : QDialog(parent), description_(description) {
    setObjectName(Text(description.form.windowName));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    // The window keeps to its layout's preferred size, so rows that are shown or hidden later make
    // it grow or shrink by itself.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    addObjectsGroup(layout);
    if (!description.form.choices.empty()) {
        const ChoiceSpec& c = description.form.choices.front();
        planeBox_ = new QGroupBox(this);
        planeBox_->setObjectName(Text(c.name));
        auto* column = new QVBoxLayout(planeBox_);
        planeButtons_ = new QButtonGroup(planeBox_);
        for (size_t i = 0; i < c.items.size(); ++i) {
            auto* button = new QRadioButton(planeBox_);
            // The id is the item's position, which choosePlane() and choices() rely on.
            planeButtons_->addButton(button, static_cast<int>(i));
            column->addWidget(button);
        }
        // Ticking by code does not emit idClicked, so the choice has no effect yet;
        // prepareToShow() applies it.
        planeButtons_->button(c.defaultIndex)->setChecked(true);
        connect(planeButtons_, &QButtonGroup::idClicked, this, &TransformDialog::choosePlane);
        layout->addWidget(planeBox_);
    }
    FieldGrid fields = MakeFieldGrid(this, description.form.fields);
    layout->addLayout(fields.grid);
    labels_ = std::move(fields.labels);
    edits_ = std::move(fields.edits);
    for (size_t i = 0; i < edits_.size(); ++i)
        if (description.form.fields[i].name == description.countField) addCountBar(fields.grid, static_cast<int>(i));
    addPickLabel(layout);
    watchLengthEdits();
    addCopyOptions(layout);
    if (description.animation) {
        animated_ = Box("Canim", false, this);
        layout->addWidget(animated_);
    }
    // Made for every description, so later code can use it without a null test. It stays hidden
    // until prepareToShow() decides.
    worldSystem_ = Box("CBKS", false, this);
    worldSystem_->hide();
    layout->addWidget(worldSystem_);
    if (!description.axisFields.empty() && !description.userSystem) {
        // Only shows that the axis points are world coordinates.
        QCheckBox* world = Box("CWKS", true, this);
        world->setText(QStringLiteral("WKS"));
        world->setEnabled(false);
        layout->addWidget(world);
    }
    const ButtonRow buttons = MakeButtonRow(this, description.form.infoMessage != 0);
    ok_ = buttons.ok;
    cancel_ = buttons.cancel;
    info_ = buttons.info;
    if (info_)
        connect(info_, &QPushButton::clicked, this, [this] {
            const QRect f = frameGeometry();
            // Placed 10 pixels beside the window. Qt's right() is the last pixel inside: a frame
            // from 100 with width 300 has right() 399, so the message starts at 410.
            ShowNumberedMessageNear(description_.form.infoMessage, f.right() + 1 + 10, f.top());
        });
    layout->addLayout(buttons.row);
    connect(ok_, &QPushButton::clicked, this, &TransformDialog::confirmAsStep);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    applyLanguage(prefs().CurrentLanguage);
}

// The copies' count beside its field, stepping from 1.
void TransformDialog::addCountBar(QGridLayout* grid, int row) {
    const FieldSpec& f = description_.form.fields[static_cast<size_t>(row)];
    QLineEdit* edit = edits_[static_cast<size_t>(row)];
    countCaption_ = labels_[static_cast<size_t>(row)];
    countBar_ = new QScrollBar(Qt::Horizontal, this);
    countBar_->setObjectName(QStringLiteral("UD"));
    countBar_->setRange(f.stepper.min, f.stepper.max);
    countBar_->setValue(1);
    // The bar takes no focus, so the count can be typed on while the bar is used.
    countBar_->setFocusPolicy(Qt::NoFocus);
    // Connected after the starting value was set, so the field keeps its described text. The link
    // goes one way: typing a count does not move the bar.
    connect(countBar_, &QScrollBar::valueChanged, edit, [edit](int v) { edit->setText(QString::number(v)); });
    grid->addWidget(countBar_, row, 2);
}

void TransformDialog::addObjectsGroup(QLayout* layout) {
    objectsBox_ = new QGroupBox(this);
    objectsBox_->setObjectName(QStringLiteral("RGOBJ"));
    objectsBox_->setFocusPolicy(Qt::StrongFocus);
    auto* row = new QHBoxLayout(objectsBox_);
    auto* column = new QVBoxLayout;
    objectsButtons_ = new QButtonGroup(objectsBox_);
    for (int i = 0; i < ObjectsRadioTexts.itemCount; ++i) {
        auto* button = new QRadioButton(objectsBox_);
        objectsButtons_->addButton(button, i);
        column->addWidget(button);
    }
    objectsButtons_->setExclusive(true);
    row->addLayout(column);
    count_ = new QLabel(objectsBox_);
    count_->setObjectName(QStringLiteral("Ln"));
    MarkWithoutOwnText(*count_);
    row->addWidget(count_);
    // The signal comes from clicks only, so showChoice() can tick buttons without starting a new
    // choice.
    connect(objectsButtons_, &QButtonGroup::idClicked, this, &TransformDialog::chooseObjects);
    layout->addWidget(objectsBox_);
}

void TransformDialog::addCopyOptions(QLayout* layout) {
    // The four boxes are made together or not at all, which is why the other methods test copy_
    // alone.
    if (description_.countField.empty() && !description_.copyOptionsOnClick) return;
    copy_ = Box("Kop", false, this);
    keepColour_ = Box("CFARB", true, this);
    keepWidth_ = Box("CHls", true, this);
    keepGroup_ = Box("CHgru", true, this);
    for (QCheckBox* box : {copy_, keepColour_, keepWidth_, keepGroup_}) layout->addWidget(box);
    connect(copy_, &QCheckBox::toggled, this, &TransformDialog::followCopyBox);
}

bool TransformDialog::keepsDesignText(const char* control) const {
    for (const std::string& name : description_.keptDesignTexts)
        if (name == control) return true;
    return false;
}

void TransformDialog::applyLanguage(int32_t language) {
    const auto in = [language](const Caption& c) { return Text(c.in(language)); };
    // Controls named in keptDesignTexts keep their German text in either language.
    const int32_t objectsLanguage = keepsDesignText("RGOBJ") ? GermanLanguage : language;
    setWindowTitle(in(description_.form.caption));
    for (size_t i = 0; i < labels_.size(); ++i) labels_[i]->setText(in(description_.form.fields[i].label));
    objectsBox_->setTitle(Text(ObjectsRadioTexts.caption, objectsLanguage));
    for (int i = 0; i < ObjectsRadioTexts.itemCount; ++i)
        objectsButtons_->button(i)->setText(Text(ObjectsRadioTexts.items[static_cast<size_t>(i)], objectsLanguage));
    if (planeBox_) {
        const ChoiceSpec& c = description_.form.choices.front();
        planeBox_->setTitle(in(c.title));
        for (size_t i = 0; i < c.items.size(); ++i)
            planeButtons_->button(static_cast<int>(i))->setText(in(c.items[i]));
    }
    if (copy_) {
        copy_->setText(in(CopyCaption));
        keepColour_->setText(in(KeepColourCaption));
        keepWidth_->setText(in(KeepWidthCaption));
        keepGroup_->setText(Text(KeepGroupCaption.in(keepsDesignText("CHgru") ? GermanLanguage : language)));
    }
    if (animated_) animated_->setText(in(AnimatedCaption));
    worldSystem_->setText(Text(WorldSystemCaption(language)));
    ok_->setText(in(OkCaption));
    cancel_->setText(in(CancelCaption));
    if (info_) info_->setText(in(InfoCaption));
    applyPickLanguage(language);
}

void TransformDialog::prepareToShow() {
    // Reset at each showing, because done() uses it to tell a cancelled dialog from a confirmed
    // one.
    confirmed_ = false;
    applyLanguage(prefs().CurrentLanguage);
    worldSystem_->setVisible(description_.userSystem && ShowWorldSystemOption().shown);
    // The preset fills the item, count and colour that showChoice() then displays, so it has to
    // come first.
    ShowPreselectedCount(PresetAnyCount, objects_);
    showChoice();
    // The axis choice is applied again; a typed plane stays.
    if (planeBox_ && description_.planeFields.empty()) choosePlane(planeButtons_->checkedId());
    else if (planeBox_) followChoice();
    followCopyBox();
    layout()->activate();
}

void TransformDialog::showChoice() {
    // An exclusive group does not let its checked button be cleared. It is opened for the loop so
    // that no button stays ticked when the item index matches none of them.
    objectsButtons_->setExclusive(false);
    for (QAbstractButton* b : objectsButtons_->buttons()) b->setChecked(objectsButtons_->id(b) == objects_.itemIndex);
    objectsButtons_->setExclusive(true);
    count_->setText(Text(objects_.countText));
    count_->setStyleSheet(objects_.colour == CountColour::Red ? QStringLiteral("color: red")
                                                              : QStringLiteral("color: lime"));
}

void TransformDialog::chooseObjects(int item) {
    objects_.itemIndex = item;
    ObjectChoiceWindow window;
    window.caption = windowTitle().toStdString();
    window.focusMainWindow = [this] { FocusDrawing(*this); };
    window.focusDialog = [this] { activateWindow(); };
    // The step holds its own copy of the window data, since the local one ends with this method.
    runStep([this, window] {
        prefs().TextObjectsPickable = 1;
        ApplyObjectChoice(window, objects_);
        // The setting is shared by the program and is cleared before the early return, so that it
        // does not stay on when the dialog was closed during the choice.
        prefs().TextObjectsPickable = 0;
        if (steps_.endedDuringStep()) return;
        showChoice();
        HighlightSelection();
    });
}

void TransformDialog::choosePlane(int item) {
    const bool any = item == AnyPlane;
    const bool plane = !description_.planeFields.empty();
    if (plane) {
        // The chosen plane's texts replace what was typed. This is why prepareToShow() calls only
        // followChoice() for dialogs with plane fields.
        const std::vector<std::string> texts = MirrorPlaneTexts(item);
        for (size_t i = 0; i < edits_.size() && i < texts.size(); ++i) edits_[i]->setText(Text(texts[i]));
    }
    followChoice();
    // Typed planes and lines are in world coordinates.
    worldSystem_->setEnabled(!any);
    // The tick is forced while the box is locked. Going back to another item unlocks the box but
    // leaves the tick as it is.
    if (any) worldSystem_->setChecked(true);
    if (any && plane) edits_.front()->setFocus();
}

void TransformDialog::followChoice() {
    // Which fields are enabled is worked out from the current choice, so the radio button must be
    // set before this runs.
    const std::vector<FormField> fields = formFields();
    for (size_t i = 0; i < edits_.size(); ++i) edits_[i]->setEnabled(fields[i].enabled);
    for (const std::string& name : description_.axisFields)
        for (size_t i = 0; i < edits_.size(); ++i)
            if (description_.form.fields[i].name == name) {
                // Unused axis fields vanish with their labels, while other fields are merely
                // greyed out.
                edits_[i]->setVisible(fields[i].enabled);
                labels_[i]->setVisible(fields[i].enabled);
            }
    if (pick_ && planeBox_) {
        const bool any = planeButtons_->checkedId() == AnyPlane;
        // The pick belongs to the free choice alone. For a plane the model must also hold at least
        // three points; an axis has no such condition.
        pick_->setVisible(any && (description_.planeFields.empty() || model().PointCount > 2));
        // isVisibleTo() tells whether the label would show together with the dialog. isVisible()
        // would be false here before the dialog is on the screen, as in prepareToShow().
        extendedSnap_->setVisible(pick_->isVisibleTo(this));
    }
}

void TransformDialog::followCopyBox() {
    if (!copy_) return;
    const bool copying = copy_->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(keepColour_), static_cast<QWidget*>(keepWidth_)}) w->setVisible(copying);
    // The group option needs both a ticked copy box and the basic module mode switched off.
    keepGroup_->setVisible(copying && prefs().BasicModuleMode == 0);
    if (countCaption_) {
        countCaption_->setVisible(copying);
        // The count's edit is reached as the buddy of its label, so that link must be kept for the
        // edit to follow.
        countCaption_->buddy()->setVisible(copying);
        countBar_->setVisible(copying);
    }
}

void TransformDialog::showEvent(QShowEvent* event) {
    // Runs before the base handles the event, so the edits' visibility is settled when the first
    // usable one is sought for the focus.
    prepareToShow();
    QDialog::showEvent(event);
    for (QLineEdit* edit : edits_)
        if (edit->isEnabled() && edit->isVisible()) {
            edit->setFocus();
            edit->selectAll();
            break;
        }
}

void TransformDialog::mouseReleaseEvent(QMouseEvent* event) {
    // A right click on the bare form works like OK; on a control it goes the normal way.
    if (event->button() == Qt::RightButton && childAt(event->position().toPoint()) == nullptr) {
        confirmAsStep();
        return;
    }
    QDialog::mouseReleaseEvent(event);
}

std::vector<FormField> TransformDialog::formFields() const {
    std::vector<std::string> texts;
    for (const QLineEdit* edit : edits_) texts.push_back(edit->text().toStdString());
    return TransformFormFields(description_, texts, choices());
}

std::vector<int> TransformDialog::choices() const {
    if (!planeButtons_) return {};
    // With no button ticked the id is -1, which is raised to 0 so that it can serve as an index. A
    // dialog without a plane group gives an empty list.
    return {std::max(0, planeButtons_->checkedId())};
}

TransformOptions TransformDialog::options() const {
    TransformOptions o;
    if (copy_) {
        o.copying = copy_->isChecked();
        o.keepColour = keepColour_->isChecked();
        o.keepWidth = keepWidth_->isChecked();
        o.keepGroup = keepGroup_->isChecked();
    }
    o.animated = animated_ && animated_->isChecked();
    // A tick in a hidden box does not count, so this must be read while the dialog is still open.
    o.worldCoordinates = worldSystem_->isVisible() && worldSystem_->isChecked();
    return o;
}

void TransformDialog::confirm() {
    std::vector<FormField> fields = formFields();
    const std::vector<int> chosen = choices();
    // Taken before accept(), which hides the dialog: afterwards the world system box would count
    // as invisible and its tick would be lost.
    const TransformOptions chosenOptions = options();
    const QRect f = frameGeometry();
    const DialogFrame frame{f.left(), f.top(), f.width()};
    const TransformVerdict verdict = ValidateTransform(description_, fields, chosen, chosenOptions, frame);
    // The check can change the texts, and they are shown again whether or not it succeeded.
    for (size_t i = 0; i < edits_.size(); ++i) edits_[i]->setText(Text(fields[i].text));
    if (verdict.noObjects) {
        objects_.countText = NothingChosenText;
        objects_.colour = CountColour::Red;
        showChoice();
        objectsButtons_->buttons().front()->setFocus();
        return;
    }
    if (!verdict.ok) {
        // The beep stands in for a refusal that brings neither a message number nor a text of its
        // own.
        if (verdict.failure.message == 0 && verdict.failure.literal.empty()) QApplication::beep();
        // A negative index means that no single field is at fault, so the index is tested before
        // it is used.
        const bool empty = verdict.fieldIndex >= 0 && Trim(fields[static_cast<size_t>(verdict.fieldIndex)].text).empty();
        ShowRefusal(verdict.failure, empty, frame);
        if (verdict.fieldIndex >= 0) {
            QLineEdit* edit = edits_[static_cast<size_t>(verdict.fieldIndex)];
            edit->setFocus();
            edit->selectAll();
        }
        return;
    }
    // Set before accept(), because that runs done(), which would otherwise redraw the scene as
    // after a cancel.
    confirmed_ = true;
    accept();
    if (description_.picksMotion) {
        FocusDrawing(*this);
        // The box starts unticked next time. The options were copied above, so this motion still
        // runs animated if asked.
        if (animated_) animated_->setChecked(false);
        // The picks wait as a command of their own, not inside this click.
        runCommand([chosenOptions] {
            ApplyRigidMotion(chosenOptions.copying, TransformCopyStyle(chosenOptions), chosenOptions.animated);
        });
        return;
    }
    // Remembers the end of the object list, so that objects appended by the transformation can be
    // told from older ones. It is null when the list was empty.
    const Objektdaten* lastBefore = model().ObjectListTail;
    WriteTransform(description_, fields, chosen, chosenOptions, verdict.singular);
    // The rotation's and the screw's copies take the new colour in their faces too.
    if (description_.lines && chosenOptions.copying && !TransformCopyStyle(chosenOptions).colour.empty())
        RecolourTransformCopies(lastBefore);
    // Writing can change the texts too, and the edits take them over for the next showing.
    for (size_t i = 0; i < edits_.size(); ++i) edits_[i]->setText(Text(fields[i].text));
    if (animated_) animated_->setChecked(false);
}

// A waiting pick ends before the checks begin, never with them inside it.
void TransformDialog::confirmAsStep() {
    runStep([this] { confirm(); });
}

void TransformDialog::done(int result) {
    // Comes first, so that a step still waiting, such as the object choice, sees that the dialog
    // has ended and does not touch its controls.
    steps_.dialogEnds();
    HideMessageWindow();
    QDialog::done(result);
    FreePickMarks();  // the segments its picks marked are not drawn again by later picks
    prefs().SelectionPreset = 0;
    // Only a dialog left without OK redraws here, and only when the model holds objects.
    if (!confirmed_ && model().ObjectListHead) RegenerateScene(nullptr);
}

}  // namespace kiv
