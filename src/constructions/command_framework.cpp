/*
 * Keeps one CommandState for all callers, built on the first call and alive until the program
 * ends, and has the point pick report neither a point taken nor a node created.
 */
#include "constructions/command_framework.h"

namespace kiv {

CommandState& commandState() {
    static CommandState instance;
    return instance;
}
void EndPickAndRedraw() {}
void PickConstructionPoint(const std::string&, PointNode*&, Objektdaten*&, uint16_t&, uint8_t& ok, uint8_t& created) {
    ok = created = 0;
}
void AppendSegmentObject(const Vector3&, const Vector3&, const std::string&, int32_t, int32_t) {}
void AppendPointObject(const Vector3&, const std::string&) {}
void AddObjectFromTemplate(const std::string&, const std::string&, const std::string&, bool, PointNode*&, PointNode*&,
                           const Vector3&, int32_t, int32_t) {}

}  // namespace kiv
