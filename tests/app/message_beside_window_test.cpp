// The message shown beside a window whose field was refused, as the user meets
// it: the modal print window, a modal value dialog and a transformation dialog
// stay open under it, the message takes input, its close box and Esc hide it,
// and the window goes on with the focus in the refused field. The close box is
// the window system's close request, which Qt drops for a window that a modal
// window blocks; Esc comes through the window system as the user's key does.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>

#include "app/info_window.h"
#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "core/message_catalogue.h"
#include "platform/message_window.h"

namespace kiv {
namespace {

// Whether Qt lets the window system's requests through to a window.
class BlockWatch : public QObject {
public:
    explicit BlockWatch(QWidget& window) { window.installEventFilter(this); }
    bool blocked = false;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::WindowBlocked) blocked = true;
        if (event->type() == QEvent::WindowUnblocked) blocked = false;
        return false;
    }
};

enum class Closing { CloseBox, Escape };

struct Case {
    const char* name;
    CommandId item;
    const char* window;
    const char* field;
    const char* refused;  // the entry the field's check refuses
    int message;
};

const Case Cases[] = {
    {"print window, OFFSET x empty", CommandId::PrintDrawing, "TFZdrucken", "ox", "", 144},
    {"grid, no step", CommandId::Grid, "TFraster", "Te1", "0", 125},
    {"shear, no shift", CommandId::Shear, "TFscherung", "tx", "0", 129},
};

class MessageBesideWindowTest : public test::PickWindowTest {
protected:
    void SetUp() override {
        PickWindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        window->choosePrinter = [this](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(folder.filePath(QStringLiteral("drawing.pdf")));
            return true;
        };
        window->updateMenuState();  // the transformation items open once there is an object
        watch = std::make_unique<BlockWatch>(info());
    }
    void TearDown() override {
        watch.reset();
        PickWindowTest::TearDown();
    }
    InfoWindow& info() { return *qtUi->infoWindow(); }

    // The step runs in the window the item opens, which is closed after it.
    void InWindowOf(const Case& c, const std::function<void(QDialog&, QLineEdit&)>& step) {
        bool ran = false;
        QTimer::singleShot(50, window.get(), [&] {
            auto* dialog = window->findChild<QDialog*>(QString::fromLatin1(c.window));
            ASSERT_TRUE(dialog && dialog->isVisible()) << c.name;
            auto* field = dialog->findChild<QLineEdit*>(QString::fromLatin1(c.field));
            ASSERT_NE(field, nullptr) << c.name;
            dialog->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog)) << c.name;
            step(*dialog, *field);
            ran = true;
            dialog->reject();
        });
        window->menuItem(c.item)->trigger();
        test::ProcessEventsFor(100);
        EXPECT_TRUE(ran) << c.name;
    }

    // Enter in the field with the refused entry.
    void Refuse(const Case& c, QDialog& dialog, QLineEdit& field) {
        field.setFocus();
        field.setText(QString::fromLatin1(c.refused));
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
        test::ProcessEventsFor(20);
        ASSERT_TRUE(info().isVisible()) << c.name;
        EXPECT_EQ(info().shownModally, 0) << c.name;
        EXPECT_TRUE(info().messageLabel->text().contains(QString::fromStdString(MessageText(c.message)))) << c.name;
    }

    void Close(Closing how) {
        if (how == Closing::CloseBox && !watch->blocked) info().windowHandle()->close();
        if (how == Closing::Escape) QTest::keyClick(info().windowHandle(), Qt::Key_Escape);
        test::ProcessEventsFor(20);
    }

    QTemporaryDir folder;
    std::unique_ptr<BlockWatch> watch;
};

TEST_F(MessageBesideWindowTest, TheMessageBesideAModalWindowCloses) {
    for (const Case& c : Cases)
        for (const Closing how : {Closing::CloseBox, Closing::Escape}) {
            const std::string where = std::string(c.name) + (how == Closing::CloseBox ? ", close box" : ", Esc");
            InWindowOf(c, [&](QDialog& dialog, QLineEdit& field) {
                Refuse(c, dialog, field);
                Close(how);
                EXPECT_FALSE(info().isVisible()) << where;
                EXPECT_TRUE(dialog.isVisible()) << where;
                EXPECT_EQ(QApplication::activeWindow(), &dialog) << where;
                EXPECT_EQ(QApplication::focusWidget(), &field) << where;
                // The window answers the keyboard: the mended entry is taken without a message.
                field.selectAll();
                QTest::keyClick(dialog.windowHandle(), '5');
                QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
                test::ProcessEventsFor(20);
                EXPECT_EQ(field.text(), QStringLiteral("5")) << where;
                EXPECT_FALSE(info().isVisible()) << where;
            });
        }
}

// A message still up when a modal window opens is that window's from then on.
TEST_F(MessageBesideWindowTest, AMessageUpWhenAModalWindowOpensStillCloses) {
    for (const Closing how : {Closing::CloseBox, Closing::Escape})
        for (const Case& c : {Cases[0], Cases[1]}) {
            ShowMessageNear("shown before", 500, 100);
            InWindowOf(c, [&](QDialog& dialog, QLineEdit& /*field*/) {
                ASSERT_TRUE(info().isVisible()) << c.name;
                Close(how);
                EXPECT_FALSE(info().isVisible()) << c.name;
                EXPECT_TRUE(dialog.isVisible()) << c.name;
                EXPECT_EQ(QApplication::activeWindow(), &dialog) << c.name;
            });
        }
}

// A message shown modally from the modal window still ends with Esc and hands
// the window back.
TEST_F(MessageBesideWindowTest, AModalMessageFromAModalWindowStillEnds) {
    const Case& print = Cases[0];
    InWindowOf(print, [&](QDialog& dialog, QLineEdit& field) {
        bool shownModally = false;
        QTimer::singleShot(50, &info(), [&] {
            shownModally = info().isVisible() && info().shownModally == 1;
            QTest::keyClick(info().windowHandle(), Qt::Key_Escape);
        });
        ShowNumberedMessageNear(print.message, 0, 0);
        EXPECT_TRUE(shownModally);
        EXPECT_FALSE(info().isVisible());
        EXPECT_TRUE(dialog.isVisible());
        Refuse(print, dialog, field);
        Close(Closing::Escape);
        EXPECT_FALSE(info().isVisible());
    });
}

}  // namespace
}  // namespace kiv
