#pragma once
// What core routines ask of the drawing area and the main window: highlighting
// objects, redrawing the pick marks, putting the display list on the screen,
// shading it, and the few window states that follow a redraw. The display
// installs its implementation; until then the calls do nothing, so the core
// runs headless.

#include <cstdint>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_records.h"

namespace kiv {

// A line between two pixels of the drawing area, in a Windows colour value.
struct OverlayLine {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int32_t colour = 0;
};
// What is drawn over the picture while a command waits: rubber bands, cross
// hairs, the crosses of a polygon being drawn. It never touches the picture.
struct PickOverlay {
    std::vector<OverlayLine> lines;
};
// The lines of an upright cross of half-size n at a pixel.
void AddOverlayCross(PickOverlay& overlay, int32_t x, int32_t y, int32_t n, int32_t colour);

struct DisplayServices {
    virtual ~DisplayServices() = default;
    // Draws one object highlighted in every view.
    virtual void highlightObject(Objektdaten* object) = 0;
    // Draws the highlighted segments (the marked-segments list) again.
    virtual void drawMarkedSegments() = 0;
    // Draws the pick marker of every point of the chain; nothing for an empty one.
    virtual void drawPointMarkers(ListEnds<PointNode> chain) = 0;

    // Replaces the overlay; an empty one removes it.
    virtual void setOverlay(const PickOverlay& /*overlay*/) {}
    // A red pick marker (half-size 8) at a pixel, on the picture; the upright
    // cross only when asked.
    virtual void drawPickMarker(int32_t /*x*/, int32_t /*y*/, bool /*withCross*/) {}
    // A red pick marker on a space point in every view of the layout.
    virtual void markSpacePoint(const Vector3& /*point*/) {}
    // The space segment in every view; remember keeps it on the marked segments.
    virtual void drawEdgeInAllViews(const Vector3& /*a*/, const Vector3& /*b*/, uint8_t /*style*/,
                                    bool /*remember*/) {}
    // A solid line between two pixels, on the picture, in a Windows colour value.
    virtual void drawPixelLine(int32_t /*x1*/, int32_t /*y1*/, int32_t /*x2*/, int32_t /*y2*/,
                               int32_t /*colour*/) {}
    // The pixels per inch the text objects are drawn at.
    virtual int32_t drawingPixelsPerInch() { return 96; }

    // Fits the drawing bitmap to its control and fills it with the background colour.
    virtual void clearDrawingImage() {}
    // The display list, antialiased, over the whole drawing area.
    virtual void drawDisplayList() {}
    // The display list without antialiasing, in DrawingColour and one pixel wide:
    // the borders that the shading fill stops at (drawn again in the background
    // colour to erase them).
    virtual void drawDisplayListBorders() {}
    // The hidden pieces of the display list, in the hidden-line colour.
    virtual void drawHiddenLines() {}
    virtual void drawCoordinateAxes() {}
    virtual void drawTextObjects() {}
    // Fills the faces of the drawing; reads and clears the shading requests of
    // the regenerate driver, and may set ErrorCode, ErrorText and LastKey.
    virtual void shadeScene() {}
    // After the borders of a shaded drawing are erased: paints the pixels where a
    // filled face is seen but no fill reached.
    virtual void closeShadingGaps() {}

    // Enables the menu items and buttons that fit the model.
    virtual void updateMenuState() {}
    // Reloads the protocol editor from the protocol when it is shown.
    virtual void reloadProtocolEditor() {}
    virtual void hideGroupsDialog() {}
    // The hint of the main window's group button.
    virtual void setActiveGroupHint(const std::string& /*hint*/) {}
};

// The implementation in use; one that draws nothing until another is installed.
DisplayServices& displayServices();
// Installs an implementation (nullptr restores the silent one). Not owned.
void setDisplayServices(DisplayServices* implementation);

// Draws every listed object highlighted.
void HighlightObjects(ListEnds<SelectionEntry> selection);
// Highlights the selection and draws the marked points and highlighted segments.
void HighlightSelection();
// Draws the group's visible objects highlighted.
void HighlightGroupObjects(int group);

}  // namespace kiv
