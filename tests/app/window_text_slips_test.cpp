// The texts the windows show, walked in English and in German: none of them
// holds a slip its wording once had (a misspelt or run-together word, a German
// word or unit in an English text).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/qt_test_environment.h"
#include "app/window_kinds.h"
#include "app/every_window_fixture.h"
#include "commands/command_id.h"
#include "support/text_slips.h"

namespace kiv {
namespace {

constexpr int32_t English = 0, German = 1;

using WindowTextSlipsTest = test::EveryWindowTest;

// Every text a window shows, its title, captions, list items and hints, is
// free of the slips its wording once had, in the language it is shown in.
// The tables behind the menus and panels are checked whole in the menus tests.
TEST_F(WindowTextSlipsTest, NoWindowTextShowsAKnownSlip) {
    const auto texts = [](const QObject& control) {
        std::vector<QString> shown;
        if (const auto* widget = qobject_cast<const QWidget*>(&control)) {
            // A closed flyout panel takes the language when it opens.
            if (!widget->isWindow() && !widget->isVisibleTo(widget->window())) return shown;
            shown.push_back(widget->toolTip());
            if (widget->isWindow()) shown.push_back(widget->windowTitle());
        }
        if (const auto* label = qobject_cast<const QLabel*>(&control)) shown.push_back(label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) shown.push_back(button->text());
        if (const auto* group = qobject_cast<const QGroupBox*>(&control)) shown.push_back(group->title());
        if (const auto* combo = qobject_cast<const QComboBox*>(&control))
            for (int i = 0; i < combo->count(); ++i) shown.push_back(combo->itemText(i));
        if (const auto* action = qobject_cast<const QAction*>(&control)) {
            shown.push_back(action->text());
            shown.push_back(action->toolTip());
        }
        return shown;
    };
    for (const int32_t language : {English, German}) {
        switchTo(language);
        int checked = 0;
        std::vector<const QObject*> controls{window.get()};
        for (const QObject* child : window->findChildren<QObject*>()) controls.push_back(child);
        for (const QObject* control : controls)
            for (const QString& text : texts(*control)) {
                const std::string plain = QString(text).remove(QLatin1Char('&')).toStdString();
                ++checked;
                EXPECT_EQ(language == English ? test::EnglishSlipsIn(plain) : test::GermanSlipsIn(plain),
                          std::vector<std::string>{})
                    << control->objectName().toStdString() << ": " << plain << " (language " << language << ")";
            }
        EXPECT_GT(checked, 1000) << language;
    }
}

}  // namespace
}  // namespace kiv
