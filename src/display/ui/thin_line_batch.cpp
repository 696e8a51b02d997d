/*
 * Collects thin antialiased lines and draws them in runs of one colour, so the pen is set once per
 * run instead of once per line.
 */
#include "display/ui/thin_line_batch.h"

#include <QPainter>
#include <QPen>

namespace kiv {

namespace {
// Small enough to stay in the cache and off the page allocator.
constexpr size_t LinesPerRun = 2048;
}  // namespace

ThinLineBatch::ThinLineBatch(QPainter& painter) : painter_(painter) { lines_.reserve(LinesPerRun); }

void ThinLineBatch::add(const QPointF& from, const QPointF& to, const QColor& colour) {
    // The flush must precede the colour change, as it paints with the stored colour. The size
    // limit keeps the vector within its reserved capacity.
    if (colour != colour_ || lines_.size() == LinesPerRun) flush();
    colour_ = colour;
    lines_.emplace_back(from, to);
}

void ThinLineBatch::flush() {
    if (lines_.empty()) return;
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setPen(QPen(colour_, 1.0, Qt::SolidLine, Qt::FlatCap));
    painter_.drawLines(lines_.data(), static_cast<int>(lines_.size()));
    painter_.restore();
    lines_.clear();
}

}  // namespace kiv
