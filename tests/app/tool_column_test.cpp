// The tool column in the running window: its openers, one flyout panel at a
// time, closing by title and by a top menu, icons that follow their items,
// an undo step from the project panel, and opening on hover.

#include "app/tool_column.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QEnterEvent>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "app/flyout_panel.h"
#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "core/preferences.h"

namespace kiv {
namespace {

class ToolColumnTest : public test::PickWindowTest {
protected:
    // The reference is taken without a null check, so each test needs a main window that holds a
    // ToolColumn with this object name.
    ToolColumn& column() const { return *window->findChild<ToolColumn*>(QStringLiteral("konstr")); }
    QToolButton* opener(const char* name) const { return column().opener(name); }
    FlyoutPanel* open() const { return column().openPanel(); }
    // Sends only the press, with no release. That is enough for the panel's title, which closes on
    // the press itself, whereas a full click on a button goes through click().
    static void Press(QWidget* widget) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &press);
    }
    void Hover(const char* name) const {
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QCoreApplication::sendEvent(opener(name), &enter);
    }
    // Both pending flags and the first line of the new object are set before RegenerateScene, so
    // that this one call interprets the line and takes the undo snapshot. The menu state is
    // refreshed last, because the panel icons take their enabled state from the menu items.
    void AddObject() {
        Texte* line = test::AppendProtocolLines({"EW rot,1,Projekt"});
        model().ReinterpretPending = 1;
        model().UndoSnapshotPending = 1;
        protocolComposition().NewObjectFirstLine = line;
        RegenerateScene(line);
        window->updateMenuState();
    }
};

TEST_F(ToolColumnTest, TheColumnCarriesItsOpenersAndTheOptionShowsTheConstructionIcons) {
    EXPECT_EQ(column().width(), 50);
    for (const OpenerRow& row : ToolColumnOpeners()) {
        QToolButton* button = opener(std::string(row.name).c_str());
        ASSERT_NE(button, nullptr) << row.name;
        EXPECT_EQ(button->property("tag").toInt(), row.tag);
        // Construction icons start hidden; the other openers are visible from the start.
        EXPECT_EQ(button->isVisible(), !row.constructionIcon) << row.name;
        EXPECT_FALSE(button->toolTip().isEmpty()) << row.name;  // the column's hints reach it
    }
    window->menuItem(CommandId::ConstructionToolbar)->trigger();
    for (const char* name : {"Ischnitt", "Igerade", "Iebene", "Ikreis", "Ikreis2", "Itang", "Ikegschn", "Iparku"})
        EXPECT_TRUE(opener(name)->isVisible()) << name;
    // In this mode the call with true still shows only three of the eight construction icons, and
    // the other five stay hidden.
    prefs().BasicModuleMode = 1;
    column().showConstructionIcons(true);
    for (const char* name : {"Ischnitt", "Iebene", "Ikreis2", "Ikegschn", "Iparku"})
        EXPECT_FALSE(opener(name)->isVisible()) << name;
    for (const char* name : {"Igerade", "Ikreis", "Itang"}) EXPECT_TRUE(opener(name)->isVisible()) << name;
    // Set back so that the mode does not outlast this test.
    prefs().BasicModuleMode = 0;
}

TEST_F(ToolColumnTest, OnePanelOpensAtATimeAndClosesByTitleOrTopMenu) {
    opener("ST2D")->click();
    ASSERT_EQ(open(), column().panel(ToolPanel::Objects2D));
    EXPECT_EQ(open()->iconButtons().size(), 12u);
    EXPECT_EQ(open()->iconButtons().front()->objectName(), QStringLiteral("Istrecke"));
    EXPECT_FALSE(open()->iconButtons().front()->icon().isNull());
    EXPECT_EQ(open()->iconButtons().front()->toolTip(), QStringLiteral("Strecke"));
    opener("ST2D")->click();  // its own panel stays as it is
    EXPECT_EQ(open(), column().panel(ToolPanel::Objects2D));

    opener("ST3D")->click();
    EXPECT_EQ(open(), column().panel(ToolPanel::BasicSolids));
    EXPECT_FALSE(column().panel(ToolPanel::Objects2D)->isVisible());

    Press(open()->findChild<QLabel*>());  // the title
    EXPECT_EQ(open(), nullptr);

    opener("STproj")->click();
    // A panel must be open here, or the null check after the menu signal would pass without
    // proving anything.
    ASSERT_NE(open(), nullptr);
    // Emitting the signal stands for opening the menu, without a real pop-up that would have to be
    // closed again.
    emit window->menu(CommandId::EditMenu)->aboutToShow();
    EXPECT_EQ(open(), nullptr);
}

TEST_F(ToolColumnTest, IconsFollowTheirItemsAndAnUndoStepRuns) {
    AddObject();
    AddObject();  // two snapshots: one step back is possible
    // The fixture's own object and the two added ones make 3. Undo takes the count to 2, and redo
    // brings it back to 3.
    ASSERT_EQ(model().ObjectCount, 3);
    opener("STproj")->click();
    FlyoutPanel* project = open();
    ASSERT_EQ(project, column().panel(ToolPanel::Project));
    const QAction* save = window->menuItem(CommandId::SaveProject);
    EXPECT_TRUE(save->isEnabled());
    EXPECT_EQ(project->iconButton("Pprojspei")->isEnabled(), save->isEnabled());
    EXPECT_TRUE(project->iconButton("Plesez")->isEnabled());
    QToolButton* redo = project->iconButton("Pvor");
    EXPECT_FALSE(redo->isEnabled());  // nothing to redo
    // The button is disabled, so the press must neither run an action nor count as a press on the
    // panel's title, which would close it.
    Press(redo);
    EXPECT_EQ(open(), project);  // a refused click leaves the panel open

    QToolButton* undo = project->iconButton("Pzruck");
    ASSERT_TRUE(undo->isEnabled());
    undo->click();
    test::ProcessEventsFor(20);
    EXPECT_EQ(model().ObjectCount, 2);
    EXPECT_EQ(open(), nullptr);
    // An accepted icon click has closed the panel, so it must be opened again before open() can be
    // used to reach the redo icon.
    opener("STproj")->click();
    EXPECT_TRUE(open()->iconButton("Pvor")->isEnabled());
    open()->iconButton("Pvor")->click();
    test::ProcessEventsFor(20);
    EXPECT_EQ(model().ObjectCount, 3);
}

TEST_F(ToolColumnTest, WithFlyupsTheHoverOpensAPanel) {
    // With the option still off, hovering must open nothing. This first check shows that the later
    // opening comes from the option and not from the event alone.
    Hover("STtransf");
    EXPECT_EQ(open(), nullptr);
    // A different panel is opened by click first, so the hover at the end has to bring up the
    // Transform panel whatever was open before.
    opener("ST2D")->click();
    window->menuItem(CommandId::Flyouts)->trigger();
    ASSERT_EQ(prefs().FlyoutsOnHover, 1);
    Hover("STtransf");
    EXPECT_EQ(open(), column().panel(ToolPanel::Transform));
}

// The openers and the open panel speak the language chosen, and back.
TEST_F(ToolColumnTest, TheLanguageSwitchReachesTheOpenersAndTheOpenPanel) {
    opener("STproj")->click();
    ASSERT_NE(open(), nullptr);
    window->menuItem(CommandId::English)->trigger();
    test::ProcessEventsFor(10);
    EXPECT_EQ(opener("STproj")->text(), QStringLiteral("Project"));
    EXPECT_EQ(opener("STobjekt")->text(), QStringLiteral("Object"));
    // The panel was opened before the switch and is not reopened, so this reads the hint of a
    // panel that was already showing.
    EXPECT_EQ(open()->iconButton("Pzruck")->toolTip(), QStringLiteral("one step back"));
    window->menuItem(CommandId::German)->trigger();
    test::ProcessEventsFor(10);
    EXPECT_EQ(opener("STproj")->text(), QStringLiteral("Projekt"));
}

}  // namespace
}  // namespace kiv
