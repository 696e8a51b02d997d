#pragma once
// The circle commands: circles through picked points and touching picked
// lines and curves, added as polygons with every passing and touching point
// an exact vertex, and point objects at the touching points. The variant
// each runs is circleCommands().CircleConstructionMode.

namespace kiv {

// Modes ThreePoints, TwoPointsAndTangent, TwoPointsOrTwoTangentsAndCurve.
void CmdCircleThroughPoints();
// Modes TwoTangentsAndPoint, ThreeTangents, TwoPointsOrTwoTangentsAndCurve.
void CmdCircleTangentToTwoLines();
void CmdCircleTangentLinePointCurve();

}  // namespace kiv
