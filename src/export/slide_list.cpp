#include "export/slide_list.h"

#include <algorithm>
#include <filesystem>

namespace kiv {

namespace {

// More digits could overflow the number.
constexpr size_t MostDigits = 18;

bool IsBild(const std::string& name) {
    static constexpr char prefix[] = "bild";
    for (size_t i = 0; i < 4; ++i) {
        const char c = name[i];
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool IsSlideFileName(const std::string& name, int64_t& number) {
    if (name.size() <= 4 || name.size() > 4 + MostDigits || !IsBild(name)) return false;
    int64_t value = 0;
    for (size_t i = 4; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return false;
        value = value * 10 + (name[i] - '0');
    }
    number = value;
    return true;
}

std::vector<SlideListEntry> FindSlides(const std::string& slideDirectory) {
    namespace fs = std::filesystem;
    std::vector<SlideListEntry> slides;
    std::error_code error;
    fs::directory_iterator it(slideDirectory.empty() ? "." : slideDirectory, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        int64_t number = 0;
        std::error_code kindError;
        if (it->is_directory(kindError)) continue;
        if (IsSlideFileName(it->path().filename().string(), number))
            slides.push_back({number, it->path().string()});
    }
    std::sort(slides.begin(), slides.end(), [](const SlideListEntry& a, const SlideListEntry& b) {
        return a.number != b.number ? a.number < b.number : a.fileName < b.fileName;
    });
    const auto sameNumber = [](const SlideListEntry& a, const SlideListEntry& b) { return a.number == b.number; };
    slides.erase(std::unique(slides.begin(), slides.end(), sameNumber), slides.end());
    return slides;
}

}  // namespace kiv
