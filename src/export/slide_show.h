#pragma once
// The course of a slide show: which slide of the folder is shown, the moves
// of the control window and the deletion of the shown slide.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "export/slide_list.h"

namespace kiv {

// The control window's commands, by their old codes.
enum class SlideShowCommand : int16_t { End = 283, Delete = 500, First = 561, Previous = 12118, Next = 12654 };

// Where the show starts next time; every show ends by setting it back to 1.
struct SlideShowSettings {
    int32_t StartSlide = 1;
};
SlideShowSettings& slideShowSettings();

class SlideShow {
public:
    explicit SlideShow(std::string slideDirectory) : folder_(std::move(slideDirectory)) {}

    // Reads the folder and goes to the start position (the first slide when it
    // lies outside the list). False when the folder holds no slide.
    bool start(int32_t startSlide);
    // First, Previous and Next; previous and next wrap round. Others change nothing.
    void move(SlideShowCommand command);
    // Deletes the shown slide's file and reads the folder again. The slide after
    // it comes next, or the one before it after a move back. False when no slide
    // is left.
    bool deleteShown();

    bool empty() const { return slides_.empty(); }
    int32_t count() const { return static_cast<int32_t>(slides_.size()); }
    int32_t position() const { return position_; }  // 1-based
    const SlideListEntry& shown() const { return slides_[static_cast<size_t>(position_ - 1)]; }

private:
    std::string folder_;
    std::vector<SlideListEntry> slides_;
    int32_t position_ = 1;
    int32_t direction_ = 0;  // of the last move: -1 back, 0 none or to the first, +1 on
};

}  // namespace kiv
