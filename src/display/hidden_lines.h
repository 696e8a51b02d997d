#pragma once
// The hidden-line removal: the projected edges of the visible objects become the
// display list, split where their images cross the images of face edges and
// where they pass through a face of another object, each piece drawn as seen
// or hidden according to HiddenLineMode (-1 wire frame, 2 hidden edges dotted,
// 3 hidden edges removed).

#include <cstdint>
#include <string>

#include "core/model_records.h"

namespace kiv {

// Builds a new display list from the projected model; the caller has cleared
// the old one (the head is set nil, not freed) and projected the model.
// ErrorCode 41 with message 189 when memory runs short; an Esc (LastKey 27)
// stops after the current edge, or in a pass on several threads before the
// current batch. Either way the entries made so far stay.
void RemoveHiddenLines();

// Gives an auxiliary edge the contour kind when one of its faces is missing or
// the view ray sees its two faces from opposite sides.
void MarkContourEdge(EdgeNode* edge, FaceNode* face1, FaceNode* face2);

// The sum of the edge counts of the visible objects.
int32_t TotalVisibleEdges();

// 1 for an edge of the auxiliary kind, else the width.
inline int32_t ContourWidth(int kind, int32_t width) { return kind == EdgeAuxiliary ? 1 : width; }

// The progress label of the build: its text ("0 %", "10 %", ...) and whether it
// is shown. None until the program installs one.
using HiddenLineProgress = void (*)(const std::string& text, bool visible);
void SetHiddenLineProgress(HiddenLineProgress progress);

// For tests: threads above 0 draw every scene with that many threads, the
// calling thread among them, in batches of batchEdges edges (0: as many as fill
// a few milliseconds); 0 lets the pass choose by the machine and the scene.
void SetHiddenLineThreads(int threads, int batchEdges = 0);
// For tests: called by each thread before it draws a chunk of a batch.
void SetHiddenLineChunkHook(void (*hook)(int worker));

}  // namespace kiv
