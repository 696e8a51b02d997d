/*
 * Turns the two curve groups of a dialog into point chains. For each group a captured object takes
 * precedence and its points are copied; otherwise the typed formulas are sampled over their range.
 * Both ways leave a closed curve marked by its flag, and the chain is emptied first, so samples
 * can be reused.
 */
#include "dialogs/director_curve_samples.h"

#include <optional>

#include "core/point_lists.h"
#include "dialogs/curve_surface_parts.h"
#include "protocol/curve_objects.h"
#include "protocol/formula_curves.h"
#include "protocol/generators/sampled_curves.h"

namespace kiv {

bool SampleTypedCurve(const CurveGroupSpec& group, const DialogEntries& entries, SampledCurve& curve) {
    curve.chain.Clear();
    curve.closed = false;
    const std::optional<Extended> start = ValueOf(entries.text(group.start)), end = ValueOf(entries.text(group.end)),
                                  count = ValueOf(entries.text(group.count));
    if (!start || !end || !count) return false;
    if (!SampleFormulaCurve(entries.text(group.x), entries.text(group.y), entries.text(group.z), *start, *end, *count,
                            curve.chain.ends()))
        return false;
    // Two points or fewer never count as closed. Five points whose fifth meets the first become a
    // closed chain of four.
    curve.closed = Length(curve.chain.ends()) > 2 && EndsMeet(PositionsOfChain(curve.chain));
    if (curve.closed) {
        PointNode* last = curve.chain.tail();
        // Unlinked before it is freed, so that the chain's tail does not point at a released node.
        Unlink(last, curve.chain.ends());
        FreeNode(last);
    }
    return true;
}

void SampleCurveObject(const Objektdaten& object, SampledCurve& curve) {
    curve.chain.Clear();
    CopyPointRange(object.firstPoint, object.lastPoint, curve.chain.ends().head, curve.chain.ends().tail);
    curve.closed = CurveIsClosed(&object);
}

bool SampleDirectorCurves(const DialogDescription& dialog, const DialogEntries& entries,
                          const std::vector<const Objektdaten*>& captured, SampledCurves& curves) {
    for (size_t g = 0; g < curves.size() && g < dialog.curveGroups.size(); ++g) {
        // The captured list may be shorter than the groups, and a null entry also means a typed
        // curve.
        if (g < captured.size() && captured[g]) {
            SampleCurveObject(*captured[g], curves[g]);
        } else if (!SampleTypedCurve(dialog.curveGroups[g], entries, curves[g])) {
            return false;
        }
    }
    return true;
}

}  // namespace kiv
