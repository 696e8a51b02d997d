#pragma once
// The two director curves of a conoid or connecting-torse dialog as point
// chains, sampled the way the generator samples them: a typed curve from its
// texts, a curve taken from the drawing from its own points. The chains are
// owned: whatever the checks decide, they are freed with the samples.

#include <array>
#include <vector>

#include "core/list.h"
#include "core/model_records.h"
#include "dialogs/dialog_description.h"

namespace kiv {

struct SampledCurve {
    OwnedList<PointNode> chain;
    bool closed = false;  // a closed curve does not repeat its first point at the end
};
using SampledCurves = std::array<SampledCurve, 2>;

// A typed curve whose ends meet is closed and loses its last point. False when
// a range text does not evaluate or the formulas do not sample.
bool SampleTypedCurve(const CurveGroupSpec& group, const DialogEntries& entries, SampledCurve& curve);
// A copy of the object's points; closed as its edges close.
void SampleCurveObject(const Objektdaten& object, SampledCurve& curve);
// Both curve groups of the dialog, captured ones from their objects.
bool SampleDirectorCurves(const DialogDescription& dialog, const DialogEntries& entries,
                          const std::vector<const Objektdaten*>& captured, SampledCurves& curves);

}  // namespace kiv
