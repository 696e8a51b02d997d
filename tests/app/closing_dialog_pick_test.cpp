// However a dialog of the shared frame ends while the length pick that a double
// click on one of its fields started waits (OK, cancel, Esc, its close box, a
// top menu, another dialog opened), the pick ends with it: the pick neither
// shows the closed dialog again nor writes into it, a later click on an edge is
// no pick, and a top menu opened then opens.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>
#include <utility>

#include "app/dialog_items.h"
#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "core/model_state.h"
#include "display/view_pixels.h"
#include "platform/pick_state.h"
#include "ui/dialogs/form_dialog.h"

namespace kiv {
namespace {

struct LengthDialog {
    CommandId item;
    const char* field;  // a length field
};

const LengthDialog LengthDialogs[] = {
    {CommandId::Cuboid, "seitex"},
    {CommandId::Roofs, "seitex"},
    {CommandId::ProfileSurfaces, "Tr1"},
};

enum class Ending { Ok, Cancel, Esc, CloseBox, TopMenu, OtherDialog };

const std::pair<Ending, const char*> Endings[] = {
    {Ending::Ok, "OK"},
    {Ending::Cancel, "cancel"},
    {Ending::Esc, "Esc"},
    {Ending::CloseBox, "close box"},
    {Ending::TopMenu, "top menu"},
    {Ending::OtherDialog, "another dialog"},
};

class ClosingDialogPickTest : public test::PickWindowTest {
protected:
    void SetUp() override {
        PickWindowTest::SetUp();
        window->showFront();
        test::ProcessEventsFor(20);
        CloseModalsAsTheyOpen();  // a pick's message of a missed click
    }
    FormDialog* Open(CommandId item) {
        FormDialog* dialog = DialogOfItem<FormDialog>(*window, item);
        if (!dialog) return nullptr;
        window->menuItem(item)->trigger();
        return test::ProcessEventsUntil([dialog] { return dialog->isVisible(); }) ? dialog : nullptr;
    }
    QMenu* PopUp(CommandId menu) {
        QMenu* opened = window->menu(menu);
        opened->popup(window->mapToGlobal(QPoint(10, 10)));
        return opened;
    }
    static void HideMenus() {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->hide();
    }
    // Ends the dialog while its pick waits.
    void End(FormDialog* dialog, Ending ending) {
        switch (ending) {
            case Ending::Ok: return dialog->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
            case Ending::Cancel: return dialog->findChild<QPushButton*>(QStringLiteral("Babbr"))->click();
            case Ending::Esc: return QTest::keyClick(dialog, Qt::Key_Escape);
            case Ending::CloseBox: dialog->windowHandle()->close(); return;
            case Ending::TopMenu: PopUp(CommandId::EditMenu); return;
            case Ending::OtherDialog:
                PopUp(CommandId::Objects3DMenu);
                window->menuItem(CommandId::Sphere)->trigger();
                return HideMenus();
        }
    }
    // Runs once the dialog's end has settled, or a pick left waiting holds the test inside it.
    void WhenSettled(const FormDialog* dialog, std::function<void()> step) {
        WhenReady([this, dialog] { return CommandsIdle() || (pick().PickActive && !dialog->isVisible()); },
                  std::move(step));
    }
    // After the end: what shows and waits, then a click on an edge, then a top menu opened.
    void AfterTheEnd(const FormDialog* dialog, const QLineEdit* field) {
        pickWaited = pick().PickActive != 0;
        shown = dialog->isVisible();
        otherShown = DialogOfItem<FormDialog>(*window, CommandId::Sphere)->isVisible();
        const QString text = field->text();
        int32_t x = 0, y = 0;
        SpacePointToPixel({1, 0.5L, 0}, x, y);  // on an edge of the cube along y, as drawn now
        Click({x, y}, Qt::LeftButton);
        WhenSettled(dialog, [this, dialog, field, text] {
            shownAfterClick = dialog->isVisible();
            clickChangedField = field->text() != text;
            HideMenus();
            transform = PopUp(CommandId::TransformMenu);
        });
    }
    bool pickWaited = false, shown = false, otherShown = false, shownAfterClick = false, clickChangedField = false;
    QMenu* transform = nullptr;
};

TEST_F(ClosingDialogPickTest, ClosingADialogEndsItsLengthPick) {
    for (const LengthDialog& d : LengthDialogs)
        for (const auto& [ending, name] : Endings) {
            SCOPED_TRACE(ControlName(d.item).toStdString() + " ended by " + name);
            FormDialog* dialog = Open(d.item);
            ASSERT_TRUE(dialog);
            QLineEdit* field = dialog->findChild<QLineEdit*>(QString::fromLatin1(d.field));
            ASSERT_TRUE(field && field->isEnabled());
            const int32_t objects = model().ObjectCount + (ending == Ending::Ok ? 1 : 0);
            transform = nullptr;
            WhenPickWaits([this, dialog, field, ending = ending] {
                End(dialog, ending);
                WhenSettled(dialog, [this, dialog, field] { AfterTheEnd(dialog, field); });
            });
            QTest::mouseDClick(field, Qt::LeftButton);
            ASSERT_TRUE(test::ProcessEventsUntil([this] { return transform && CommandsIdle(); }));
            EXPECT_FALSE(pickWaited);
            EXPECT_FALSE(shown);
            EXPECT_EQ(otherShown, ending == Ending::OtherDialog);
            EXPECT_FALSE(shownAfterClick);
            EXPECT_FALSE(clickChangedField);
            EXPECT_TRUE(transform->isVisible());
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_FALSE(window->pickSessions().waiting());
            EXPECT_EQ(model().ObjectCount, objects);
            EXPECT_EQ(modalsClosed, 0);
            modalsClosed = 0;
            transform->hide();
            for (QDialog* left : window->findChildren<QDialog*>())  // each case begins with none open
                if (left->isVisible()) left->close();
        }
}

}  // namespace
}  // namespace kiv
