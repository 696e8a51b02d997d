#include "picking/pick_wait.h"

namespace kiv {

void WaitForDrawingClick(bool, int32_t&, int32_t&, int32_t&, uint16_t&) {}
void BusyDelay() {}
void BeginPickMode() {}
void EndPickMode() {}

}  // namespace kiv
