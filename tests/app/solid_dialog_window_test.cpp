// The solid dialogs in the shown main window: opened from their menu items,
// typed into, confirmed with Enter or left with Esc; the object lands in the
// model, a refusal keeps the window open, and undo takes the lines back.

#include "app/solid_dialog_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "app/info_window.h"
#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "core/list.h"
#include "dialogs/dialog_frame.h"
#include "display/undo_history.h"
#include "display/view_pixels.h"
#include "platform/ui.h"
#include "ui/dialogs/form_dialog.h"
#include "ui/dialogs/sketch_view.h"

namespace kiv {
namespace {

// Drives the non-modal solid forms through real key and mouse events and judges them by what
// reaches the model: its protocol lines, its object count and the message on show. A test copies
// the protocol, opens a form by its menu item, fills fields found by object name, confirms, and
// compares the protocol with the copy. The model holds one object when a test begins, so one
// accepted form makes two. Events must be processed after each action before its effect is read,
// which the helpers do with a short wait.
class SolidDialogWindowTest : public test::PickWindowTest {
protected:
    // The base set-up must run first, since the snapshot has to hold the model it prepares.
    void SetUp() override {
        PickWindowTest::SetUp();
        SaveUndoSnapshot();  // the protocol before any dialog, for undo to return to
    }
    // The checks here are non-fatal because a fatal gtest assertion cannot stand in a function
    // that returns a value. The result can therefore be null, and callers assert it before use.
    FormDialog* Open(CommandId item) {
        QAction* action = window->menuItem(item);
        EXPECT_TRUE(action->isEnabled()) << item;
        action->trigger();
        test::ProcessEventsFor(20);
        FormDialog* dialog = SolidDialogOfItem(*window, item);
        EXPECT_TRUE(dialog && dialog->isVisible()) << item;
        return dialog;
    }
    // Gives null when no line edit of that name exists, also when the name belongs to a widget of
    // another class.
    static QLineEdit* Field(FormDialog* dialog, const char* name) {
        return dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    // Selecting everything first makes the typed keys replace the old content; without it they
    // would be added to the value already in the field.
    static void Type(QLineEdit* edit, const char* text) {
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }
    static void Press(QWidget* widget, Qt::Key key) {
        QTest::keyClick(widget, key);
        test::ProcessEventsFor(20);
    }
    // Copies the text of each line, so a list taken earlier stays comparable after the model has
    // been changed or undone.
    static std::vector<std::string> Protocol() {
        std::vector<std::string> lines;
        for (Texte* line : Walk(model().ProtocolHead, model().ProtocolTail)) lines.push_back(line->line);
        return lines;
    }
    // Reads the header style at the moment of the call, so the expected line follows whatever
    // colour, width and group are current instead of fixing them in the test.
    static std::string Header(const std::string& keyword) {
        const HeaderStyle s = CurrentHeaderStyle();
        return keyword + " " + s.colour + "," + std::to_string(s.width) + "," + s.group;
    }
};

TEST_F(SolidDialogWindowTest, TheCubeDialogWritesItsCubeAndUndoTakesItBack) {
    const std::vector<std::string> before = Protocol();
    FormDialog* dialog = Open(CommandId::Cube);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->isModal());
    // The distance is the horizontal plus the vertical offset of the two centres, so being 2
    // pixels off in both directions still passes.
    EXPECT_LE((dialog->frameGeometry().center() - window->frameGeometry().center()).manhattanLength(), 4);
    EXPECT_EQ(dialog->focusWidget(), Field(dialog, "Seite"));

    // A side of zero is refused: the window stays, the caret remains in the field, a message shows
    // and the protocol is untouched.
    Type(Field(dialog, "Seite"), "0");
    Press(Field(dialog, "Seite"), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->focusWidget(), Field(dialog, "Seite"));
    EXPECT_TRUE(ui().messageVisible());
    EXPECT_EQ(Protocol(), before);

    // The same window accepts the corrected value. A decimal comma is taken as typed and written
    // as a point, and the one side fills all three sizes, so 2,5 becomes S(2.5,2.5,2.5).
    Type(Field(dialog, "Seite"), "2,5");
    Press(Field(dialog, "Seite"), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(ui().messageVisible());
    std::vector<std::string> expected = before;
    expected.push_back(Header("EW"));
    expected.push_back("  S(2.5,2.5,2.5)");
    EXPECT_EQ(Protocol(), expected);
    EXPECT_EQ(model().ObjectCount, 2);

    // One undo step removes both lines of the cube together and returns to the snapshot taken in
    // the set-up.
    window->menuItem(CommandId::Undo)->trigger();
    test::ProcessEventsFor(20);
    EXPECT_EQ(Protocol(), before);
    EXPECT_EQ(model().ObjectCount, 1);
}

// An emptied field after a refusal: the old message goes, the new one tells of the empty field.
TEST_F(SolidDialogWindowTest, AnEmptyFieldSaysSoInPlaceOfTheOldMessage) {
    const std::vector<std::string> before = Protocol();
    FormDialog* dialog = Open(CommandId::Cube);
    ASSERT_TRUE(dialog);
    Type(Field(dialog, "Seite"), "0");
    Press(Field(dialog, "Seite"), Qt::Key_Return);
    ASSERT_TRUE(ui().messageVisible());
    Field(dialog, "Seite")->clear();
    Press(Field(dialog, "Seite"), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->focusWidget(), Field(dialog, "Seite"));
    EXPECT_EQ(Protocol(), before);
    EXPECT_TRUE(ui().messageVisible());
    // A visible message alone would prove nothing, because the one about the zero was already
    // showing; the label's text tells them apart.
    EXPECT_EQ(qtUi->infoWindow()->messageLabel->text().toStdString(), "leeres Feld !");
}

TEST_F(SolidDialogWindowTest, EscapeWritesNothing) {
    const std::vector<std::string> before = Protocol();
    FormDialog* dialog = Open(CommandId::Cuboid);
    ASSERT_TRUE(dialog);
    Type(Field(dialog, "seitex"), "4");
    // The key goes to the form itself, not to the field, after a value has been typed that must
    // not reach the protocol.
    Press(dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Protocol(), before);
}

// A typo in the subdivision is refused at OK with its message; nothing is
// written, nothing is built, and the window stays for the mend.
TEST_F(SolidDialogWindowTest, ASphereTooFineIsRefusedBeforeAnythingIsBuilt) {
    const std::vector<std::string> before = Protocol();
    FormDialog* dialog = Open(CommandId::Sphere);
    ASSERT_TRUE(dialog);
    Type(Field(dialog, "tm"), "100000");
    Press(Field(dialog, "tm"), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(ui().messageVisible());
    EXPECT_EQ(dialog->focusWidget(), Field(dialog, "tm"));
    EXPECT_EQ(Protocol(), before);
    // The count is checked besides the protocol, so an object built without its lines would be
    // noticed too.
    EXPECT_EQ(model().ObjectCount, 1);

    // The refusal leaves the form usable: a smaller number in the same field is accepted without
    // reopening it.
    Type(Field(dialog, "tm"), "40");
    Press(Field(dialog, "tm"), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(model().ObjectCount, 2);
}

TEST_F(SolidDialogWindowTest, AfterTheSwitchToEnglishTheSphereDialogSpeaksEnglishAndWritesItsSphere) {
    window->menuItem(CommandId::English)->trigger();
    test::ProcessEventsFor(20);
    FormDialog* dialog = Open(CommandId::Sphere);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Sphere"));
    Type(Field(dialog, "tr"), "1,5");
    // The field takes an expression and its result goes into the keyword: 4*6 gives 24, hence
    // KUGEL24 in the header.
    Type(Field(dialog, "tm"), "4*6");
    Press(Field(dialog, "tm"), Qt::Key_Enter);
    const std::vector<std::string> lines = Protocol();
    // The size must be checked before the index below, since size() - 2 is unsigned and would wrap
    // to a huge number on a shorter list.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], Header("KUGEL24"));
    EXPECT_EQ(lines.back(), "  S(1.5,1.5,1.5)");
    EXPECT_EQ(model().ObjectCount, 2);

    // An open dialog follows the switch back.
    Open(CommandId::Torus);
    // The torus form was opened while English was current, so a German caption on it can only come
    // from the running switch.
    window->menuItem(CommandId::German)->trigger();
    test::ProcessEventsFor(20);
    // Reading the text as a property works through the plain widget pointer, without naming the
    // button's class. The ampersand marks the shortcut letter and belongs to the text.
    EXPECT_EQ(
        SolidDialogOfItem(*window, CommandId::Torus)->findChild<QWidget*>(QStringLiteral("Babbr"))->property("text"),
        QStringLiteral("&abbrechen"));
}

TEST_F(SolidDialogWindowTest, TheWedgeFollowsItsSlopeInLabelsAndSketchAndWritesThatWedge) {
    const std::vector<std::string> before = Protocol();
    FormDialog* dialog = Open(CommandId::Wedge);
    ASSERT_TRUE(dialog);
    auto* sketch = dialog->findChild<SketchView*>(QStringLiteral("PB"));
    ASSERT_TRUE(sketch);
    // The pixel positions probed below are meaningful only at this size.
    EXPECT_EQ(sketch->size(), QSize(130, 120));
    // Grabs the sketch anew on each call, so a probe made after a change of slope sees the new
    // drawing. The limits on the three channels accept shades close to red, not one exact value.
    const auto redAt = [sketch](int x, int y) {
        const QColor c = sketch->grab().toImage().pixelColor(x, y);
        return c.red() > 200 && c.green() < 80 && c.blue() < 80;
    };
    EXPECT_TRUE(redAt(20, 70));   // the right slope's back edge
    EXPECT_FALSE(redAt(70, 80));

    // The two probes swap their results: the edge of the first slope must vanish as well as the
    // new one appear.
    dialog->findChild<QRadioButton*>(QStringLiteral("RGABS2"))->click();
    test::ProcessEventsFor(20);
    EXPECT_TRUE(redAt(70, 80));   // the front slope's base edge
    EXPECT_FALSE(redAt(20, 70));
    // The label is found through the field it is buddy to, so the search does not depend on its
    // text, which changes with slope and language.
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if (label->buddy() == Field(dialog, "seitex")) {
            EXPECT_EQ(label->text(), QStringLiteral("Breite(&x):"));
        }
    // A switch of the language keeps the labels of the chosen slope.
    window->menuItem(CommandId::English)->trigger();
    test::ProcessEventsFor(20);
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if (label->buddy() == Field(dialog, "seitex")) {
            EXPECT_EQ(label->text(), QStringLiteral("Width(&x):"));
        }

    Type(Field(dialog, "seitex"), "-1");
    Press(Field(dialog, "seitex"), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(ui().messageVisible());  // refused without a word
    EXPECT_EQ(dialog->focusWidget(), Field(dialog, "seitex"));
    EXPECT_EQ(Protocol(), before);

    // The header must carry the keyword for the slope chosen above, not merely the new width.
    Type(Field(dialog, "seitex"), "2");
    Press(Field(dialog, "seitex"), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    std::vector<std::string> expected = before;
    expected.push_back(Header("EKV"));
    expected.push_back("  S(2,1,2)");
    EXPECT_EQ(Protocol(), expected);
}

TEST_F(SolidDialogWindowTest, ThePrismFillsInItsRadiusFromTheSide) {
    FormDialog* dialog = Open(CommandId::RegularPrism);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("regelmäßiges Prisma"));
    Type(Field(dialog, "tn"), "6");
    // The radius is emptied so that it has to be derived from the side. In a regular hexagon the
    // two are equal: 1 / (2 sin 30°) = 1.
    Field(dialog, "tr")->clear();
    Type(Field(dialog, "ts"), "1");
    Press(Field(dialog, "ts"), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    // The form is hidden, not destroyed, after it is accepted, so its fields can still be read.
    EXPECT_EQ(Field(dialog, "tr")->text(), QStringLiteral("1.0"));
    const std::vector<std::string> lines = Protocol();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], Header("PR6G2"));
    EXPECT_EQ(lines.back(), "  S(1.0,1.0,2)");
    EXPECT_EQ(model().ObjectCount, 2);
}

TEST_F(SolidDialogWindowTest, ADoubleClickOnALengthAppendsTheLengthOfAPickedEdge) {
    window->showFront();
    test::ProcessEventsFor(20);
    FormDialog* dialog = Open(CommandId::Cube);
    ASSERT_TRUE(dialog);
    // The text ends in an open product, which is no complete expression until the picked length
    // follows it.
    Type(Field(dialog, "Seite"), "2*");
    int32_t x = 0, y = 0;
    // The pixel depends on the view, so the front view has to be set before this conversion.
    ASSERT_TRUE(SpacePointToPixel({1, 0.5L, 0}, x, y));  // on an edge of the unit cube along y
    QTimer clicker;
    bool clicked = false;
    // The click can be delivered only while a pick is waiting, so a timer watches for that moment.
    // The flag is set before the click, so a tick arriving during its handling cannot click a
    // second time.
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        if (clicked || !window->pickSessions().waiting()) return;
        clicked = true;
        Click({x, y}, Qt::LeftButton);
    });
    // Must run before the double click, because the pick it starts needs the timer's click to
    // finish.
    clicker.start(5);
    QTest::mouseDClick(Field(dialog, "Seite"), Qt::LeftButton);
    test::ProcessEventsFor(20);
    clicker.stop();
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Field(dialog, "Seite")->text(), QStringLiteral("2*  1.0"));

    Press(Field(dialog, "Seite"), Qt::Key_Return);
    const std::vector<std::string> lines = Protocol();
    ASSERT_GE(lines.size(), 2u);
    // The product is written as it stands, not worked out to 2.0, and repeated for each of the
    // three sizes.
    EXPECT_EQ(lines.back(), "  S(2*  1.0,2*  1.0,2*  1.0)");
}

}  // namespace
}  // namespace kiv
