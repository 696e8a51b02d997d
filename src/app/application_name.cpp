/*
 * Sets the application name and the display name to the same text.
 */
#include "app/application_name.h"

#include <QApplication>

namespace kiv {

void NameApplication() {
    QApplication::setApplicationName(QStringLiteral("KIV"));
    QApplication::setApplicationDisplayName(QStringLiteral("KIV"));
}

}  // namespace kiv
