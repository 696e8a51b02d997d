// The VRML options window: the U3D boxes follow the model and each other, a
// manual angle out of range keeps the window open, and OK gives the options
// shown, the chosen sky colour among them.

#include "ui/export/vrml_options_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <functional>

#include "app/qt_test_environment.h"
#include "core/preferences.h"
#include "protocol/variable_definitions.h"
#include "support/headless_fixture.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

// Opens the options window modally and works its controls by object name, as a user would. Ask
// queues the steps on a timer and then blocks in the window's own ask; the steps run inside that
// wait and copy what they see into variables of the test, which checks them afterwards together
// with the returned choice. A choice comes back when OK accepts the input; closing the window
// otherwise gives none. Tests on animation fill the variable definitions and protocol lines before
// asking, since the window's offer depends on them.
class VrmlOptionsWindowTest : public test::HeadlessModelTest {
protected:
    // The steps run while the window waits; then it is closed unless they ended it.
    std::optional<VrmlDialogChoice> Ask(bool faces, std::function<void(QWidget&)> steps) {
        // The timer has to be set before ask, which returns only when the window has closed. An
        // assertion that fails in here leaves just this function, not the test.
        QTimer::singleShot(0, [steps] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            steps(*dialog);
            // Without this, steps that leave the window open would keep ask waiting for ever.
            if (dialog->isVisible()) dialog->close();
        });
        return window.ask(faces);
    }
    template <typename T>
    static T* Child(QWidget& dialog, const char* name) {
        // The search needs both name and type to match, so a control that changes its class is
        // reported as missing too.
        T* child = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // One window serves successive asks within a test, so a later ask must not depend on it being
    // new.
    VrmlOptionsWindow window{nullptr};
};

TEST_F(VrmlOptionsWindowTest, TheU3dBoxesNeedFacesAndFollowEachOther) {
    // Set to the opposite of what is expected, so the test also fails if the steps never run. The
    // other tests start most of their flags the same way.
    bool u3dEnabled = true, contourEnabled = true;
    Ask(false, [&](QWidget& d) {
        u3dEnabled = Child<QCheckBox>(d, "CHU3D")->isEnabled();
        contourEnabled = Child<QCheckBox>(d, "CHKont")->isEnabled();
    });
    EXPECT_FALSE(u3dEnabled);
    EXPECT_FALSE(contourEnabled);

    // With faces the contour box is still closed at first; ticking CHU3D opens it. Both ticks must
    // then arrive in the choice.
    bool contourBefore = true, contourAfter = false;
    const std::optional<VrmlDialogChoice> choice = Ask(true, [&](QWidget& d) {
        contourBefore = Child<QCheckBox>(d, "CHKont")->isEnabled();
        Child<QCheckBox>(d, "CHU3D")->click();
        contourAfter = Child<QCheckBox>(d, "CHKont")->isEnabled();
        Child<QCheckBox>(d, "CHKont")->click();
        Child<QPushButton>(d, "BOK")->click();
    });
    EXPECT_FALSE(contourBefore);
    EXPECT_TRUE(contourAfter);
    ASSERT_TRUE(choice);
    EXPECT_TRUE(choice->u3dCompatible);
    EXPECT_TRUE(choice->allFacesWithContour);
}

// A variable alone is not enough: the second case defines a but moves by a fixed 2, and the
// controls stay hidden. They appear in the third, where the movement is 2*a.
TEST_F(VrmlOptionsWindowTest, TheAnimationControlsShowOnlyWhenTheProjectAnimates) {
    struct Case {
        std::vector<std::string> definitions, lines;
        bool offered;
    };
    const std::vector<Case> cases = {
        {{}, {"EW rot,1,Projekt", "  T(2,0,0)"}, false},
        {{"a = 0..1,0.25"}, {"EW rot,1,Projekt", "  T(2,0,0)"}, false},
        {{"a = 0..1,0.25"}, {"EW rot,1,Projekt", "  T(2*a,0,0)"}, true},
    };
    for (const Case& c : cases) {
        // Clears the model, or the protocol lines of one case would still be there in the next.
        FinaliseAll();
        InitialiseAll();
        variableDefinitions().DefinitionLines = c.definitions;
        // Reads the definition lines just set, so it has to follow them and come before the window
        // looks for animation.
        ASSERT_TRUE(ParseVariableDefinitions());
        test::AppendProtocolLines(c.lines);
        bool offered = !c.offered, durationBefore = true, durationAfter = false, percentShown = false;
        Ask(true, [&](QWidget& d) {
            offered = Child<QCheckBox>(d, "expo")->isVisible();
            durationBefore = Child<QLineEdit>(d, "UDpos")->isVisible();
            // When nothing is offered, the two flags left unset stay false, which is what the
            // checks below expect for these cases.
            if (!offered) return;
            Child<QCheckBox>(d, "expo")->click();
            // The duration field is hidden until expo is ticked, and the percent field is looked
            // at once CHtransp is ticked as well.
            durationAfter = Child<QLineEdit>(d, "UDpos")->isVisible();
            Child<QCheckBox>(d, "CHtransp")->click();
            percentShown = Child<QLineEdit>(d, "Eproz")->isVisible();
        });
        EXPECT_EQ(offered, c.offered);
        EXPECT_FALSE(durationBefore);
        EXPECT_EQ(durationAfter, c.offered);
        EXPECT_EQ(percentShown, c.offered);
    }
}

TEST_F(VrmlOptionsWindowTest, TheAnimationChoicesReachTheExport) {
    variableDefinitions().DefinitionLines = {"a = 0..1,0.25"};
    ASSERT_TRUE(ParseVariableDefinitions());
    test::AppendProtocolLines({"EW rot,1,Projekt", "  D(0,0,90*a)"});
    bool repeatAfterSingle = true, singleAfterRepeat = true, openAfterBadDuration = false;
    bool expoAfterU3d = true, expoEnabledAfterU3d = true;
    const std::optional<VrmlDialogChoice> choice = Ask(true, [&](QWidget& d) {
        // With U3D ticked, expo must be off and disabled. The second click on CHU3D frees it
        // again; a click on a disabled box would do nothing and the steps after it would fail.
        Child<QCheckBox>(d, "CHU3D")->click();
        expoAfterU3d = Child<QCheckBox>(d, "expo")->isChecked();
        expoEnabledAfterU3d = Child<QCheckBox>(d, "expo")->isEnabled();
        Child<QCheckBox>(d, "CHU3D")->click();
        Child<QCheckBox>(d, "expo")->click();
        // The boxes wied and einz exclude each other. Ticking einz clears wied, and ticking wied
        // again clears einz, so the repeat is what remains for the export.
        Child<QCheckBox>(d, "wied")->click();
        Child<QCheckBox>(d, "einz")->click();
        repeatAfterSingle = Child<QCheckBox>(d, "wied")->isChecked();
        Child<QCheckBox>(d, "wied")->click();
        singleAfterRepeat = Child<QCheckBox>(d, "einz")->isChecked();
        Child<QCheckBox>(d, "aus")->click();
        // A duration of 0 is refused and the window stays open with the other choices kept, so
        // correcting the field to 12 is enough for the second OK.
        Child<QLineEdit>(d, "UDpos")->setText("0");
        Child<QPushButton>(d, "BOK")->click();
        openAfterBadDuration = d.isVisible();
        Child<QLineEdit>(d, "UDpos")->setText("12");
        Child<QPushButton>(d, "BOK")->click();
    });
    EXPECT_FALSE(expoAfterU3d);
    EXPECT_FALSE(expoEnabledAfterU3d);
    EXPECT_FALSE(repeatAfterSingle);
    EXPECT_FALSE(singleAfterRepeat);
    EXPECT_TRUE(openAfterBadDuration);
    ASSERT_TRUE(choice);
    EXPECT_TRUE(choice->options.exportAnimations);
    EXPECT_EQ(choice->options.animationSeconds, 12);
    EXPECT_TRUE(choice->options.repeatAnimation);
    EXPECT_FALSE(choice->options.individualTimers);
    EXPECT_TRUE(choice->options.returnToStart);
    // CHtransp was not touched, so its option stays off.
    EXPECT_FALSE(choice->options.transparentAnimated);
}

TEST_F(VrmlOptionsWindowTest, AnAngleOutOfRangeKeepsTheWindowOpen) {
    bool openAfterRefusal = false;
    const std::optional<VrmlDialogChoice> choice = Ask(true, [&](QWidget& d) {
        // The limit is pi: 3.5 lies above it and is refused, 3.14 lies just below and is accepted.
        Child<QLineEdit>(d, "TGPOS")->setText(QStringLiteral("3.5"));
        Child<QPushButton>(d, "BOK")->click();
        openAfterRefusal = d.isVisible();
        Child<QLineEdit>(d, "TGPOS")->setText(QStringLiteral("3.14"));
        Child<QPushButton>(d, "BOK")->click();
    });
    EXPECT_TRUE(openAfterRefusal);
    ASSERT_TRUE(choice);
    EXPECT_DOUBLE_EQ(static_cast<double>(choice->options.creaseAngle), 3.14);
    // No step picks GLF1, so this also shows that the window comes up with the manual angle.
    EXPECT_FALSE(choice->options.automaticCrease);
}

TEST_F(VrmlOptionsWindowTest, TheScrollBarWritesTheAngleAndAutomaticClosesIt) {
    QString angle;
    bool angleEnabled = true;
    const std::optional<VrmlDialogChoice> choice = Ask(true, [&](QWidget& d) {
        QScrollBar* bar = Child<QScrollBar>(d, "GF");
        // The bar counts in hundredths, so position 123 is written as 1.23. The SliderMove action
        // then reports the move as a drag with the mouse would.
        bar->setSliderPosition(123);
        bar->triggerAction(QAbstractSlider::SliderMove);
        angle = Child<QLineEdit>(d, "TGPOS")->text();
        Child<QRadioButton>(d, "GLF0")->click();
        // Joined with "or", so the flag is false only when field and bar are both disabled.
        angleEnabled = Child<QLineEdit>(d, "TGPOS")->isEnabled() || bar->isEnabled();
        Child<QCheckBox>(d, "CHW")->click();
        Child<QPushButton>(d, "BOK")->click();
    });
    EXPECT_EQ(angle, QStringLiteral("1.23"));
    EXPECT_FALSE(angleEnabled);
    ASSERT_TRUE(choice);
    EXPECT_TRUE(choice->options.automaticCrease);
    // One click on CHW turns the option off, so the box comes up ticked.
    EXPECT_FALSE(choice->options.centreAndScaleWorld);
}

// The typed angle is the manual crease angle: it stands beside "manual" in the
// crease angle's frame, the bar below it between 0 and pi; no field of the
// window stands without a name.
TEST_F(VrmlOptionsWindowTest, TheAngleFieldStandsBesideManualInTheCreaseFrame) {
    // The captions differ in length between the languages, so the positions are checked in both.
    for (const int32_t language : {1, 0}) {
        prefs().CurrentLanguage = language;  // the window takes it when shown
        Ask(true, [language](QWidget& d) {
            const auto* frame = Child<QGroupBox>(d, "GLF");
            QLineEdit* angle = Child<QLineEdit>(d, "TGPOS");
            QRadioButton* manual = Child<QRadioButton>(d, "GLF1");
            QScrollBar* bar = Child<QScrollBar>(d, "GF");
            EXPECT_TRUE(frame->isAncestorOf(angle) && frame->isAncestorOf(bar));
            EXPECT_EQ(manual->text(), language == 1 ? QStringLiteral("manuell") : QStringLiteral("manual"));
            EXPECT_FALSE(frame->title().isEmpty());
            // The widgets may sit in different parents, so positions are mapped to the dialog
            // before they are compared.
            const QRect field(angle->mapTo(&d, QPoint(0, 0)), angle->size());
            const QRect choice(manual->mapTo(&d, QPoint(0, 0)), manual->size());
            // Beside means to the right with a gap under 60 pixels and with overlapping heights. A
            // button ending at x 150 and a field starting at 160 pass, while a field on the next
            // line fails the overlap.
            EXPECT_GE(field.left(), choice.right());
            EXPECT_LT(field.left() - choice.right(), 60);
            EXPECT_TRUE(field.top() < choice.bottom() && choice.top() < field.bottom());
            // Below the world box, no longer the first line of the window.
            EXPECT_GT(field.top(), Child<QCheckBox>(d, "CHW")->mapTo(&d, QPoint(0, 0)).y());
            const QRect track(bar->mapTo(&d, QPoint(0, 0)), bar->size());
            const QLabel* low = Child<QLabel>(d, "Label2");
            const QLabel* high = Child<QLabel>(d, "Label3");
            ASSERT_TRUE(low && high);
            EXPECT_EQ(low->text(), QStringLiteral("0"));
            EXPECT_EQ(high->text(), QString(QChar(0x03C0)));
            // The right edge of the 0 may reach the start of the bar but not cover it, and the pi
            // must start at its end or beyond.
            EXPECT_LE(low->mapTo(&d, QPoint(low->width(), 0)).x(), track.left());
            EXPECT_GE(high->mapTo(&d, QPoint(0, 0)).x(), track.right());
            // A visible field counts as named when a visible label with text has it as its buddy.
            // The angle field is excepted, because the radio button beside it serves as its name.
            for (const QLineEdit* field : d.findChildren<QLineEdit*>()) {
                if (!field->isVisibleTo(&d)) continue;
                bool named = false;
                for (const QLabel* label : d.findChildren<QLabel*>())
                    named = named || (label->buddy() == field && label->isVisibleTo(&d) && !label->text().isEmpty());
                named = named || field == angle;
                EXPECT_TRUE(named) << field->objectName().toStdString();
            }
        });
    }
}

TEST_F(VrmlOptionsWindowTest, TheSkyColourChosenGoesToTheExport) {
    // Stands in for the colour dialog, which would otherwise open and wait for input during the
    // test.
    window.pickSkyColour = [](int32_t) { return std::optional<int32_t>(0x00336699); };
    std::optional<VrmlDialogChoice> choice = Ask(true, [](QWidget& d) {
        Child<QPushButton>(d, "Bhint")->click();
        Child<QPushButton>(d, "BOK")->click();
    });
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->options.skyColour, 0x00336699);
    // A cancelled colour choice falls back to the drawing's background.
    window.pickSkyColour = [](int32_t) { return std::optional<int32_t>(); };
    // The same window had 0x00336699 from the ask before, so -1 shows that cancelling drops an
    // earlier colour instead of keeping it.
    choice = Ask(true, [](QWidget& d) {
        Child<QPushButton>(d, "Bhint")->click();
        Child<QPushButton>(d, "BOK")->click();
    });
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->options.skyColour, -1);
    EXPECT_FALSE(Ask(true, [](QWidget&) {}));  // closed without OK
}

}  // namespace
}  // namespace kiv
