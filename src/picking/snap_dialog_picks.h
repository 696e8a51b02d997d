#pragma once
// Points, segments and planes entered point by point through the snap dialog
// while the extended snap option is on.

#include <cstdint>
#include <string>

#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

// Picks or constructs one point by the mode of the snap dialog's last choice
// (a plain vertex pick with snapping while the dialog is not in use) and
// writes its coordinates as FormatNumber texts: which -1 all three, 1, 2 or
// 0 only x, y or z into zText. False when no point resulted.
bool PickPointIntoEdits(const std::string& prompt, int32_t which, bool inUserSystem, std::string& xText,
                        std::string& yText, std::string& zText);

// A segment by the snap dialog while extended snapping is on, else picked in
// the drawing with snapping to edges and their crossings.
void PickSegmentWithSnap(const std::string& prompt, PointNode*& point1, PointNode*& point2, EdgeNode*& edge,
                         Objektdaten*& object, uint8_t& ok, uint16_t& key);

void PickSegmentBySnapDialog(const std::string& prompt, PointNode*& point1, PointNode*& point2, EdgeNode*& edge,
                             Objektdaten*& object, uint8_t& ok, uint16_t& key);
void PickPlaneBySnapDialog(const std::string& prompt, Plane& plane, Vector3& normal, Objektdaten*& object,
                           uint8_t& ok, uint16_t& key);

struct PickedPlane {
    uint8_t ok = 0;
    uint16_t key = 0;  // 13: Enter, the plane normal to the view
    Plane plane;
    Vector3 normal;
    Objektdaten* object = nullptr;
};
// A plane by the snap dialog while extended snapping is on, else picked in the
// drawing with the prompt; the status line is left as it was.
PickedPlane PickPlaneWithSnap(const std::string& prompt);

}  // namespace kiv
