// The corner and edge window opened from its items: the one-corner layout,
// and the all-corners question answered in the modal window.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "app/corner_edge_commands.h"
#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "core/list.h"
#include "dialogs/corner_edge_dialog.h"
#include "support/boolean_cases.h"
#include "ui/dialogs/corner_edge_window.h"

namespace kiv {
namespace {

using CornerEdgeWindowTest = test::PickWindowTest;

bool Shown(const CornerEdgeWindow& dialog, const char* name) {
    const QWidget* widget = dialog.findChild<QWidget*>(QString::fromLatin1(name));
    return widget && widget->isVisible();
}

TEST_F(CornerEdgeWindowTest, TheCornerItemShowsThreeDistances) {
    window->updateMenuState();
    QAction* item = window->menuItem(CommandId::ChamferCorner);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    test::ProcessEventsFor(30);
    CornerEdgeWindow* dialog = CornerEdgeWindowOf(*window);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    for (const char* name : {"ab1", "ab2", "ab3", "Label1", "Label2", "Label3"})
        EXPECT_TRUE(Shown(*dialog, name)) << name;
    for (const char* name : {"ab4", "Label4", "Modell", "Lerr"}) EXPECT_FALSE(Shown(*dialog, name)) << name;
    EXPECT_EQ(dialog->windowTitle().toStdString(),
              CornerEdgeCaption(CornerEdgeMode::OneCorner).in(prefs().CurrentLanguage));
    dialog->close();
}

// The first question is confirmed with the offered half of the shortest
// edge, the second (for the result) cancelled.
TEST_F(CornerEdgeWindowTest, AllCornersAsksModallyAndCutsTheCube) {
    std::vector<std::string> offered;
    std::vector<bool> onlyTheDistance;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        CornerEdgeWindow* dialog = CornerEdgeWindowOf(*window);
        if (!dialog || !dialog->isVisible() || !dialog->isModal()) return;
        offered.push_back(dialog->findChild<QLineEdit*>(QStringLiteral("ab1"))->text().toStdString());
        onlyTheDistance.push_back(!Shown(*dialog, "ab2") && !Shown(*dialog, "ab3") && !Shown(*dialog, "Modell"));
        const char* button = offered.size() == 1 ? "BOK" : "Babbr";
        dialog->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    });
    answer.start(20);
    window->menuItem(CommandId::ChamferAllCorners)->trigger();
    test::ProcessEventsFor(200);
    answer.stop();
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered.front(), "1.000000000/2");
    EXPECT_EQ(onlyTheDistance, (std::vector<bool>{true, true}));
    ASSERT_EQ(model().ObjectCount, 1);
    const test::ShapeCounts n = test::CountsOf(*model().ObjectListTail);
    EXPECT_EQ(n.points, 12);
    EXPECT_EQ(n.faces, 14);
}

}  // namespace
}  // namespace kiv
