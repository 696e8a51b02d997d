#pragma once
// Changing a polygon point by point with the mouse, its smooth curve following
// each move; on Esc the changes are kept as stored objects or undone.

#include <functional>
#include <optional>

#include "commands/spline_dialog_objects.h"
#include "core/model_records.h"
#include "core/vectors.h"
#include "kernel/polyline_objects.h"

namespace kiv {

// What the polygon dialog does for the change.
struct PolygonChangeHooks {
    std::function<void(Objektdaten* polygon, const CurveOfPolygon& curve)> showPicked;
    std::function<void(Objektdaten* polygon)> showPoints;  // its list and its plane
    std::function<void()> chooseMoveMode;                  // the move-point window, modal
    std::function<bool()> inSpace;                         // the dialog's plane choice is "in space"
    // The curve that follows the polygon; nothing while smoothing is off.
    std::function<std::optional<SplineCurveRequest>()> curveRequest;
};

// The whole interaction, run as a command.
void ChangePolygon(const PolygonChangeHooks& hooks);

// Puts the point at the position. When the polygon's first and last points
// then meet, its last point goes and its last edge ends at the first point;
// true when it closed so.
bool MovePolygonPoint(Objektdaten* polygon, PointNode* point, const Vector3& position);
// An open chain whose last point lies on its first becomes closed; true when it did.
bool CloseAtFirstPoint(Objektdaten* object);

// The curve's points follow the polygon, as many as the curve owns; a curve
// made from a polygon that has just closed closes too.
bool FollowPolygon(const Objektdaten* polygon, Objektdaten* curve, const SplineCurveRequest& request,
                   bool justClosed);

// "Yes": both become stored objects at the head of the protocol.
void KeepPolygonChanges(Objektdaten* polygon, Objektdaten* curve);
// "No": the model is built again from the protocol, which the moves did not
// touch; the polygon and the curve are found again by their lines.
void DiscardPolygonChanges(Objektdaten*& polygon, Objektdaten*& curve);

}  // namespace kiv
