#pragma once
// The dialogs of the surfaces between two director curves, each typed as
// formulas in t or taken from the drawing: the conoid, whose generators are
// parallel to a director plane, and the connecting torse (developable), whose
// rulings join points of equal tangent plane. Their OK checks the curves with
// the same test as the DEF line does.

#include <string>
#include <utility>
#include <vector>

#include "core/model_records.h"
#include "core/vectors.h"
#include "dialogs/dialog_description.h"

namespace kiv {

const DialogDescription& ConoidDialog();
const DialogDescription& ConnectingTorseDialog();

// The director plane's items: [xy], [yz], [xz], any plane typed or picked.
constexpr int AnyDirectorPlane = 3;

// What the torse's preview draws: the rulings (c1 end, c2 end), whether the
// chains of their ends close, or the text of why there are none to draw.
struct TorsePreview {
    bool ok = false;
    std::string refusal;  // empty: shown already, or the curves did not sample
    std::vector<std::pair<Vector3, Vector3>> rulings;
    bool c1Closes = false, c2Closes = false;
};
TorsePreview PreviewConnectingTorse(const DialogEntries& entries, const std::vector<const Objektdaten*>& captured);

}  // namespace kiv
