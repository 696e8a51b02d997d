// --export emf|wmf OUT: the drawing of the chosen view (--view, --mode) as an
// enhanced or a Windows metafile, 190 mm on its longer side.

#include <cstdio>

#include "core/model_state.h"
#include "display/regenerate.h"
#include "export/drawing_metafile.h"
#include "export_formats.h"

namespace kiv::dump {

namespace {

bool WriteMetafile(const std::string& path, MetafileKind kind) {
    model().ErrorCode = 0;
    model().ErrorText.clear();
    RegenerateScene(nullptr);
    MetafileFrame frame;
    if (!DrawingMetafileFrame(frame)) {
        std::fprintf(stderr, "kivdump: the drawing has no extent; %s not written\n", path.c_str());
        return false;
    }
    std::string cause;
    if (WriteDrawingMetafile(path, kind, &cause)) return true;
    std::fprintf(stderr, "kivdump: cannot write %s: %s\n", path.c_str(), cause.c_str());
    return false;
}

}  // namespace

bool WriteEmfExport(const std::string& path, HeadlessUi&) { return WriteMetafile(path, MetafileKind::Enhanced); }

bool WriteWmfExport(const std::string& path, HeadlessUi&) { return WriteMetafile(path, MetafileKind::Windows); }

}  // namespace kiv::dump
