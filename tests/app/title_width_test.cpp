// Every window is as wide as its title needs in the title bar, in German and
// in English: the form windows of the dialog descriptions and the windows
// built on them, the hand-written windows, the message window, the question
// and the number question, each shown as the program shows it. A window open
// during a language switch follows its new title.

#include <gtest/gtest.h>

#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QPushButton>
#include <QTimer>
#include <string>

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

class TitleWidthTest : public test::EveryWindowTest {
protected:
    // The windows that show themselves through a question or a message are shown so below.
    static bool ShownByItsOwnRequest(const QDialog& dialog) {
        return qobject_cast<const InfoWindow*>(&dialog) || qobject_cast<const YesNoDialog*>(&dialog);
    }
};

TEST_F(TitleWidthTest, EveryTitleFitsItsWindow) {
    for (const int32_t language : {English, German}) {
        switchTo(language);
        int shown = 0;
        for (QDialog* dialog : window->findChildren<QDialog*>()) {
            if (!dialog->isWindow() || ShownByItsOwnRequest(*dialog)) continue;
            dialog->show();
            test::ProcessEventsFor(1);
            ExpectTitleFits(*dialog, language);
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
            ExpectTitleFits(*cornerEdge, language);
            cornerEdge->hide();
        }

        InfoWindow info(window.get());
        MessageRequest message;
        message.text = "1";
        message.mode = MessageMode::Modeless;
        info.showRequest(message, window->frameGeometry());
        ExpectTitleFits(info, language);
        info.hideMessage();

        YesNoDialog question(window.get());
        QTimer::singleShot(20, &question, [&question, language] {
            ExpectTitleFits(question, language);
            question.noButton->click();
        });
        EXPECT_EQ(question.ask("?", false, window->pos()), Answer::No);

        // The glue tabs' width: a long caption over a short field.
        NumberQuestion width{language == English ? "Width of mounting link" : "Laschenbreite", "B&reite :", "1", {}};
        QTimer::singleShot(20, window.get(), [this, language] {
            for (NumberDialog* asked : window->findChildren<NumberDialog*>())
                if (asked->isVisible()) {
                    ExpectTitleFits(*asked, language);
                    asked->reject();
                }
        });
        EXPECT_FALSE(AskNumberModally(width, window.get()));
    }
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
