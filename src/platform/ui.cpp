/*
 * Hands out the installed Ui or, while none is set, one HeadlessUi created on first use.
 */
#include "platform/ui.h"

#include "platform/headless_ui.h"

namespace kiv {

namespace {
HeadlessUi& fallback() {
    static HeadlessUi instance;
    return instance;
}
Ui* current = nullptr;
}  // namespace

Ui& ui() { return current ? *current : fallback(); }

void setUi(Ui* implementation) { current = implementation; }

}  // namespace kiv
