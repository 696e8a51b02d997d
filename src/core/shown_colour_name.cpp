/*
 * Translates a colour name by its position: the index that matches in the preferences' table picks
 * the English word, so both tables must keep the same order.
 */
#include "core/shown_colour_name.h"

#include <array>

#include "core/preferences.h"
#include "core/text_case.h"

namespace kiv {

namespace {

// The English names of the named colours, in the table's order.
constexpr std::array<const char*, ColourCount> EnglishColourNames = {
    "black",      "red",       "green",       "olive",  "blue",       "violet", "blue-grey", "grey",
    "light grey", "light red", "light green", "yellow", "light blue", "pink",   "cyan",      "white"};

}  // namespace

std::string ShownColourName(const std::string& text, int32_t language) {
    if (language != 0) return text;
    const std::string name = LowerCase(Trim(text));
    const Preferences& p = prefs();
    for (size_t i = 0; i < EnglishColourNames.size(); ++i)
        if (name == LowerCase(p.ColourNames[i])) return EnglishColourNames[i];
    // Unmatched text goes back untouched, with its blanks and case, not the trimmed copy.
    return text;
}

}  // namespace kiv
