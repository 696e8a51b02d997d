#pragma once
// The slides of a folder: the files named "BILD" and a whole number (any case),
// in ascending order of their numbers. Each keeps the name it has on disk, so
// that "bild07" is shown and deleted as itself.

#include <cstdint>
#include <string>
#include <vector>

namespace kiv {

struct SlideListEntry {
    int64_t number = 0;
    std::string fileName;  // the folder and the name as found
};

// The slides of the folder by ascending number; of two files with one number
// (BILD5, BILD05) only the first name in byte order is listed. Empty when the
// folder holds none or cannot be read.
std::vector<SlideListEntry> FindSlides(const std::string& slideDirectory);

}  // namespace kiv
