#pragma once
// The prompts and messages of the construction and measuring commands,
// English and German.

#include <array>
#include <cstdint>

#include "core/status_texts.h"

namespace kiv {

extern const std::array<TextPair, 64> CommandPromptsA;
extern const std::array<TextPair, 64> CommandPromptsB;
extern const std::array<TextPair, 19> CommandPromptsC;

}  // namespace kiv
