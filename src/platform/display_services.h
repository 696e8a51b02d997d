#pragma once
// The drawing that core routines ask of the display: highlighting objects and
// redrawing the pick marks. The display installs its implementation; until then
// the calls draw nothing, so the core runs headless.

#include "core/model_records.h"

namespace kiv {

struct DisplayServices {
    virtual ~DisplayServices() = default;
    // Draws one object highlighted in every view.
    virtual void highlightObject(Objektdaten* object) = 0;
    // Draws the highlighted segments (the marked-segments list) again.
    virtual void drawMarkedSegments() = 0;
    // Draws the pick marker of every point from first to last; nothing for nil.
    virtual void drawPointMarkers(PointNode* first, PointNode* last) = 0;
};

// The implementation in use; one that draws nothing until another is installed.
DisplayServices& displayServices();
// Installs an implementation (nullptr restores the silent one). Not owned.
void setDisplayServices(DisplayServices* implementation);

}  // namespace kiv
