#pragma once
// Thin antialiased lines drawn as DrawDisplayLine32F draws them one at a time,
// but handed to the painter together while their colour stays the same: one
// pen and one painter state for a run of lines instead of one for each.

#include <QLineF>
#include <cstdint>
#include <vector>

class QPainter;

namespace kiv {

class ThinLineBatch {
public:
    explicit ThinLineBatch(QPainter& painter);
    ~ThinLineBatch() { flush(); }
    ThinLineBatch(const ThinLineBatch&) = delete;
    ThinLineBatch& operator=(const ThinLineBatch&) = delete;

    // colour: an RGB value as the display list holds it, drawn opaque. Inline:
    // a drawing hands over every line of the scene here.
    void add(const QPointF& from, const QPointF& to, int32_t colour) {
        if (colour != colour_ || lines_.size() == LinesPerRun) flush();
        colour_ = colour;
        lines_.emplace_back(from, to);
    }
    // Draws the waiting lines; call it before anything else is drawn over them.
    void flush();

private:
    // Small enough to stay in the cache and off the page allocator.
    static constexpr size_t LinesPerRun = 2048;

    QPainter& painter_;
    int32_t colour_ = 0;
    std::vector<QLineF> lines_;
};

}  // namespace kiv
