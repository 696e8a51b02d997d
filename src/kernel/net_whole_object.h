#pragma once
// Unfolding every face of an object without picks, in an order of its own
// over the faces' adjacency: a strip as the strip unfolding lays it, any
// other object face after face across shared edges, breadth first, taking a
// face across whichever edge lets it lie without overlapping the faces laid
// before. When no face fits anywhere, a further piece of the net starts beside
// the others. kivdump unfolds with it, where the net command would ask for picks.

#include <cstdint>
#include <string>
#include <vector>

#include "core/model_records.h"

namespace kiv {

struct WholeNet {
    Objektdaten* net = nullptr;       // not registered yet; nil when nothing was laid
    std::vector<const FaceNode*> order;  // the source faces in the order they were laid
    std::vector<size_t> pieceStarts;     // where in order a further piece begins, beside the others
    std::vector<std::string> refusals;   // why faces could not be moved, in the order met
};

// The net in the plane x = b beside the object, whose coincident points and
// edges are merged first (and the object stored anew when any were). Faces
// that no shared edge reaches are left out.
WholeNet UnfoldWholeObject(Objektdaten* source, int32_t colourIndex);

}  // namespace kiv
