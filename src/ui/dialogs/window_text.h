#pragma once
// A window's fixed text in both languages, for windows not laid out from a
// dialog description. CurrentLanguage 0 is English.

#include <QString>
#include <QVariant>
#include <QWidget>
#include <cstdint>

namespace kiv {

struct Texts {
    const char* english;
    const char* german;
    QString in(int32_t language) const { return QString::fromUtf8(language == 0 ? english : german); }
};

// A control without a text of its own in either language: it shows a value the
// window fills in while in use (a count, a taken curve's name, a colour), or
// nothing at all.
inline constexpr const char* WithoutOwnTextProperty = "kivWithoutOwnText";
inline void MarkWithoutOwnText(QWidget& control) { control.setProperty(WithoutOwnTextProperty, true); }

}  // namespace kiv
