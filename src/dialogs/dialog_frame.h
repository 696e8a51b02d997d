#pragma once
// The steps every object dialog takes on OK, without a window: the search for
// an empty field, the reading of the formulas, the dialog's checks, and then
// the header and parameter lines, the user-system lines and the run.

#include <string>
#include <vector>

#include "dialogs/dialog_description.h"
#include "dialogs/form_services.h"

namespace kiv {

// The outcome of the checks: on refusal the field to focus (an index into the
// description's fields) and what to show.
struct DialogVerdict {
    bool ok = false;
    int fieldIndex = -1;
    CheckFailure failure;  // empty message and literal: a beep or a formula error already shown
};

// The dialog's fields as the form services read them, in description order.
std::vector<FormField> DefaultFormFields(const DialogDescription& dialog);
std::vector<int> DefaultChoices(const DialogDescription& dialog);
// Evaluates the counted fields quietly and names everything for the checks and lines.
DialogEntries EntriesOf(const DialogDescription& dialog, const std::vector<FormField>& fields,
                        const std::vector<int>& choices, bool basicMode);

// The entries with the dialog's completion applied: filled-in texts are
// written back into the fields and evaluated.
DialogEntries CompletedEntries(const DialogDescription& dialog, std::vector<FormField>& fields,
                               const std::vector<int>& choices, bool basicMode);

// The dialog's first checks refuse first, then an empty field (but for one of the dialog's alternatives), then a formula error (shown beside the dialog,
// texts rewritten by the comma rule), then the dialog's checks in order.
DialogVerdict ValidateDialog(const DialogDescription& dialog, std::vector<FormField>& fields,
                             const std::vector<int>& choices, const DialogFrame& frame, bool basicMode);
// The refusal's message beside the dialog; nothing for a silent one.
void ShowCheckFailure(const CheckFailure& failure, const DialogFrame& frame);

struct HeaderStyle {
    std::string colour;
    int width = 1;
    std::string group;
};
// The current colour, line width and group.
HeaderStyle CurrentHeaderStyle();

// "keyword colour,width,group".
std::string DialogHeaderLine(const std::string& keyword, const HeaderStyle& style, int width);

// The header "keyword colour,width,group" and the dialog's parameter lines.
std::vector<std::string> ComposeDialogLines(const DialogDescription& dialog, const DialogEntries& entries,
                                            const HeaderStyle& style);

// The further objects' lines, each list headed by its own header line.
std::vector<std::vector<std::string>> ComposeFurtherObjects(const DialogDescription& dialog,
                                                            const DialogEntries& entries, const HeaderStyle& style);

// The steps after a successful check: the fields trimmed, the lines appended
// (the user system's lines after them unless the entries are world
// coordinates), then each further object's lines with the user system's
// after them, and all run from the header. Returns the header line.
Texte* WriteDialogObject(const DialogDescription& dialog, std::vector<FormField>& fields,
                         const std::vector<int>& choices, bool worldCoordinates, bool basicMode);
// Those steps for lines composed already: header first.
Texte* WriteObjectLines(const std::vector<std::string>& lines, bool worldCoordinates,
                        const std::vector<std::vector<std::string>>& furtherObjects = {});

}  // namespace kiv
