#include "picking/click_search.h"

namespace kiv {

void PickVertexAtClick(int32_t, int32_t&, int32_t&, int32_t&, PointNode*& vertex, Objektdaten*&, uint16_t&) {
    vertex = nullptr;
}
void PickEdgeAtClick(int32_t, int32_t&, int32_t&, int32_t&, EdgeNode*& edge, PointNode*&, PointNode*&,
                     Objektdaten*&, uint16_t&) {
    edge = nullptr;
}

}  // namespace kiv
