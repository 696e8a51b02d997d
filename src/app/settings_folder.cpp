/*
 * Takes Qt's per-user configuration location, makes the folder beneath it with any missing
 * parents, and returns an empty string when either step fails.
 */
#include "app/settings_folder.h"

#include <QDir>
#include <QStandardPaths>

namespace kiv {

std::string SettingsDirectory() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (base.isEmpty()) return std::string();
    const QString folder = QDir(base).filePath(QStringLiteral("kivtxt"));
    if (!QDir().mkpath(folder)) return std::string();
    return folder.toStdString();
}

}  // namespace kiv
