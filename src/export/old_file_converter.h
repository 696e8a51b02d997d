#pragma once
// Converting a choice of older files into project files: each file of the
// choice becomes "<stem>.kvp" (or the first free "<stem>_2.kvp", ...) in its
// own folder or in the folder given. A file whose conversion failed writes
// nothing, and no earlier file is ever overwritten.

#include <string>
#include <vector>

#include "core/status_texts.h"

namespace kiv {

// Older projects (*.pro) and animations (*.txt) are protocols; *.dat are object files.
enum class OldFileKind { Protocol, ObjectFile };

inline constexpr TextPair OldFilesOkayText = {"okay!", "okay!"};
inline constexpr TextPair OldFilesFailedText = {"not all files converted!", "nicht alle Dateien konvertiert!"};

struct OldFilesRun {
    std::string report;                // each file's name, then its error text when it has one
    std::vector<std::string> written;  // the project files written
    bool complete = true;              // every file converted and written
};

// The message shown when the stem of a chosen file holds a reserved character.
std::string ReservedCharInFileNameText(const std::string& character);

// outputFolder ends with "/"; empty: the folder of each file.
OldFilesRun ConvertOldFiles(const std::vector<std::string>& files, OldFileKind kind,
                            const std::string& outputFolder = std::string());

}  // namespace kiv
