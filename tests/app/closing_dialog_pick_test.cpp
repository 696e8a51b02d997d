// However a tool dialog ends while a pick it started waits (OK, cancel, Esc,
// its close box, a top menu, another dialog opened), the pick ends with it: the
// pick neither shows the closed dialog again nor writes into it, a later click
// on an edge is no pick, and a top menu opened then opens. The colour mixer
// opened from the view column is no end: it opens beside the dialog, whose pick
// waits on until a top menu closes the dialog.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/dialog_items.h"
#include "app/pick_window_fixture.h"
#include "app/user_system_dialog_commands.h"
#include "commands/command_id.h"
#include "core/model_state.h"
#include "display/view_pixels.h"
#include "platform/pick_state.h"
#include "ui/dialogs/form_dialog.h"
#include "ui/dialogs/user_system_dialog.h"
#include "ui/dialogs/user_system_window.h"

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

enum class Ending { Ok, Cancel, Esc, CloseBox, TopMenu, OtherDialog, ColourMixerThenTopMenu };

const std::pair<Ending, const char*> Endings[] = {
    {Ending::Ok, "OK"},
    {Ending::Cancel, "cancel"},
    {Ending::Esc, "Esc"},
    {Ending::CloseBox, "close box"},
    {Ending::TopMenu, "top menu"},
    {Ending::OtherDialog, "another dialog"},
    {Ending::ColourMixerThenTopMenu, "the colour mixer beside it, then a top menu"},
};

bool OpensTheEditMenu(Ending ending) { return ending == Ending::TopMenu || ending == Ending::ColourMixerThenTopMenu; }
// The main window ends it, also while the dialog is hidden.
bool FromTheMainWindow(Ending ending) { return OpensTheEditMenu(ending) || ending == Ending::OtherDialog; }

class ClosingDialogPickTest : public test::PickWindowTest {
protected:
    void SetUp() override {
        PickWindowTest::SetUp();
        window->showFront();
        test::ProcessEventsFor(20);
        CloseModalsAsTheyOpen();  // a pick's message of a missed click
    }
    using Step = std::function<void(QDialog*)>;
    // The item's dialog, shown and then prepared.
    QDialog* Open(CommandId item, const std::vector<Step>& prepare = {}) {
        QDialog* dialog = DialogOfItem<QDialog>(*window, item);
        if (!dialog) return nullptr;
        window->menuItem(item)->trigger();
        if (!test::ProcessEventsUntil([dialog] { return dialog->isVisible(); })) return nullptr;
        for (const Step& step : prepare) step(dialog);
        return dialog;
    }
    QMenu* PopUp(CommandId menu) {
        QMenu* opened = window->menu(menu);
        opened->popup(window->mapToGlobal(QPoint(10, 10)));
        return opened;
    }
    static void HideMenus() {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->hide();
    }
    // Ends the dialog while its pick waits; `opened` is the window the ending opens.
    void End(QDialog* dialog, Ending ending) {
        opened = nullptr;
        switch (ending) {
            case Ending::Ok: return dialog->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
            case Ending::Cancel: return dialog->findChild<QPushButton*>(QStringLiteral("Babbr"))->click();
            case Ending::Esc: return QTest::keyClick(dialog, Qt::Key_Escape);
            case Ending::CloseBox: dialog->windowHandle()->close(); return;
            case Ending::TopMenu: PopUp(CommandId::EditMenu); return;
            case Ending::OtherDialog:
                PopUp(CommandId::Objects3DMenu);
                window->menuItem(CommandId::Sphere)->trigger();
                opened = DialogOfItem<FormDialog>(*window, CommandId::Sphere);
                return HideMenus();
            case Ending::ColourMixerThenTopMenu:
                for (const char* control : {"ZF", "AF16"})
                    window->findChild<QToolButton*>(QString::fromLatin1(control))->click();
                opened = window->findChild<QDialog*>(QStringLiteral("TFfarbe"));
                pickWaitedBesideMixer = PickWaits();
                PopUp(CommandId::EditMenu);
                return;
        }
    }
    // Also a wait outside the pick mode, as for objects chosen.
    bool PickWaits() const { return pick().PickActive || window->pickSessions().waiting(); }
    // Runs once the dialog's end has settled, or a pick left waiting holds the test inside it.
    void WhenSettled(const QDialog* dialog, std::function<void()> step) {
        WhenReady([this, dialog] { return CommandsIdle() || (PickWaits() && !dialog->isVisible()); }, std::move(step));
    }
    // After the end: what shows and waits, then a click on an edge, then a top menu opened.
    void AfterTheEnd(const QDialog* dialog, const QLineEdit* field) {
        pickWaited = PickWaits();
        editMenuShown = window->menu(CommandId::EditMenu)->isVisible();
        shown = dialog->isVisible();
        otherShown = opened && opened->isVisible();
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
    // Starts the dialog's pick, ends the dialog while the pick waits, then
    // clicks an edge and opens a top menu: the pick is over, nothing of it
    // reaches the dialog, and only OK changes the model.
    void EndWhilePicking(QDialog* dialog, QLineEdit* field, Ending ending, int32_t objectsAfter,
                         const std::function<void()>& startPick) {
        transform = nullptr;
        WhenPickWaits([this, dialog, field, ending] {
            End(dialog, ending);
            WhenSettled(dialog, [this, dialog, field] { AfterTheEnd(dialog, field); });
        });
        startPick();
        ASSERT_TRUE(test::ProcessEventsUntil([this] { return transform && CommandsIdle(); }));
        EXPECT_FALSE(pickWaited);
        EXPECT_EQ(editMenuShown, OpensTheEditMenu(ending));
        EXPECT_FALSE(shown);
        EXPECT_EQ(otherShown, opened != nullptr);
        if (ending == Ending::ColourMixerThenTopMenu) {
            EXPECT_TRUE(pickWaitedBesideMixer);
        }
        EXPECT_FALSE(shownAfterClick);
        EXPECT_FALSE(clickChangedField);
        EXPECT_TRUE(transform->isVisible());
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_FALSE(window->pickSessions().waiting());
        EXPECT_EQ(model().ObjectCount, objectsAfter);
        EXPECT_EQ(modalsClosed, 0);
        modalsClosed = 0;
        transform->hide();
        for (QDialog* left : window->findChildren<QDialog*>())  // each case begins with none open
            if (left->isVisible()) left->close();
    }
    bool pickWaitedBesideMixer = false, pickWaited = false, editMenuShown = false, shown = false, otherShown = false;
    bool shownAfterClick = false, clickChangedField = false;
    QMenu* transform = nullptr;
    QDialog* opened = nullptr;
};

TEST_F(ClosingDialogPickTest, ClosingADialogEndsItsLengthPick) {
    for (const LengthDialog& d : LengthDialogs)
        for (const auto& [ending, name] : Endings) {
            SCOPED_TRACE(ControlName(d.item).toStdString() + " ended by " + name);
            QDialog* dialog = Open(d.item);
            ASSERT_TRUE(dialog);
            QLineEdit* field = dialog->findChild<QLineEdit*>(QString::fromLatin1(d.field));
            ASSERT_TRUE(field && field->isEnabled());
            const int32_t objects = model().ObjectCount + (ending == Ending::Ok ? 1 : 0);
            EndWhilePicking(dialog, field, ending, objects, [field] { QTest::mouseDClick(field, Qt::LeftButton); });
        }
}

// The same for dialogs that hide themselves while they pick (only the main
// window can end them then) and for the cut and transformation dialogs, their
// object choice too.
TEST_F(ClosingDialogPickTest, EndingADialogEndsItsPick) {
    const auto clickOn = [](const char* label) -> Step {
        return [label](QDialog* d) { d->findChild<QPushButton*>(QString::fromLatin1(label))->click(); };
    };
    const auto doubleClickOn = [](const char* field) -> Step {
        return [field](QDialog* d) {
            QTest::mouseDClick(d->findChild<QLineEdit*>(QString::fromLatin1(field)), Qt::LeftButton);
        };
    };
    const auto choose = [](const char* group, int item) -> Step {
        return [group, item](QDialog* d) {
            d->findChild<QWidget*>(QString::fromLatin1(group))->findChildren<QRadioButton*>().at(item)->click();
        };
    };
    const auto type = [](const char* field, const char* text) -> Step {
        return [field, text](QDialog* d) {
            d->findChild<QLineEdit*>(QString::fromLatin1(field))->setText(QString::fromLatin1(text));
        };
    };
    const Step copy = [](QDialog* d) { d->findChild<QCheckBox*>(QStringLiteral("Kop"))->setChecked(true); };
    const auto openItem = [this](CommandId item, const std::vector<Step>& prepare) {
        return [this, item, prepare] { return Open(item, prepare); };
    };
    const auto openUserSystem = [this]() -> QDialog* {
        window->menuItem(CommandId::UserCoordinateSystems)->trigger();
        test::ProcessEventsFor(20);
        UserSystemManagement(*window)->findChild<QPushButton*>(QStringLiteral("Bneu"))->click();
        QDialog* definition = UserSystemDefinition(*window);
        return test::ProcessEventsUntil([definition] { return definition->isVisible(); }) ? definition : nullptr;
    };
    const std::vector<Step> planeCut = {choose("Keb", 3), type("EDa", "0"), type("EDb", "0"), type("EDc", "1"),
                                        type("EDd", "0.5")};
    const std::vector<Step> translation = {choose("RGOBJ", 0), copy, type("tx", "2")};
    // Hidden while it picks, only the main window can end the dialog; while
    // objects are chosen anew none is chosen for OK, which then refuses.
    enum class Ends { Always, NotByOk, ByTheMainWindow };
    struct PickingDialog {
        const char* name;
        std::function<QDialog*()> open;
        Step startPick;
        const char* field;  // a field the pick writes, or one it leaves
        Ends ends;
        int okAdds;  // objects its OK adds
    };
    const PickingDialog dialogs[] = {
        {"point", openItem(CommandId::PointXYZ, {}), clickOn("TLSV"), "Tx", Ends::ByTheMainWindow, 0},
        {"hyperbolic paraboloid", openItem(CommandId::HyperbolicParaboloid, {}), clickOn("LP1"), "x1",
         Ends::ByTheMainWindow, 0},
        {"user system", openUserSystem, clickOn("LUR"), "u1", Ends::ByTheMainWindow, 0},
        {"dilation centre", openItem(CommandId::ScaleAboutCentre, {choose("RGOBJ", 0)}), clickOn("LP1"), "tx",
         Ends::ByTheMainWindow, 0},
        {"plane cut plane", openItem(CommandId::CutByPlane, planeCut), clickOn("Label11"), "EDd", Ends::Always, 1},
        {"plane cut object", openItem(CommandId::CutByPlane, planeCut), choose("RGOBJ", 1), "EDd", Ends::NotByOk, 0},
        {"translation length", openItem(CommandId::Translate, translation), doubleClickOn("tx"), "tx", Ends::Always,
         1},
        {"translation objects", openItem(CommandId::Translate, translation), choose("RGOBJ", 2), "tx",
         Ends::NotByOk, 0},
        {"mirror plane", openItem(CommandId::ReflectInPlane, {choose("RGOBJ", 0), copy, type("EDd", "3")}),
         clickOn("Label11"), "EDd", Ends::Always, 1},
    };
    for (const PickingDialog& d : dialogs)
        for (const auto& [ending, name] : Endings) {
            if (d.ends == Ends::ByTheMainWindow && !FromTheMainWindow(ending)) continue;
            if (d.ends == Ends::NotByOk && ending == Ending::Ok) continue;
            SCOPED_TRACE(std::string(d.name) + " ended by " + name);
            QDialog* dialog = d.open();
            ASSERT_TRUE(dialog);
            auto* field = dialog->findChild<QLineEdit*>(QString::fromLatin1(d.field));
            ASSERT_TRUE(field);
            const int32_t objects = model().ObjectCount + (ending == Ending::Ok ? d.okAdds : 0);
            EndWhilePicking(dialog, field, ending, objects, [&d, dialog] { d.startPick(dialog); });
        }
}

}  // namespace
}  // namespace kiv
