// The split-along-a-curve item in the main window: it opens the dialog with
// no guide curve taken, Esc at the guide pick keeps it so, and OK without a
// guide keeps the window open and the model unchanged.

#include "app/curve_split_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <string>
#include <vector>

#include "app/pick_window_fixture.h"
#include "core/list.h"
#include "core/preferences.h"
#include "dialogs/ui/curve_split_window.h"
#include "platform/pick_state.h"

namespace kiv {
namespace {

using CurveSplitWindowTest = test::PickWindowTest;

std::vector<std::string> ProtocolTexts() {
    std::vector<std::string> texts;
    for (Texte* line : Walk(model().ProtocolHead, model().ProtocolTail)) texts.push_back(line->line);
    return texts;
}

template <class Widget> Widget* Child(QWidget* dialog, const char* name) {
    return dialog->findChild<Widget*>(QString::fromLatin1(name));
}

TEST_F(CurveSplitWindowTest, TheItemOpensTheDialogAndNothingIsSplitWithoutAGuide) {
    prefs().CurrentLanguage = 0;
    Texte* first = test::AppendProtocolLines({"POLY12 blau,1,Projekt", "  S(0.3,0.3,0.3)", "  T(0.5,0.5,2)"});
    model().ReinterpretPending = 1;
    RegenerateScene(first);
    ASSERT_EQ(model().ObjectCount, 2);
    window->updateMenuState();
    QAction* item = window->menuItem(QStringLiteral("trennenlngsKurve1"));
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    test::ProcessEventsFor(20);
    CurveSplitWindow* dialog = CurveSplitWindowOf(*window);
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle().toStdString(), "cutting, along a curve");
    EXPECT_EQ(Child<QLabel>(dialog, "Lm")->text().toStdString(), "0 !");
    EXPECT_FALSE(Child<QCheckBox>(dialog, "CHbei")->isVisible());
    EXPECT_FALSE(Child<QPushButton>(dialog, "TLSV")->isVisible());
    Child<QRadioButton>(dialog, "modell4")->click();
    EXPECT_TRUE(Child<QPushButton>(dialog, "TLSV")->isVisible());

    const std::vector<std::string> before = ProtocolTexts();
    bool waited = false;
    WhileWaiting([&] {
        waited = pick().PickActive != 0;
        KeyUp(Qt::Key_Escape);
    });
    Child<QPushButton>(dialog, "LP1")->click();
    test::ProcessEventsFor(60);
    EXPECT_TRUE(waited);
    EXPECT_EQ(dialog->guide(), nullptr);
    EXPECT_EQ(Child<QLabel>(dialog, "Lm")->text().toStdString(), "0 !");

    Child<QPushButton>(dialog, "BOK")->click();
    test::ProcessEventsFor(20);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(ProtocolTexts(), before);
    EXPECT_EQ(model().ObjectCount, 2);
    Child<QPushButton>(dialog, "Babbr")->click();
    test::ProcessEventsFor(20);
    EXPECT_FALSE(dialog->isVisible());
}

}  // namespace
}  // namespace kiv
