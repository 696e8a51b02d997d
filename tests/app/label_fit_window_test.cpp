// The texts of the windows as a user reads them, in German and in English:
// no label shows a literal "&" (its mnemonic needs the control it names), the
// narrow columns of the main window show each caption whole, and the question
// window is wide enough for its title.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/qt_test_environment.h"
#include "app/text_fitting.h"
#include "app/window_kinds.h"
#include "app/every_window_fixture.h"
#include "app/yes_no_dialog.h"
#include "commands/command_id.h"
#include "core/preferences.h"

namespace kiv {
namespace {

constexpr int32_t English = 0, German = 1;

// A lone "&" that Qt draws as it stands: a label's mnemonic works only with a buddy.
bool ShowsAmpersand(const QLabel& label) {
    if (label.buddy() || label.textFormat() == Qt::RichText) return false;
    const QString text = label.text();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return true;
    }
    return false;
}

using LabelFitWindowTest = test::EveryWindowTest;

TEST_F(LabelFitWindowTest, NoLabelShowsItsMnemonicAmpersand) {
    for (const int32_t language : {English, German}) {
        switchTo(language);
        for (const QLabel* label : window->findChildren<QLabel*>())
            EXPECT_FALSE(ShowsAmpersand(*label))
                << label->window()->objectName().toStdString() << " " << label->objectName().toStdString() << ": "
                << label->text().toStdString() << " (language " << language << ")";
    }
}

TEST_F(LabelFitWindowTest, TheColumnsShowEachCaptionWhole) {
    for (const int32_t language : {English, German}) {
        switchTo(language);
        for (const char* column : {"Abb", "konstr"}) {
            const QWidget* parent = window->findChild<QWidget*>(QString::fromLatin1(column));
            ASSERT_NE(parent, nullptr) << column;
            int checked = 0;
            for (const QWidget* control : parent->findChildren<QWidget*>()) {
                const auto* label = qobject_cast<const QLabel*>(control);
                const auto* button = qobject_cast<const QAbstractButton*>(control);
                if ((!label && !button) || (label ? label->text() : button->text()).isEmpty()) continue;
                ++checked;
                EXPECT_TRUE(TextFitsWidth(*control))
                    << column << " " << control->objectName().toStdString() << ": "
                    << (label ? label->text() : button->text()).toStdString() << " (language " << language << ")";
            }
            EXPECT_GT(checked, 5) << column;
        }
    }
}

// The view column speaks the language too: its buttons' initials and the group button.
TEST_F(LabelFitWindowTest, TheViewColumnFollowsTheLanguage) {
    const QWidget* column = window->findChild<QWidget*>(QStringLiteral("Abb"));
    ASSERT_NE(column, nullptr);
    const auto text = [column](const char* name) {
        const auto* label = column->findChild<QLabel*>(QString::fromLatin1(name));
        if (label) return label->text().toStdString();
        const auto* button = column->findChild<QAbstractButton*>(QString::fromLatin1(name));
        return button ? button->text().toStdString() : std::string();
    };
    switchTo(English);
    EXPECT_EQ(text("ansG"), "T");
    EXPECT_EQ(text("HF"), "Bg");
    EXPECT_EQ(text("Stgru"), "activate layer");
    switchTo(German);
    EXPECT_EQ(text("ansG"), "G");
    EXPECT_EQ(text("HF"), "Hf");
    EXPECT_EQ(text("Stgru"), "Gruppe aktivieren");
}

// The question stands in front, above the message window that stays on top,
// and is wide enough for its title in either language.
TEST_F(LabelFitWindowTest, TheQuestionComesToTheFrontWithItsWholeTitle) {
    for (const int32_t language : {English, German}) {
        prefs().CurrentLanguage = language;
        YesNoDialog dialog(window.get());
        bool onTop = false, active = false, titleFits = false;
        QTimer::singleShot(50, [&] {
            onTop = dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            active = dialog.isActiveWindow();
            titleFits = dialog.width() >= dialog.fontMetrics().horizontalAdvance(dialog.windowTitle()) + 60;
            dialog.noButton->click();
        });
        EXPECT_EQ(dialog.ask("?", false, window->pos()), Answer::No);
        EXPECT_TRUE(onTop) << language;
        EXPECT_TRUE(active) << language;
        EXPECT_TRUE(titleFits) << language;
    }
}

}  // namespace
}  // namespace kiv
