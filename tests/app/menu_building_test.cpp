/*
 * Compares the menus of a real MainWindow with the command table, entry by entry, in German and in
 * English. The helpers walk the rows from ChildrenOf and the Qt actions side by side, descend into
 * sub-menus, and return how many rows they compared. The first test adds these counts up and holds
 * them against the size of the table, so a row that no menu reaches shows up as a wrong sum. The
 * language number, 1 for German and 0 for English, has to match what the window was last switched
 * to. The other tests look at items that stay disabled and at the caption of the metafile item.
 */
#include "app/menu_building.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <memory>
#include <string>

#include "app/main_menu.h"
#include "app/main_window.h"
#include "app/qt_test_environment.h"
#include "app/window_test_fixture.h"
#include "menus/command_table.h"

namespace kiv {
namespace {

class MenuBuildingTest : public test::WindowTest {
protected:
    void SetUp() override {
        // The base set-up comes before the window is built, and TearDown runs in the reverse
        // order, so the window never outlives what the base fixture sets up.
        WindowTest::SetUp();
        window = std::make_unique<MainWindow>();
    }
    void TearDown() override {
        window.reset();
        WindowTest::TearDown();
    }

    std::unique_ptr<MainWindow> window;
};

// A string_view need not end in a null character, so its length is passed along.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The Qt menu holds the table's entries below the id, in order and in the
// language, sub-menus alike; the number of entries compared is returned.
int ExpectMenuMatchesTable(const QMenu* menu, CommandId id, int32_t language) {
    // The traces nest with the recursion, so a failure deep in a sub-menu names each menu on the
    // way to it.
    SCOPED_TRACE(id);
    const std::vector<const CommandRow*> rows = ChildrenOf(id);
    const QList<QAction*> actions = menu->actions();
    // Entries after the table's own are allowed and not compared. The loop stops at the shorter
    // list, so a menu with too few entries fails here and is not read past its end.
    EXPECT_GE(actions.size(), static_cast<qsizetype>(rows.size()));
    int compared = 0;
    for (size_t i = 0; i < rows.size() && i < static_cast<size_t>(actions.size()); ++i) {
        const CommandRow& row = *rows[i];
        const QAction* action = actions[static_cast<qsizetype>(i)];
        // Counted before the kind is looked at, so separators and sub-menu rows count too: a
        // sub-menu with three plain entries adds four.
        ++compared;
        if (row.kind == EntryKind::Separator) {
            EXPECT_TRUE(action->isSeparator()) << "entry " << i;
            continue;
        }
        const QString caption = Text(CommandCaption(row, language));
        if (row.kind == EntryKind::Menu) {
            EXPECT_NE(action->menu(), nullptr) << row.id;
            // EXPECT_NE does not leave the function, so a missing sub-menu has to be skipped
            // before it is used.
            if (!action->menu()) continue;
            EXPECT_EQ(action->menu()->objectName(), Text(row.name));
            EXPECT_EQ(action->menu()->title(), caption);
            compared += ExpectMenuMatchesTable(action->menu(), row.id, language);
        } else {
            EXPECT_EQ(action->objectName(), Text(row.name));
            EXPECT_EQ(action->text(), caption) << row.id;
            EXPECT_EQ(action->isCheckable(), row.checkable) << row.id;
            EXPECT_EQ(action->isVisible(), !row.neverShown) << row.id;
        }
    }
    return compared;
}

int ExpectMenuBarMatchesTable(const MainWindow& window, int32_t language) {
    const std::vector<const CommandRow*> tops = ChildrenOf(MainMenuBar);
    const QList<QAction*> bar = window.menuBar()->actions();
    // The bar must match exactly, while the menus below it may hold more than the table's entries.
    EXPECT_EQ(bar.size(), static_cast<qsizetype>(tops.size()));
    int compared = 0;
    for (size_t i = 0; i < tops.size() && i < static_cast<size_t>(bar.size()); ++i) {
        const QMenu* menu = bar[static_cast<qsizetype>(i)]->menu();
        EXPECT_EQ(menu->objectName(), Text(tops[i]->name));
        EXPECT_EQ(menu->title(), Text(CommandCaption(*tops[i], language)));
        // The 1 stands for the top menu's own row, which the recursive call does not count.
        compared += 1 + ExpectMenuMatchesTable(menu, tops[i]->id, language);
    }
    return compared;
}

int ExpectPopupsMatchTable(const MainWindow& window, int32_t language) {
    int compared = 0;
    for (CommandId popup : {PopupTextMenu, SolidMenu, FacedObjectMenu, PointMenu, PolylineMenu, SegmentMenu}) {
        const QMenu* menu = window.menu(popup);
        EXPECT_NE(menu, nullptr) << popup;
        // Only the entries below a pop-up are added, not its own row; that is why the test
        // subtracts six from the number of rows.
        if (menu) compared += ExpectMenuMatchesTable(menu, popup, language);
    }
    return compared;
}

// Looks only for umlauts and ß, so a German caption without them goes unnoticed here; the
// comparison with the table catches that for its rows.
bool HasGermanLetters(const QString& text) {
    for (QChar c : QStringLiteral("äöüÄÖÜß"))
        if (text.contains(c)) return true;
    return false;
}

TEST_F(MenuBuildingTest, EveryMenuAndPopupIsBuiltFromTheTableInBothLanguages) {
    // Every row of the table except the six pop-up menus themselves is an entry of a Qt menu.
    const int rows = static_cast<int>(CommandRows().size());
    // No language has been switched yet, so the newly built window must already carry the German
    // captions.
    EXPECT_EQ(ExpectMenuBarMatchesTable(*window, 1) + ExpectPopupsMatchTable(*window, 1), rows - 6);

    window->switchToEnglish();
    ExpectMenuBarMatchesTable(*window, 0);
    ExpectPopupsMatchTable(*window, 0);
    // findChildren searches the whole object tree, so sub-menus at every depth are looked at, and
    // with them entries that the comparison with the table passes over.
    for (const QMenu* menu : window->findChildren<QMenu*>()) {
        EXPECT_FALSE(HasGermanLetters(menu->title())) << menu->title().toStdString();
        for (const QAction* action : menu->actions())
            EXPECT_FALSE(HasGermanLetters(action->text())) << action->text().toStdString();
    }
    EXPECT_EQ(window->menuItem(CommandId::PointPopupMatrixTransform)->text(), QStringLiteral("matrix (3x3)"));

    // Switching back shows that the captions are replaced each time and not just set once when the
    // window is built.
    window->switchToGerman();
    ExpectMenuBarMatchesTable(*window, 1);
    ExpectPopupsMatchTable(*window, 1);
    EXPECT_EQ(window->menuItem(CommandId::ParallelPlane)->text(), QStringLiteral("Parallelebene zu E&bene"));
}

TEST_F(MenuBuildingTest, ItemsWithoutACommandStayDisabled) {
    for (CommandId name : {CommandId::Union, CommandId::Intersection}) {
        const QAction* item = window->menuItem(name);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_FALSE(item->isEnabled()) << name;
    }
    EXPECT_TRUE(window->menuItem(CommandId::German)->isEnabled());
}

TEST_F(MenuBuildingTest, TheMetafileItemFollowsTheKindOfMetafile) {
    ApplyMenuTexts(window.get(), 1, false);
    EXPECT_EQ(window->menuItem(CommandId::ExportMetafile)->text(), QStringLiteral("Meta&file (WMF)"));
    // With false as last argument both languages give WMF; the next call keeps language 0 and
    // changes only that argument, so EMF comes from it alone.
    ApplyMenuTexts(window.get(), 0, false);
    EXPECT_EQ(window->menuItem(CommandId::ExportMetafile)->text(), QStringLiteral("Meta&file (WMF)"));
    ApplyMenuTexts(window.get(), 0, true);
    EXPECT_EQ(window->menuItem(CommandId::ExportMetafile)->text(), QStringLiteral("Meta&file (EMF)"));
}

}  // namespace
}  // namespace kiv
