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

    // colour: an RGB value as the display list holds it, drawn opaque.
    void add(const QPointF& from, const QPointF& to, int32_t colour);
    // Draws the waiting lines; call it before anything else is drawn over them.
    void flush();

private:
    QPainter& painter_;
    int32_t colour_ = 0;
    std::vector<QLineF> lines_;
};

}  // namespace kiv
