/*
 * Takes a text object's position, font, colour and text from a form and writes them to the model,
 * either as a new object or over one loaded before. The mode decides the caption and whether OK is
 * offered, while a remembered pointer names the object last loaded or written and is looked up in
 * the model before it is used again. Picks run as steps with the focus in the drawing, and
 * afterwards they test whether the window is still visible, since it can be closed while they
 * wait. After a confirmation the window stays open with its change button shown, so the same
 * object can be reworked.
 */
#include "ui/dialogs/text_object_dialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QEvent>
#include <QFontDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/colour_text.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "dialogs/dialog_frame.h"
#include "display/view_state.h"
#include "picking/pick_wait.h"
#include "picking/text_object_pick.h"
#include "picking/text_position_pick.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "ui/dialogs/dialog_point_pick.h"
#include "ui/dialogs/pick_label.h"
#include "ui/display/windows_colour.h"

namespace kiv {

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

const Caption NewCaption{"Textobjekt", "text object"};
const Caption ChangeCaption{"Textobjekt ändern", "modify text object"};
const Caption PointLabel{" wähle  Punkt", " select  point"};
const Caption PlaneLabel{" wähle  Ebene", " select  plane"};
const Caption TextObjectLabel{"wähle  Textobjekt", "select  text object"};
const Caption ChangeButton{"än&dern", "&change"};
const Caption CloseButton{"s&chließen", "c&lose"};
const Caption ColourLabel{"Farbe", "colour"};
const Caption TextObjectPrompt{"Textobjekt ändern ,wähle Textobjekt, abbrechen mit <esc>",
                               "modify text object ,select text object, cancel with <esc>"};
const Caption PointPrompt{"wähle Punkt, abbrechen <esc>", "select point, cancel <esc>"};
const Caption PlanePrompt{"wähle Ebene..., wähle Strecke oder 1.Punkt..., abbrechen <esc>",
                          "select plane..., select line or 1.point..., cancel <esc>"};
const Caption PositionPrompt{"jetzt Position wählen", "now select position"};

// These values index the form's fields, and those of Choice index the chosen values, so both must
// keep the order of the form's description.
enum Field { Tx, Ty, Tz, Eschr, Egr, Etext };
enum Choice { RGtyp, CHpf, CHgak, CHf, CHk, CHu };
constexpr uint16_t EscKey = 27;

// Each widget goes directly before the layout's last item, the button row, so several calls stack
// their widgets from top to bottom in call order.
void Insert(QWidget* dialog, QWidget* widget) {
    auto* column = static_cast<QVBoxLayout*>(dialog->layout());
    column->insertWidget(column->count() - 1, widget);  // above the buttons
}

// Only addresses are compared and the object itself is not read, so the pointer may belong to an
// object that has since been deleted. Null gives false.
bool StillInModel(const Objektdaten* object) {
    for (const Objektdaten* o : Walk(model().ObjectListHead, model().ObjectListTail))
        if (o == object) return true;
    return false;
}

bool GeometryVisible() { return model().ObjectCount - model().HiddenObjectCount > 0; }

}  // namespace

TextObjectWindow::TextObjectWindow(QWidget* parent) : FormDialog(TextObjectDialog(), parent) {
    positionPick_ = NewPickLabel(QStringLiteral("TLSV"), this);
    connect(positionPick_, &QPushButton::clicked, this, &TextObjectWindow::pickPosition);
    Insert(this, positionPick_);
    swatch_ = new QPushButton(this);
    swatch_->setObjectName(QStringLiteral("Lfarbe"));
    // Without this, a push button in a dialog can become the default one and react to the Enter
    // key meant for the form.
    swatch_->setAutoDefault(false);
    connect(swatch_, &QPushButton::clicked, this, &TextObjectWindow::editColour);
    Insert(this, swatch_);
    textPick_ = NewPickLabel(QStringLiteral("LTO"), this);
    connect(textPick_, &QPushButton::clicked, this, &TextObjectWindow::pickTextObject);
    Insert(this, textPick_);
    change_ = new QPushButton(this);
    change_->setObjectName(QStringLiteral("Baend"));
    change_->setAutoDefault(false);
    connect(change_, &QPushButton::clicked, this, &TextObjectWindow::changeText);
    // The buttons' row is the layout's last item.
    static_cast<QVBoxLayout*>(layout())->itemAt(layout()->count() - 1)->layout()->addWidget(change_);
    // The font and size edits are watched so that a click on them opens the font dialog, see
    // eventFilter().
    field(Eschr)->installEventFilter(this);
    field(Egr)->installEventFilter(this);
    // A click on either type button sets the texts again, because the pick label reads point or
    // plane according to the type.
    for (int kind = 0; kind < 2; ++kind)
        if (auto* item = findChild<QRadioButton*>(QStringLiteral("RGtyp%1").arg(kind)))
            connect(item, &QRadioButton::clicked, this, [this] { applyTextLanguage(prefs().CurrentLanguage); });
    textPick_->hide();
    change_->hide();
    applyTextLanguage(prefs().CurrentLanguage);
}

QCheckBox* TextObjectWindow::box(const char* name) const { return findChild<QCheckBox*>(QString::fromLatin1(name)); }

QPushButton* TextObjectWindow::button(const char* name) const {
    return findChild<QPushButton*>(QString::fromLatin1(name));
}

void TextObjectWindow::applyTextLanguage(int32_t language) {
    // The form's own texts come first, so that the title and the close button's text set below are
    // the ones that stay.
    applyLanguage(language);
    setWindowTitle(Text((changeMode_ ? ChangeCaption : NewCaption).in(language)));
    const bool plane = findChild<QRadioButton*>(QStringLiteral("RGtyp1"))->isChecked();
    positionPick_->setText(Text((plane ? PlaneLabel : PointLabel).in(language)));
    textPick_->setText(Text(TextObjectLabel.in(language)));
    change_->setText(Text(ChangeButton.in(language)));
    button("Babbr")->setText(Text(CloseButton.in(language)));
    swatch_->setText(Text(ColourLabel.in(language)));
}

void TextObjectWindow::setColour(int32_t rgb) {
    colour_ = rgb;
    const QColor c = ColourFromWindowsValue(rgb);
    // The caption must stay readable on its own colour: black has lightness 0 and gets white text,
    // white has 255 and gets black text.
    swatch_->setStyleSheet(QStringLiteral("background: %1; color: %2;")
                               .arg(c.name(), c.lightness() < 128 ? QStringLiteral("white") : QStringLiteral("black")));
}

void TextObjectWindow::followMixedColour(int32_t rgb) {
    setColour(rgb);
    if (QLineEdit* text = edit("Etext")) text->setFocus();
}

void TextObjectWindow::showMode() {
    // The texts are set again on a change of mode because the title depends on it.
    applyTextLanguage(prefs().CurrentLanguage);
    textPick_->setVisible(changeMode_);
    button("BOK")->setVisible(!changeMode_);
    layout()->activate();
}

void TextObjectWindow::openForNew() {
    changeMode_ = false;
    change_->hide();
    // A text loaded earlier may have locked its position, so a new text needs the edits and the
    // pick enabled again. The remembered object may stay, because OK ignores it outside the change
    // mode.
    for (int f : {Tx, Ty, Tz}) field(f)->setEnabled(true);
    positionPick_->setEnabled(true);
    showMode();
}

void TextObjectWindow::openForChange() {
    changeMode_ = true;
    showMode();
}

void TextObjectWindow::showEvent(QShowEvent* event) {
    FormDialog::showEvent(event);
    // The current colour is the preset and is set before a picked text is loaded, so that the
    // text's own colour replaces it.
    setColour(ColourFromText(CurrentHeaderStyle().colour));
    box("CHgak")->setVisible(view().EuropeanArrangement != 0);
    // A text object picked beforehand fills the form in either mode. The mode itself is not
    // touched here: in the new mode OK still makes another object, while the change button works
    // on the loaded one.
    if (Objektdaten* picked = pick().PickedObject; picked && picked->textData) {
        loadTextObject(picked);
        change_->show();
    }
    showMode();
}

void TextObjectWindow::loadTextObject(Objektdaten* object) {
    const LoadedTextObject loaded = LoadTextObject(object);
    const TextObjectEntries& e = loaded.entries;
    for (int f : {Tx, Ty, Tz}) {
        field(f)->setText(Text(e.position[static_cast<size_t>(f)]));
        field(f)->setEnabled(loaded.positionEditable);
    }
    // These strings are held unchanged and handed back to WriteTextObject on the next
    // confirmation, so they must come from the same object as the edits.
    kept_ = loaded.kept;
    positionPick_->setEnabled(loaded.positionPickable);
    field(Egr)->setText(Text(e.size));
    setColour(e.colour);
    box("CHf")->setChecked(e.bold != 0);
    box("CHk")->setChecked(e.italic != 0);
    box("CHu")->setChecked(e.underline != 0);
    field(Etext)->setText(Text(e.text));
    field(Eschr)->setText(Text(e.font));
    if (view().EuropeanArrangement) box("CHgak")->setChecked(e.viewDependent != 0);
    // The pointer is not owned and can outlive its object, so it is read through editedObject(),
    // which gives null once the object has left the list.
    edited_ = object;
}

Objektdaten* TextObjectWindow::editedObject() const { return StillInModel(edited_) ? edited_ : nullptr; }

bool TextObjectWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool fontField = watched == field(Eschr) || watched == field(Egr);
    // Returning true keeps these events from the edit. The press is not caught and goes the normal
    // way.
    if (fontField && (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick)) {
        editFont();
        return true;
    }
    return FormDialog::eventFilter(watched, event);
}

void TextObjectWindow::editFont() {
    QFont font(field(Eschr)->text());
    int32_t size = 0;
    // Text that is no integer, or a size of zero or less, leaves the font dialog starting with
    // Qt's default size.
    if (TryParseInteger(field(Egr)->text().toStdString(), size) && size > 0) font.setPointSize(size);
    font.setBold(box("CHf")->isChecked());
    font.setItalic(box("CHk")->isChecked());
    font.setUnderline(box("CHu")->isChecked());
    bool ok = false;
    // A family missing here is shown as Qt substitutes it; the family chosen is written.
    const QFont chosen = QFontDialog::getFont(&ok, font, this);
    // Cancelling leaves the edits and the three style boxes as they were.
    if (!ok) return;
    field(Eschr)->setText(chosen.family());
    field(Egr)->setText(QString::number(chosen.pointSize()));
    box("CHf")->setChecked(chosen.bold());
    box("CHk")->setChecked(chosen.italic());
    box("CHu")->setChecked(chosen.underline());
}

void TextObjectWindow::editColour() {
    // Qt's font dialog has no colour: the swatch opens the colour dialog.
    const QColor chosen = QColorDialog::getColor(ColourFromWindowsValue(colour_), this);
    // A cancelled dialog returns an invalid colour and changes nothing. The value holds red in the
    // lowest byte, then green, then blue: red 255, green 128 and blue 0 give 255 + 32768 = 33023.
    if (chosen.isValid()) setColour(chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16));
}

void TextObjectWindow::pickPosition() {
    FocusDrawing(*this);
    const bool onPlane = findChild<QRadioButton*>(QStringLiteral("RGtyp1"))->isChecked();
    runStep([this, onPlane] {
        const int32_t language = prefs().CurrentLanguage;
        // The snap setting is shared by the program, so the box applies just during the pick. It
        // is put back before the test for a closed window, which may leave early.
        const auto saved = prefs().ExtendedSnap;
        prefs().ExtendedSnap = box("CHpf")->isChecked() ? 1 : 0;
        const TextPosition picked = onPlane
                                        ? PickTextPositionOnPlane(PlanePrompt.in(language), PositionPrompt.in(language))
                                        : PickTextPoint(PointPrompt.in(language));
        prefs().ExtendedSnap = saved;
        if (!isVisible()) return;  // closed meanwhile
        activateWindow();
        if (!picked.taken) {
            field(Tx)->setFocus();
            return;
        }
        for (int f : {Tx, Ty, Tz}) field(f)->setText(Text(picked.position[static_cast<size_t>(f)]));
        // A click into free space gives no reason to keep the view-dependent placing ticked, and
        // the box is touched only where it is shown.
        if (picked.clickedSpace && box("CHgak")->isVisible()) box("CHgak")->setChecked(false);
        field(Etext)->setFocus();
    });
}

void TextObjectWindow::pickTextObject() {
    FocusDrawing(*this);
    runStep([this] {
        const std::string status = GetStatusText();
        SetStatusText(TextObjectPrompt.in(prefs().CurrentLanguage));
        // The wait below ends with a picked text, the escape key, a cancelled command or nothing
        // left to see. In the last three cases the object can still be null, and the form then
        // stays as it was.
        BeginPickMode();
        Objektdaten* object = nullptr;
        uint16_t key = 0;
        // A wait with nothing visible returns at once: no loop then.
        while (GeometryVisible() && !pick().CommandCancelled && !PickTextObject(object, key) && key != EscKey) {
        }
        // Pick mode and status text are restored before the window is tested, so they are also put
        // right when it was closed during the wait.
        EndPickMode();
        SetStatusText(status);
        if (!isVisible()) return;
        activateWindow();
        if (!object) {
            button("Babbr")->setFocus();
            return;
        }
        changeMode_ = true;
        loadTextObject(object);
        change_->show();
        showMode();
        change_->setFocus();
    });
}

void TextObjectWindow::changeText() {
    // The flag lets writeConfirmed() reuse the loaded object even in the new mode. It holds for
    // this one confirmation and is cleared afterwards even if the form was refused, so a later OK
    // makes a new object again.
    changePending_ = true;
    confirm();
    changePending_ = false;
}

TextObjectEntries TextObjectWindow::entries(const std::vector<FormField>& fields,
                                            const std::vector<int>& chosen) const {
    TextObjectEntries e;
    for (int f : {Tx, Ty, Tz}) e.position[static_cast<size_t>(f)] = fields[static_cast<size_t>(f)].text;
    e.font = fields[Eschr].text;
    e.size = fields[Egr].text;
    e.text = fields[Etext].text;
    e.bold = static_cast<uint8_t>(chosen[CHf]);
    e.italic = static_cast<uint8_t>(chosen[CHk]);
    e.underline = static_cast<uint8_t>(chosen[CHu]);
    // The box may keep a tick while it is hidden, so without the European arrangement the value is
    // forced to 0.
    e.viewDependent = static_cast<uint8_t>(view().EuropeanArrangement != 0 && chosen[CHgak] != 0);
    e.colour = colour_;
    return e;
}

bool TextObjectWindow::writeConfirmed(std::vector<FormField>& fields, const std::vector<int>& chosen) {
    TrimFormEdits(fields);
    // An object deleted since it was loaded gives null here, the same value that a new text passes
    // on.
    Objektdaten* edited = (changeMode_ || changePending_) ? editedObject() : nullptr;
    // The result becomes the remembered object, so the next press of the change button works on
    // the text just written.
    edited_ = WriteTextObject(entries(fields, chosen), edited, kept_);
    change_->show();
    showMode();
    return true;  // the dialog stays open
}

void TextObjectWindow::done(int result) {
    // This comes before the base closes the window. The pick's own code resumes afterwards, finds
    // the window hidden and leaves its controls alone.
    if (pick().PickActive) CancelRunningCommand();  // a pick of the dialog that still waits ends
    ResetPickState();
    FormDialog::done(result);  // redraws
}

}  // namespace kiv
