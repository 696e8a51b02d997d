// --export dxf OUT: the drawing of the chosen view (--view, --mode) as a 2D
// DXF file, in the drawing unit of the view state (centimetres at start).

#include <cstdio>

#include "core/model_state.h"
#include "display/regenerate.h"
#include "export/dxf_drawing.h"
#include "dump_operations.h"
#include "export_formats.h"

namespace kiv::dump {

bool WriteDxfExport(const std::string& path, HeadlessUi& headless) {
    model().ErrorCode = 0;
    model().ErrorText.clear();
    RegenerateScene(nullptr);
    headless.clear();
    if (ExportDxf2D(path)) return true;
    PrintMessages(headless);
    std::fprintf(stderr, "kivdump: cannot write %s\n", path.c_str());
    return false;
}

}  // namespace kiv::dump
