#pragma once
// While the engine runs, the global lists hold nothing but the operands: the
// faded-out objects are cut away first and joined in front of the result after.

#include <cstdint>

#include "core/model_records.h"

namespace kiv {

// The faded-out part of the model, out of the global lists.
struct DetachedObjects {
    bool present = false;
    Objektdaten *firstObject = nullptr, *lastObject = nullptr;
    PointNode *firstPoint = nullptr, *lastPoint = nullptr;
    EdgeNode *firstEdge = nullptr, *lastEdge = nullptr;
    FaceNode *firstFace = nullptr, *lastFace = nullptr;
    int32_t objects = 0, texts = 0;  // geometric and text objects
    int32_t points = 0, edges = 0, faces = 0;
};

// Cuts the global lists and counts down to the visible objects; nothing when
// no object or text object is faded out.
DetachedObjects CutToVisiblePart();

// Puts the detached part back in front of what the lists hold now.
void JoinInFront(DetachedObjects& detached);

// Frees the detached part, which a restore of the model left behind.
void FreeDetached(DetachedObjects& detached);

}  // namespace kiv
