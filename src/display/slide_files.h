#pragma once
// Slide files: a text picture of the display list, named "BILD" followed by its
// number, without extension, in the slide folder. Three header lines (frame,
// extents, scale), a count line, one line per display-list entry, then one line
// per shading fill point. Numbers are written and read without the locale.

#include <cstdint>
#include <string>
#include <vector>

namespace kiv {

// The slide being written.
struct SlideWriting {
    std::string SlideFileName;
    int64_t SlideNumber = 0;  // one above the highest number there is
    std::vector<std::string> SlideLines;
    int64_t SlideTextLength = 0;  // characters of SlideLines, for the disk-space check
};
SlideWriting& slideWriting();

// True for "BILD" followed by digits only, whatever the case of the letters;
// number is then the digits' value. Saving and showing both go by this.
bool IsSlideFileName(const std::string& name, int64_t& number);

// The highest number among the slides of the folder; 0 when there is none or
// the folder cannot be read.
int64_t HighestPictureNumber(const std::string& slideDirectory);

// Names the next slide of the folder (a path ending in "/") and starts its lines
// with the three header lines.
void BeginSlideFile(const std::string& slideDirectory);
// The same for a slide saved under the given file name.
void BeginSlideFileNamed(const std::string& fileName);
// Adds the count line and one line per display-list entry.
void WriteSlideLines();
// Adds one line per fill point, discards the fill points and saves the slide.
// False when it could not be saved (the message has been shown).
bool FinishSlideFile();

// Reads a slide into the frame state, CurrentLineWidth, the display list and
// the fill points (whatever they held is freed first). ErrorCode: 0, 200 when
// the file, its header or its entry lines cannot be read (the display list is
// then left empty), 202 at the first unreadable fill row (the rows before it
// stay). paletteMode: the optional fourth value of the first line, else 0.
void ReadSlideFile(const std::string& fileName, int32_t& paletteMode);

}  // namespace kiv
