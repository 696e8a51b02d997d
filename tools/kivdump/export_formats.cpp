#include "export_formats.h"

namespace kiv::dump {

bool WriteVrmlExport(const std::string& path, HeadlessUi& headless);

const std::vector<ExportFormat>& ExportFormats() {
    static const std::vector<ExportFormat> formats = {
        {"wrl", WriteVrmlExport},
    };
    return formats;
}

}  // namespace kiv::dump
