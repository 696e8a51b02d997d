#pragma once
// What core routines ask of the drawing area and the main window: highlighting
// objects, redrawing the pick marks, putting the display list on the screen,
// shading it, and the few window states that follow a redraw. The display
// installs its implementation; until then the calls do nothing, so the core
// runs headless.

#include <string>

#include "core/list.h"
#include "core/model_records.h"

namespace kiv {

struct DisplayServices {
    virtual ~DisplayServices() = default;
    // Draws one object highlighted in every view.
    virtual void highlightObject(Objektdaten* object) = 0;
    // Draws the highlighted segments (the marked-segments list) again.
    virtual void drawMarkedSegments() = 0;
    // Draws the pick marker of every point of the chain; nothing for an empty one.
    virtual void drawPointMarkers(ListEnds<PointNode> chain) = 0;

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

}  // namespace kiv
