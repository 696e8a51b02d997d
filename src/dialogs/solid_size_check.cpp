/*
 * Turns a dialog's counting function into a check that runs it on the current entries and passes
 * when CountsFit accepts the result.
 */
#include "dialogs/solid_size_check.h"

#include <utility>

#include "dialogs/dialog_lines.h"

namespace kiv {

DialogCheck SolidSizeCheck(std::vector<std::string> countFields, CountsOfEntries counts, int offset) {
    return [fields = std::move(countFields), counts = std::move(counts), offset](
               const DialogEntries& e) -> std::optional<CheckFailure> {
        if (CountsFit(counts(e))) return std::nullopt;
        std::string largest = fields.empty() ? std::string() : fields.front();
        // The comparison is strict, so on a tie the field listed first gets the focus.
        for (const std::string& f : fields)
            if (e.value(f) > e.value(largest)) largest = f;
        return Refusal(largest, TooLargeMessage, {}, offset);
    };
}

}  // namespace kiv
