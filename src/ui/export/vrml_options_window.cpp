/*
 * Extends a form built from a dialog description with a scroll bar tied to the crease angle field,
 * a sky colour sample, and check boxes that clear, enable or hide one another. The constructor
 * adds the widgets and connects the signals once; ask() refreshes their state before each modal
 * run and turns the form's entries and the sky colour into the choice. Programmatic changes emit
 * no clicked signal, so ask() calls the follow methods itself. skyColour_ holds the colour with
 * red in the low byte, or -1 for the drawing's background.
 */
#include "ui/dialogs/window_text.h"
#include "ui/export/vrml_options_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "core/preferences.h"
#include "dialogs/dialog_frame.h"
#include "ui/dialogs/colour_window.h"

namespace kiv {

namespace {

const Caption SkyCaption{"&Himmel", "S&ky color"};

QString Text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

VrmlOptionsWindow::VrmlOptionsWindow(QWidget* parent) : FormDialog(VrmlOptionsDialog(), parent) {
    setModal(true);
    addCreaseBar();
    addSkyColour();
    connect(choiceBox(U3dBox), &QCheckBox::clicked, this, &VrmlOptionsWindow::followU3dBox);
    connectAnimationBoxes();
    // The default opens the colour window. As a public function object it can be replaced without
    // touching the button's handler.
    pickSkyColour = [this](int32_t start) {
        ColourWindow colours(this);
        colours.picker = true;
        return colours.pickColour(start);
    };
}

void VrmlOptionsWindow::addCreaseBar() {
    creaseBar_ = new QScrollBar(Qt::Horizontal, this);
    creaseBar_->setObjectName(QStringLiteral("GF"));
    creaseBar_->setRange(0, CreaseAngleSteps);
    // The bar starts where the first field's default text puts it, so the crease angle has to stay
    // the first field of the form.
    creaseBar_->setValue(CreaseAnglePosition(VrmlOptionsDialog().fields.front().defaultText));
    // Without a focus policy the bar is skipped by Tab, and a click on it leaves the keyboard in
    // the field.
    creaseBar_->setFocusPolicy(Qt::NoFocus);
    QLineEdit* angle = edit(CreaseAngleEdit);
    // sliderMoved comes from dragging, not from setValue, so the text written here and the bar
    // moved by typed text cannot drive each other in a loop.
    connect(creaseBar_, &QScrollBar::sliderMoved, this,
            [angle](int position) { angle->setText(Text(CreaseAngleText(position))); });
    // Arrow and page steps arrive here. At this moment Qt has updated sliderPosition() but not yet
    // value(), so value() would give the angle before the step.
    connect(creaseBar_, &QScrollBar::actionTriggered, this, [this, angle] {
        angle->setText(Text(CreaseAngleText(creaseBar_->sliderPosition())));
    });
    // A typed angle moves the bar; one out of range is emptied and refused at OK.
    connect(angle, &QLineEdit::editingFinished, this, [this, angle] {
        const int position = CreaseAnglePosition(angle->text().toStdString());
        // A negative position means the text gives no usable angle; the bar then stays where it
        // was.
        if (position >= 0) creaseBar_->setValue(position);
    });
    auto* choice = findChild<QGroupBox*>(QString::fromLatin1(CreaseChoice));
    placeCreaseAngle(*choice, *angle);
    connect(choice->findChild<QButtonGroup*>(), &QButtonGroup::idClicked, this, [this] { followCreaseChoice(); });
}

// The angle belongs to "manual": its field beside that choice, the bar below
// between its ends 0 and pi, all in the crease angle's frame, whose title names them.
void VrmlOptionsWindow::placeCreaseAngle(QGroupBox& choice, QLineEdit& angle) {
    // The cast is unchecked: the form must give this frame a box layout. The manual button is
    // found by the frame's object name followed by the option's number, 1.
    auto* column = static_cast<QBoxLayout*>(choice.layout());
    auto* manual = choice.findChild<QRadioButton*>(QString::fromLatin1(CreaseChoice) + QLatin1Char('1'));
    // A widget sits in one layout at a time, so the field leaves the form's grid before it joins
    // the row beside the button.
    if (auto* fields = qobject_cast<QGridLayout*>(layout()->itemAt(0)->layout())) fields->removeWidget(&angle);
    label(0)->hide();
    column->removeWidget(manual);
    auto* manualRow = new QHBoxLayout;
    manualRow->addWidget(manual);
    angle.setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    manualRow->addWidget(&angle);
    manualRow->addStretch();
    // Adding the row to the frame's layout also makes the frame the parent of the field, which was
    // a child of the form until now.
    column->addLayout(manualRow);
    auto* barRow = new QHBoxLayout;
    creaseEnds_ = {new QLabel(QStringLiteral("0"), &choice), new QLabel(QString(QChar(0x03C0)), &choice)};
    creaseEnds_[0]->setObjectName(QStringLiteral("Label2"));
    creaseEnds_[1]->setObjectName(QStringLiteral("Label3"));
    barRow->addWidget(creaseEnds_[0]);
    barRow->addWidget(creaseBar_, 1);
    barRow->addWidget(creaseEnds_[1]);
    column->addLayout(barRow);
}

// Reads the state from the angle field and not from the radio buttons, so it has to run after the
// form has enabled or disabled that field.
void VrmlOptionsWindow::followCreaseChoice() {
    const bool manual = edit(CreaseAngleEdit)->isEnabled();
    creaseBar_->setEnabled(manual);
    for (QLabel* end : creaseEnds_) end->setEnabled(manual);
}

void VrmlOptionsWindow::addSkyColour() {
    auto* row = new QHBoxLayout;
    skySample_ = new QLabel(this);
    skySample_->setObjectName(QStringLiteral("HF"));
    MarkWithoutOwnText(*skySample_);
    skySample_->setFixedSize(40, 20);
    // A label paints no background by default; without this the palette colour set in
    // showSkyColour() would not be seen.
    skySample_->setAutoFillBackground(true);
    skyButton_ = new QPushButton(Text(SkyCaption.in(prefs().CurrentLanguage)), this);
    skyButton_->setObjectName(QStringLiteral("Bhint"));
    connect(skyButton_, &QPushButton::clicked, this, &VrmlOptionsWindow::chooseSkyColour);
    row->addWidget(skySample_);
    row->addWidget(skyButton_);
    static_cast<QBoxLayout*>(layout())->addLayout(row);
}

void VrmlOptionsWindow::applyVrmlLanguage(int32_t language) {
    applyLanguage(language);
    skyButton_->setText(Text(SkyCaption.in(language)));
}

void VrmlOptionsWindow::showSkyColour() {
    const int32_t rgb = skyColour_ >= 0 ? skyColour_ : prefs().BackgroundColour;
    QPalette palette = skySample_->palette();
    // Red is the lowest byte: 0xFF8000 gives red 0, green 128 and blue 255.
    palette.setColor(QPalette::Window, QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF));
    skySample_->setPalette(palette);
}

void VrmlOptionsWindow::chooseSkyColour() {
    const std::optional<int32_t> chosen = pickSkyColour ? pickSkyColour(skyColour_ >= 0 ? skyColour_ : prefs().BackgroundColour) : std::nullopt;
    // Leaving the colour window without a colour resets an earlier choice to -1, and the sample
    // returns to the background.
    skyColour_ = chosen ? *chosen : -1;
    showSkyColour();
}

void VrmlOptionsWindow::followU3dBox() {
    const bool u3d = choiceBox(U3dBox)->isChecked();
    choiceBox(ContourBox)->setEnabled(u3d);
    // The converter takes no animation.
    if (u3d) choiceBox(AnimationBox)->setChecked(false);
    choiceBox(AnimationBox)->setEnabled(!u3d);
    // Unticking emits toggled only if the box was ticked, so this call covers the remaining cases,
    // such as a changed animates_.
    followAnimationBox();
}

void VrmlOptionsWindow::connectAnimationBoxes() {
    connect(choiceBox(AnimationBox), &QCheckBox::toggled, this, &VrmlOptionsWindow::followAnimationBox);
    connect(choiceBox(TransparentBox), &QCheckBox::toggled, this, &VrmlOptionsWindow::followAnimationBox);
    // Individual timers never loop.
    connect(choiceBox(SingleBox), &QCheckBox::clicked, this, [this](bool on) {
        if (on) choiceBox(RepeatBox)->setChecked(false);
    });
    for (const char* box : {RepeatBox, StopStartBox})
        connect(choiceBox(box), &QCheckBox::clicked, this, [this] {
            if (choiceBox(RepeatBox)->isChecked()) choiceBox(SingleBox)->setChecked(false);
        });
}

// Works from the ticks and not from visibility, which is false for all controls until the window
// is shown. With animation ticked and transparency not, the duration appears but the percentage
// stays hidden. adjustSize() then fits the window to what is left.
void VrmlOptionsWindow::followAnimationBox() {
    choiceBox(AnimationBox)->setVisible(animates_);
    const bool shown = animates_ && choiceBox(AnimationBox)->isChecked();
    for (const char* box : {TransparentBox, RepeatBox, SingleBox, BackBox, StopStartBox, ByTurnsBox})
        choiceBox(box)->setVisible(shown);
    edit(DurationEdit)->setVisible(shown);
    label(1)->setVisible(shown);
    const bool percent = shown && choiceBox(TransparentBox)->isChecked();
    edit(TransparencyEdit)->setVisible(percent);
    label(2)->setVisible(percent);
    adjustSize();
}

std::optional<VrmlDialogChoice> VrmlOptionsWindow::ask(bool modelHasFaces) {
    prepareToShow();
    choiceBox(U3dBox)->setChecked(false);
    choiceBox(U3dBox)->setEnabled(modelHasFaces);
    // Has to be set before followU3dBox(), which ends in followAnimationBox() and reads it there.
    animates_ = ProjectAnimates();
    followU3dBox();
    followCreaseChoice();
    showSkyColour();
    if (QWidget* main = parentWidget()) move(main->pos() + QPoint(55, 53));  // beside the main window's corner
    if (exec() != QDialog::Accepted) return std::nullopt;
    return ReadVrmlOptions(entries(), skyColour_);
}

void VrmlOptionsWindow::showEvent(QShowEvent* event) {
    FormDialog::showEvent(event);
    followAnimationBox();  // the form shows every box again
}

// Takes nothing from its arguments, because ask() reads the entries itself once exec() has
// returned; here the window only closes.
bool VrmlOptionsWindow::writeConfirmed(std::vector<FormField>&, const std::vector<int>&) {
    closeConfirmed();
    return true;
}

}  // namespace kiv
