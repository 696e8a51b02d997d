#pragma once
// What the protocol run and the kernel ask of the views: projecting a new point
// or an object it has cleaned, moving a point in place, emptying the display
// list and the zoom for a new project, putting the view angles back with the
// variables, and keeping the scale of an animation's frames. The display
// installs its implementation at start-up; until then the calls do nothing (a
// moved point only moves), so the run works without views.

#include "core/model_records.h"

namespace kiv {

struct ViewServices {
    virtual ~ViewServices() = default;
    // Projects every point of the object into its projected field.
    virtual void projectObject(Objektdaten* /*object*/) {}
    // The point's image; a point without image keeps the old one.
    virtual void projectPoint(const Vector3& /*point*/, Vector2& /*image*/) {}
    // Moves a point of the model in place; the views then draw it where it went.
    virtual void movePoint(PointNode& point, const Vector3& position) { point.position = position; }
    virtual void clearDisplayList() {}
    // Zoom 1, no pan.
    virtual void resetZoom() {}
    // The view angles and the view dialogs' angle pairs of a fresh start.
    virtual void resetViewAngles() {}
    // While kept, animation frames neither reset nor widen the image extents.
    virtual void keepAnimationScale(bool /*keep*/) {}
};

// The implementation in use; one that does nothing until another is installed.
ViewServices& viewServices();
// Installs an implementation (nullptr restores the silent one). Not owned.
void setViewServices(ViewServices* implementation);

}  // namespace kiv
