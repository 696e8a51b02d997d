#pragma once
// The drawing area of the main window: it keeps the drawing on a bitmap
// of its own size, which the display draws on and the area shows as it stands,
// with the overlay of a waiting command (rubber bands, crosses) over it.

#include <QImage>
#include <QWidget>

#include "ui/display/drawing_surface.h"

namespace kiv {

class DrawingArea : public QWidget, public DrawingSurface {
    Q_OBJECT
public:
    explicit DrawingArea(QWidget* parent = nullptr);

    // The bitmap the drawing is made on. Call update() after drawing on it.
    QImage& drawingImage() override { return image_; }
    // Makes the bitmap the size of the area, at the screen's resolution, and
    // fills it with the colour.
    void clearDrawingImage(const QColor& colour) override;
    void showDrawing() override { update(); }
    // A new picture takes the overlay of the old one away.
    void setOverlay(const PickOverlay& overlay) override;
    const PickOverlay& overlay() const { return overlay_; }

signals:
    // The area took a new size; the bitmap keeps its old one until it is cleared.
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage image_;
    PickOverlay overlay_;
};

}  // namespace kiv
