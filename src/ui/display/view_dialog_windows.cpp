/*
 * Builds the view dialogs and ties their edits to stored texts and to the commands that change the
 * view. The fields from FieldsOf are the shared state: a confirm stores the edits there, runs the
 * dialog's command and reloads the view dialogs from them. The base class runs this cycle, and the
 * derived classes add the widgets, scroll bars and picking. Object names are the keys of the
 * translated texts and tags counted from 1 find the edits, so a dialog creates its widgets before
 * it applies the language and loads the fields.
 */
#include "ui/display/view_dialog_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "commands/view_by_picking.h"
#include "core/formula_parser.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "display/central_projection_dialog.h"
#include "display/dialog_sketches.h"
#include "display/regenerate.h"
#include "display/view_state.h"
#include "i18n/view_dialog_texts.h"
#include "platform/message_window.h"
#include "ui/display/option_icon_images.h"

namespace kiv {

namespace {

constexpr int FontPixels = 18;
// The page step of a scroll bar: 50 steps are 5 degrees on an angle bar.
constexpr int LargeChange = 50;
constexpr int InfoGap = 10;
constexpr int DirectionInfoMessage = 4, CentralInfoMessage = 1;

// The name becomes the dialog's object name, by which its texts are looked up, so it must match
// the text table. Central leaves the switch and gets the name after it.
const char* NameOf(ViewDialog kind) {
    switch (kind) {
    case ViewDialog::Direction: return "TFansB";
    case ViewDialog::AxisAngles: return "TFansN";
    case ViewDialog::FrontalOblique: return "TFansF";
    case ViewDialog::HorizontalOblique: return "TFansH";
    case ViewDialog::Central: break;
    }
    return "TFansZ";
}

// The label stays empty until applyLanguage finds a text for its object name.
QLabel* NewLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QPushButton* NewButton(QWidget* parent, const char* name) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// Blue italic text on white that acts on a click.
QPushButton* NewLink(QWidget* parent, const char* name, const char* colour) {
    QPushButton* link = NewButton(parent, name);
    link->setFlat(true);
    link->setCursor(Qt::PointingHandCursor);
    link->setStyleSheet(QStringLiteral("QPushButton { color: %1; font-style: italic; background: white; border: none; "
                                       "text-align: left; }")
                            .arg(QString::fromLatin1(colour)));
    return link;
}

// The sketch in the form's colour.
QLabel* NewSketch(QWidget* parent, char letter) {
    QLabel* sketch = NewLabel(parent, "ILB");
    const QColor c = parent->palette().color(QPalette::Window);
    const IconRgb background{static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
                             static_cast<uint8_t>(c.blue())};
    // Rounded to a whole ratio, as the images are drawn at whole ones: 1.25 gives 1, 1.5 gives 2.
    const int ratio = static_cast<int>(parent->devicePixelRatioF() + 0.5);
    const QImage image = letter == 'N' ? DrawAxisAnglesSketch(background, ratio)
                                       : DrawViewDirectionSketch(letter, background, ratio);
    sketch->setPixmap(QPixmap::fromImage(image));
    // The label's size does not depend on the ratio, so a higher one makes the sketch sharper and
    // not larger.
    sketch->setFixedSize(SketchWidth, SketchHeight);
    return sketch;
}

QGridLayout* Grid(QWidget* parent) {
    auto* grid = new QGridLayout(parent);
    // The dialog takes the size its layout asks for and cannot be resized by hand; it follows when
    // another language makes the texts longer.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    return grid;
}

// OK, abbrechen and (with info) Info in one row.
void AddButtons(QDialog* dialog, QGridLayout* grid, int row, int columns, int infoMessage,
                const std::function<DialogFrame()>& frame, const std::function<void()>& ok) {
    QPushButton* okButton = NewButton(dialog, "BOK");
    okButton->setDefault(true);
    QPushButton* cancel = NewButton(dialog, "Babbr");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(okButton);
    buttons->addWidget(cancel);
    QObject::connect(okButton, &QPushButton::clicked, dialog, ok);
    // Cancel just hides the dialog. Typed text that was not stored is replaced by the stored
    // fields at the next show.
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::hide);
    if (infoMessage > 0) {
        QPushButton* info = NewButton(dialog, "BHI");
        buttons->addWidget(info);
        // The frame is asked for at the click, so the message appears beside the place the dialog
        // has been moved to.
        QObject::connect(info, &QPushButton::clicked, dialog,
                         [infoMessage, frame] { ShowMessageBeside(infoMessage, frame(), InfoGap); });
    }
    grid->addLayout(buttons, row, 0, 1, columns);
}

bool AnyObjectVisible() {
    // Equal counts mean that every object is hidden and none can be picked.
    const ModelState& m = model();
    return m.ObjectCount != m.HiddenObjectCount;
}

}  // namespace

// ----- common to all five -----

ViewDialogWindow::ViewDialogWindow(QWidget* mainWindow, ViewDialog kind, const char* name)
    : QDialog(mainWindow, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      kind_(kind) {
    setObjectName(QString::fromLatin1(name));
    // Not modal, so the drawing can be used while the dialog is open.
    setModal(false);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(FontPixels);
    setFont(font);
}

QLineEdit* ViewDialogWindow::addEdit(const char* name, int tag) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    // Tag 1 sits at index 0. The list grows with null entries, so edits may be added in any order:
    // tag 4 first makes four entries, three of them null. A tag must be at least 1. The dialog
    // owns the edit as its parent; the list merely points to it.
    if (edits_.size() < static_cast<size_t>(tag)) edits_.resize(static_cast<size_t>(tag), nullptr);
    edits_[static_cast<size_t>(tag - 1)] = edit;
    return edit;
}

QScrollBar* ViewDialogWindow::addScrollBar(const char* name, int minimum, int maximum, int position) {
    auto* bar = new QScrollBar(Qt::Horizontal, this);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setRange(minimum, maximum);
    // The value is set before the caller connects the bar, so the starting position triggers no
    // command.
    bar->setValue(position);
    bar->setPageStep(LargeChange);
    return bar;
}

// Null for a tag out of range or without an edit, which loadFields, storeFields and focusField
// pass over.
QLineEdit* ViewDialogWindow::edit(int tag) const {
    if (tag < 1 || static_cast<size_t>(tag) > edits_.size()) return nullptr;
    return edits_[static_cast<size_t>(tag - 1)];
}

void ViewDialogWindow::loadFields() {
    const std::vector<FormField>& fields = FieldsOf(kind_);
    // Fields and edits are matched by tag, not by position. Text typed but not stored is
    // overwritten.
    for (const FormField& field : fields)
        if (QLineEdit* e = edit(field.tag)) e->setText(QString::fromStdString(field.text));
}

void ViewDialogWindow::storeFields() {
    for (FormField& field : FieldsOf(kind_))
        if (QLineEdit* e = edit(field.tag)) field.text = e->text().toStdString();
}

void ViewDialogWindow::focusField(int tag) {
    if (QLineEdit* e = edit(tag)) e->setFocus();
}

// Includes the window's border and title bar, so a message placed beside it does not cover them.
DialogFrame ViewDialogWindow::frame() const {
    const QRect r = frameGeometry();
    return {r.left(), r.top(), r.width()};
}

void ViewDialogWindow::applyLanguage(int32_t language) {
    const std::string dialog = objectName().toStdString();
    // The empty widget name asks for the dialog's title.
    setWindowTitle(QString::fromStdString(ViewDialogText(dialog, "", language)));
    for (QWidget* child : findChildren<QWidget*>()) {
        const std::string text = ViewDialogText(dialog, child->objectName().toStdString(), language);
        // Edits and other widgets without an entry keep what they show.
        if (text.empty()) continue;
        // Push buttons and check boxes are both reached through QAbstractButton.
        if (auto* label = qobject_cast<QLabel*>(child)) label->setText(QString::fromStdString(text));
        else if (auto* button = qobject_cast<QAbstractButton*>(child)) button->setText(QString::fromStdString(text));
    }
}

// Storing comes first, because the command works on the stored fields and the refresh would
// otherwise overwrite what was typed. The refresh then brings back whatever the command changed,
// and the focus goes to the field the outcome names; a tag without an edit leaves it where it is.
void ViewDialogWindow::confirm() {
    storeFields();
    const DialogOutcome outcome = confirmFields();
    RefreshViewDialogWindows();
    focusField(outcome.focusTag);
}

DialogOutcome ViewDialogWindow::confirmFields() {
    switch (kind_) {
    case ViewDialog::Direction: return ConfirmViewDirection(frame());
    case ViewDialog::AxisAngles: return ConfirmAxisAngles(frame());
    case ViewDialog::FrontalOblique: return ConfirmFrontalOblique(frame());
    case ViewDialog::HorizontalOblique: return ConfirmHorizontalOblique(frame());
    // The central dialog answers through its own override, so this case gives an empty outcome.
    case ViewDialog::Central: break;
    }
    return {};
}

bool ViewDialogWindow::ownViewShown() const {
    const ViewState& v = view();
    if (kind_ == ViewDialog::FrontalOblique) return v.ViewFrontalOblique != 0;
    if (kind_ == ViewDialog::HorizontalOblique) return v.ViewHorizontalOblique != 0;
    // Direction and axis angles share the axonometric view, so opening one of them while the
    // other's view is shown changes nothing in the drawing.
    return v.ViewAxonometric != 0;
}

void ViewDialogWindow::showEvent(QShowEvent* event) {
    // Applied at each show, since the language may have changed while the dialog was hidden.
    applyLanguage(prefs().CurrentLanguage);
    loadFields();
    QDialog::showEvent(event);
    focusField(1);
    // Opening the dialog shows its view with the values shown.
    if (!ownViewShown()) confirm();
}

void ViewDialogWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Another dialog or a command may have changed the stored fields while this window was
    // inactive, so they are loaded again when it becomes active.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) loadFields();
}

void ViewDialogWindow::closeEvent(QCloseEvent* event) {
    // Takes away a message still standing beside the dialog.
    HideMessageWindow();
    QDialog::closeEvent(event);
}

void RefreshViewDialogWindows() {
    // Hidden dialogs are top-level widgets too and are reloaded with the others.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = dynamic_cast<ViewDialogWindow*>(widget)) dialog->loadFields();
}

// ----- the four view-angle dialogs -----

ViewAngleDialog::ViewAngleDialog(QWidget* mainWindow, ViewDialog kind)
    : ViewDialogWindow(mainWindow, kind, NameOf(kind)) {
    switch (kind) {
    case ViewDialog::Direction: buildDirection(); break;
    case ViewDialog::AxisAngles: buildAngleAndFactor("zx", "zy"); break;
    case ViewDialog::FrontalOblique: buildAngleAndFactor("yx", "vx"); break;
    default: buildAngleAndFactor("zy", "vz"); break;
    }
    // Called once the widgets exist, as both calls reach just the ones already created.
    applyLanguage(prefs().CurrentLanguage);
    loadFields();
}

void ViewAngleDialog::buildDirection() {
    QGridLayout* grid = Grid(this);
    const char* labels[] = {"Label1", "Label2"};
    const char* units[] = {"Label3", "Label4"};
    const char* names[] = {"TL", "TB"};
    for (int i = 0; i < 2; ++i) {
        QLabel* label = NewLabel(this, labels[i]);
        QLineEdit* e = addEdit(names[i], i + 1);
        // The buddy receives the focus when the label's shortcut key is pressed.
        label->setBuddy(e);
        grid->addWidget(label, i, 0);
        grid->addWidget(e, i, 1);
        grid->addWidget(NewLabel(this, units[i]), i, 2);
    }
    // The bars count tenths of a degree: 1800 is 180 degrees, and the start of 343 is 34.3.
    QScrollBar* longitude = addScrollBar("SBL", -1800, 1800, 343);
    QScrollBar* latitude = addScrollBar("SBB", -900, 900, 232);
    grid->addWidget(longitude, 2, 0, 1, 3);
    grid->addWidget(latitude, 3, 0, 1, 3);
    grid->addWidget(NewSketch(this, 'B'), 0, 3, 4, 1);
    connectScroll(longitude, 1);
    connectScroll(latitude, 2);
    AddButtons(this, grid, 4, 4, DirectionInfoMessage, [this] { return frame(); }, [this] { confirm(); });
}

// The field follows the thumb; the angle is taken when the scroll ends.
void ViewAngleDialog::connectScroll(QScrollBar* bar, int tag) {
    const auto take = [this, tag](int position) {
        // The other edit may hold text not yet stored; without this the refresh below would put
        // its old value back.
        storeFields();
        ScrollViewDirection(tag, position);
        RefreshViewDialogWindows();
    };
    connect(bar, &QScrollBar::valueChanged, this, [this, bar, tag, take](int position) {
        // While the thumb is dragged just the text follows. An arrow key or a click beside the
        // thumb is taken at once.
        if (bar->isSliderDown()) edit(tag)->setText(QString::fromStdString(ScrollAngleText(position)));
        else take(position);
    });
    // The moves of a drag changed nothing but the text, so the final position has to be taken
    // here.
    connect(bar, &QScrollBar::sliderReleased, this, [bar, take] { take(bar->value()); });
}

void ViewAngleDialog::buildAngleAndFactor(const char* angleName, const char* factorName) {
    QGridLayout* grid = Grid(this);
    // The axis angles have a heading row, units for both fields and a sketch. Their Label3 and
    // Label4 are headings, so the units move on to Label5 and Label6; in the oblique dialogs
    // Label3 is the unit of the angle and the factor has none.
    const bool axisAngles = kind_ == ViewDialog::AxisAngles;
    int row = 0;
    if (axisAngles) {
        grid->addWidget(NewLabel(this, "Label3"), row, 1);
        grid->addWidget(NewLabel(this, "Label4"), row++, 2);
    }
    const char* names[] = {angleName, factorName};
    const char* units[] = {axisAngles ? "Label5" : "Label3", axisAngles ? "Label6" : nullptr};
    for (int i = 0; i < 2; ++i, ++row) {
        QLabel* label = NewLabel(this, i == 0 ? "Label1" : "Label2");
        QLineEdit* e = addEdit(names[i], i + 1);
        label->setBuddy(e);
        grid->addWidget(label, row, 0);
        grid->addWidget(e, row, 1);
        if (units[i]) grid->addWidget(NewLabel(this, units[i]), row, 2);
    }
    QPushButton* defaults = NewLink(this, "LG", "blue");
    grid->addWidget(defaults, row++, 0, 1, 3);
    connect(defaults, &QPushButton::clicked, this, [this] {
        PutDefaultAngles(kind_);
        // The defaults must reach the edits before the confirm, which stores the edits first and
        // would write the old texts over them.
        loadFields();
        confirm();
    });
    // row now counts the rows above the buttons, and the sketch spans them: four here, from
    // heading, two fields and link.
    if (axisAngles) grid->addWidget(NewSketch(this, 'N'), 0, 3, row, 1);
    // Message 0 leaves the Info button out, so the empty frame function is not called.
    AddButtons(this, grid, row, 4, 0, {}, [this] { confirm(); });
}

// ----- the central projection dialog -----

CentralProjectionDialog::CentralProjectionDialog(QWidget* mainWindow)
    : ViewDialogWindow(mainWindow, ViewDialog::Central, "TFansZ") {
    // The tags run 1 to 3 for the point, 4 for the distance, 5 and 6 for the angles, and must
    // agree with those of the stored fields.
    QGridLayout* grid = Grid(this);
    grid->addWidget(NewLabel(this, "Label8"), 0, 0, 1, 3);
    const char* pointLabels[] = {"Label1", "Label2", "Label3"};
    const char* pointNames[] = {"Tx", "Ty", "Tz"};
    for (int i = 0; i < 3; ++i) {
        QLabel* label = NewLabel(this, pointLabels[i]);
        QLineEdit* e = addEdit(pointNames[i], i + 1);
        label->setBuddy(e);
        grid->addWidget(label, i + 1, 0);
        grid->addWidget(e, i + 1, 1);
    }
    QPushButton* pick = NewLink(this, "LP1", "navy");
    grid->addWidget(pick, 1, 2);
    connect(pick, &QPushButton::clicked, this, [this] { pickPrincipalPoint(); });

    QLabel* distanceLabel = NewLabel(this, "Label4");
    QLineEdit* distance = addEdit("Td", 4);
    distanceLabel->setBuddy(distance);
    grid->addWidget(distanceLabel, 4, 0);
    grid->addWidget(distance, 4, 1);
    // A first range; showEvent and setDistanceRange replace it with one that suits the distance.
    distanceBar_ = addScrollBar("SBD", 1, 2500, 100);
    grid->addWidget(distanceBar_, 5, 0, 1, 3);
    // Comes with Enter as well as when the edit loses the focus.
    connect(distance, &QLineEdit::editingFinished, this, [this] { leaveDistance(); });

    grid->addWidget(NewLabel(this, "Label9"), 6, 0, 1, 3);
    const char* angleLabels[] = {"Label5", "Label6"};
    const char* angleNames[] = {"TL", "TB"};
    const char* units[] = {"Label10", "Label11"};
    QScrollBar* bars[] = {addScrollBar("SBL", -1800, 1800, 400), addScrollBar("SBB", -900, 900, 0)};
    for (int i = 0; i < 2; ++i) {
        QLabel* label = NewLabel(this, angleLabels[i]);
        QLineEdit* e = addEdit(angleNames[i], 5 + i);
        label->setBuddy(e);
        // Each angle takes two rows, the field and its bar below: rows 7 and 8, then 9 and 10.
        grid->addWidget(label, 7 + 2 * i, 0);
        grid->addWidget(e, 7 + 2 * i, 1);
        grid->addWidget(NewLabel(this, units[i]), 7 + 2 * i, 2);
        grid->addWidget(bars[i], 8 + 2 * i, 0, 1, 3);
        connectScroll(bars[i], 5 + i, true);
    }
    // The distance bar counts whole units, not tenths.
    connectScroll(distanceBar_, 4, false);

    // Must exist before loadFields runs below, which uses it without a check.
    keep_ = new QCheckBox(this);
    keep_->setObjectName(QStringLiteral("CHeinst"));
    grid->addWidget(keep_, 11, 0, 1, 3);
    // Goes into the view state at the click, without waiting for OK.
    connect(keep_, &QCheckBox::toggled, this, [](bool on) { view().KeepCentralSettings = on ? 1 : 0; });
    grid->addWidget(NewSketch(this, 'Z'), 0, 3, 11, 1);
    AddButtons(this, grid, 12, 4, CentralInfoMessage, [this] { return frame(); }, [this] { confirm(); });
    applyLanguage(prefs().CurrentLanguage);
    loadFields();
}

void CentralProjectionDialog::loadFields() {
    ViewDialogWindow::loadFields();
    // Without the blocker, showing the stored state would fire toggled and write it back.
    const QSignalBlocker blocker(keep_);
    keep_->setChecked(view().KeepCentralSettings != 0);
}

// The base class's showEvent, which asks this, is replaced below; there the prepared state decides
// whether to confirm.
bool CentralProjectionDialog::ownViewShown() const { return false; }

DialogOutcome CentralProjectionDialog::confirmFields() { return ConfirmCentralProjection(frame()); }

void CentralProjectionDialog::showEvent(QShowEvent* event) {
    applyLanguage(prefs().CurrentLanguage);
    // Runs before the fields are loaded, so that any text it changes is the one shown.
    const CentralShow prepared = PrepareCentralDialog();
    loadFields();
    QDialog::showEvent(event);
    if (prepared.range) {
        const DistanceScrollRange& r = *prepared.range;
        // Setting the range or the value would otherwise fire valueChanged, and the handler would
        // overwrite the distance text and confirm.
        const QSignalBlocker blocker(distanceBar_);
        distanceBar_->setRange(r.minimum, r.maximum);
        distanceBar_->setValue(r.position);
        distanceBar_->setPageStep(r.largeChange);
    }
    focusField(1);
    // Comes last, when fields, bar and focus are in place, since the confirm reads the edits and
    // may move the focus.
    if (prepared.pressOk) confirm();
}

void CentralProjectionDialog::setDistanceRange(Extended distance) {
    // The distance sets limits, position and page step together. The signals are blocked so that
    // the bar does not write its rounded position over the typed distance.
    const DistanceScrollRange r = DistanceScrollRangeOf(distance);
    const QSignalBlocker blocker(distanceBar_);
    distanceBar_->setRange(r.minimum, r.maximum);
    distanceBar_->setValue(r.position);
    distanceBar_->setPageStep(r.largeChange);
}

// Leaving the distance applies it, except in the reduced menus.
void CentralProjectionDialog::leaveDistance() {
    // Hiding the dialog, for instance to pick a point, can make the edit lose the focus; that must
    // not apply the distance.
    if (!isVisible() || prefs().BasicModuleMode) return;
    Extended value = 0;
    std::string message;
    int32_t position = 0;
    // The field may hold a formula. If it cannot be evaluated, the focus returns to it and nothing
    // is stored. The value found here serves the bar, while confirm stores the text itself.
    if (!EvaluateFormula(0, edit(4)->text().toStdString(), value, message, position)) {
        focusField(4);
        return;
    }
    setDistanceRange(value);
    confirm();
}

void CentralProjectionDialog::connectScroll(QScrollBar* bar, int tag, bool tenths) {
    const auto text = [tenths](int position) {
        return QString::fromStdString(tenths ? ScrollAngleText(position) : FormatNumber(1, position));
    };
    // The text goes into the edit first, because confirm takes its values from there. Without
    // objects in the model the new text is all that changes.
    const auto take = [this, tag, text](int position) {
        edit(tag)->setText(text(position));
        if (model().ObjectListHead) confirm();
    };
    connect(bar, &QScrollBar::valueChanged, this, [this, bar, tag, text, take](int position) {
        // A drag changes just the text until the thumb is released, so the drawing is not redone
        // at every step.
        if (bar->isSliderDown()) edit(tag)->setText(text(position));
        else take(position);
    });
    connect(bar, &QScrollBar::sliderReleased, this, [bar, take] { take(bar->value()); });
}

// The dialog steps aside while H is picked in the drawing, and comes back.
void CentralProjectionDialog::pickPrincipalPoint() {
    if (!AnyObjectVisible()) return;
    // Stored before hiding, because the show afterwards loads the edits from the stored fields and
    // unsaved text would be lost.
    storeFields();
    hide();
    runCommand([this] {
        std::string x, y, z;
        // Without a picked point the stored coordinates stay, and the dialog comes back with them.
        if (PickPrincipalPoint(x, y, z)) {
            std::vector<FormField>& fields = FieldsOf(ViewDialog::Central);
            // Addressed by position here, not by tag: the first three fields must be x, y and z.
            fields[0].text = x;
            fields[1].text = y;
            fields[2].text = z;
        }
        show();  // the show applies the fields
    });
}

}  // namespace kiv
