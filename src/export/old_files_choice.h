#pragma once
// The converter's command: the user chooses older files of one kind in the
// open dialog, each is converted, and the report of the run is shown beside
// the converter's window. The kind comes from the dialog's filter, not from
// the files' extensions.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/status_texts.h"
#include "export/old_file_converter.h"

namespace kiv {

inline constexpr TextPair OldFilesTitle = {"Open projects, objects, animations",
                                           "Projekte,Objekte, Animationen öffnen"};
// The filters in the order of their indexes 1, 2 and 3.
inline constexpr std::array<TextPair, 3> OldFilesFilters = {{
    {"project files(*.pro)", "Projektdateien(*.pro)"},
    {"object files(*.dat)", "Objektdateien(*.dat)"},
    {"animation files(*.txt)", "Animationen(*.txt)"},
}};

struct OldFilesRequest {
    std::string title;
    std::vector<std::string> filters;  // "Projektdateien(*.pro)": a name and its pattern in parentheses
    int filterIndex = 1;               // from 1
    std::string folder;                // where the dialog starts
};
struct ChosenOldFiles {
    std::vector<std::string> files;  // full names, in the dialog's order
    int filterIndex = 1;
};
// Nothing when the user cancelled.
using OldFilesChooser = std::function<std::optional<ChosenOldFiles>(const OldFilesRequest&)>;

struct OldFilesChoiceState {
    int FilterIndex = 1;  // kept between uses
};
OldFilesChoiceState& oldFilesChoice();
void ResetOldFilesChoice();

// Nothing when the user chose no file. The project folder becomes the folder
// of the first file; the report is shown with its left edge at reportX and its
// top at reportY.
std::optional<OldFilesRun> ChooseAndConvertOldFiles(const OldFilesChooser& choose, int reportX, int reportY);

}  // namespace kiv
