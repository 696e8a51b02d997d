// The about window in the shown main window: the seconds of use counted on
// live while it is shown, the keys that close it, the address copied by a right
// click, the home page and the e-mail window handed to the desktop through a
// stand-in, and the news beside it.

#include "app/about_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>
#include <fstream>
#include <vector>

#include "app/about_commands.h"
#include "app/info_window.h"
#include "app/mail_window.h"
#include "app/maker_addresses.h"
#include "app/pick_window_fixture.h"
#include "app/settings_file.h"
#include "commands/command_id.h"

namespace kiv {
namespace {

// Gives each test the about window of a running main window. Addresses it would open are recorded
// in opened instead of reaching the desktop, and desktopTakes is the answer the window gets, so a
// test can play a refusal.
class AboutWindowTest : public test::PickWindowTest {
protected:
    void SetUp() override {
        PickWindowTest::SetUp();
        about = AboutWindowOf(*window);
        // A failed assertion here keeps the test body from running, so the tests use about without
        // checking it.
        ASSERT_TRUE(about);
        about->openUrl = [this](const QUrl& url) {
            opened.push_back(url);
            return desktopTakes;
        };
    }
    void TearDown() override {
        // The addresses are global and outlive the window; without the reset, those read from one
        // test's settings file would show up in the next test.
        makerAddresses() = MakerAddresses{};
        PickWindowTest::TearDown();
    }
    // Runs the step inside the modal wait of the window the item opens.
    void OpenFromMenu(std::function<void()> whileShown) {
        // Queued before the trigger, which returns only when the modal window closes. The step
        // therefore has to close the window, or the test would hang.
        QTimer::singleShot(0, std::move(whileShown));
        window->menuItem(CommandId::AboutKiv)->trigger();
        test::ProcessEventsFor(10);
    }
    static void ClickLabel(QLabel* label, Qt::MouseButton button) {
        QTest::mouseClick(label, button, {}, label->rect().center());
    }
    // Gives an empty string both when there is no info window and when it is hidden, so a test can
    // check for either with one comparison.
    std::string ShownMessage() const {
        InfoWindow* info = qtUi->infoWindow();
        return info && info->isVisible() ? info->messageLabel->text().toStdString() : std::string();
    }

    AboutWindow* about = nullptr;
    std::vector<QUrl> opened;
    bool desktopTakes = true;
};

// The counter never runs ahead of the clock, read after it, however long a
// busy machine took to show the window.
TEST_F(AboutWindowTest, TheCounterAddsTheRunningPeriodAndCountsOnWhileShown) {
    const int32_t start = SecondOfDayNow() - 120;  // two minutes ago
    // 1000 seconds from earlier use and at least 120 of the running period make 1120 the lowest
    // number the label may show.
    window->Usage.begin(1000, start);
    const auto byTheClock = [start] { return 1000 + ElapsedSecondsOfDay(start, SecondOfDayNow()); };
    int shown = 0, shownAtMost = 0, later = 0, laterAtMost = 0;
    bool ticking = false;
    OpenFromMenu([&] {
        shown = about->counterLabel()->text().toInt();
        shownAtMost = byTheClock();
        ticking = about->counterTimer()->isActive();
        // The wait spans two full seconds, but only one more is demanded below, which leaves room
        // for a late tick of the timer.
        QTest::qWait(2100);
        later = about->counterLabel()->text().toInt();
        laterAtMost = byTheClock();
        QTest::keyClick(about, Qt::Key_Escape);
    });
    EXPECT_GE(shown, 1120);
    EXPECT_LE(shown, shownAtMost);
    EXPECT_TRUE(ticking);
    EXPECT_GE(later - shown, 1);
    EXPECT_LE(later, laterAtMost);
    EXPECT_FALSE(about->isVisible());
    EXPECT_FALSE(about->counterTimer()->isActive());  // off while hidden
}

TEST_F(AboutWindowTest, EscAndEnterCloseAsOk) {
    // Return is the key of the main block and Enter that of the number pad. Esc has to give
    // Accepted as well, unlike in a plain QDialog, where it rejects.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        bool wasModal = false;
        OpenFromMenu([&] {
            // Read while the window is open, since afterwards there is no active modal widget to
            // compare with.
            wasModal = QApplication::activeModalWidget() == about;
            QTest::keyClick(about, key);
        });
        EXPECT_TRUE(wasModal) << key;
        EXPECT_FALSE(about->isVisible()) << key;
        EXPECT_EQ(about->result(), QDialog::Accepted) << key;
    }
}

TEST_F(AboutWindowTest, ARightClickCopiesTheAddressAndTheHomePageGoesToTheBrowser) {
    about->show();
    test::ProcessEventsFor(10);
    // Emptied first, so that the address found below can only come from the click.
    QGuiApplication::clipboard()->clear();
    // The click goes to the window itself near its corner, not to the address label; it must copy
    // the address and open nothing.
    QTest::mouseClick(about, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), about->mailLabel()->text());
    EXPECT_TRUE(opened.empty());
    ClickLabel(about->homePageLabel(), Qt::LeftButton);
    // Stops the test before opened[0] is read from an empty vector.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].scheme(), QStringLiteral("https"));
    EXPECT_EQ(opened[0].toString(), about->homePageLabel()->text());

    about->newsButton()->click();
    // rfind() with position 0 looks only at the beginning, so this asks whether the message starts
    // with the version line.
    EXPECT_EQ(ShownMessage().rfind("Version: KIV_V19e, Feb 2022", 0), 0u) << ShownMessage();
    about->close();
    EXPECT_TRUE(ShownMessage().empty());  // the news goes with the window
}

TEST_F(AboutWindowTest, TheAddressesComeFromTheSettingsFileAndTheHomePageIsAWebPage) {
    struct Case {
        const char* file;
        const char* mail;
        const char* homePage;  // shown and opened
    };
    // The first case has a blank before the address, which must go, and shows that http is
    // accepted. The second names neither key and keeps both defaults. The others give a home page
    // with another scheme or without a host, which must fall back to the default, while a valid
    // mail address in the same file still counts.
    const Case cases[] = {
        {"email=fragen@kiv-schule.de\r\nhomepage= http://kiv-schule.de/raum/\r\n", "fragen@kiv-schule.de",
         "http://kiv-schule.de/raum/"},
        {"zeit=5\r\n", DefaultMakerMailAddress, DefaultMakerHomePage},
        {"email=a@b.de\r\nhomepage=file:///etc/passwd\r\n", "a@b.de", DefaultMakerHomePage},
        {"homepage=javascript:alert(1)\r\n", DefaultMakerMailAddress, DefaultMakerHomePage},
        {"homepage=https:///kein-host\r\n", DefaultMakerMailAddress, DefaultMakerHomePage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const std::string path = folder.path().toStdString();
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before it is read. Binary mode keeps the line ends as written.
        std::ofstream(SettingsFilePath(path), std::ios::binary) << c.file;
        // Without this, a key left out of the file would show the previous case's address instead
        // of the default.
        makerAddresses() = MakerAddresses{};
        ReadSettingsFile(path);
        // Emptied for each case so that the count of one below belongs to this case's click.
        opened.clear();
        about->show();
        test::ProcessEventsFor(10);
        EXPECT_EQ(about->mailLabel()->text().toStdString(), c.mail);
        EXPECT_EQ(about->homePageLabel()->text().toStdString(), c.homePage);
        ClickLabel(about->homePageLabel(), Qt::LeftButton);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].toString().toStdString(), c.homePage);
        about->close();
    }
}

TEST_F(AboutWindowTest, TheMailWindowKeepsItsFieldsWhenTheDesktopRefusesTheMessage) {
    about->show();
    test::ProcessEventsFor(10);
    QGuiApplication::clipboard()->clear();
    desktopTakes = false;
    bool keptAfterRefusal = false;
    std::string refusal;
    int result = -1;
    // Queued before the click on the mail label, which returns only when the modal mail window has
    // closed.
    QTimer::singleShot(0, [&] {
        auto* mail = qobject_cast<MailWindow*>(QApplication::activeModalWidget());
        ASSERT_TRUE(mail);
        EXPECT_EQ(mail->windowTitle(), QStringLiteral("Email senden"));
        EXPECT_EQ(mail->subjectEdit()->text(), QStringLiteral("KIV"));
        EXPECT_EQ(mail->textEdit()->toPlainText(), QStringLiteral("text"));
        mail->subjectEdit()->setText(QStringLiteral("Frage & Idee"));
        // The line break, the ampersand and the to= are there to test the encoding: put into the
        // address unencoded, the last part would become a field of its own.
        mail->textEdit()->setPlainText(QStringLiteral("Zeile 1\nZeile 2&to=x@example.com"));
        mail->sendButton()->click();
        // After a refusal the window must stay open with the typed text, so that sending can be
        // tried again.
        keptAfterRefusal = mail->isVisible() && mail->subjectEdit()->text() == QStringLiteral("Frage & Idee");
        refusal = ShownMessage();
        // The second attempt is taken by the desktop; it closes the mail window and so ends the
        // modal wait.
        desktopTakes = true;
        mail->sendButton()->click();
        result = mail->result();
    });
    ClickLabel(about->mailLabel(), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), about->mailLabel()->text());
    EXPECT_TRUE(keptAfterRefusal);
    EXPECT_EQ(refusal, "Fehler oder Abbruch");
    EXPECT_EQ(result, QDialog::Accepted);
    // Both attempts reach openUrl, so the refused one is opened[0] and the accepted one opened[1].
    ASSERT_EQ(opened.size(), 2u);
    const QUrl& sent = opened[1];
    EXPECT_EQ(sent.scheme(), QStringLiteral("mailto"));
    EXPECT_TRUE(sent.path().isEmpty());  // the mail client asks for the recipient
    const QUrlQuery fields(sent);
    // Only subject and body may be there; a third field would mean that typed text had been read
    // as part of the address.
    EXPECT_EQ(fields.queryItems().size(), 2);
    EXPECT_EQ(fields.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Frage & Idee"));
    // A mailto body separates its lines with CR LF, so the single line feed of the edit comes back
    // as two characters.
    EXPECT_EQ(fields.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
              QStringLiteral("Zeile 1\r\nZeile 2&to=x@example.com"));
    about->close();
}

TEST_F(AboutWindowTest, TheSwitchToEnglishLeavesTheMailWindowGermanButItsError) {
    // The German text is checked first, so that the English one below is known to come from the
    // switch.
    EXPECT_EQ(about->mailLabel()->toolTip(), QStringLiteral("Emailadresse ist in der Zwischenablage"));
    window->menuItem(CommandId::English)->trigger();
    test::ProcessEventsFor(20);
    EXPECT_EQ(about->newsButton()->text(), QStringLiteral("&News"));
    EXPECT_EQ(about->mailLabel()->toolTip(), QStringLiteral("  e-mail address is in windows clipboard"));
    about->show();
    test::ProcessEventsFor(10);
    desktopTakes = false;
    QString caption;
    std::string refusal;
    QTimer::singleShot(0, [&] {
        auto* mail = qobject_cast<MailWindow*>(QApplication::activeModalWidget());
        ASSERT_TRUE(mail);
        caption = mail->sendButton()->text();
        mail->sendButton()->click();
        refusal = ShownMessage();
        // The refused message leaves the mail window open; only this cancel lets the click on the
        // mail label return.
        mail->cancelButton()->click();
    });
    ClickLabel(about->mailLabel(), Qt::LeftButton);
    // The button keeps its German caption after the switch, while the refusal below comes in
    // English.
    EXPECT_EQ(caption, QStringLiteral("&Senden"));
    EXPECT_EQ(refusal, "Error or cancel");
    about->close();
}

}  // namespace
}  // namespace kiv
