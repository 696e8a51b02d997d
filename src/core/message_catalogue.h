#pragma once
// The catalogue of the numbered messages that the program shows, each in English
// and German. Most texts end with their own number in parentheses; "\n" breaks a
// text into lines.

#include <string>

namespace kiv {

inline constexpr int MessageCount = 301;  // numbered 0 to 300

struct MessageRow {
    int number;
    const char* english;
    const char* german;
};

// Row n holds message n.
extern const MessageRow MessageCatalogue[MessageCount];

// Message n in the given language (0 English, 1 German). A number outside 0..300
// or another language gives an empty text: a wrong request shows nothing instead
// of reading outside the table.
std::string MessageTextIn(int n, int language);

// Message n in the current language (prefs().CurrentLanguage); empty as above.
std::string MessageText(int n);

}  // namespace kiv
