#pragma once
// A window's fixed text in both languages, for windows not laid out from a
// dialog description. CurrentLanguage 0 is English.

#include <QString>
#include <cstdint>

namespace kiv {

struct Texts {
    const char* english;
    const char* german;
    QString in(int32_t language) const { return QString::fromUtf8(language == 0 ? english : german); }
};

}  // namespace kiv
