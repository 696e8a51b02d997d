// The VRML file of the model with the export options' defaults.

#include <string>

#include "dump_operations.h"
#include "export/vrml_export.h"
#include "export_formats.h"

namespace kiv::dump {

bool WriteVrmlExport(const std::string& path, HeadlessUi& headless) {
    headless.clear();
    const bool written = ExportVrml(true, VrmlOptions{}, path);
    PrintMessages(headless);
    return written;
}

}  // namespace kiv::dump
