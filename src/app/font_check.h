#pragma once
// Whether a font family named by the user is present on this system.

#include <QString>

namespace kiv {

// True when the family is installed or fontconfig maps it to a stand-in of its
// own (Arial to Liberation Sans); false when it would fall back to the default.
bool FontFamilyResolves(const QString& family);

}  // namespace kiv
