#pragma once
// The entries an edge adds to the display list, written down as plain values
// by whichever thread draws the edge, and played into the list afterwards on
// the calling thread in the order of the edges: the pen position and the
// overwriting of the last entry carry from one edge to the next as they did
// when the edges were drawn there directly.

#include <cstdint>
#include <vector>

#include "core/model_records.h"

namespace kiv {

struct ModelState;
struct DisplayBuildState;

struct EntryStep {
    enum Kind : uint8_t {
        MoveTo,  // a move unless the pen is already there
        LineTo,  // a line, the pen following it
        Piece,   // an entry or the last one overwritten, the pen following it
    };
    Kind kind = MoveTo;
    bool newEntry = true;  // Piece: false overwrites the entry appended last
    uint8_t penDown = 1;
    uint8_t style = StyleVisible;
    int32_t width = 1;
    Vector2 p;
};

// Where an edge's steps end, and whether the edge looked for hiding faces.
struct EdgeEnd {
    uint32_t steps;
    bool clearsError;
};

// The steps of a run of edges in order.
struct EdgeSteps {
    void Clear() {
        steps.clear();
        ends.clear();
    }

    std::vector<EntryStep> steps;
    std::vector<EdgeEnd> ends;  // one per edge
};

// Writes the steps of edges; never touches the model.
class EntryRecorder {
public:
    explicit EntryRecorder(EdgeSteps& run) : run_(run) {}

    void MoveTo(const Vector2& p, int32_t width) {
        run_.steps.push_back({EntryStep::MoveTo, true, 0, StyleVisible, width, p});
    }
    void LineTo(const Vector2& p, int32_t width, uint8_t style) {
        run_.steps.push_back({EntryStep::LineTo, true, 1, style, width, p});
    }
    void Piece(bool newEntry, const Vector2& p, uint8_t penDown, int32_t width, uint8_t style) {
        run_.steps.push_back({EntryStep::Piece, newEntry, penDown, style, width, p});
    }
    void EdgeDone(bool clearsError) {
        run_.ends.push_back({static_cast<uint32_t>(run_.steps.size()), clearsError});
    }

private:
    EdgeSteps& run_;
};

// Appends and extends the entries of the display list; calling thread only.
class EntryWriter {
public:
    EntryWriter();

    void StartObject(int32_t colour) { colour_ = colour; }

    // False when memory is short.
    bool Play(const EntryStep& step);
    // A move to a unless the pen is there, and a visible line on to b.
    bool Line(const Vector2& a, const Vector2& b, int32_t width);

private:
    bool MoveTo(const Vector2& p, int32_t width);
    bool LineTo(const Vector2& p, int32_t width, uint8_t style);
    bool AddDisplayVertex(bool newEntry, const Vector2& p, uint8_t penDown, int32_t width, uint8_t style);
    void Fill(DisplayListEntry* entry, const Vector2& p, uint8_t penDown, int32_t width, uint8_t style) const;

    ModelState& model_;
    DisplayBuildState& build_;
    DisplayListEntry* last_ = nullptr;
    Vector2 pen_{1e30L, 1e30L};
    int32_t colour_ = 1;
    int32_t memoryLeft_ = 0;
    // The view state's coordinate limits, which stay during a pass.
    Extended largest_ = 0, least_ = 0;
    bool limitedOnce_ = true;
};

}  // namespace kiv
