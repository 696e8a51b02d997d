/*
 * Puts together the status line from the model's counters and the preferences, taking each wording
 * through CurrentText, and turns a command's wait into a sleep of the calling thread.
 */
#include "core/status_texts.h"

#include <thread>

#include "core/model_state.h"
#include "core/number_format.h"
#include "core/preferences.h"

namespace kiv {

std::string CurrentText(const TextPair& pair) {
    // Any value other than 0 picks the German text, so no setting can index beyond the pair.
    return std::string(prefs().CurrentLanguage == 0 ? pair[0] : pair[1]);
}

std::string ModelStatusText() {
    const ModelState& m = model();
    const Preferences& p = prefs();
    const int32_t shown = m.ObjectCount - m.HiddenObjectCount;
    // Both 0 and 1 take the singular: 5 objects with 4 hidden give "1 object (4 faded out)".
    std::string text = IntToText(shown) + CurrentText(StatusTexts[shown < 2 ? 0 : 1]);
    if (m.HiddenObjectCount > 0)
        text += " (" + IntToText(m.HiddenObjectCount) + CurrentText(StatusTexts[2]);
    if (m.ActiveUserSystem != nullptr) text += "   BKS:" + m.ActiveUserSystem->name;
    if (!p.BasicModuleMode) text += CurrentText(StatusTexts[3]) + p.ActiveGroupName;
    return text;
}

std::string NoObjectsStatusText() {
    const Preferences& p = prefs();
    std::string text = CurrentText(StatusTexts[4]);
    if (!p.BasicModuleMode) text += CurrentText(StatusTexts[5]) + p.ActiveGroupName;
    return text;
}

// Measured in hundredths: the wait ends after more than s·100 of them.
std::chrono::milliseconds WaitTime(int seconds) {
    // 3 seconds give 301 hundredths, so 3010 ms; zero and negative values give 10 ms.
    const auto hundredths = static_cast<long long>(seconds < 0 ? 0 : seconds) * 100 + 1;
    return std::chrono::milliseconds(hundredths * 10);
}

bool WaitSeconds(int seconds) {
    std::this_thread::sleep_for(WaitTime(seconds));
    return true;
}

}  // namespace kiv
