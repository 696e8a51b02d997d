#pragma once
// The display services on the drawing area: the drawing is made on the area's
// bitmap, which the area then shows; the faces are shaded on it too. The menu
// state and the windows of the main window are not drawing: a subclass adds them.

#include "core/list.h"
#include "platform/display_services.h"

namespace kiv {

class DrawingSurface;

class QtDisplayServices : public DisplayServices {
public:
    // The area must outlive the services.
    explicit QtDisplayServices(DrawingSurface& area);

    void highlightObject(Objektdaten* object) override;
    void drawMarkedSegments() override;
    void drawPointMarkers(ListEnds<PointNode> chain) override;

    void setOverlay(const PickOverlay& overlay) override;
    void drawPickMarker(int32_t x, int32_t y, bool withCross) override;
    void markSpacePoint(const Vector3& point) override;
    void drawEdgeInAllViews(const Vector3& a, const Vector3& b, uint8_t style, bool remember) override;
    void drawPixelLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t colour) override;
    int32_t drawingPixelsPerInch() override;

    void clearDrawingImage() override;
    void drawDisplayList() override;
    void drawDisplayListBorders() override;
    void drawHiddenLines() override;
    void drawCoordinateAxes() override;
    void drawTextObjects() override;
    void shadeScene() override;
    void closeShadingGaps() override;

    // The display list with its hidden lines when they are shown dotted.
    void drawScene();

protected:
    DrawingSurface& area() { return area_; }

private:
    template <class Draw> void paint(Draw draw);
    // A drawing of the display list; an empty list shows message 95 instead.
    template <class Draw> void paintList(Draw draw);

    DrawingSurface& area_;
};

}  // namespace kiv
