#pragma once
// The files kivdump --export writes: each format a name and a writer that
// exports the model or its drawing to a path with the export options'
// defaults, as the menu command would without its questions.

#include <string>
#include <vector>

#include "platform/headless_ui.h"

namespace kiv::dump {

struct ExportFormat {
    const char* name;  // "stl"
    // False after printing why to standard error; the target is then as it was.
    bool (*write)(const std::string& path, HeadlessUi& headless);
};

const std::vector<ExportFormat>& ExportFormats();

bool WriteDxfExport(const std::string& path, HeadlessUi& headless);
bool WriteVrmlExport(const std::string& path, HeadlessUi& headless);
bool WriteStlExport(const std::string& path, HeadlessUi& headless);
bool WriteEmfExport(const std::string& path, HeadlessUi& headless);
bool WriteWmfExport(const std::string& path, HeadlessUi& headless);
bool WriteSlideExport(const std::string& path, HeadlessUi& headless);
bool WriteBmpExport(const std::string& path, HeadlessUi& headless);
bool WriteJpgExport(const std::string& path, HeadlessUi& headless);
bool WritePngExport(const std::string& path, HeadlessUi& headless);

}  // namespace kiv::dump
