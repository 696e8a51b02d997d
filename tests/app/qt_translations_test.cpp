/*
 * Switches a main window between German and English and checks that the Cancel text of Qt's own
 * button boxes follows, both on a box made after the switch and on one already open. The fixture
 * skips the test where Qt's German catalogue is absent, and puts language 0 back afterwards so
 * that no translation reaches later tests.
 */
#include "app/qt_translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>

#include "app/main_window.h"
#include "app/qt_test_environment.h"
#include "core/preferences.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

QString CancelText(const QDialogButtonBox& box) { return box.button(QDialogButtonBox::Cancel)->text(); }

class QtTranslationsTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        if (!QDir(QtTranslationsFolder()).exists(QStringLiteral("qtbase_de.qm")))
            GTEST_SKIP() << "Qt's German catalogue is not installed";
    }
    void TearDown() override {
        ApplyQtTranslations(0);
        ModelTest::TearDown();
    }
};

TEST_F(QtTranslationsTest, QtsOwnButtonsFollowTheLanguageSwitch) {
    MainWindow window;
    QDialogButtonBox openBefore(QDialogButtonBox::Cancel);
    window.switchToGerman();
    // The open box takes its new text when it handles the posted language change event, so the
    // queue has to run before openBefore is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    EXPECT_EQ(CancelText(QDialogButtonBox(QDialogButtonBox::Cancel)), QStringLiteral("Abbrechen"));
    EXPECT_EQ(CancelText(openBefore), QStringLiteral("Abbrechen"));

    window.switchToEnglish();
    QCoreApplication::processEvents();
    EXPECT_EQ(CancelText(QDialogButtonBox(QDialogButtonBox::Cancel)), QStringLiteral("Cancel"));
    EXPECT_EQ(CancelText(openBefore), QStringLiteral("Cancel"));

    window.switchToGerman();  // German twice, then English: English
    window.switchToGerman();
    window.switchToEnglish();
    // translate asks the installed translators directly, so no events are needed here; a German
    // one left over from the second switch would still answer "Abbrechen".
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

}  // namespace
}  // namespace kiv
