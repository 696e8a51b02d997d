#include "export_formats.h"

namespace kiv::dump {

const std::vector<ExportFormat>& ExportFormats() {
    static const std::vector<ExportFormat> formats = {
        {"dxf", WriteDxfExport},
        {"wrl", WriteVrmlExport},
        {"stl", WriteStlExport},
        {"emf", WriteEmfExport},
        {"wmf", WriteWmfExport},
    };
    return formats;
}

}  // namespace kiv::dump
