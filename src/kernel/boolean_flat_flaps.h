#pragma once
// Faces of a Boolean result folded flat into another face.

#include "core/model_records.h"

namespace kiv {

// A face whose every edge it shares with one other face lies in a hole of that
// face, and the two bound no volume there. Where its corners all lie within
// `width` of one line, it is what a groove of the tolerance's depth leaves once
// its short edges are joined: it goes with its edges, closing the hole. True
// when one went.
bool RemoveFlatFlaps(Extended width);

}  // namespace kiv
