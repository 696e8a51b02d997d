/*
 * Each result here follows from the arguments alone, with no stored state, so the functions can be
 * called in any order.
 */
#include "app/start_up_rules.h"

#include <algorithm>

#include "core/text_case.h"
#include "core/vectors.h"
#include "protocol/text_file_save.h"

namespace kiv {

namespace {
constexpr int32_t SmallestPickTolerance = 4;
constexpr long double ReferenceScreenWidth = 1024.0L;
}  // namespace

int32_t PickToleranceForScreen(int32_t screenWidth) {
    // A width of 1920 gives 7.5, a tie that goes to the even 8; 800 gives 3.125, rounded to 3 and
    // then lifted to 4.
    const auto scaled = static_cast<int32_t>(RoundHalfEven(screenWidth * 4.0L / ReferenceScreenWidth));
    return std::max(SmallestPickTolerance, scaled);
}

std::optional<std::string> StartUpLogMessage(const std::string& log) {
    if (log.find(StartUpFailureMark) == std::string::npos) return std::nullopt;
    return log.substr(std::min(log.size(), StartUpFailureMark.size()));
}

std::string FontMissingText(const std::string& fontName, int32_t language) {
    // Language 0 is English; every other value gets the German text.
    if (language == 0) return "The font " + fontName + " is not installed.\nEventually text in windows will not look correct.";
    return "Die Schrift " + fontName + " ist auf Ihrem System\nnicht installiert. Texte in Eingabefenstern werden\n"
           "vielleicht nicht korrekt angezeigt.";
}

bool IsProjectFileName(const std::string& fileName) { return LowerCase(FileExtension(fileName)) == "kvp"; }

}  // namespace kiv
