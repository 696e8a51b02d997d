/*
 * Scans one folder, without its subfolders, for slide files, then sorts them and drops repeated
 * numbers.
 */
#include "export/slide_list.h"

#include <algorithm>
#include <filesystem>

#include "display/slide_files.h"

namespace kiv {

std::vector<SlideListEntry> FindSlides(const std::string& slideDirectory) {
    namespace fs = std::filesystem;
    std::vector<SlideListEntry> slides;
    std::error_code error;
    fs::directory_iterator it(slideDirectory.empty() ? "." : slideDirectory, error);
    // The error code replaces exceptions: a failing step ends the scan, and the slides found so
    // far are kept.
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        int64_t number = 0;
        std::error_code kindError;
        // Has its own error code, so one unreadable entry does not end the loop.
        if (it->is_directory(kindError)) continue;
        if (IsSlideFileName(it->path().filename().string(), number))
            slides.push_back({number, it->path().string()});
    }
    std::sort(slides.begin(), slides.end(), [](const SlideListEntry& a, const SlideListEntry& b) {
        return a.number != b.number ? a.number < b.number : a.fileName < b.fileName;
    });
    const auto sameNumber = [](const SlideListEntry& a, const SlideListEntry& b) { return a.number == b.number; };
    // Removes only neighbours, so it relies on the sort; BILD05 sorts before BILD5 and is kept.
    slides.erase(std::unique(slides.begin(), slides.end(), sameNumber), slides.end());
    return slides;
}

}  // namespace kiv
