#include "ui/display/thin_line_batch.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPen>

#include "ui/display/windows_colour.h"

namespace kiv {

namespace {

// The raster engine strokes the thin lines of one call each on its own, as it
// would in calls of their own. Under a transform, or on another device, the
// lines of a call may be stroked together, and overlaps would differ.
bool DrawsLinesOneByOne(QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    return engine && engine->type() == QPaintEngine::Raster && painter.deviceTransform().isIdentity();
}

}  // namespace

ThinLineBatch::ThinLineBatch(QPainter& painter) : painter_(painter) { lines_.reserve(LinesPerRun); }

void ThinLineBatch::flush() {
    if (lines_.empty()) return;
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setPen(QPen(ColourFromWindowsValue(colour_), 1.0, Qt::SolidLine, Qt::FlatCap));
    if (DrawsLinesOneByOne(painter_)) {
        painter_.drawLines(lines_.data(), static_cast<int>(lines_.size()));
    } else {
        for (const QLineF& line : lines_) painter_.drawLine(line);
    }
    painter_.restore();
    lines_.clear();
}

}  // namespace kiv
