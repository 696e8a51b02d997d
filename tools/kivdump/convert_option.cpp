// --convert OLDFILE OUTDIR: an older project (*.pro), animation (*.txt) or
// object file (*.dat) converted into a project file in the folder OUTDIR; the
// path of the project written is printed.

#include <cstdio>
#include <string>

#include "core/text_case.h"
#include "export/old_file_converter.h"
#include "protocol/project_management.h"
#include "protocol/text_file_save.h"
#include "dump_operations.h"

namespace kiv::dump {

int RunConvertOption(const std::string& oldFile, const std::string& outputFolder, HeadlessUi& headless) {
    const OldFileKind kind = LowerCase(FileExtension(oldFile)) == "dat" ? OldFileKind::ObjectFile
                                                                       : OldFileKind::Protocol;
    const OldFilesRun run = ConvertOldFiles({oldFile}, kind, AddTrailingBackslash(outputFolder));
    for (const std::string& written : run.written) std::printf("%s\n", written.c_str());
    if (run.complete) return 0;
    PrintMessages(headless);
    std::fprintf(stderr, "%s", run.report.c_str());
    return 1;
}

}  // namespace kiv::dump
