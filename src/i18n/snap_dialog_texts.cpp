/*
 * Finds a snap dialog text by control name alone, since the table serves a single window.
 */
#include "i18n/snap_dialog_texts.h"

#include <array>

namespace kiv {

namespace {

struct SnapDialogTextRow {
    std::string_view control;
    std::string_view english;
    std::string_view german;
};

// The dialog's own name is the key of its caption. The count must match the rows, as missing ones
// would become blank entries.
constexpr std::array<SnapDialogTextRow, 3> Rows = {{
    {SnapDialogName, "Snap", "Punktfang"},
    {"L", ":", ":"},
    {"BOK", "&OK", "&OK"},
}};

}  // namespace

std::string SnapDialogText(std::string_view control, int32_t language) {
    for (const SnapDialogTextRow& row : Rows)
        if (row.control == control) return std::string(language == 0 ? row.english : row.german);
    return {};
}

}  // namespace kiv
