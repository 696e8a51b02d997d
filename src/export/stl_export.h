#pragma once
// ExportStl: every visible object with faces written as the triangles of a
// binary STL file for 3D printing, the model scaled so that its largest
// extent is 100 units. The file is written whole or not at all: the old file
// stays as it was after Esc or a failed write.

#include <string>

#include "core/vectors.h"

namespace kiv {

enum class StlExportResult {
    Written,    // the file holds the model (with no facet at all, after the message that says so)
    Cancelled,  // Esc: nothing was written, no message
    WriteFailed // the file could not be written; the caller reports it
};

// cause (when given) receives the system's words for a failed write.
StlExportResult ExportStl(const std::string& fileName, std::string* cause = nullptr);

// The model's scale into the file: 100 over the largest extent of the box of
// the visible objects; 1 when that box has no extent.
Extended StlModelScale();

}  // namespace kiv
