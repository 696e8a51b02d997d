#pragma once
// Views set by picking: side views along a picked segment, normal to it or
// normal to a picked plane, which become the angles of the axonometric view;
// and the principal point of the central projection picked in the drawing.

#include <string>

namespace kiv {

void CmdSideViewAlongSegment();
void CmdSideViewNormalToSegment();
void CmdSideViewNormalToPlane();

// A point picked (or constructed through the snap dialog) into the texts of
// x, y and z; false when none was taken.
bool PickPrincipalPoint(std::string& x, std::string& y, std::string& z);

}  // namespace kiv
