#pragma once
// The picture of the extended-snap icon: two crossing edges caught by a red
// star in a grey frame; crossed out while the extended snap is off.

#include "display/icon_shapes.h"

namespace kiv {

IconShape ExtendedSnapIconShape(bool active, int width, int height);

}  // namespace kiv
