#pragma once
// The texts of the result check of a Boolean run whose wording carries a
// count. CheckBooleanResult is declared in boolean_working_lists.h.

#include <cstdint>
#include <string>

namespace kiv {

// A face whose use list is shorter (code 166) or longer (167) than its edge
// count by `difference`, in the given language (0 English, 1 German).
std::string FaceUseCountText(int32_t code, int32_t difference, int language);

}  // namespace kiv
