// Every window is as wide as its title needs in the title bar, in German and
// in English: the form windows of the dialog descriptions and the windows
// built on them, the hand-written windows, the message window, the question
// and the number question, each shown as the program shows it; also the title
// as the window manager gets it, with the display name, in a desktop's title
// font. A window open during a language switch follows its new title.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>

#include "app/application_name.h"
#include "app/info_window.h"
#include "app/main_window.h"
#include "app/qt_test_environment.h"
#include "app/window_kinds.h"
#include "app/every_window_fixture.h"
#include "app/window_texts.h"
#include "app/yes_no_dialog.h"
#include "commands/command_id.h"
#include "core/preferences.h"
#include "ui/dialogs/corner_edge_window.h"
#include "ui/dialogs/number_dialog.h"

namespace kiv {
namespace {

constexpr int32_t English = 0, German = 1;
// The title bar's icon and buttons beside the title.
constexpr int TitleMargin = 100;

int TitleNeeds(const QWidget& window) {
    QFont font = window.font();
    font.setBold(true);  // as many title bars set it
    return QFontMetrics(font).horizontalAdvance(window.windowTitle()) + TitleMargin;
}

void ExpectTitleFits(const QWidget& window, int32_t language) {
    EXPECT_GE(window.width(), TitleNeeds(window))
        << test::ClassName(window) << " " << window.objectName().toStdString() << " \""
        << window.windowTitle().toStdString() << "\" (language " << language << ")";
}

// Beside the title on a desktop whose title bar sets it at 11 points: an
// icon, three buttons and the margins took about this much.
constexpr int DesktopTitleMargin = 150;

// The title bar of common desktops: bold, no smaller than 11 points, in the
// desktop's title font or the application's, whichever is wider.
int WidthOnTheDesktop(const QString& text) {
    int widest = 0;
    for (QFont font : {QFontDatabase::systemFont(QFontDatabase::TitleFont), QApplication::font()}) {
        font.setBold(true);
        font.setPointSizeF(std::max(font.pointSizeF(), 11.0));
        widest = std::max(widest, QFontMetrics(font).horizontalAdvance(text));
    }
    return widest;
}

// The title with the display name, as Qt hands it to the window manager.
void ExpectWholeOnTheDesktop(const QWidget& window, int32_t language) {
    const QString shown = window.windowTitle() + QStringLiteral(" \u2014 KIV");
    EXPECT_GE(window.width(), WidthOnTheDesktop(shown) + DesktopTitleMargin)
        << test::ClassName(window) << " " << window.objectName().toStdString() << " \"" << shown.toStdString()
        << "\" (language " << language << ")";
}

using WindowCheck = std::function<void(const QWidget&, int32_t)>;

class TitleWidthTest : public test::EveryWindowTest {
protected:
    void SetUp() override {
        EveryWindowTest::SetUp();
        NameApplication();
    }

    // The windows that show themselves through a question or a message are shown so below.
    static bool ShownByItsOwnRequest(const QDialog& dialog) {
        return qobject_cast<const InfoWindow*>(&dialog) || qobject_cast<const YesNoDialog*>(&dialog);
    }

    // Shows every window as the program shows it, in both languages, and checks each.
    void checkEveryWindow(const WindowCheck& check) {
        for (const int32_t language : {English, German}) {
            switchTo(language);
            checkKeptWindows(language, check);
            checkMessageAndQuestions(language, check);
        }
    }

private:
    void checkKeptWindows(int32_t language, const WindowCheck& check) {
        int shown = 0;
        for (QDialog* dialog : window->findChildren<QDialog*>()) {
            if (!dialog->isWindow() || ShownByItsOwnRequest(*dialog)) continue;
            dialog->show();
            test::ProcessEventsFor(1);
            check(*dialog, language);
            dialog->hide();
            ++shown;
        }
        EXPECT_GT(shown, 60) << "the scan found too few windows";

        // A window whose title follows its use: the edge, the corner and all corners.
        auto* cornerEdge = window->findChild<CornerEdgeWindow*>();
        ASSERT_NE(cornerEdge, nullptr);
        for (const CornerEdgeMode mode : {CornerEdgeMode::Edge, CornerEdgeMode::OneCorner, CornerEdgeMode::AllCorners}) {
            cornerEdge->prepareToShow(mode);
            cornerEdge->show();
            check(*cornerEdge, language);
            cornerEdge->hide();
        }
    }

    void checkMessageAndQuestions(int32_t language, const WindowCheck& check) {
        InfoWindow info(window.get());
        MessageRequest message;
        message.text = "1";
        message.mode = MessageMode::Modeless;
        info.showRequest(message, window->frameGeometry());
        check(info, language);
        info.hideMessage();

        YesNoDialog question(window.get());
        QTimer::singleShot(20, &question, [&question, language, &check] {
            check(question, language);
            question.noButton->click();
        });
        EXPECT_EQ(question.ask("?", false, window->pos()), Answer::No);

        // The glue tabs' width: a long caption over a short field.
        NumberQuestion width{language == English ? "Width of mounting link" : "Laschenbreite", "B&reite :", "1", {}};
        QTimer::singleShot(20, window.get(), [this, language, &check] {
            for (NumberDialog* asked : window->findChildren<NumberDialog*>())
                if (asked->isVisible()) {
                    check(*asked, language);
                    asked->reject();
                }
        });
        EXPECT_FALSE(AskNumberModally(width, window.get()));
    }
};

TEST_F(TitleWidthTest, EveryTitleFitsItsWindow) { checkEveryWindow(ExpectTitleFits); }

// The window manager gets the title with " — KIV" appended and sets it in its
// own font: every window holds that whole text.
TEST_F(TitleWidthTest, TitlesWholeAsTheWindowManagerGetsThem) {
    EXPECT_EQ(QApplication::applicationDisplayName(), QStringLiteral("KIV"));
    checkEveryWindow(ExpectWholeOnTheDesktop);
}

// Open across the switch, a form window and a hand-written one widen to the new
// title, and none can be made narrower.
TEST_F(TitleWidthTest, AnOpenWindowFollowsItsNewTitle) {
    switchTo(German);
    for (const char* name : {"FDrehen", "TFKreissek", "TFBKSverw", "TFEL"}) {
        auto* dialog = window->findChild<QDialog*>(QString::fromLatin1(name));
        ASSERT_NE(dialog, nullptr) << name;
        dialog->show();
        for (const int32_t language : {English, German, English}) {
            switchTo(language);
            ExpectTitleFits(*dialog, language);
            dialog->resize(10, dialog->height());  // as a drag at its edge would
            ExpectTitleFits(*dialog, language);
        }
        dialog->hide();
    }
}

}  // namespace
}  // namespace kiv
