#pragma once
// The drawing as a metafile picture: the display list as pens and lines and
// the text objects, 190 mm on its longer side, y running up.

#include <cstdint>
#include <string>

#include "export/metafile_writer.h"

namespace kiv {

struct MetafileFrame {
    int32_t width = 0, height = 0;  // hundredths of a millimetre
    float scale = 0;                // metafile units per image unit
};

// False when the drawing has no extent to scale (its frame is not prepared,
// or all its images fell onto one point).
bool DrawingMetafileFrame(MetafileFrame& frame);

// The display list at the metafile points of scale k; hidden pieces dotted.
void DrawDisplayListToMetafile(MetafileWriter& writer, float k);
// The visible text objects at the metafile points of scale k.
void DrawTextObjectsToMetafile(MetafileWriter& writer, float k);

// The whole picture; empty when the drawing has no extent.
std::string DrawingMetafile(MetafileKind kind);
// Written safely over the file; false when there is no picture or the file
// cannot be written, cause (when given) then says why.
bool WriteDrawingMetafile(const std::string& path, MetafileKind kind, std::string* cause = nullptr);

}  // namespace kiv
