#pragma once
// How a command asks the user for one element in the drawing: a point, a
// point in a plane, a segment or an object. Each prompts on the status line,
// waits as often as it needs, draws what was picked and returns it with an ok
// flag and the key that ended the pick (27 Esc, 13 Enter, 32 Space).

#include <cstdint>
#include <string>

#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

void PickPoint(const std::string& prompt, PointNode*& vertex, uint8_t& ok, Objektdaten*& object, uint16_t& key);
void PickPointInPlane(const std::string& prompt, const Plane& plane, PointNode*& vertex, Vector3& point, uint8_t& ok,
                      Objektdaten*& object, uint16_t& key);
// A prompt that begins with a blank restricts the second point to the first's object.
void PickSegment(const std::string& prompt, PointNode*& point1, PointNode*& point2, EdgeNode*& edge,
                 Objektdaten*& object, uint8_t& ok, uint16_t& key);

// Without waiting: the object of the vertex, else of the edge, at the pixel.
void FindObjectAtPixel(int32_t x, int32_t y, int32_t button, Objektdaten*& object);
bool PickObjectAtClick(bool withMessage, Objektdaten*& object, uint16_t& key);
void PickObject(bool force, const std::string& prompt, Objektdaten*& object, uint8_t& ok, uint16_t& key);

// A click near the free end of an open curve takes that end.
void SnapToCurveEnd(bool copy, int32_t x, int32_t y, PointNode*& vertex, Objektdaten* object);

}  // namespace kiv
