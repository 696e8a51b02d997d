/*
 * Gives one segment a new length or runs it up to a target. The segment comes from a pick in the
 * drawing or from the object already picked when the window opens; either way chooseSegment stores
 * it with its two ends and unlocks the choices and OK. Target picks only store a line or plane,
 * and nothing is calculated until writeConfirmed runs. That method works out the new end from the
 * stored points, closes the window and then replaces the segment. followChoice keeps the visible
 * controls in step with the radio buttons.
 */
#include "ui/dialogs/segment_length_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "commands/segment_length_change.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "dialogs/attribute_dialogs.h"
#include "dialogs/segment_length.h"
#include "display/regenerate.h"
#include "picking/pickers.h"
#include "picking/plane_picker.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "platform/ui.h"
#include "ui/dialogs/dialog_point_pick.h"
#include "ui/dialogs/pick_label.h"

namespace kiv {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

int32_t Language() { return prefs().CurrentLanguage; }

std::string WithCancel(const std::string& prompt) { return prompt + CurrentText(PromptTexts[9]); }

QPushButton* ClickLabel(QWidget* parent, const char* name) {
    auto* label = NewPickLabel(QString::fromLatin1(name), parent);
    return label;
}

}  // namespace

SegmentLengthWindow::SegmentLengthWindow(QWidget* parent) : FormDialog(SegmentLengthDialog(), parent) {
    segmentLabel_ = ClickLabel(this, "LPStr");
    targetLabel_ = ClickLabel(this, "LP1");
    // The cast is unchecked, so the form's layout has to stay a QVBoxLayout.
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->insertWidget(0, segmentLabel_);
    // Inserting at count() - 1 puts the label just before the column's last item: with four items
    // it takes index 3 and the last one moves to 4.
    column->insertWidget(column->count() - 1, targetLabel_);
    connect(segmentLabel_, &QPushButton::clicked, this, [this] {
        FocusDrawing(*this);
        runStep([this] { pickSegment(); });
    });
    connect(targetLabel_, &QPushButton::clicked, this, [this] {
        FocusDrawing(*this);
        runStep([this] { pickTarget(); });
    });
    // A change of choice toggles two buttons, one off and one on. Reacting only to the one going
    // on runs followChoice once per change.
    for (int i = 0; i < 3; ++i)
        if (auto* item = findChild<QRadioButton*>(QStringLiteral("OPTl%1").arg(i)))
            connect(item, &QRadioButton::toggled, this, [this](bool on) {
                if (on) followChoice();
            });
    // Ticking starts the field at 100 percent, unticking brings back the segment's own length. A
    // number typed before the switch is overwritten both times.
    if (auto* box = findChild<QCheckBox*>(QString::fromLatin1(PercentBox)))
        connect(box, &QCheckBox::toggled, this, [this](bool on) {
            field(0)->setText(on ? QStringLiteral("100") : Text(initialLength_));
        });
    // The two labels are created after the base constructor has run, so their captions are first
    // set here.
    applyLanguage(Language());
}

void SegmentLengthWindow::applyLanguage(int32_t language) {
    FormDialog::applyLanguage(language);
    segmentLabel_->setText(Text(ChooseSegmentCaption.in(language)));
    // One label serves both kinds of target. With the length choice it gets the line caption,
    // which does not show because followChoice hides the label.
    const bool plane = findChild<QRadioButton*>(QStringLiteral("OPTl2"))->isChecked();
    targetLabel_->setText(Text((plane ? ChoosePlaneCaption : ChooseLineCaption).in(language)));
}

// The order matters: checking OPTl0 can fire followChoice, which shows the field and the percent
// box, so the hiding comes after it. Unticking the percent box writes initialLength_ into the
// field, so that text is cleared first.
void SegmentLengthWindow::reset() {
    segment_ = nullptr;
    targetLine_.reset();
    targetPlane_.reset();
    initialLength_.clear();
    findChild<QRadioButton*>(QStringLiteral("OPTl0"))->setChecked(true);
    findChild<QCheckBox*>(QString::fromLatin1(PercentBox))->setChecked(false);
    findChild<QWidget*>(QString::fromLatin1(SegmentLengthChoice))->setEnabled(false);
    field(0)->setVisible(false);
    findChild<QCheckBox*>(QString::fromLatin1(PercentBox))->setVisible(false);
    targetLabel_->setVisible(false);
    findChild<QPushButton*>(QStringLiteral("BOK"))->setEnabled(false);
}

void SegmentLengthWindow::showEvent(QShowEvent* event) {
    FormDialog::showEvent(event);
    reset();
    // Opened from a segment's pop-up menu: that segment, from its last point.
    Objektdaten* picked = pick().PickedObject;
    // The last point is passed as A and therefore stays; the end at the first point is the one
    // that moves. This has to follow reset(), which would otherwise forget the segment again.
    if (prefs().SelectionPreset && picked && picked->firstPoint && picked->lastPoint)
        chooseSegment(picked, picked->lastPoint->position, picked->firstPoint->position);
}

void SegmentLengthWindow::chooseSegment(Objektdaten* segment, const Vector3& a, const Vector3& b) {
    segment_ = segment;
    a_ = a;
    b_ = b;
    initialLength_ = SegmentLengthText(a, b);
    findChild<QWidget*>(QString::fromLatin1(SegmentLengthChoice))->setEnabled(true);
    findChild<QRadioButton*>(QStringLiteral("OPTl0"))->setChecked(true);
    field(0)->setText(Text(initialLength_));
    // Called directly because setChecked sends no signal when OPTl0 was already on, and the field
    // would then stay hidden after reset().
    followChoice();
    findChild<QPushButton*>(QStringLiteral("BOK"))->setEnabled(true);
}

void SegmentLengthWindow::setTargetLine(const Vector3& start, const Vector3& end) { targetLine_ = {start, end}; }

void SegmentLengthWindow::setTargetPlane(const Plane& plane) { targetPlane_ = plane; }

void SegmentLengthWindow::followChoice() {
    const bool byLength = findChild<QRadioButton*>(QStringLiteral("OPTl0"))->isChecked();
    field(0)->setVisible(byLength);
    field(0)->setEnabled(byLength);
    findChild<QCheckBox*>(QString::fromLatin1(PercentBox))->setVisible(byLength);
    targetLabel_->setVisible(!byLength);
    // A switch between line and plane changes the target label's caption, which applyLanguage
    // picks from the checked button.
    applyLanguage(Language());
    if (byLength) field(0)->setFocus();
}

// Asks again until a usable segment is picked, Esc is pressed or the window is closed. Only an
// accepted pick reaches chooseSegment, so a cancelled one leaves the earlier segment in place.
void SegmentLengthWindow::pickSegment() {
    initialLength_.clear();
    bool accepted = false;
    for (;;) {
        PointNode* p1 = nullptr;
        PointNode* p2 = nullptr;
        EdgeNode* edge = nullptr;
        Objektdaten* object = nullptr;
        uint8_t ok = 0;
        uint16_t key = 0;
        PickSegment(WithCancel(SegmentPrompt.in(Language())), p1, p2, edge, object, ok, key);
        // The window can be closed while the pick waits, so its visibility is tested before the
        // result is used.
        if (!isVisible() || key == PickEscKey) break;
        if (!ok || !object || !p1 || !p2) continue;
        // An object with a negative group is turned down with message 77, and the pick starts
        // over.
        if (object->group < 0) {
            ShowNumberedMessageNear(77, 0, 100);
            continue;
        }
        if (object->edgeCount != 1) continue;  // only segment objects
        // The first point returned becomes the end that stays, the second the end that moves.
        chooseSegment(object, p1->position, p2->position);
        accepted = true;
        break;
    }
    if (!isVisible()) return;
    // After Esc, OK stays available if a segment had been chosen before.
    findChild<QPushButton*>(QStringLiteral("BOK"))->setEnabled(accepted || segment_);
    activateWindow();
}

// Stores the target for OK and changes nothing in the drawing. The kind is read once at the start,
// so the loop keeps to it even if the radio buttons change meanwhile.
void SegmentLengthWindow::pickTarget() {
    const bool plane = findChild<QRadioButton*>(QStringLiteral("OPTl2"))->isChecked();
    const std::string start = TargetPromptStart.in(Language());
    for (;;) {
        uint8_t ok = 0;
        uint16_t key = 0;
        Objektdaten* object = nullptr;
        if (plane) {
            Vector3 normal;
            Plane picked;
            FaceNode* face = nullptr;
            EdgeUseNode* use = nullptr;
            PickPlane(WithCancel(start + PlanePromptFirst.in(Language()) + CurrentText(PromptTexts[4]) +
                                 PlanePromptLast.in(Language())),
                      ok, normal, picked, object, face, use, key);
            // Stored only on success, so a cancelled pick keeps the plane chosen earlier.
            if (ok && key != PickEscKey) setTargetPlane(picked);
        } else {
            // Unlike the plane, the old line is dropped before the new pick begins.
            targetLine_.reset();
            PointNode* p1 = nullptr;
            PointNode* p2 = nullptr;
            EdgeNode* edge = nullptr;
            // Edge snapping is switched on for this one pick and off right after it, on each pass,
            // so that it does not carry over into other picks.
            pick().SnapToEdges = 1;
            PickSegment(WithCancel(start + LinePrompt.in(Language())), p1, p2, edge, object, ok, key);
            pick().SnapToEdges = 0;
            if (ok && key == 0 && p1 && p2) setTargetLine(p1->position, p2->position);
        }
        if (!isVisible() || key == PickEscKey || ok) break;
    }
    if (isVisible()) activateWindow();
}

// chosen[0] is the radio choice (0 length, 1 line, 2 plane) and chosen[1] is 1 when the percent
// box is ticked. The typed number of field(0) is read from slot 1.
bool SegmentLengthWindow::writeConfirmed(std::vector<FormField>& fields, const std::vector<int>& chosen) {
    if (!segment_) return false;
    const int choice = chosen.empty() ? 0 : chosen[0];
    if (choice == 0) {
        FormValues values;
        ReadFormValuesQuiet(fields, values);
        const bool percent = chosen.size() > 1 && chosen[1] == 1;
        const std::optional<Vector3> end = EndAtLength(a_, b_, values.slot(1), percent);
        if (!end) {  // a segment without length has no direction to keep
            QApplication::beep();
            field(0)->setFocus();
            return false;
        }
        // accept() ends in done(), which clears segment_, so the pointer is copied first. The end
        // points are held by value and outlive the closing.
        Objektdaten* segment = segment_;
        segment_ = nullptr;
        accept();
        ReplaceSegment(segment, a_, *end, nullptr);
        return true;
    }
    SegmentUpToTarget target;
    // A target counts only with its own choice: a plane picked earlier is ignored once the line is
    // chosen, and the other way round.
    if (choice == 1 && targetLine_) target = SegmentUpToLine(a_, b_, targetLine_->first, targetLine_->second);
    if (choice == 2 && targetPlane_) target = SegmentUpToPlane(a_, b_, *targetPlane_);
    if (!target.meets) return false;
    Objektdaten* segment = segment_;
    segment_ = nullptr;
    accept();
    // The segment already ends at the target, so it is kept as it is and only the scene is
    // redrawn.
    if (target.atEnd) {
        RegenerateScene(nullptr);
        return true;
    }
    // Only the plane choice hands over the new end a second time, by address. It points into the
    // local target, which lives until this method returns.
    ReplaceSegment(segment, target.from, target.to, choice == 2 ? &target.to : nullptr);
    return true;
}

// Runs for OK and cancel alike. Clearing the preset and the picked object keeps the next showEvent
// from taking up the same segment again.
void SegmentLengthWindow::done(int result) {
    prefs().SelectionPreset = 0;
    pick().PickedObject = nullptr;
    HideMessageWindow();
    segment_ = nullptr;
    FormDialog::done(result);
}

}  // namespace kiv
