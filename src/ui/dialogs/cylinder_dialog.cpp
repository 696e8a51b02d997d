/*
 * Extends a described form with a pick label and a snap box that take a direction from the drawing
 * and write it into the edits tx, ty, tz and tL. A click on the label reaches pickDirection, which
 * starts a step, lets the snap box hold for it and goes on to the vector pick or the plane pick.
 * The checked item of the button group decides which pick runs, which caption the label bears and
 * whether label and box are shown at all. The window can be closed while a pick waits, so both
 * picks test that it is visible before they write to the edits.
 */
#include "ui/dialogs/cylinder_dialog.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "commands/command_framework.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "core/user_systems.h"
#include "core/vectors.h"
#include "display/regenerate.h"
#include "picking/pick_steps.h"
#include "picking/picked_vector.h"
#include "picking/plane_picker.h"
#include "picking/snap_dialog_picks.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "ui/dialogs/dialog_point_pick.h"
#include "ui/dialogs/pick_label.h"

namespace kiv {

namespace {

// Ids in the direction group. FormDialog numbers a group's buttons from 0 in the order of the
// items, so these are the fourth and fifth item; reordering the description's items breaks the
// match.
constexpr int NormalToPlane = 3, AnyDirection = 4;

const Caption PlaneCaption{"   wähle   Ebene", "   select  a plane"};
const Caption VectorCaption{"  wähle  Schiebvektor", "  select  vector"};
const Caption SnapCaption{"erw.Punktfang", "ext.snap"};
const Caption VectorPrompt{"wähle STRECKE oder 1.PUNKT", "select LINE SEGMENT or 1.POINT"};
const Caption PlanePrompt{"wähle Ebene: wähle KANTE oder 1. PUNKT", "select a plane: select LINE or 1. POINT"};

QString Text(const std::string& s) { return QString::fromStdString(s); }

std::string Number(Extended x) { return FormatNumber(NumberDecimals, x); }

}  // namespace

CylinderDialog::CylinderDialog(const DialogDescription& description, QWidget* parent)
    : FormDialog(description, parent) {
    pick_ = NewPickLabel(QStringLiteral("TLSV"), this);
    connect(pick_, &QPushButton::clicked, this, &CylinderDialog::pickDirection);
    snap_ = new QCheckBox(this);
    snap_->setObjectName(QStringLiteral("CHpf"));
    // Below the direction choice, above the world-system box.
    auto* box = static_cast<QBoxLayout*>(layout());
    // Each insertion pushes the world-system box down: with the box at position 4, the label goes
    // to 4, the snap box to 5 and the world-system box ends at 6.
    const int at = box->indexOf(findChild<QCheckBox*>(QStringLiteral("CBKS")));
    box->insertWidget(at, pick_);
    box->insertWidget(at + 1, snap_);
    if (auto* group = findChild<QButtonGroup*>())
        connect(group, &QButtonGroup::idClicked, this, [this](int item) {
            // Choosing this item puts the box back to the preference and drops what was ticked
            // before; choosing the plane item leaves the box as it is.
            if (item == AnyDirection) snap_->setChecked(prefs().ExtendedSnap != 0);
            followDirectionChoice();
        });
    applyDirectionLanguage(prefs().CurrentLanguage);
}

int CylinderDialog::directionChoice() const {
    const auto* group = findChild<QButtonGroup*>();
    // Without a group this gives 0, and with nothing checked Qt gives -1. Neither is a picked
    // direction, so both keep the label hidden and pickDirection idle.
    return group ? group->checkedId() : 0;
}

void CylinderDialog::applyDirectionLanguage(int32_t language) {
    pick_->setText(Text((directionChoice() == NormalToPlane ? PlaneCaption : VectorCaption).in(language)));
    snap_->setText(Text(SnapCaption.in(language)));
}

void CylinderDialog::followDirectionChoice() {
    const int item = directionChoice();
    const bool picked = (item == NormalToPlane || item == AnyDirection) && model().ObjectCount > 0;
    pick_->setVisible(picked);
    snap_->setVisible(picked);
    // The caption differs between plane and vector, so it is set again after each change of the
    // choice and not just after a change of language.
    applyDirectionLanguage(prefs().CurrentLanguage);
}

void CylinderDialog::showEvent(QShowEvent* event) {
    FormDialog::showEvent(event);
    snap_->setChecked(prefs().ExtendedSnap != 0);
    followDirectionChoice();
}

void CylinderDialog::setDirection(const Vector3& direction) {
    edit("tx")->setText(Text(Number(direction.x)));
    edit("ty")->setText(Text(Number(direction.y)));
    edit("tz")->setText(Text(Number(direction.z)));
    edit("tL")->setText(Text(Number(VecLength(direction))));
}

bool CylinderDialog::pickVector(bool inUserSystem) {
    std::string x, y, z;
    Vector3 vector;
    if (!PickVectorIntoEdits(VectorPrompt.in(prefs().CurrentLanguage), false, !inUserSystem, x, y, z, vector))
        return false;
    // The pick counts as done although nothing is written, because the dialog was hidden while it
    // waited.
    if (!isVisible()) return true;
    edit("tx")->setText(Text(x));
    edit("ty")->setText(Text(y));
    edit("tz")->setText(Text(z));
    edit("tL")->setText(Text(Number(VecLength(vector))));
    return true;
}

bool CylinderDialog::pickPlaneNormal(bool inUserSystem) {
    const PickedPlane picked =
        PickPlaneWithSnap(PlanePrompt.in(prefs().CurrentLanguage) + PromptText(CancelPrompt));
    const Plane& plane = picked.plane;
    // A normal shorter than Epsilon gives no direction and would make the division below run
    // towards infinity.
    if (!picked.ok || (picked.key != 0 && picked.key != 13) || VecLength(plane.normal) < Epsilon) return false;
    // Scaled to length 1: a normal of (0, 0, 5) becomes (0, 0, 1), and tL then shows 1 when no
    // user system is active.
    Vector3 direction = plane.normal * (1 / VecLength(plane.normal));
    // A direction in the user system is the image of the normal less the image of the origin.
    if (model().ActiveUserSystem && inUserSystem) {
        Vector3 tip, origin;
        WorldToUserCoords(direction, tip);
        WorldToUserCoords({0, 0, 0}, origin);
        // The shift of the user system cancels here. With its origin at (10, 0, 0) and parallel
        // axes, the tip (0, 0, 1) maps to (-10, 0, 1) and the origin to (-10, 0, 0), which leaves
        // (0, 0, 1).
        direction = tip - origin;
    }
    if (isVisible()) setDirection(direction);
    EndPickAndRedraw();
    return true;
}

void CylinderDialog::pickDirection() {
    const int item = directionChoice();
    if (item != NormalToPlane && item != AnyDirection) return;
    const auto* world = findChild<QCheckBox*>(QStringLiteral("CBKS"));
    // A hidden world-system box means world coordinates, the same as a checked one. This is read
    // before the step and handed over by value, so the pick keeps the setting it was started with.
    const bool inUserSystem = world && world->isVisible() && !world->isChecked();
    FocusDrawing(*this);
    runStep([this, item, inUserSystem] {
        WithDialogSnap(snap_, [&] { item == AnyDirection ? pickVector(inUserSystem) : pickPlaneNormal(inUserSystem); });
        if (!isVisible()) {  // closed meanwhile: the pick's marks go
            CancelRunningCommand();
            RegenerateScene(nullptr);
            return;
        }
        activateWindow();
        // The pick's result is not looked at, so OK gets the focus after a cancelled pick too.
        if (auto* ok = findChild<QPushButton*>(QStringLiteral("BOK"))) ok->setFocus();
    });
}

}  // namespace kiv
