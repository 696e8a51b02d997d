#pragma once
// The steps that every picker repeats: one wait for a vertex under its cursor,
// the edge search at the same click, the pick messages, and the scratch nodes
// that carry a point that is no vertex.

#include <cstdint>
#include <string>

#include "core/model_records.h"
#include "core/status_texts.h"
#include "core/vectors.h"
#include "platform/ui.h"

namespace kiv {

// What one click gave: the vertex (or nil) and the object hit, where and how.
struct VertexClick {
    PointNode* vertex = nullptr;
    Objektdaten* object = nullptr;
    int32_t x = 0, y = 0, button = NoButton;
    uint16_t key = 0;
    bool leftClick() const { return button == LeftButton && key == 0; }
};

// Waits for one click under the cursor while PickActive is set, and puts both
// back. restriction: only that object's vertices when not nil.
VertexClick WaitForVertex(Objektdaten* restriction, DrawingCursor cursor);

struct EdgeClick {
    EdgeNode* edge = nullptr;
    PointNode* nearEnd = nullptr;
    PointNode* farEnd = nullptr;
    Objektdaten* object = nullptr;
};
// The edge under the click, without waiting.
EdgeClick EdgeAtClick(const VertexClick& click, Objektdaten* restriction);

// Message n of the catalogue, modal and centred on the main window.
void ShowPickMessage(int n);

// The point's image; the model's ErrorCode is not touched.
void ProjectQuietly(const Vector3& point, Vector2& image);

// The node, holding the point and its image, so that it can stand for a vertex.
PointNode* FillScratchNode(PointNode* node, const Vector3& point);

// The prompt text in the current language.
std::string PromptText(size_t index);
inline constexpr size_t SecondPointPrompt = 1, ThirdPointPrompt = 2, FirstPointPrompt = 0;
inline constexpr size_t SegmentPrompt = 3, ObjectPrompt = 6, CancelPrompt = 10;

inline bool StartsWithBlank(const std::string& prompt) { return !prompt.empty() && prompt[0] == ' '; }

}  // namespace kiv
