// Copying a measured number from the message window: the right mouse button
// offers the choices of the shown measurement, a choice puts its text on the
// clipboard and hides the window, and a plain message offers nothing.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include "app/info_window.h"
#include "app/main_window.h"
#include "app/qt_ui.h"
#include "commands/info_texts.h"
#include "commands/info_values.h"
#include "core/preferences.h"
#include "platform/message_window.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

class InfoWindowCopyTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        InitialiseMessageWindow();
        prefs().CurrentLanguage = 0;
        window = std::make_unique<MainWindow>();
        qtUi = std::make_unique<QtUi>(*window);
        setUi(qtUi.get());
    }
    void TearDown() override {
        setUi(nullptr);
        qtUi.reset();
        window.reset();
        ModelTest::TearDown();
    }
    InfoWindow& info() { return *qtUi->infoWindow(); }
    void RightClick() { QTest::mouseClick(&info(), Qt::RightButton, {}, info().messageLabel->geometry().center()); }
    QList<QRadioButton*> Choices() { return info().copyChoices->findChildren<QRadioButton*>(); }
    void ShowMeasuredPoint(const Vector3& p) {
        std::string text;
        PointInfoText(p, text);
        ShowMessageNear("$" + text, 400, 300);
    }

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QtUi> qtUi;
};

TEST_F(InfoWindowCopyTest, APlainMessageOffersNothingToCopy) {
    ShowMessageNear("just a message", 400, 300);
    ASSERT_TRUE(info().isVisible());
    EXPECT_TRUE(info().toolTip().isEmpty());
    RightClick();
    EXPECT_FALSE(info().copyChoices->isVisible());
}

TEST_F(InfoWindowCopyTest, TheCoordinatesOfAPointGoToTheClipboardOnce) {
    ShowMeasuredPoint({1, 2.5L, 0});
    EXPECT_EQ(info().messageLabel->text(), QStringLiteral("WKS: P( 1.0/ 2.50/ 0.0) "));
    EXPECT_EQ(info().toolTip(), QStringLiteral("right mouse button -> clipboard"));
    RightClick();
    ASSERT_TRUE(info().copyChoices->isVisible());
    EXPECT_TRUE(info().toolTip().isEmpty());
    const QList<QRadioButton*> choices = Choices();
    ASSERT_EQ(choices.size(), 4);
    EXPECT_EQ(choices[3]->text(), QStringLiteral("x,y,z"));
    EXPECT_GE(info().height(), info().copyChoices->geometry().bottom() + 40);
    choices[3]->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral(" 1.0, 2.50, 0.0"));
    EXPECT_FALSE(info().isVisible());

    // The offer went with the copy: a message shown next offers nothing.
    ShowMessageNear("later", 400, 300);
    RightClick();
    EXPECT_FALSE(info().copyChoices->isVisible());
    // A new measurement offers it again, with its own numbers.
    ShowMeasuredPoint({-3, 0, 7});
    RightClick();
    ASSERT_TRUE(info().copyChoices->isVisible());
    Choices()[2]->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral(" 7.0"));
}

TEST_F(InfoWindowCopyTest, EscClosesTheWindowAndForgetsTheMeasurement) {
    ShowMeasuredPoint({1, 1, 1});
    QTest::keyClick(&info(), Qt::Key_Escape);
    EXPECT_FALSE(info().isVisible());
    EXPECT_EQ(InfoValueKind(), InfoNone);
}

}  // namespace
}  // namespace kiv
