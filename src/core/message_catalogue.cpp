/*
 * Turns a message number into text by using it directly as a row index, with the language picking
 * the column.
 */
#include "core/message_catalogue.h"

#include "core/preferences.h"

namespace kiv {

std::string MessageTextIn(int n, int language) {
    if (n < 0 || n >= MessageCount) return {};
    const MessageRow& row = MessageCatalogue[n];
    // Another language yields null, which must not reach the std::string constructor, so the next
    // line tests it first.
    const char* text = language == 0 ? row.english : language == 1 ? row.german : nullptr;
    return text ? std::string(text) : std::string();
}

// The preference is read on each call, so a language switch shows from the next message on.
std::string MessageText(int n) { return MessageTextIn(n, prefs().CurrentLanguage); }

}  // namespace kiv
