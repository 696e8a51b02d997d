#pragma once
// Saving the project as a project file: the protocol lines in their file form,
// every object text they name reduced to its bare name, the variable
// definitions, and the texts of those objects packed from the object-text cache.

#include <cstdint>
#include <string>

#include "core/object_text_cache.h"

namespace kiv {

// The project file being composed.
struct ProjectOutput {
    StringList lines;
    int64_t characters = 0;      // line ends included
    StringList usedObjectFiles;  // "<NAME>.DAT", upper case, folder kept, in order of first use
    std::string keyword;         // the name of the last object header line, upper case, no folder
    std::string commentedKeyword;  // the same for the lines commented out
};

// Adds the file form of one protocol line: comments and END lines unchanged,
// blank lines and lines of faded objects left out (with saveAll the faded ones
// are written without their mark), object texts named by bare names and noted
// for packing, transformation lines without blanks.
void WriteProjectLine(const std::string& line, bool saveAll, ProjectOutput& output);
// The protocol section and, when a definition line is not blank, "*****" and the
// variable definitions.
ProjectOutput ProjectSections(bool saveAll);

// Notes an object text for packing unless it is a plane figure of the catalogue
// or a text of the same name is noted already.
void AddUsedObjectFile(const std::string& entry, StringList& usedObjectFiles);
// Parameter n of the DEF parameter list becomes the bare name of the object text
// it names, and that text is noted for packing.
void ReduceSaveFileParameter(int n, std::string& parameters, StringList& usedObjectFiles);

// Appends the cached text of the used object file as a block whose header is its
// name and CreatorText; with last, writes the whole output to the project file
// (projectFileName with the extension ".kvp"). False when the text is not cached
// or the file could not be written; the write failure has been shown.
bool PackObjectText(bool last, const std::string& usedObjectFile, const std::string& projectFileName,
                    ProjectOutput& output);

// The file name with its extension replaced by ".kvp"; a ".kvp" name in any case stays.
std::string ProjectFileTarget(const std::string& fileName);

// Writes the whole project to the file, asking first whether faded-out objects
// are saved too. On success ProjectModified is cleared and ProjectFileName is the
// file written; on failure the message has been shown, the old file is as it was
// and the project stays marked as modified. ErrorText is empty afterwards.
bool SaveProject(const std::string& fileName);

}  // namespace kiv
