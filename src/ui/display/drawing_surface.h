#pragma once
// The bitmap the display services draw on, and the widget that shows it. The
// main window's drawing area is one; the display reaches it only through this.

#include <QColor>
#include <QImage>

#include "platform/display_services.h"

namespace kiv {

class DrawingSurface {
public:
    // The bitmap the drawing is made on. Call showDrawing() after drawing on it.
    virtual QImage& drawingImage() = 0;
    // Makes the bitmap the size of the widget, at the screen's resolution, and
    // fills it with the colour.
    virtual void clearDrawingImage(const QColor& colour) = 0;
    // The bitmap shown as it stands.
    virtual void showDrawing() = 0;
    // Lines shown over the bitmap without changing it; an empty overlay removes them.
    virtual void setOverlay(const PickOverlay& overlay) = 0;

protected:
    ~DrawingSurface() = default;
};

// Fills the bitmap with the user's background colour.
void ClearToBackground(DrawingSurface& surface);

}  // namespace kiv
