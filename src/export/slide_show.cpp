#include "export/slide_show.h"

#include <algorithm>
#include <filesystem>

namespace kiv {

SlideShowSettings& slideShowSettings() {
    static SlideShowSettings instance;
    return instance;
}

bool SlideShow::start(int32_t startSlide) {
    slides_ = FindSlides(folder_);
    position_ = startSlide >= 1 && startSlide <= count() ? startSlide : 1;
    direction_ = 0;
    return !slides_.empty();
}

void SlideShow::move(SlideShowCommand command) {
    if (slides_.empty()) return;
    switch (command) {
        case SlideShowCommand::First:
            position_ = 1;
            direction_ = 0;
            break;
        case SlideShowCommand::Previous:
            position_ = position_ > 1 ? position_ - 1 : count();
            direction_ = -1;
            break;
        case SlideShowCommand::Next:
            position_ = position_ < count() ? position_ + 1 : 1;
            direction_ = 1;
            break;
        default:
            break;
    }
}

bool SlideShow::deleteShown() {
    if (slides_.empty()) return false;
    std::error_code ignored;  // a file that stays is simply listed again
    std::filesystem::remove(shown().fileName, ignored);
    slides_ = FindSlides(folder_);
    if (slides_.empty()) return false;
    // The list closed up over the deleted slide: the one after it now stands at its place.
    const int32_t wanted = direction_ < 0 ? position_ - 1 : position_;
    position_ = std::clamp(wanted, 1, count());
    return true;
}

}  // namespace kiv
