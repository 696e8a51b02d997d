/*
 * Adds picking from the drawing to a hyperbolic paraboloid form: a click hides the window, takes a
 * segment and writes its six coordinates as text into the fields of one directrix. The object the
 * segment belongs to is remembered, and a box then offers to keep or delete it. Confirming deletes
 * the objects whose box is cleared and leaves the writing to the base form, which works from the
 * texts. The picking_ flag tells showEvent whether the window is coming back from a pick or being
 * opened afresh.
 */
#include "ui/dialogs/hyperbolic_paraboloid_window.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <exception>

#include "core/edge_face_lists.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "core/user_systems.h"
#include "dialogs/hyperbolic_paraboloid_dialog.h"
#include "picking/snap_dialog_picks.h"
#include "platform/display_services.h"
#include "platform/pick_state.h"
#include "protocol/object_store.h"
#include "ui/dialogs/dialog_point_pick.h"
#include "ui/dialogs/pick_label.h"

namespace kiv {

namespace {

constexpr uint8_t HighlightStyle = 2;
const Caption ExtendedSnapCaption{"&erw.Punktfang", "&ext.snap"};

QString Text(const std::string& s) { return QString::fromStdString(s); }

bool VisibleObjects() { return model().ObjectCount - model().HiddenObjectCount > 0; }

// start and end hold a segment only if taken is true. edge can be null even then, when the ends
// are two points rather than an edge.
struct PickedSegment {
    bool taken = false;
    Vector3 start, end;
    EdgeNode* edge = nullptr;
};

// Counts as taken only with ok set, no key reported and both points present; anything else gives
// an untaken segment.
PickedSegment PickSegmentFromDrawing(const std::string& prompt) {
    PointNode *first = nullptr, *second = nullptr;
    PickedSegment picked;
    Objektdaten* object = nullptr;
    uint8_t ok = 0;
    uint16_t key = 0;
    try {
        PickSegmentWithSnap(prompt, first, second, picked.edge, object, ok, key);
    } catch (const std::exception&) {
        ok = 0;  // a failed pick leaves the dialog as it was
    }
    // An exception is caught above, so the snap state is reset after a failed pick as well as a
    // good one.
    pick().SnapToEdges = 0;
    pick().SnapEdge = nullptr;
    pick().SnapDialogConfirmed = 0;
    picked.taken = ok && key == 0 && first && second;
    // The positions are copied out, so callers do not depend on the point nodes.
    if (picked.taken) {
        picked.start = first->position;
        picked.end = second->position;
    }
    return picked;
}

}  // namespace

HyperbolicParaboloidWindow::HyperbolicParaboloidWindow(QWidget* parent)
    : FormDialog(HyperbolicParaboloidDialog(), parent) {
    auto* rows = new QGridLayout;
    for (int which = 0; which < 2; ++which) {
        const DirectrixPick& p = DirectrixPickOf(which);
        headings_[static_cast<size_t>(which)] = new QLabel(this);
        auto* label = NewPickLabel(Text(p.name), this);
        connect(label, &QPushButton::clicked, this, [this, which] { pickDirectrix(which); });
        pickLabels_[static_cast<size_t>(which)] = label;
        rows->addWidget(headings_[static_cast<size_t>(which)], which, 0);
        rows->addWidget(label, which, 1);
    }
    extendedSnap_ = new QCheckBox(this);
    extendedSnap_->setObjectName(QStringLiteral("CHpf"));
    rows->addWidget(extendedSnap_, 2, 0, 1, 2);
    for (int which = 0; which < 2; ++which) {
        auto* box = new QCheckBox(this);
        box->setObjectName(Text(DirectrixPickOf(which).keepBox.name));
        box->setChecked(true);
        box->hide();
        // The keep boxes take rows 3 and 4, below the two pick rows and the snap box in row 2.
        rows->addWidget(box, 3 + which, 0, 1, 2);
        keepBoxes_[static_cast<size_t>(which)] = box;
    }
    auto* column = static_cast<QBoxLayout*>(layout());
    column->insertLayout(1, rows);  // below the fields
    applyAllTexts(prefs().CurrentLanguage);
}

void HyperbolicParaboloidWindow::applyAllTexts(int32_t language) {
    applyLanguage(language);
    for (int which = 0; which < 2; ++which) {
        const DirectrixPick& p = DirectrixPickOf(which);
        headings_[static_cast<size_t>(which)]->setText(Text(p.heading.in(language)));
        pickLabels_[static_cast<size_t>(which)]->setText(Text(p.caption.in(language)));
        keepBox(which)->setText(Text(p.keepBox.caption.in(language)));
    }
    extendedSnap_->setText(Text(ExtendedSnapCaption.in(language)));
}

// A fresh opening reads the snap preference again and forgets picked objects. During a pick both
// must survive, since the first directrix may already be set when the second is picked.
void HyperbolicParaboloidWindow::showEvent(QShowEvent* event) {
    FormDialog::showEvent(event);
    applyAllTexts(prefs().CurrentLanguage);
    const bool visible = VisibleObjects();
    for (QPushButton* label : pickLabels_) label->setEnabled(visible);
    extendedSnap_->setVisible(visible);
    if (!picking_) {  // back from a pick the picked objects stay
        extendedSnap_->setChecked(prefs().ExtendedSnap != 0);
        lineObjects_ = {};
    }
    // Comes after the reset above, so on a fresh opening both keep boxes are hidden.
    for (int which = 0; which < 2; ++which) followLineObject(which);
}

// The box is offered only when there is an object to keep or delete. A group of -1, for example,
// shows it disabled, while 0 or more lets the user change it.
void HyperbolicParaboloidWindow::followLineObject(int which) {
    const Objektdaten* object = lineObject(which);
    QCheckBox* box = keepBox(which);
    box->setVisible(object != nullptr);
    box->setEnabled(!object || object->group >= 0);  // a locked group's object stays
}

void HyperbolicParaboloidWindow::pickDirectrix(int which) {
    const auto* world = findChild<QCheckBox*>(QStringLiteral("CBKS"));
    // Read before the step hides the window: once it is hidden, isVisible() is false and picked
    // points would stay in world coordinates. The form must contain the CBKS box, as the pointer
    // is used unchecked.
    const bool inUserSystem = world->isVisible() && !world->isChecked();
    FocusDrawing(*this);
    runStep([this, which, inUserSystem] {
        const DirectrixPick& p = DirectrixPickOf(which);
        picking_ = true;
        hide();
        PickedSegment picked;
        WithDialogSnap(extendedSnap_, [&] { picked = PickSegmentFromDrawing(p.prompt.in(prefs().CurrentLanguage)); });
        // If the dialog was ended while the pick ran, it must not be shown again, so only the flag
        // is reset.
        if (endedDuringStep()) {
            picking_ = false;
            return;
        }
        if (picked.taken) {
            displayServices().drawEdgeInAllViews(picked.start, picked.end, HighlightStyle, false);
            Vector3 ends[2] = {picked.start, picked.end};
            // The input is a temporary copy because the result goes into the same variable; the
            // conversion thus never reads a half-written point.
            if (inUserSystem)
                for (Vector3& end : ends) WorldToUserCoords(Vector3(end), end);
            // k / 3 selects the end and k % 3 the coordinate: k = 4 gives end 1 and remainder 1,
            // the y of the second point. p.fields must list its names in that order.
            for (int k = 0; k < 6; ++k) {
                const Vector3& end = ends[k / 3];
                const Extended c = k % 3 == 0 ? end.x : k % 3 == 1 ? end.y : end.z;
                findChild<QLineEdit*>(QString::fromLatin1(p.fields[k]))->setText(Text(FormatNumberDefault(c)));
            }
        }
        // picking_ is still true here, so showEvent keeps the remembered objects; it is cleared
        // only after the window is back.
        show();
        raise();
        activateWindow();
        picking_ = false;
        // A pick that took nothing, or two points without an edge, clears this entry, so no object
        // from an earlier pick is left to be deleted for it.
        lineObjects_[static_cast<size_t>(which)] = picked.taken && picked.edge ? FindSegmentObject(picked.edge) : nullptr;
        followLineObject(which);
        findChild<QLineEdit*>(QString::fromLatin1(p.fields[0]))->setFocus();
    });
}

// Calls QDialog directly and so passes over the base form's own handling of the release.
void HyperbolicParaboloidWindow::mouseReleaseEvent(QMouseEvent* event) {
    QDialog::mouseReleaseEvent(event);  // no confirmation by the right button here
}

bool HyperbolicParaboloidWindow::writeConfirmed(std::vector<FormField>& fields, const std::vector<int>& chosen) {
    // The surface is written from the fields' texts, so the directrices' own
    // objects may go first; their lines leave the protocol with them.
    for (int which = 0; which < 2; ++which)
        if (Objektdaten* object = lineObject(which); object && !keepBox(which)->isChecked()) DeleteObject(1, object);
    // Cleared before the base class writes, so that lineObject() no longer returns objects just
    // deleted.
    lineObjects_ = {};
    return FormDialog::writeConfirmed(fields, chosen);
}

// Hides and enables the boxes again, so a lock from this session does not carry over to the next
// opening.
void HyperbolicParaboloidWindow::done(int result) {
    for (int which = 0; which < 2; ++which) {
        keepBox(which)->setEnabled(true);
        keepBox(which)->hide();
    }
    FormDialog::done(result);
}

}  // namespace kiv
