#pragma once
// The File menu's project commands (new, open and add, save) are methods of
// the main window, in file_commands.cpp; these are their texts and the file
// dialog that opening asks for a name.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/status_texts.h"

namespace kiv {

struct OpenFileRequest {
    std::string title;
    std::string filter;  // "Projektdatei(*.kvp)": a name and its pattern in parentheses
    std::string folder;  // where the dialog starts
};
// The chosen full file name; nothing when the user cancelled.
using OpenFileChooser = std::function<std::optional<std::string>(const OpenFileRequest&)>;

inline constexpr TextPair OpenProjectTitle = {"Open (Add) a project,object", "Projekt,Objekt öffnen(hinzufügen)"};
inline constexpr TextPair OpenProjectFilter = {"project file(*.kvp)", "Projektdatei(*.kvp)"};
inline constexpr TextPair ClearGroupsQuestion = {"Clear layers ?", "Gruppennamen löschen ?"};
inline constexpr TextPair ClearVariablesQuestion = {"Clear variables ?", "Variable löschen ?"};
inline constexpr TextPair NothingToSaveText = {"The project is empty:\nthere is nothing to save.",
                                               "Das Projekt ist leer:\nes gibt nichts zu speichern."};

// The message for a file that the open command cannot open.
std::string FileCannotBeOpenedText(const std::string& fileName, int32_t language);

}  // namespace kiv
