// Sizes that follow the model: the point markers' and the coordinate axes'.

#include <cmath>

#include "core/model_bounds.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/object_text_cache.h"
#include "core/text_case.h"
#include "dialogs/point_dialogs.h"

namespace kiv {

// The size grows in proportion to the diagonal of the whole model: a diagonal of 17.3 gives 0.2,
// one of 34.6 gives 0.4.
Extended DefaultPointSize() {
    BoundingBox box;
    Extended diagonal = 0;
    GetModelBounds(box, diagonal);
    return diagonal * 0.2L / 17.3L;
}

namespace {

// Only a point object's header: "Endpunkt" or a variable named so are other things.
bool IsPointHeader(const std::string& line) {
    std::string word;
    FirstWord(line.starts_with('"') ? line.substr(1) : line, word);
    return UpperCase(word) == "PUNKT";
}

}  // namespace

// Rewrites the text only; the size returned is the string put into the lines.
std::string FitPointSizes() {
    const std::string size = Trim(FormatFixed(4, 2, DefaultPointSize()));
    for (Texte* line = model().ProtocolHead; line; line = line->next) {
        if (IsPointHeader(line->line) && line->next) {
            std::string& next = line->next->line;
            // Everything from "S(" to the end of the line is replaced, so only what stands before
            // it survives.
            if (const size_t at = next.find("S("); at != std::string::npos)
                next = next.substr(0, at) + "S(" + size + "," + size + "," + size + ")";
        }
        // The quote goes after the header test, and from every line, not just from point objects.
        if (line->line.starts_with('"')) line->line.erase(0, 1);
    }
    return size;
}

// Each axis reaches a quarter beyond the model's largest coordinate: xMax 8 gives 10.00. Without
// objects all three are 1.25.
std::string AxesScaleLine() {
    Extended largest[3] = {1, 1, 1};
    if (model().ObjectListHead) {
        BoundingBox box;
        Extended diagonal = 0;
        GetModelBounds(box, diagonal);
        largest[0] = box.xMax;
        largest[1] = box.yMax;
        largest[2] = box.zMax;
    }
    std::string line = "  S(";
    for (int i = 0; i < 3; ++i) {
        Extended v = largest[i] * 1.25L;
        // A model lying at or below zero in one direction would give a vanishing or negative axis;
        // it gets length 1.
        if (v < 0.1L) v = 1;
        line += (i ? "," : "") + Trim(FormatFixed(12, 2, v));
    }
    return line + ")";
}

}  // namespace kiv
