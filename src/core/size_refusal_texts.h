#pragma once
// The line under the size message that says which records were too many: how
// many were asked for and the most that fit, in English (0) and German (1).

#include <cstdint>
#include <string>

namespace kiv {

enum class RecordKind { Points, Edges, Faces, EdgeUses };

// "7500025 points asked for, at most 4000000 fit." in the language.
std::string SizeRefusalLine(RecordKind kind, const std::string& asked, const std::string& largest, int32_t language);

}  // namespace kiv
