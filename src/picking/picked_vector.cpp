/*
 * Fills three dialog texts from a picked segment, in world or user coordinates, and hands back its
 * vector.
 */
#include "picking/picked_vector.h"

#include "core/number_format.h"
#include "core/user_systems.h"
#include "picking/pick_steps.h"
#include "picking/picked_length.h"

namespace kiv {

bool PickVectorIntoEdits(const std::string& prompt, bool startPointMode, bool inWorld, std::string& xText,
                         std::string& yText, std::string& zText, Vector3& vector) {
    Vector3 start, end;
    if (!PickSegmentForDialog(prompt + PromptText(CancelPrompt), start, end)) return false;
    Vector3 a = start, b = end;
    if (!inWorld) {
        WorldToUserCoords(start, a);
        WorldToUserCoords(end, b);
    }
    // End minus start whatever the texts show: in world coordinates (1,2,0) to (4,6,0) gives
    // (3,4,0), while startPointMode writes 1, 2 and 0.
    vector = b - a;
    const Vector3& written = startPointMode ? a : vector;
    xText = FormatNumber(NumberDecimals, written.x);
    yText = FormatNumber(NumberDecimals, written.y);
    zText = FormatNumber(NumberDecimals, written.z);
    return true;
}

}  // namespace kiv
