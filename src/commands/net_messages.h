#pragma once
// What the net commands say when faces would overlap: a net laid in more than
// one piece, or a face refused because it would cover faces laid before.

#include <cstddef>
#include <string>
#include <vector>

namespace kiv {

// The net lies in the given number of pieces side by side.
std::string NetPiecesText(size_t pieces);

enum class OverlapRefusal { PickedFace, Strip };

// The source face would cover the listed faces laid before (all numbered
// from 1 in the source); an empty list names the net laid before this run.
// The ending says what is not done.
std::string FaceOverlapText(int face, const std::vector<int>& covered, OverlapRefusal refusal);

}  // namespace kiv
