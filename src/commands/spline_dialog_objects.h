#pragma once
// What the polygon dialog keeps between its handlers, and the objects its OK
// makes: the polygon through the listed points and, when smoothing, the
// interpolating spline or the Bezier curve of that polygon.

#include <cstdint>
#include <string>
#include <vector>

#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

struct SplineDialogState {
    Plane plane;                      // the plane in use; typed planes are not normalised
    Objektdaten* polygon = nullptr;   // a polygon picked for changing, replaced by the next OK
    Objektdaten* curve = nullptr;     // the curve made from it
    std::string polygonColour;        // kept for the objects that replace them
    std::string curveColour;
    int32_t segmentRatio = 0;         // curve points per polygon edge, negative when closed
    bool polygonModified = false;     // a point of the picked polygon was moved
    bool pointListEdited = false;     // the user typed in the list
    bool planeChoiceByUser = true;    // clear while the choice follows a polygon
    bool moveInPlane = false;
    bool confirmed = false;           // an OK made objects; closing then needs no redraw
};
SplineDialogState& splineDialog();
// As a new dialog starts: nothing picked, nothing confirmed.
void ResetSplineDialogState();

struct SplineCurveRequest {
    bool bezier = false;
    int32_t partsPerEdge = 8;
    int32_t planeCode = 4;  // of SplineCurveSamples
};

struct SplineObjectsOutcome {
    bool ok = false;
    int message = 0;        // a catalogue message to show
    std::string errorText;  // or a text
    Objektdaten* polygon = nullptr;
    Objektdaten* curve = nullptr;
    bool planar = false;    // the new polygon lies in plane
    Plane plane;
};

// The polygon, unless the picked one was moved and the list not edited;
// it replaces a picked one in its colour and becomes the picked one, so that
// a refused curve leaves it to the next OK. planar and plane tell its plane.
SplineObjectsOutcome MakeSplinePolygon(const std::vector<Vector3>& points);
// The curve of the request, replacing a picked one in its colour.
SplineObjectsOutcome MakeSplineCurve(const std::vector<Vector3>& points, const SplineCurveRequest& request);

// The curve samples alone: message 240 when no cubic spline joins the points,
// the Bezier sampler's text when its samples come too close.
SplineObjectsOutcome SampleSplineCurve(const std::vector<Vector3>& points, const SplineCurveRequest& request,
                                       std::vector<Vector3>& samples);

// After the objects: nothing picked, the selection empty, the whole protocol
// run again and the last object the one made.
void FinishSplineObjects();

}  // namespace kiv
