#pragma once
// A slide drawn on an image: its outlines in black without antialiasing, each
// fill row flooding the region round its point up to black, then the lines
// drawn as the drawing area draws them.

#include <QImage>
#include <cstdint>
#include <string>

namespace kiv {

// Reads the slide into the display list and draws it on the image, which
// holds the cleared background. Returns ErrorCode: 200 leaves the image as it
// was; 202 leaves the black outlines and the fills before the bad row.
int32_t DrawSlideFile(const std::string& fileName, QImage& image);

}  // namespace kiv
