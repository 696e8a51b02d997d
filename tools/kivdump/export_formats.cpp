/*
 * Lists the export format names with their writers in one table, built on the first call and
 * shared by later calls through the reference.
 */
#include "export_formats.h"

namespace kiv::dump {

const std::vector<ExportFormat>& ExportFormats() {
    static const std::vector<ExportFormat> formats = {
        {"dxf", WriteDxfExport},
        {"wrl", WriteVrmlExport},
        {"stl", WriteStlExport},
        {"emf", WriteEmfExport},
        {"wmf", WriteWmfExport},
        {"sld", WriteSlideExport},
        {"bmp", WriteBmpExport},
        {"jpg", WriteJpgExport},
        {"png", WritePngExport},
    };
    return formats;
}

}  // namespace kiv::dump
