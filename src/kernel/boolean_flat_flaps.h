#pragma once
// Faces of a Boolean result folded flat into another face.

#include "core/model_records.h"

namespace kiv {

// A face whose every edge it shares with one other face, inside the box of
// that face's other edges, covers a hole of it; with its corners within
// `planeTolerance` of that face's plane, the two bound no volume there. It is
// what a pocket of the tolerance's depth leaves once its short edges are
// joined, its walls gone: it goes with its edges, closing the hole. Two faces
// folded so onto each other are a sheet without volume: both go. True when
// one went.
bool RemoveFlatFlaps(Extended planeTolerance);

// Two faces over the same corners within `planeTolerance` of each other's
// plane, sharing all their edges but one each, those two between the same
// corners, bound no volume: a fold standing in the seam of the faces beyond
// those edges. Both go with the edges they share, and the two edges left
// become one. True when one went.
bool RemoveFoldsInSeams(Extended planeTolerance);

}  // namespace kiv
