/*
 * Checks that the home folder lies below the temporary folder, that four of Qt's writable
 * locations lie inside that home, and that the program's own settings folder is below the
 * temporary folder too.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>

#include "app/qt_test_environment.h"
#include "app/settings_folder.h"

namespace kiv {
namespace {

// Whatever a test saves as the user's settings lands below the temporary folder.
TEST(TestHomeTest, HomeAndSettingsLieBelowTheTemporaryFolder) {
    using test::QtEnvironment;
    EXPECT_TRUE(QtEnvironment::IsBelowTemporaryFolder(QDir::homePath())) << QDir::homePath().toStdString();
    for (const auto location : {QStandardPaths::AppConfigLocation, QStandardPaths::GenericConfigLocation,
                                QStandardPaths::CacheLocation, QStandardPaths::AppDataLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        // The added slash keeps a sibling from passing: with home /tmp/a, the folder /tmp/ab/x
        // does not match.
        EXPECT_TRUE(folder.startsWith(QDir::homePath() + QLatin1Char('/'))) << folder.toStdString();
    }
    const std::string settings = SettingsDirectory();
    ASSERT_FALSE(settings.empty());
    EXPECT_TRUE(QtEnvironment::IsBelowTemporaryFolder(QString::fromStdString(settings))) << settings;
}

}  // namespace
}  // namespace kiv
