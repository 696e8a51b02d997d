#pragma once
// Saving the project under a name chosen in a file dialog, which comes again
// until the name is acceptable or the user cancels: a ".kvp" name in a folder
// that can be written and is not the program's own, an existing file only when
// the user agrees, and a name without reserved characters.

#include <functional>
#include <optional>
#include <string>

#include "core/status_texts.h"

namespace kiv {

struct SaveFileRequest {
    std::string title;
    std::string filter;         // "Datei(*.kvp)": a name and its pattern in parentheses
    std::string defaultSuffix;  // added to a name without extension
    std::string fileName;       // offered again after a refused name
    std::string folder;         // where the dialog starts
};
// The chosen full file name; nothing when the user cancelled.
using SaveFileChooser = std::function<std::optional<std::string>(const SaveFileRequest&)>;

inline constexpr TextPair SaveProjectTitle = {"Save project", "PROJEKT speichern"};
inline constexpr TextPair SaveProjectFilter = {"File(*.kvp)", "Datei(*.kvp)"};
// Follows the file name on a line of its own.
inline constexpr TextPair OverwriteQuestionText = {"already exists. Overwrite?", "gibt es schon. Überschreiben?"};

// The message for a reserved character in the file's base name.
std::string ReservedCharacterText(const std::string& character, int32_t language);

// True when the project was saved; then caption is the file's full name and the
// file joins the recent projects. A cancelled dialog or a failed write is no
// save, and the caption stays.
bool SaveProjectAs(const SaveFileChooser& choose, std::string& caption);

}  // namespace kiv
