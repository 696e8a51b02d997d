// --export FORMAT OUT: the model or its drawing written to the file OUT in one
// of the formats of the export menu.

#include <cstdio>
#include <string>

#include "dump_operations.h"
#include "export_formats.h"

namespace kiv::dump {

bool RunExportOption(const std::vector<std::string>& arguments, HeadlessUi& headless) {
    for (const ExportFormat& format : ExportFormats())
        if (arguments[0] == format.name) return format.write(arguments[1], headless);
    std::string names;
    for (const ExportFormat& format : ExportFormats()) names += std::string(names.empty() ? "" : "|") + format.name;
    std::fprintf(stderr, "kivdump: %s is no export format (%s)\n", arguments[0].c_str(), names.c_str());
    return false;
}

}  // namespace kiv::dump
