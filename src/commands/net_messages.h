#pragma once
// What the net commands say when faces would overlap: a net laid in more than
// one piece, or a face refused because it would cover faces laid before.

#include <cstddef>
#include <string>
#include <vector>

namespace kiv {

// The net lies in the given number of pieces side by side.
std::string NetPiecesText(size_t pieces);

// The source face (numbered from 1) was not laid: it would cover the listed
// faces of the net (numbered from 1 in the order they were laid); an empty
// list names the net laid before this run.
std::string FaceOverlapText(int face, const std::vector<int>& covered);

}  // namespace kiv
