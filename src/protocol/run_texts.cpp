/*
 * Picks the English or German wording at each call, so a changed language preference takes effect
 * with the next text.
 */
#include "protocol/run_texts.h"

#include "core/preferences.h"

namespace kiv {

std::string RunText(const char* english, const char* german) {
    // Only 1 selects German; other values give English.
    return prefs().CurrentLanguage == 1 ? german : english;
}

std::string ProtocolErrorPrefix() { return RunText("Error in protocol\n", "Fehler im Protokoll.\n"); }

std::string ObjectMissingText() {
    return RunText("Error in protocol.\nThis object does not exist.", "Fehler im Protokoll.\nDieses Objekt gibt es nicht.");
}

std::string ObjectTextFaultText(const std::string& name, const std::string& dataError) {
    return RunText("Data error in the object text ", "Datenfehler im Objekttext ") + name + ":\n" + dataError;
}

}  // namespace kiv
