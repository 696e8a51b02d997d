#pragma once
// The texts of the objects radio groups that the transformation and cutting
// dialogs share: four items (last, all, select, group) or two (last, select).

#include <array>

#include "core/status_texts.h"

namespace kiv {

struct RadioGroupTexts {
    TextPair caption;
    std::array<TextPair, 4> items;
    int itemCount;
};

inline constexpr RadioGroupTexts ObjectsRadioTexts = {
    {"obj&ects", "Obj&ekte"},
    {{{"last", "letztes"}, {"all", "alle"}, {"select", "wähle"}, {"layer", "Gruppe"}}},
    4};

inline constexpr RadioGroupTexts SingleObjectRadioTexts = {
    {"obj&ect", "Obj&ekt"}, {{{"last", "letztes"}, {"select", "wähle"}, {"", ""}, {"", ""}}}, 2};

}  // namespace kiv
