/*
 * Checks how a message is made to fit the screen, first through the pure helpers and then through
 * the real window. BreakLinesToWidth and KeepOnScreen get tables of cases with widths and
 * positions worked out in advance. The fixture then builds a main window with its QtUi and makes
 * that the current ui, so that ShowMessageNear fills the info window, whose label lies in a scroll
 * area. One text is too wide and has to be broken until nothing is left to scroll; the other is
 * too tall and has to scroll.
 */
#include "app/message_fitting.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "app/info_window.h"
#include "app/main_window.h"
#include "app/qt_test_environment.h"
#include "app/qt_ui.h"
#include "platform/message_window.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

// A break may take the place of a blank or fall inside a word. With both removed, the text before
// and after breaking must hold the same characters in the same order.
QString WithoutBreaksAndBlanks(QString text) { return text.remove(QLatin1Char('\n')).remove(QLatin1Char(' ')); }

TEST(MessageFittingTest, LinesAreBrokenBetweenWordsOrInsideAWordThatIsTooWide) {
    // The limit is measured in the font used for breaking, so the cases do not depend on a pixel
    // size: two eight-letter words are wider than the ten letters allowed, hence three lines for
    // three words.
    const QFontMetrics metrics{QFont()};
    const int width = metrics.horizontalAdvance(QStringLiteral("abcdefghij"));
    struct Case {
        QString text;
        // 0 stands for a count that depends on the font; then only the presence of added breaks is
        // checked.
        int lines;
    };
    const Case cases[] = {
        {QStringLiteral("abc def"), 1},                         // fits
        {QStringLiteral("abcdefgh abcdefgh abcdefgh"), 3},      // between words
        {QString(35, QLatin1Char('m')), 0},                     // inside one long word
        {QStringLiteral("kurz\n") + QString(25, QLatin1Char('x')), 0},
    };
    for (const Case& c : cases) {
        const QString broken = BreakLinesToWidth(c.text, metrics, width);
        const QStringList lines = broken.split(QLatin1Char('\n'));
        for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), width) << line.toStdString();
        EXPECT_EQ(WithoutBreaksAndBlanks(broken), WithoutBreaksAndBlanks(c.text));
        if (c.lines > 0) {
            EXPECT_EQ(lines.size(), c.lines) << broken.toStdString();
        } else {
            // The text's own breaks are discounted: the "kurz" case has one, which already makes
            // two lines, so at least three are needed to show that the long word was split.
            EXPECT_GT(lines.size(), c.text.count(QLatin1Char('\n')) + 1) << broken.toStdString();
        }
    }
}

TEST(MessageFittingTest, WindowsAreMovedOntoTheScreen) {
    const QRect screen(0, 0, 800, 600);
    struct Case {
        QPoint asked;
        QSize size;
        QPoint expected;
    };
    // In the second case 700 + 200 passes the right edge at 800, so x becomes 800 - 200 = 600, and
    // y likewise 600 - 100 = 500. In the last, the same sum would give 800 - 900 = -100, but the
    // left and top edges win.
    const Case cases[] = {
        {{100, 50}, {200, 100}, {100, 50}},   // already on it
        {{700, 550}, {200, 100}, {600, 500}}, // over the right and bottom edges
        {{-40, -10}, {200, 100}, {0, 0}},     // over the left and top edges
        {{300, 300}, {900, 700}, {0, 0}},     // larger than the screen: its top-left stays visible
    };
    for (const Case& c : cases) EXPECT_EQ(KeepOnScreen(c.asked, c.size, screen), c.expected);
}

class MessageWindowSizeTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        InitialiseMessageWindow();
        window = std::make_unique<MainWindow>();
        // QtUi is built on the main window, so the window has to exist first.
        qtUi = std::make_unique<QtUi>(*window);
        setUi(qtUi.get());
    }
    void TearDown() override {
        // The reverse of SetUp: the current ui is reset before the QtUi it points to is destroyed,
        // and that goes before its window.
        setUi(nullptr);
        qtUi.reset();
        window.reset();
        ModelTest::TearDown();
    }
    InfoWindow& info() { return *qtUi->infoWindow(); }
    QScrollArea& scroller() { return *info().findChild<QScrollArea*>(); }

    // The whole window lies on the free part of the screen.
    void ExpectOnScreen() {
        const QRect screen = window->screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(info().geometry())) << info().width() << "x" << info().height();
    }

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QtUi> qtUi;
};

TEST_F(MessageWindowSizeTest, ALineWiderThanTheScreenIsBrokenAndShownWhole) {
    // A missing file with a long path, and the caret of a syntax error: a "^" keeps the text unwrapped.
    // Twice as wide as the screen in any font.
    const int screenWidth = window->screen()->availableGeometry().width();
    // The run of x holds no blank, so breaking between words cannot be enough here.
    const QString path = QStringLiteral("/home/anna/") + QString(2 * screenWidth, QLatin1Char('x')) + "/haus.kvp";
    const QString text = QStringLiteral("Datei ") + path + QStringLiteral(" nicht vorhanden, Fehler 21 ^");
    ShowMessageNear(text.toStdString(), 700, 100);
    ASSERT_TRUE(info().isVisible());
    ExpectOnScreen();
    const QLabel& label = *info().messageLabel;
    EXPECT_GT(label.text().count(QLatin1Char('\n')), 0);
    EXPECT_EQ(WithoutBreaksAndBlanks(label.text()), WithoutBreaksAndBlanks(text));
    // The label's wanted size fits the scroll area both ways, so the whole text is in view and the
    // scroll bar below has no range.
    EXPECT_LE(label.sizeHint().width(), scroller().width());
    EXPECT_LE(label.sizeHint().height(), scroller().height());
    EXPECT_EQ(scroller().verticalScrollBar()->maximum(), 0);
}

TEST_F(MessageWindowSizeTest, ATextTallerThanTheScreenScrolls) {
    QStringList lines;
    // The lines are short, so the text must come through without added breaks; only their number,
    // 400, is too much for the screen.
    for (int i = 1; i <= 400; ++i) lines << QStringLiteral("Fläche %1: 12.5").arg(i);
    ShowMessageNear(lines.join(QLatin1Char('\n')).toStdString(), 200, 100);
    ExpectOnScreen();
    EXPECT_EQ(info().messageLabel->text(), lines.join(QLatin1Char('\n')));
    // The label keeps its full height instead of being squeezed into the scroll area; otherwise
    // there would be nothing to scroll and the lower lines would be cut off.
    EXPECT_EQ(info().messageLabel->height(), info().messageLabel->sizeHint().height());
    EXPECT_GT(scroller().verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(scroller().verticalScrollBar()->value(), 0);
}

}  // namespace
}  // namespace kiv
