#pragma once
// A face drawn highlighted in every view of the layout.

#include "core/model_records.h"

namespace kiv {

// Every edge of the face highlighted (style 2) in every view; remember keeps
// the edges for the next redraw. Nothing for nil.
void HighlightFace(const FaceNode* face, bool remember);

}  // namespace kiv
