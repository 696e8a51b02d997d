/*
 * Compares the family Qt resolves the name to with the one it resolves a made-up name to.
 */
#include "app/font_check.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

namespace kiv {

bool FontFamilyResolves(const QString& family) {
    if (family.trimmed().isEmpty()) return false;
    if (QFontDatabase::hasFamily(family)) return true;
    const QString fallback = QFontInfo(QFont(QStringLiteral("kiv-no-such-family"))).family();
    return QFontInfo(QFont(family)).family() != fallback;
}

}  // namespace kiv
