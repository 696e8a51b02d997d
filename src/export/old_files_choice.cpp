/*
 * Connects the open dialog, passed in as a function, with the conversion. The request is built
 * from the remembered filter and the project folder, and the answer updates both, so the next
 * dialog starts where this one ended. A cancelled dialog changes neither.
 */
#include "export/old_files_choice.h"

#include "platform/message_window.h"
#include "protocol/project_management.h"

namespace kiv {

namespace {

OldFileKind KindOfFilter(int filterIndex) {
    // Filters 1 (*.pro) and 3 (*.txt) both hold protocols.
    return filterIndex == 2 ? OldFileKind::ObjectFile : OldFileKind::Protocol;
}

OldFilesRequest Request() {
    OldFilesRequest request{CurrentText(OldFilesTitle), {}, oldFilesChoice().FilterIndex,
                            projectManagement().ProjectDirectory};
    for (const TextPair& filter : OldFilesFilters) request.filters.push_back(CurrentText(filter));
    return request;
}

}  // namespace

OldFilesChoiceState& oldFilesChoice() {
    static OldFilesChoiceState state;
    return state;
}

void ResetOldFilesChoice() { oldFilesChoice() = OldFilesChoiceState{}; }

std::optional<OldFilesRun> ChooseAndConvertOldFiles(const OldFilesChooser& choose, int reportX, int reportY) {
    // An empty function counts as a cancelled dialog; calling it would throw.
    const std::optional<ChosenOldFiles> chosen = choose ? choose(Request()) : std::nullopt;
    if (!chosen || chosen->files.empty()) return std::nullopt;
    // An index outside 1 to 3 falls back to 1, so the filter remembered below exists.
    const int index = chosen->filterIndex >= 1 && chosen->filterIndex <= 3 ? chosen->filterIndex : 1;
    projectManagement().ProjectDirectory = FolderOfFile(chosen->files.front());
    OldFilesRun run = ConvertOldFiles(chosen->files, KindOfFilter(index));
    oldFilesChoice().FilterIndex = index;
    ShowMessageNear(run.report, reportX, reportY);
    return run;
}

}  // namespace kiv
