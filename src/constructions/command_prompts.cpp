/*
 * Defines the three prompt tables that commands index by entry constants.
 */
#include "constructions/command_prompts.h"

namespace kiv {

const std::array<TextPair, 64> CommandPromptsA{};
const std::array<TextPair, 64> CommandPromptsB{};
const std::array<TextPair, 19> CommandPromptsC{};

}  // namespace kiv
