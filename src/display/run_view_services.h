#pragma once
// The views' side of what the protocol run asks of them; start-up installs it.

#include "platform/view_services.h"

namespace kiv {

ViewServices& runViewServices();

}  // namespace kiv
