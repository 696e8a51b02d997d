// --export sld OUT: the drawing of the chosen view (--view, --mode) as a slide
// file named OUT, as the slide command writes one into the slide folder.

#include <cstdio>

#include "core/model_state.h"
#include "core/text_case.h"
#include "display/regenerate.h"
#include "display/slide_files.h"
#include "protocol/text_file_save.h"
#include "dump_operations.h"
#include "export_formats.h"

namespace kiv::dump {

bool WriteSlideExport(const std::string& path, HeadlessUi& headless) {
    // Texts named *.dat go only to the object-text cache and would never reach the disk.
    if (UpperCase(FileExtension(path)) == "DAT") {
        std::fprintf(stderr, "kivdump: a slide cannot be named *.dat; %s not written\n", path.c_str());
        return false;
    }
    model().ErrorCode = 0;
    model().ErrorText.clear();
    RegenerateScene(nullptr);
    // A slide of nothing could not be shown again.
    if (!model().DisplayListHead) {
        std::fprintf(stderr, "kivdump: the drawing is empty; %s not written\n", path.c_str());
        return false;
    }
    headless.clear();
    BeginSlideFileNamed(path);
    WriteSlideLines();
    if (FinishSlideFile()) return true;
    PrintMessages(headless);
    std::fprintf(stderr, "kivdump: cannot write %s\n", path.c_str());
    return false;
}

}  // namespace kiv::dump
