/*
 * Fills a DirectorCurves from formulas in the DEF text, from the chains of a cached record, or
 * from one of each. The comma count decides whether a record is used, and a chain absent from that
 * record is sampled from its formula instead. RuledNetMayFit has to run first, since it looks at
 * the record that ReadDirectorCurves then takes.
 */
#include "protocol/generators/director_curves.h"

#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_records.h"
#include "core/model_state.h"
#include "core/text_utils.h"
#include "protocol/curve_objects.h"
#include "protocol/generators/ruled_net.h"
#include "protocol/generators/sampled_curves.h"

namespace kiv {

namespace {

constexpr int FormulaFields = 6;

// Slots count from 0: slot 3 reads values 4 to 6 for c1, slot 9 reads values 10 to 12 for c2.
bool Sample(const GeneratorInput& input, int field, int slot, std::vector<Vector3>& points) {
    const Extended* v = input.defValues + slot;
    return SampleCurveFields(input.defText, field, v[0], v[1], v[2], points);
}

// A sampled curve whose ends meet is closed: its last point goes.
bool CloseSampled(std::vector<Vector3>& points) {
    // Nine samples whose ends meet become 8 points; keeping the ninth would give the closing edge
    // length 0.
    if (!EndsMeet(points)) return false;
    points.pop_back();
    return true;
}

}  // namespace

bool RuledNetMayFit(const GeneratorInput& input, int formulaCommas, Extended parts) {
    const bool objects = CountChar(",", input.defText) != formulaCommas;
    const CachedCurve* record = objects ? NextCachedCurve() : nullptr;
    // A formula of 10 steps has 11 points.
    const Extended c1 = record && record->firstPoint ? CachedPointCount(record)
                                                     : Extended(RoundHalfEven(input.defValues[5])) + 1;
    return CountsFitBeforeCurves(RuledNetCountsAtMost(c1, parts), objects, MaxSurfaceRecords);
}

bool ReadDirectorCurves(const GeneratorInput& input, int formulaCommas, bool closeC2, DirectorCurves& curves) {
    curves = DirectorCurves();
    bool c1Object = false, c2Object = false;
    if (CountChar(",", input.defText) != formulaCommas) {
        CachedCurve* record = TakeCachedCurve();
        if (!record || (!record->firstPoint && !record->firstPoint2)) {
            model().ErrorText = MessageText(257);
            return false;
        }
        c1Object = record->firstPoint != nullptr;
        c2Object = record->firstPoint2 != nullptr;
        if (c1Object) {
            curves.c1 = PositionsOfChain({record->firstPoint, record->lastPoint});
            curves.c1Closed = record->closed != 0;
        }
        if (c2Object) {
            curves.c2 = PositionsOfChain({record->firstPoint2, record->lastPoint2});
            // Five points joined by 5 edges are closed, by 4 edges open.
            curves.c2Closed = closeC2 && record->secondCount == static_cast<int32_t>(curves.c2.size());
        }
    }
    if (!c1Object) {
        if (!Sample(input, 1, 3, curves.c1)) return false;
        curves.c1Closed = CloseSampled(curves.c1);
    }
    if (!c2Object) {
        curves.c2Formula = true;
        // An object c1 takes up one field, so c2 starts at field 2; a formula c1 takes six, so c2
        // starts at field 7.
        curves.c2Field = c1Object ? 2 : FormulaFields + 1;
        if (!Sample(input, curves.c2Field, 9, curves.c2)) return false;
        // Without closeC2 the repeated last point stays, so segment k still spans steps k - 1 to
        // k.
        if (closeC2) curves.c2Closed = CloseSampled(curves.c2);
    }
    return true;
}

}  // namespace kiv
