// The model as a binary STL file, as the export command writes it.

#include <cstdio>

#include "core/message_catalogue.h"
#include "export/stl_export.h"
#include "export_formats.h"

namespace kiv::dump {

bool WriteStlExport(const std::string& path, HeadlessUi& headless) {
    std::string cause;
    const StlExportResult result = ExportStl(path, &cause);
    for (const MessageRequest& message : headless.messages()) std::fprintf(stderr, "%s\n", message.text.c_str());
    if (result == StlExportResult::WriteFailed)
        std::fprintf(stderr, "%s\n%s: %s\n", MessageText(197).c_str(), path.c_str(), cause.c_str());
    return result == StlExportResult::Written;
}

}  // namespace kiv::dump
