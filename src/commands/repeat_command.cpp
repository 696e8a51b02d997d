#include "commands/repeat_command.h"

#include <algorithm>
#include <array>

#include "commands/last_command.h"
#include "commands/transform_preselection.h"
#include "commands/visible_objects.h"

namespace kiv {

namespace {

constexpr std::array<std::string_view, 10> TransformationItems = {
    "Skalxyz",  "Schieben1", "Drehen1",      "Verschrauben1",        "SpiegelnanEbene1",
    "Bewegen1", "Scherung1", "Skalierenxy1", "zentrischeStreckung1", "Matrix331"};

// Union, intersection, difference and all intersections.
constexpr std::array<std::string_view, 4> TwoSolidItems = {"Ver", "Dur", "Dif", "all"};

bool Listed(std::string_view item, const auto& items) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

bool IsTransformationItem(std::string_view item) { return Listed(item, TransformationItems); }

void RepeatLastCommand(const ItemHandler& runItem) {
    const std::string item = lastCommand().LastMenuItem;
    if (item.empty() || VisibleObjectCount() <= 0) return;
    if (VisibleObjectCount() == 1 && Listed(item, TwoSolidItems)) return;
    if (IsTransformationItem(item)) PreselectForTransformation();
    runItem(item);
}

}  // namespace kiv
