#pragma once
// Project files (".kvp"): the protocol, the variable definitions and the object
// texts the protocol uses, packed into one text file so that a project opens on
// another machine without its object texts. Writing is project_file_writer.h,
// reading project_file_reader.h, the packed texts packed_object_texts.h.

#include <cstdint>
#include <string>

#include "core/model_records.h"
#include "core/object_text_cache.h"
#include "protocol/packed_object_texts.h"
#include "protocol/project_file_reader.h"
#include "protocol/project_file_writer.h"

namespace kiv {

struct ProjectFileState {
    uint8_t ProjectHasVariables = 0;  // the file read last had a variables section
    int32_t CacheCountBeforeLoad = 0;
    // The lines read from a file before they are appended; empty between loads.
    Texte* LoadedLinesHead = nullptr;
    Texte* LoadedLinesTail = nullptr;
    // After a file with variables was read: the text for the protocol editor,
    // the protocol followed by the file's lines.
    StringList EditorLines;
};

ProjectFileState& projectFiles();
void ResetProjectFileState();

// Opens a project file named on the command line or dropped on the window. Only
// a ".kvp" name (any case) is opened; ProjectDirectory becomes its folder. On
// success NewObjectFirstLine is the first appended line (the caller runs the
// protocol from there), the file joins the recent projects, and when the
// protocol was empty before and the file's lines were appended, the project
// takes the file's name and caption is set to it. False when nothing was opened.
bool OpenProjectFile(const std::string& fileName, std::string& caption);

}  // namespace kiv
