#pragma once
// Where a new text object goes: a vertex picked with snapping, or the point of
// the image plane under a click on empty drawing space; or a click on a picked
// plane, taken along the view direction.

#include <array>
#include <string>

namespace kiv {

struct TextPosition {
    bool taken = false;
    bool clickedSpace = false;  // not a vertex: the clicked point of the image plane
    std::array<std::string, 3> position;
};

// A vertex (through the snap dialog while ExtendedSnap is set) or, failing
// that, the image-plane point of a plain left click, marked and written with
// two decimals. Nothing while the model has fewer than two points.
TextPosition PickTextPoint(const std::string& prompt);

// A plane, then one click whose line along the view direction meets it.
TextPosition PickTextPositionOnPlane(const std::string& planePrompt, const std::string& positionPrompt);

}  // namespace kiv
