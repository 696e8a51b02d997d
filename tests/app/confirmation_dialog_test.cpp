/*
 * Puts questions to a YesNoDialog and checks the answer it returns, its result code, its texts and
 * its layout. Since asking blocks until the dialog is answered, each test hands over the user's
 * step beforehand, and a timer runs it from inside the dialog's own event loop. What a step sees
 * while the dialog is shown goes into locals of the test, and the checks follow once the answer is
 * back. One dialog serves all the questions of a test, so a later question also shows that an
 * earlier one left nothing behind.
 */
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>

#include "app/qt_test_environment.h"
#include "app/yes_no_dialog.h"
#include "core/preferences.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

class ConfirmationDialogTest : public test::ModelTest {
public:
    // The position is neither zero nor symmetric, so a dialog placed without regard to the asking
    // window, or with x and y swapped, would be noticed.
    void SetUp() override {
        ModelTest::SetUp();
        main.move(40, 30);
        dialog = new YesNoDialog(&main);
    }
    // Asks, and while the window is shown does what the user does.
    Answer AskAndDo(const std::string& text, bool withCancel, std::function<void()> user) {
        // Queued before the call, because ask comes back only after an answer: a step that closes
        // nothing would leave the test hanging here.
        QTimer::singleShot(20, [user] { user(); });
        return dialog->ask(text, withCancel, main.pos());
    }
    // The events go straight to the dialog and not to the focused child, so a key works even where
    // the window has no keyboard focus. The release still has a receiver after the press has ended
    // the question, since the dialog is hidden and not deleted.
    void Press(int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(dialog, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(dialog, &release);
    }

    QWidget main;
    YesNoDialog* dialog = nullptr;  // owned by main
};

TEST_F(ConfirmationDialogTest, ButtonsAndEnterAnswer) {
    EXPECT_EQ(AskAndDo("Gruppennamen löschen ?", false, [&] { dialog->yesButton->click(); }), Answer::Yes);
    EXPECT_EQ(dialog->result(), YesNoDialog::YesResult);
    EXPECT_EQ(AskAndDo("Gruppennamen löschen ?", false, [&] { dialog->noButton->click(); }), Answer::No);
    EXPECT_EQ(dialog->result(), YesNoDialog::NoResult);

    // Enter presses the focused default button. The window takes the keyboard
    // once it is active, which on a busy machine may come after the user's step.
    bool focusedYes = false;
    EXPECT_EQ(AskAndDo("Variable löschen ?", false,
                       [&] {
                           // The && stops at the first failure, so focus is looked at only once
                           // the window is active.
                           focusedYes = QTest::qWaitForWindowActive(dialog, 60000) &&
                                        dialog->yesButton->hasFocus() && dialog->yesButton->isDefault();
                           // Pressed even if the focus check failed, so that the question ends and
                           // the failure is reported below.
                           Press(Qt::Key_Return);
                       }),
              Answer::Yes);
    EXPECT_TRUE(focusedYes);
}

TEST_F(ConfirmationDialogTest, EscapeAndTheCloseBoxAbort) {
    // The step takes the fixture as a parameter, so the table's lambdas need no capture.
    struct Case {
        const char* what;
        bool withCancel;
        std::function<void(ConfirmationDialogTest&)> user;
        Answer expected;
    };
    const std::vector<Case> cases = {
        {"Esc, plain question", false, [](auto& t) { t.Press(Qt::Key_Escape); }, Answer::Cancel},
        {"Esc, with cancel", true, [](auto& t) { t.Press(Qt::Key_Escape); }, Answer::Cancel},
        {"close box, plain question", false, [](auto& t) { t.dialog->close(); }, Answer::Cancel},
        {"close box, with cancel", true, [](auto& t) { t.dialog->close(); }, Answer::Cancel},
        {"cancel button", true, [](auto& t) { t.dialog->cancelButton->click(); }, Answer::Cancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AskAndDo("Save changed project?", c.withCancel, [&] { c.user(*this); }), c.expected);
        // The result code is the same with and without a cancel button.
        EXPECT_EQ(dialog->result(), YesNoDialog::AbortResult);
        EXPECT_FALSE(dialog->isVisible());
    }
}

TEST_F(ConfirmationDialogTest, SeveralLinesSizeTheWindowAndPutTheButtonsBelow) {
    const std::string longest = "Wenn der Dateiname Leer- oder Sonderzeichen enthält, kann es Probleme geben.";
    // Lines are parted by \r in the question, while the label holds \n.
    AskAndDo("Kurz\r" + longest + "\rTrotzdem speichern?", false, [&] { dialog->noButton->click(); });

    EXPECT_EQ(dialog->questionLabel->text(), QString::fromStdString("Kurz\n" + longest + "\nTrotzdem speichern?"));
    // Measured with the label's own font, so the expected width holds for whatever font the
    // machine supplies.
    const QFontMetrics metrics(dialog->questionLabel->font());
    // The longest line's width, up to the label's rounding to whole pixels.
    EXPECT_NEAR(dialog->questionLabel->width(), metrics.horizontalAdvance(QString::fromStdString(longest)), 1);
    EXPECT_GE(dialog->questionLabel->height(), 3 * metrics.height());
    EXPECT_EQ(dialog->questionLabel->pos(), QPoint(16, 16));
    EXPECT_EQ(dialog->width(), dialog->questionLabel->width() + 32);
    // The 72 are 16 above the label, 16 between label and buttons and 40 below the buttons.
    EXPECT_EQ(dialog->height(), dialog->questionLabel->height() + dialog->yesButton->height() + 72);
    EXPECT_EQ(dialog->yesButton->pos(), QPoint(16, dialog->questionLabel->height() + 32));
    EXPECT_EQ(dialog->noButton->y(), dialog->yesButton->y());
    EXPECT_EQ(dialog->noButton->x(), dialog->width() - dialog->noButton->width() - 24);
    // With the main window at 40, 30 the dialog stands at 140, 180.
    EXPECT_EQ(dialog->pos(), main.pos() + QPoint(100, 150));
}

// Breaking a line may add a break or use up a blank, so both are left out of the comparison and
// every other character must survive in order.
QString WithoutBreaksAndBlanks(QString text) { return text.remove(QLatin1Char('\n')).remove(QLatin1Char(' ')); }

// A question wider than the screen (a long path) is broken into lines; one
// taller than the screen is cut to it; the window with its buttons lies on
// the screen either way.
TEST_F(ConfirmationDialogTest, AQuestionLargerThanTheScreenIsFittedToIt) {
    const QRect screen = main.screen()->availableGeometry();
    // Twice as many letters as the screen has pixels across: too wide even at one pixel a letter,
    // and without a blank to break at inside the run.
    const QString wide = QStringLiteral("Datei /home/anna/") + QString(2 * screen.width(), QLatin1Char('x')) +
                         QStringLiteral("/haus.kvp überschreiben ?");
    QStringList rows;
    for (int i = 1; i <= 400; ++i) rows << QStringLiteral("Fläche %1").arg(i);
    const QString tall = rows.join(QLatin1Char('\n'));
    for (const QString& question : {wide, tall}) {
        // The usual offset of 100, 150 would start the dialog 50 pixels beyond the right edge and
        // 100 below the bottom.
        main.move(screen.right() - 50, screen.bottom() - 50);  // the window would fall off the screen
        QRect shown;
        AskAndDo(question.toStdString(), true, [&] {
            // Taken before the click, while the dialog is still on the screen, and with its frame,
            // which must fit too.
            shown = dialog->frameGeometry();
            dialog->noButton->click();
        });
        const QLabel& label = *dialog->questionLabel;
        EXPECT_TRUE(screen.contains(shown)) << shown.width() << "x" << shown.height();
        EXPECT_LE(label.sizeHint().width(), label.width());
        EXPECT_LE(dialog->cancelButton->geometry().bottom(), dialog->height());
        EXPECT_LE(dialog->cancelButton->geometry().right(), dialog->width());
        if (question == wide) {
            EXPECT_GT(label.text().count(QLatin1Char('\n')), 0);
            EXPECT_EQ(WithoutBreaksAndBlanks(label.text()), WithoutBreaksAndBlanks(question));
            EXPECT_EQ(label.height(), label.sizeHint().height());
        } else {
            EXPECT_EQ(label.text(), question);
            // The text stays whole; the label is merely lower than the text needs.
            EXPECT_LT(label.height(), label.sizeHint().height());
        }
    }
}

TEST_F(ConfirmationDialogTest, TextsFollowTheLanguage) {
    AskAndDo("?", false, [&] { dialog->yesButton->click(); });
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Bestätigung"));
    EXPECT_EQ(dialog->yesButton->text(), QStringLiteral("&Ja"));
    EXPECT_EQ(dialog->noButton->text(), QStringLiteral("&Nein"));
    // Changed between two questions to the same dialog, so texts set once at its construction
    // would fail below.
    prefs().CurrentLanguage = 0;
    AskAndDo("?", false, [&] { dialog->yesButton->click(); });
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Confirmation"));
    EXPECT_EQ(dialog->yesButton->text(), QStringLiteral("&Yes"));
    EXPECT_EQ(dialog->noButton->text(), QStringLiteral("&No"));
}

}  // namespace
}  // namespace kiv
