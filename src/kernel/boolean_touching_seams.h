#pragma once
// Seams where a solid of a Boolean result touches a face along a line.

#include <vector>

#include "core/model_records.h"

namespace kiv {

// Two of a face's boundary edges between the same two points.
struct DoubledSeam {
    EdgeNode* first;
    EdgeNode* second;
};

// The face's doubled seams, into `seams` (emptied first).
void FindDoubledSeams(const FaceNode* face, std::vector<DoubledSeam>& seams);

// What the lifting of seams met: a seam lifted out of a face, and one left
// in a face for it meets the face's boundary.
struct TouchingSeams {
    bool lifted = false, left = false;
};

// A face holding two edges between the same two points, neither end met by
// another of its edges, is touched there along a line by the faces beyond
// those edges. The face keeps no seam: the two edges become one between the
// two faces beyond, which close on their own. Which of the two edges belonged
// to which side of the face would rest only on the order of its edge uses.
TouchingSeams LiftTouchingSeams();

}  // namespace kiv
