#pragma once
// The triangulated faces of one object joined into sets along the sides they
// share. Corners are the same where their coordinates are; two faces that are
// the only ones to bound a side are joined there, and must run it in opposite
// directions. A set that agrees with itself and whose faces bound every side
// an even number of times, as often each way, is sealed: it encloses a
// volume, whose sign tells which way its faces face.

#include <cstdint>
#include <vector>

#include "export/stl_facets.h"

namespace kiv {

struct StlJoinedSet {
    std::vector<size_t> faces;  // the first one's normal is the set's reference
    bool agrees = true;         // no face must turn both ways against the first
    bool sealed = false;        // agrees, and every side is run as often each way
    // Six times the volume the faces enclose with their normals turned as
    // StlJoinedSets::turned says, and the sum of the sizes that add up to it.
    Extended volume = 0, size = 0;
};

struct StlJoinedSets {
    std::vector<StlJoinedSet> sets;
    std::vector<int32_t> setOf;   // per face; -1 for a face without triangles
    std::vector<uint8_t> turned;  // per face: 1 when it must turn against its set's first face
};

// False when `cancelled` says so (asked once per face).
bool JoinStlFaces(const std::vector<StlFace>& faces, const CancelCheck& cancelled, StlJoinedSets& joined);

// 1 when the set's faces, turned as `turned` says, face out of the volume
// they enclose, -1 when into it, 0 when the set is not sealed or too flat to tell.
int EnclosedSide(const StlJoinedSet& set);

}  // namespace kiv
