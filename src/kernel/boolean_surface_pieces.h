#pragma once
// Deciding which pieces of the operands' edges a Boolean operation keeps: the
// discard rule by the side of the other operand a piece lies on, and for
// pieces on the other operand's surface the rules that look at the faces on
// both sides, which may move the piece into a face of the other operand.

#include <cstdint>
#include <vector>

#include "core/model_records.h"
#include "kernel/boolean_run.h"

namespace kiv {

// One operand edge under way in the second phase, and its pieces' context.
struct EdgeUnderWay {
    EdgeNode* edge = nullptr;
    size_t own = 0;    // operand of the edge
    size_t other = 0;  // the operand it is classified against
    Vector3 p, q, k;   // start, end, end - start, as before the splitting
    PointNode* originalEnd = nullptr;
    FaceNode* n = nullptr;  // the edge's first and second face
    FaceNode* i = nullptr;
    FaceNode* r = nullptr;  // faces of the other operand the edge lies in
    FaceNode* s = nullptr;
    std::vector<FaceNode*> lying;  // every such face, in the order met
    bool boundaryContact = false;  // a crossing met a face's boundary
    bool touches = false;          // an end lies on the other operand's surface
};

// Whether operand own (0 first, 1 second) discards a piece whose test point
// has the side c (1 inside, 0 on, -1 outside) against the other operand.
bool DiscardsBySide(int32_t mode, size_t own, int c);

// A piece lying on the other operand's surface (c = 0), T its test point:
// true when it is discarded. Records the face switches and the kept points of
// a kept piece; a missing test point fails the run. Where shells of its solid
// touch along it, or shells of the other solid, each wedge round it is judged
// on its own.
bool DiscardOnSurface(BooleanRun& run, const EdgeUnderWay& e, EdgeNode* piece, const Vector3& t);

// The piece lies where the other operand's faces R and S meet. w, y: sides of
// the piece's faces N and I against the other operand; f, g: sides of R and S
// against the piece's own operand. True when it is discarded; records the
// face switch the tables name.
bool ClassifyEdgeOnTwoFaces(BooleanRun& run, const EdgeUnderWay& e, EdgeNode* piece, int w, int y, int f, int g,
                            const Vector3& tn, const Vector3& ti);

// Without a face to join, the leaving face lets go of the edge.
void RecordFaceSwitch(EdgeNode* edge, FaceNode* leaving, FaceNode* joining);

// Into the delete list; the given ends (nil for none) into the points to check.
void DiscardPiece(BooleanRun& run, EdgeNode* piece, PointNode* first, PointNode* last);

// Classifies the recorded pieces of the edge one by one and frees them. Stops
// when a test point is missing (the run failed).
void ClassifyPendingPieces(BooleanRun& run, const EdgeUnderWay& e);

}  // namespace kiv
