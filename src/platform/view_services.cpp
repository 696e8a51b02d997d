/*
 * Holds the pointer to the installed view implementation and falls back to a do-nothing object
 * while it is null.
 */
#include "platform/view_services.h"

namespace kiv {

namespace {
ViewServices* current = nullptr;
}  // namespace

ViewServices& viewServices() {
    static ViewServices silent;
    return current ? *current : silent;
}

void setViewServices(ViewServices* implementation) { current = implementation; }

}  // namespace kiv
