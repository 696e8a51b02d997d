#pragma once
// The save dialog of the export commands: it comes again until the name has the
// command's extension and lies in a folder that may be written; an existing file
// is replaced only when the user agrees. The command's folder follows the file.

#include <functional>
#include <optional>
#include <string>

#include "app/project_save_as.h"
#include "core/status_texts.h"
#include "protocol/project_management.h"

namespace kiv {

struct ExportDialog {
    TextPair title;
    TextPair filter;        // "Bitmap(*.bmp)"
    std::string extension;  // lower case, without the dot; also the default suffix
    std::string ProjectManagementState::*folder;
    // While this folder is still the program's, every working folder moves to
    // the one chosen.
    std::string ProjectManagementState::*gate;
};

// What the writer wants after its try: done, or the dialog again (it has said why).
enum class ExportStep { Done, AskAgain };
using ExportWriter = std::function<ExportStep(const std::string& fileName)>;

// The name the writer was last given; nothing when the user cancelled before.
// The hourglass shows while the writer runs.
std::optional<std::string> RunExportDialog(const ExportDialog& dialog, const SaveFileChooser& choose,
                                           const ExportWriter& write);

}  // namespace kiv
