// The one-number dialog offscreen: OK closes it only on an accepted text,
// which may come back rewritten; cancel gives nothing.

#include "ui/dialogs/number_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "app/qt_test_environment.h"
#include "core/preferences.h"
#include "dialogs/distance_question.h"
#include "platform/headless_ui.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

// Drives the modal number dialog from inside its own event loop. Run queues the test's steps, then
// opens the dialog, which blocks until it is closed; the steps type and click through Type and Ok,
// and Run returns the dialog's answer. A headless UI is installed for each test and taken out
// before the base fixture is torn down.
class NumberDialogTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        setUi(&headless);
        mainWindow.setGeometry(100, 120, 600, 400);
        mainWindow.show();
    }
    void TearDown() override {
        setUi(nullptr);
        ModelTest::TearDown();
    }
    std::optional<std::string> Run(const NumberQuestion& question, std::function<void(NumberDialog&)> steps) {
        // The timer must be queued before the blocking call below; it fires once the dialog's loop
        // runs. Capturing by reference works because Run's frame is still alive then.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<NumberDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            steps(*dialog);
            // Closes a dialog the steps left open; otherwise the modal loop would go on and Run
            // would not return.
            if (dialog->isVisible()) dialog->reject();
        });
        return AskNumberModally(question, &mainWindow);
    }
    static void Type(NumberDialog& dialog, const char* text) { dialog.edit()->setText(QString::fromUtf8(text)); }
    // click() runs the connected handlers before it returns, so visibility can be checked on the
    // next line.
    static void Ok(NumberDialog& dialog) { dialog.findChild<QPushButton*>("BOK")->click(); }

    HeadlessUi headless;
    QWidget mainWindow;
};

NumberQuestion Question() {
    NumberQuestion q{"Distance", "&distance (>0):", "1", {}};
    // The text comes by reference, so acceptance can rewrite it: " 2.5 " comes back as "2.5". The
    // parsed value is dropped.
    q.accepts = [](std::string& text, int left, int top, int width) {
        Extended value = 0;
        return AcceptDistanceText(text, {left, top, width}, value);
    };
    return q;
}

TEST_F(NumberDialogTest, ARefusedTextKeepsItOpenAndAnAcceptedOneClosesIt) {
    const std::optional<std::string> answer = Run(Question(), [](NumberDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Distance");
        EXPECT_EQ(dialog.edit()->text(), "1");
        Type(dialog, "0");
        Ok(dialog);
        EXPECT_TRUE(dialog.isVisible());
        Type(dialog, " 2.5 ");
        Ok(dialog);
        EXPECT_FALSE(dialog.isVisible());
    });
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, "2.5");
}

TEST_F(NumberDialogTest, CancelGivesNothing) {
    const std::optional<std::string> answer = Run(Question(), [](NumberDialog& dialog) {
        // "3" would pass as a distance, so the empty answer comes from cancelling, not from a
        // refusal.
        Type(dialog, "3");
        dialog.findChild<QPushButton*>("Babbr")->click();
    });
    EXPECT_FALSE(answer.has_value());
}

}  // namespace
}  // namespace kiv
