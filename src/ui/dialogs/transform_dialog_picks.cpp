// The pick labels of the transformation dialogs: a vector, an axis, a centre
// or a plane taken from the drawing into the dialog's edits.

#include <QCheckBox>
#include <QEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <string>
#include <utility>

#include "core/model_state.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "core/vectors.h"
#include "picking/pick_steps.h"
#include "picking/picked_length.h"
#include "picking/picked_vector.h"
#include "picking/plane_picker.h"
#include "picking/snap_dialog_picks.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "platform/ui.h"
#include "ui/dialogs/dialog_point_pick.h"
#include "ui/dialogs/pick_label.h"
#include "ui/dialogs/transform_dialog.h"

namespace kiv {

namespace {

enum class PickKind { None, Vector, Axis, Centre, Plane };

// One row of the table below: window is compared with the form's windowName, name goes to the pick
// label's button, and kind selects the pick method in startPick.
struct PickLabel {
    const char* window;
    const char* name;
    PickKind kind;
    Caption caption;
};

// A window missing here gets neither a pick label nor a snap box. Rotation and screw share the
// Axis kind, so both forms need the edits Tx1 to Tz2 that pickAxis writes.
const PickLabel PickLabels[] = {
    {"FVerschieben", "TLSV", PickKind::Vector, {"wähle   Schiebvektor", "select   translation vector"}},
    {"FDrehen", "TLDA", PickKind::Axis, {"wähle   Drehachse", "select   rotation axis"}},
    {"FSchraubung", "TLDA", PickKind::Axis, {"wähle   Schraubachse", "select   screw axis"}},
    {"FStreck", "LP1", PickKind::Centre, {"wähle     Zentrum", "select     center"}},
    {"FSpiegeln", "Label11", PickKind::Plane, {"wähle   Ebene", "select   plane"}},
};

// Returns a pointer into the static table, so it stays valid, or null for a dialog without a pick.
const PickLabel* LabelOf(const TransformDescription& d) {
    for (const PickLabel& l : PickLabels)
        if (d.form.windowName == l.window) return &l;
    return nullptr;
}

// The edits that take a length picked in the drawing by a double click.
const char* const LengthEdits[] = {"tx", "ty", "tz", "tf", "versch"};

// Window and field must both match: "tx" in FStreck takes a length, while "tx" in FDrehen would
// not, because that window is ruled out first.
bool TakesLength(const TransformDescription& d, const std::string& field) {
    if (d.form.windowName != "FVerschieben" && d.form.windowName != "FStreck" && d.form.windowName != "FSchraubung")
        return false;
    for (const char* name : LengthEdits)
        if (field == name) return true;
    return false;
}

const Caption ExtendedSnapCaption{"erw.Punktfang", "ext.snap"};
const Caption CentrePrompt{"wähle ZENTRUM, abbrechen <esc>", "select CENTER point, cancel <esc>"};
const Caption PlanePrompt{"wähle Ebene..., wähle Strecke oder 1.Punkt..., abbrechen <esc>",
                          "select plane..., select line or 1.point..., cancel <esc>"};

// Reads the bytes as UTF-8, which keeps the umlauts of the captions intact.
QString Text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void TransformDialog::addPickLabel(QLayout* layout) {
    const PickLabel* label = LabelOf(description_);
    // Leaving here keeps pick_ and extendedSnap_ null, which applyPickLanguage tests for before it
    // sets their texts.
    if (!label) return;
    pick_ = NewPickLabel(QString::fromLatin1(label->name), this);
    connect(pick_, &QPushButton::clicked, this, &TransformDialog::startPick);
    layout->addWidget(pick_);
    extendedSnap_ = new QCheckBox(this);
    extendedSnap_->setObjectName(QStringLiteral("CHpf"));
    layout->addWidget(extendedSnap_);
}

// The snap box caption is chosen apart from the pick label's: if the dialog keeps its design text
// for CHpf, language 1 is used whatever language was passed.
void TransformDialog::applyPickLanguage(int32_t language) {
    if (const PickLabel* label = LabelOf(description_); label && pick_)
        pick_->setText(Text(label->caption.in(language)));
    if (extendedSnap_)
        extendedSnap_->setText(Text(ExtendedSnapCaption.in(keepsDesignText("CHpf") ? 1 : language)));
}

// Gives the drawing the focus, then hands the pick on as a step instead of running it in the click
// handler.
void TransformDialog::startPick() {
    FocusDrawing(*this);
    // The row is certain to exist, since this slot is connected only after addPickLabel has found
    // one.
    switch (LabelOf(description_)->kind) {
        case PickKind::Vector: runPick([this] { pickVector(); }); break;
        case PickKind::Axis: runPick([this] { pickAxis(); }); break;
        case PickKind::Centre: runPick([this] { pickCentre(); }); break;
        case PickKind::Plane: runPick([this] { pickPlane(); }); break;
        case PickKind::None: break;
    }
}

// The pick is moved into the step's closure because the runner may call it after this method has
// returned.
void TransformDialog::runPick(std::function<void()> pick) {
    runStep([this, pick = std::move(pick)] { WithDialogSnap(extendedSnap_, pick); });
}

// Only the edits that take a length are watched; double clicks in the others keep their usual
// effect.
void TransformDialog::watchLengthEdits() {
    for (size_t i = 0; i < edits_.size(); ++i)
        if (TakesLength(description_, description_.form.fields[i].name)) edits_[i]->installEventFilter(this);
}

// A double click on a watched edit starts a length pick and is consumed, so the edit does not also
// select a word. The break for "versch" leaves just the loop, and the event then goes on to the
// base class as usual.
bool TransformDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick)
        for (QLineEdit* e : edits_)
            if (e == watched) {
                // The screw's shift takes a length only once there is a segment to pick.
                if (e->objectName() == QStringLiteral("versch") && model().PointCount <= 1) break;
                appendPickedLength(e);
                return true;
            }
    return QDialog::eventFilter(watched, event);
}

void TransformDialog::appendPickedLength(QLineEdit* target) {
    FocusDrawing(*this);
    runPick([this, target] {
        // Read inside the step, so the length is added to what the edit holds when the pick
        // starts, not when it was requested.
        std::string text = target->text().toStdString();
        const bool taken = AppendPickedLength(text);
        // The dialog can be closed while the pick waits; then neither its text nor the focus is
        // touched.
        if (!isVisible()) return;
        activateWindow();
        if (taken) target->setText(Text(text));
        target->setFocus();
    });
}

QLineEdit* TransformDialog::edit(const char* name) const {
    for (size_t i = 0; i < edits_.size(); ++i)
        if (description_.form.fields[i].name == name) return edits_[i];
    return nullptr;
}

// The name must be a field of this form, because the edit found is used without a test. Each pick
// method therefore fits only the windows its table rows name.
void TransformDialog::setEdit(const char* name, const std::string& text) { edit(name)->setText(Text(text)); }

// A description without a user system yields true at once; otherwise the dialog's current
// world-coordinates option decides, so it is read afresh for each pick.
bool TransformDialog::pickInWorld() const { return !description_.userSystem || options().worldCoordinates; }

// The three texts are collected first and written only after a completed pick, so cancelling
// leaves the old translation vector in place.
void TransformDialog::pickVector() {
    std::string x, y, z;
    Vector3 vector;
    const bool taken = PickVectorIntoEdits(PromptText(SegmentPrompt), false, pickInWorld(), x, y, z, vector);
    if (!isVisible()) return;  // closed from the main window meanwhile
    activateWindow();
    if (!taken) return;
    setEdit("tx", x);
    setEdit("ty", y);
    setEdit("tz", z);
}

void TransformDialog::pickAxis() {
    std::string x, y, z;
    Vector3 vector;
    // Unlike pickVector this passes true and uses both results: x, y, z hold the first point as
    // text, vector leads from it to the second.
    const bool taken = PickVectorIntoEdits(PromptText(SegmentPrompt), true, pickInWorld(), x, y, z, vector);
    if (!isVisible()) return;
    activateWindow();
    if (!taken) return;
    setEdit("Tx1", x);
    setEdit("Ty1", y);
    setEdit("Tz1", z);
    // The second point from the first as written, so that both agree.
    Extended first[3] = {0, 0, 0};
    TryParseNumber(x, first[0]);
    TryParseNumber(y, first[1]);
    TryParseNumber(z, first[2]);
    // If x was written as 0.33 and vector.x is 1, Tx2 is formatted from 1.33, so the difference of
    // the two edits still gives the vector even though the first point was rounded.
    setEdit("Tx2", FormatNumber(NumberDecimals, first[0] + vector.x));
    setEdit("Ty2", FormatNumber(NumberDecimals, first[1] + vector.y));
    setEdit("Tz2", FormatNumber(NumberDecimals, first[2] + vector.z));
}

void TransformDialog::pickCentre() {
    // How the centre is obtained is asked before it is picked.
    const std::string prompt = AskSnapModeForPoint(CentrePrompt.in(prefs().CurrentLanguage));
    // The flag here has the opposite sense to the one in pickVector and pickAxis, hence the
    // negation.
    const bool taken =
        PickPointIntoDialogEdits(*this, steps_, prompt, !pickInWorld(), edit("tx"), edit("ty"), edit("tz"));
    pick().SnapDialogConfirmed = 0;
    // When the dialog has ended during the pick, the focus must not be moved back into it.
    if (steps_.endedDuringStep()) return;
    // With the centre taken the user goes on to the factor; after a cancel the focus returns to
    // the first coordinate.
    edit(taken ? "tf" : "tx")->setFocus();
}

void TransformDialog::pickPlane() {
    const PickedPlane picked = PickPlaneWithSnap(PlanePrompt.in(prefs().CurrentLanguage));
    if (!isVisible()) return;
    activateWindow();
    // A plane is accepted only if ok is set and key is 0 or 13; with another key the four edits
    // keep their texts.
    if (picked.ok && (picked.key == 0 || picked.key == 13)) {
        const Plane& plane = picked.plane;
        Extended values[4] = {plane.normal.x, plane.normal.y, plane.normal.z, plane.d};
        const char* names[4] = {"EDa", "EDb", "EDc", "EDd"};
        for (int i = 0; i < 4; ++i) {
            // Rounded before formatting, in the order normal x, y, z and then d, to match EDa to
            // EDd.
            RoundDecimals(NumberDecimals, values[i]);
            setEdit(names[i], FormatNumber(NumberDecimals, values[i]));
        }
    }
    // Reached with or without a plane taken, so OK has the focus in both cases.
    ok_->setFocus();
}

}  // namespace kiv
