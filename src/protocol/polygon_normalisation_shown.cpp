// Normalising a polygon for the commands and the protocol run: a text that could
// not be written is shown in the message window at once.

#include "protocol/object_text_writer.h"
#include "protocol/polygon_normalisation.h"

namespace kiv {

bool NormalizePolygonShown(Objektdaten* object, const std::string& fileName) {
    return NormalizePolygon(object, fileName, ShowObjectTextFailure);
}

}  // namespace kiv
