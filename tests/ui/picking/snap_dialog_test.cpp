// The snap dialog offscreen: how it comes up, which modes close it at once,
// which wait for OK and its checks, and when Esc cancels.

#include "ui/picking/snap_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>

#include "app/qt_test_environment.h"
#include "core/preferences.h"
#include "platform/headless_ui.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

// Opens the snap dialog over a shown main window and drives it from inside its own modal wait. Run
// queues the steps and then calls ChooseSnapMode, which returns once the dialog has closed; the
// steps check the dialog while it is open, and the test checks the returned choice. Modes 0, 1 and
// 5 finish on the click, whereas 3 and 4 open their edit fields and finish when OK accepts the
// values. The language is read from the shared preferences, so tests that compare captions set it
// before Run.
class SnapDialogTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // Puts the headless interface in place before a dialog can open, so that messages do not
        // wait for a user.
        setUi(&headless);
        mainWindow.setGeometry(100, 120, 600, 400);
        mainWindow.show();
    }
    void TearDown() override {
        // Taken back here because the headless member is destroyed after TearDown, and the pointer
        // would outlive it.
        setUi(nullptr);
        ModelTest::TearDown();
    }

    // Runs the dialog modal; the steps act on it once it shows.
    SnapDialogChoice Run(const SnapDialogChoice& last, std::function<void(SnapDialog&)> steps) {
        // Capturing by reference works because Run is still waiting in ChooseSnapMode when the
        // timer fires, so its arguments still exist.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<SnapDialog*>(QApplication::activeModalWidget());
            // If the dialog is not the active modal widget, it is looked up as a child of the main
            // window.
            if (!dialog) dialog = mainWindow.findChild<SnapDialog*>();
            ASSERT_NE(dialog, nullptr);
            steps(*dialog);
            if (dialog->isVisible()) dialog->reject();  // a step that left it open
        });
        return ChooseSnapMode(&mainWindow, last);
    }

    // The mode is the position of the button among the radio buttons of the group, so mode 3 is
    // the fourth. Adding or moving a button in the dialog shifts what the tests click.
    static QAbstractButton* Item(SnapDialog& dialog, int mode) {
        return dialog.findChild<QGroupBox*>("OPTpf")->findChildren<QRadioButton*>().at(mode);
    }
    static QLineEdit* Edit(SnapDialog& dialog, const char* name) { return dialog.findChild<QLineEdit*>(name); }
    static QPushButton* Ok(SnapDialog& dialog) { return dialog.findChild<QPushButton*>("BOK"); }
    // Sent straight to the dialog and handled before the call returns, so keyboard focus plays no
    // part and the result can be checked on the next line.
    static void PressEsc(SnapDialog& dialog) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &press);
    }

    HeadlessUi headless;
    QWidget mainWindow;
};

TEST_F(SnapDialogTest, ItComesUpBesideTheMainWindowWithNoModeAndNoEditOpen) {
    prefs().CurrentLanguage = 0;
    SnapDialogChoice last;
    // A remembered mode is passed in to show that it is not preselected, while the remembered
    // ratio does return to its field.
    last.mode = 3;
    last.ratio1 = "4";
    const SnapDialogChoice choice = Run(last, [&](SnapDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Snap");
        EXPECT_EQ(Item(dialog, 5)->text(), "center point");
        // Measured from the window's frame, not its contents: a frame at (100, 120) puts the
        // dialog at (155, 195).
        EXPECT_EQ(dialog.pos(), mainWindow.frameGeometry().topLeft() + QPoint(55, 75));
        for (const char* name : {"T1", "T2", "T3"}) EXPECT_FALSE(Edit(dialog, name)->isEnabled()) << name;
        EXPECT_EQ(Edit(dialog, "T1")->text(), "4");
        EXPECT_FALSE(Ok(dialog)->isVisible());
        for (int mode = 0; mode < 6; ++mode) EXPECT_FALSE(Item(dialog, mode)->isChecked()) << mode;
        // With no mode chosen yet, Esc cancels, and the choice comes back without ok.
        PressEsc(dialog);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_FALSE(choice.ok);
}

TEST_F(SnapDialogTest, APointOrMidpointOrCentreClosesTheDialogAtOnce) {
    prefs().CurrentLanguage = 1;
    // These modes need no number, so the click itself accepts. The dialog is already hidden when
    // the steps end, so Run does not reject it.
    for (int mode : {0, 1, 5}) {
        const SnapDialogChoice choice = Run({}, [&](SnapDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Punktfang");
            Item(dialog, mode)->click();
            EXPECT_FALSE(dialog.isVisible()) << mode;
        });
        EXPECT_TRUE(choice.ok) << mode;
        EXPECT_EQ(choice.mode, mode);
    }
}

TEST_F(SnapDialogTest, ARatioWaitsForOkAndOkRefusesEqualTermsOfAnOuterDivision) {
    const SnapDialogChoice choice = Run({}, [&](SnapDialog& dialog) {
        Item(dialog, 3)->click();
        ASSERT_TRUE(dialog.isVisible());
        EXPECT_TRUE(Edit(dialog, "T1")->isEnabled());
        EXPECT_TRUE(Edit(dialog, "T2")->isEnabled());
        EXPECT_FALSE(Edit(dialog, "T3")->isEnabled());
        EXPECT_TRUE(Ok(dialog)->isVisible());
        EXPECT_EQ(dialog.focusWidget(), Edit(dialog, "T1"));
        PressEsc(dialog);  // a mode is chosen: Esc does not cancel
        ASSERT_TRUE(dialog.isVisible());
        // The first term is 1 by default, so this makes the ratio 1:1. No point outside a segment
        // divides it in equal parts, so OK refuses and puts the focus on the second term.
        Edit(dialog, "T2")->setText("1");
        Ok(dialog)->click();
        ASSERT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.focusWidget(), Edit(dialog, "T2"));
        Edit(dialog, "T2")->setText("2,5");
        Ok(dialog)->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_TRUE(choice.ok);
    EXPECT_EQ(choice.mode, 3);
    EXPECT_EQ(choice.ratio1, "1");
    // The comma typed as the decimal sign comes back as a point.
    EXPECT_EQ(choice.ratio2, "2.5");
}

TEST_F(SnapDialogTest, ADistanceOfZeroIsRefused) {
    const SnapDialogChoice choice = Run({}, [&](SnapDialog& dialog) {
        Item(dialog, 4)->click();
        EXPECT_FALSE(Edit(dialog, "T1")->isEnabled());
        EXPECT_TRUE(Edit(dialog, "T3")->isEnabled());
        EXPECT_EQ(dialog.focusWidget(), Edit(dialog, "T3"));
        Edit(dialog, "T3")->setText("0");
        Ok(dialog)->click();
        EXPECT_TRUE(dialog.isVisible());
        // Zero is refused, but a negative distance is accepted and returned with its sign.
        Edit(dialog, "T3")->setText("-2");
        Ok(dialog)->click();
    });
    EXPECT_TRUE(choice.ok);
    EXPECT_EQ(choice.mode, 4);
    EXPECT_EQ(choice.distance, "-2");
}

}  // namespace
}  // namespace kiv
