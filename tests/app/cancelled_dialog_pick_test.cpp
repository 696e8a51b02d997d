// A pick of a tool dialog that is cancelled, with Esc at once or after its
// first corner, leaves the dialog, the chosen objects and the view as they
// were, and forgets the Esc, which would stop what the dialog's OK runs.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdint>
#include <string>
#include <vector>

#include "app/cube_corners.h"
#include "app/dialog_items.h"
#include "app/pick_window_fixture.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "display/view_state.h"
#include "menus/command_table.h"
#include "platform/message_window.h"

namespace kiv {
namespace {

struct CancelledPick {
    const char* dialog;
    const char* group;  // a radio group whose item must be chosen first, or empty
    int item;
    const char* label;
    int cornersBeforeEsc;  // 1 only where one corner does not end the pick
};

const CancelledPick CancelledPicks[] = {
    {"FVerschieben", "", 0, "TLSV", 0},      // a vector from two points
    {"FVerschieben", "", 0, "TLSV", 1},
    {"FSpiegeln", "Keb", 3, "Label11", 0},   // a plane
    {"FSpiegeln", "Keb", 3, "Label11", 1},
    {"TFstrecke", "", 0, "LP2", 0},          // a point into the edits
    {"TFskalxy", "", 0, "TLz", 0},           // a length
    {"FSpline", "KEb", 3, "Label11", 1},     // the plane of a plane curve
    {"TFkonoid", "Keb", 3, "Label22", 1},    // a director plane
    {"TFallgzyl", "modell", 4, "TLSV", 1},   // a direction
    {"TFtrennen", "Keb", 3, "Label11", 1},   // the cutting plane
};

class CancelledDialogPickTest : public test::PickWindowTest {
protected:
    QDialog* Open(const char* name) {
        QDialog* dialog = window->findChild<QDialog*>(QString::fromLatin1(name));
        if (!dialog) return nullptr;
        const CommandRow* row = FindCommandByName(dialog->property(DialogItemProperty).toString().toStdString());
        if (!row) return nullptr;
        window->updateMenuState();
        window->menuItem(row->id)->trigger();
        return test::ProcessEventsUntil([dialog] { return dialog->isVisible(); }) ? dialog : nullptr;
    }
    // The pick started by the label, answered by a click on each corner asked for and then Esc.
    void PickThenEsc(QPushButton* label, int corners) {
        waits = 0;
        const std::vector<Vector3> clear = test::ClearCubeCorners();
        WhenPickWaits([this, clear, corners] { AnswerWait(clear, corners); });
        label->click();
        ASSERT_TRUE(test::ProcessEventsUntil([this] { return CommandsIdle(); }));
        EXPECT_EQ(waits, corners + 1);
    }
    void AnswerWait(std::vector<Vector3> corners, int left) {
        ++waits;
        if (left == 0) return KeyUp(Qt::Key_Escape);
        const std::string prompt = GetStatusText();
        Click(test::PixelOfPoint(corners.back()), Qt::LeftButton);
        corners.pop_back();
        // The corner taken, the same pick asks for its next element.
        WhenReady([this, prompt] { return window->pickSessions().waiting() && GetStatusText() != prompt; },
                  [this, corners, left] { AnswerWait(corners, left - 1); });
    }
    int waits = 0;
};

// What a pick may disturb: the dialog's entries, the chosen objects, the
// view, the pick filters and the model.
std::vector<std::string> State(const QDialog& dialog) {
    std::vector<std::string> state;
    const ModelState& m = model();
    const Preferences& p = prefs();
    for (const SelectionEntry* entry : Walk(m.SelectionHead, m.SelectionTail))
        state.push_back("chosen " + std::to_string(reinterpret_cast<uintptr_t>(entry->object)));
    state.push_back("objects " + std::to_string(m.ObjectCount) + " hidden " + std::to_string(m.HiddenObjectCount) +
                    " Boolean " + std::to_string(m.BooleanMode));
    state.push_back("view " + std::to_string(view().HiddenLineMode) + " " + std::to_string(view().OutlineOnly));
    state.push_back("filters " + std::to_string(p.PickSolidsOnly) + std::to_string(p.PickNetsOnly) +
                    std::to_string(p.Pick2DOnly) + std::to_string(p.PickPlaneObjectsOnly) +
                    std::to_string(p.PickPolygonCornersOnly) + std::to_string(p.ExtendedSnap) +
                    std::to_string(p.SelectionPreset) + std::to_string(p.TextObjectsPickable) +
                    std::to_string(p.NegativeGroupsPickable));
    for (const QLineEdit* edit : dialog.findChildren<QLineEdit*>())
        state.push_back(edit->objectName().toStdString() + " = " + edit->text().toStdString() +
                        (edit->isEnabled() ? "" : " (off)"));
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (button->isCheckable()) state.push_back(button->text().toStdString() + (button->isChecked() ? " x" : " o"));
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        state.push_back(label->objectName().toStdString() + ": " + label->text().toStdString());
    return state;
}

TEST_F(CancelledDialogPickTest, ACancelledPickLeavesTheToolDialogAsItWas) {
    for (const CancelledPick& c : CancelledPicks) {
        SCOPED_TRACE(std::string(c.dialog) + " " + c.label + " after " + std::to_string(c.cornersBeforeEsc));
        QDialog* dialog = Open(c.dialog);
        ASSERT_TRUE(dialog);
        if (*c.group) {
            const QWidget* group = dialog->findChild<QWidget*>(QString::fromLatin1(c.group));
            group->findChildren<QRadioButton*>().at(c.item)->click();
        }
        auto* label = dialog->findChild<QPushButton*>(QString::fromLatin1(c.label));
        ASSERT_TRUE(label && label->isVisible());
        const std::vector<std::string> before = State(*dialog);
        PickThenEsc(label, c.cornersBeforeEsc);
        EXPECT_NE(model().LastKey, EscKey);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(State(*dialog), before);
        dialog->close();
    }
}

}  // namespace
}  // namespace kiv
