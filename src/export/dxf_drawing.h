#pragma once
// The line drawing as a DXF file of release 12: every drawn segment of the
// display list one LINE, visible lines on layer "0", hidden lines on layer "1"
// with a dashed line type, in millimetres from the drawing's lower-left corner.

#include <cstdint>
#include <string>
#include <vector>

namespace kiv {

// The DXF colour number of a drawing colour (a negated colour counts as its
// magnitude); 7 for a colour outside the colour table.
int DxfColourNumber(int32_t colour);

// The lines of the file for the display list of the last regeneration, the
// view's widened extents and its drawing unit (millimetres per unit). Empty
// when the drawing has no segment or no finite extents.
std::vector<std::string> Dxf2DLines();

// Written safely over the file. False, after a message, when there is no
// drawing to write or the file cannot be written; the old file then stays.
bool ExportDxf2D(const std::string& fileName);

}  // namespace kiv
