// The dialog items of the pop-up menus: a right click on an object opens the
// menu of its kind, and each item opens its dialog, with the object chosen
// where the dialog acts on chosen objects.

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <string>
#include <vector>

#include "app/cube_corners.h"
#include "app/dialog_items.h"
#include "app/pick_window_fixture.h"
#include "platform/pick_state.h"

namespace kiv {
namespace {

struct PopupItem {
    const char* item;
    const char* menuItem;  // the main-menu item of the dialog it opens
    bool chosen;           // the dialog acts on the right-clicked object
};

struct ObjectCase {
    std::vector<std::string> lines;  // none: the fixture's cube
    const char* menu;
    std::vector<PopupItem> items;
};

class DialogPopupItemsTest : public test::PickWindowTest {
protected:
    // The object added last, or the cube, and where a right click finds it.
    std::pair<Objektdaten*, QPoint> Add(const std::vector<std::string>& lines) {
        if (lines.empty()) return {model().ObjectListHead, test::PixelOfPoint(test::ClearCubeCorners().at(0))};
        Texte* first = test::AppendProtocolLines(lines);
        model().ReinterpretPending = 1;
        protocolComposition().NewObjectFirstLine = first;
        RegenerateScene(first);
        Objektdaten* added = model().ObjectListTail;
        const QPoint at = test::PixelOfPoint(added->firstPoint->position);
        return {added, added->textData ? at + QPoint(3, 3) : at};  // a text's frame reaches right and down
    }
    QMenu* RightClick(QPoint at, const char* menuName) {
        Mouse(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
        test::ProcessEventsFor(10);
        auto* menu = window->findChild<QMenu*>(QString::fromLatin1(menuName));
        return menu && menu->isVisible() ? menu : nullptr;
    }
};

TEST_F(DialogPopupItemsTest, EachDialogItemOpensItsDialog) {
    const std::vector<ObjectCase> cases = {
        {{},
         "Popupobj",
         {{"verschieben2", "Schieben1", true},
          {"drehen2", "Drehen1", true},
          {"verschrauben3", "Verschrauben1", true},
          {"soiegelnanEbene1", "SpiegelnanEbene1", true},
          {"bewegen3", "Bewegen1", true},
          {"zentrischeStreckung3", "zentrischeStreckung1", true},
          {"Matrix2", "Matrix331", true},
          {"skalierenxyz2", "Skalxyz", true},
          {"Scherung3", "Scherung1", true},
          {"skalierenxy3", "Skalierenxy1", true}}},
        {{"KURVE rot,1,Projekt", "  DEF(2*cos(t),2*sin(t)+8,t/90,0,360,40)"},
         "popuppolyobj",
         {{"skalierenxyz3", "Skalxyz", true},
          {"Scherung5", "Scherung1", true},
          {"skalierenxy5", "Skalierenxy1", true},
          {"verschieben6", "Schieben1", true}}},
        {{"STRECKE schwarz,1,Projekt", "  DEF(0,-6,4,0,-9,4)"},
         "popupstrecke",
         {{"verschieben3", "Skalxyz", true}, {"bewegen4", "Bewegen1", true}}},
        {{"PUNKT rot,1,Projekt", "  S(0.2,0.2,0.2)", "  T(-6,0,0)"},
         "Popuppunkt",
         {{"neuerPunkt1", "Pxyz1", false}, {"skalierenxyz4", "Skalxyz", true}, {"Matrix3", "Matrix331", true}}},
        {{"TEXT 0,1,Projekt", "  DEF(6,6,0,0,0,0,0,12,Arial,Hallo)"},
         "PopupText",
         {{"neuestextobjekt2", "neuesTextobjekt1", false},
          {"ndern3", "neuesTextobjekt1", false},
          {"N50", "zentrischeStreckung1", true}}},
    };
    for (const ObjectCase& c : cases) {
        const auto [object, at] = Add(c.lines);
        for (const PopupItem& entry : c.items) {
            SCOPED_TRACE(entry.item);
            QMenu* menu = RightClick(at, c.menu);
            ASSERT_TRUE(menu);
            ASSERT_EQ(pick().PickedObject, object);
            QAction* item = menu->findChild<QAction*>(QString::fromLatin1(entry.item));
            ASSERT_TRUE(item && item->isEnabled());
            item->trigger();
            menu->hide();
            test::ProcessEventsFor(20);
            auto* dialog = DialogOfItem<QDialog>(*window, entry.menuItem);
            ASSERT_TRUE(dialog && dialog->isVisible());
            if (entry.chosen) {
                ASSERT_NE(model().SelectionHead, nullptr);
                EXPECT_EQ(model().SelectionHead->object, object);
                EXPECT_EQ(model().SelectionHead, model().SelectionTail);
            }
            if (std::string(entry.item) == "ndern3") {  // the right-clicked text is loaded
                EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("Etext"))->text(), QStringLiteral("Hallo"));
            }
            dialog->reject();
            test::ProcessEventsFor(10);
        }
    }
}

}  // namespace
}  // namespace kiv
