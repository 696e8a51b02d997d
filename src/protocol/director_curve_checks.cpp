/*
 * Decides step by step whether two curves carry a connecting torse: rulings are computed only from
 * accepted curves, and their end points are tested for repeats only when a strip structure is
 * wanted.
 */
#include "protocol/director_curve_checks.h"

#include "core/point_lists.h"
#include "geometry/connecting_rulings.h"
#include "protocol/generators/connecting_torse.h"
#include "protocol/run_texts.h"

namespace kiv {

bool ConoidStatusAccepted(ConoidCurveStatus status) {
    return status == ConoidCurveStatus::Ok || status == ConoidCurveStatus::GeneratorsParallel;
}

TorseRulingsStatus CheckConnectingTorse(bool c1Closed, bool c2Closed, ListEnds<PointNode> c1, ListEnds<PointNode> c2,
                                        bool structure, OwnedList<PointNode>& l1, OwnedList<PointNode>& l2,
                                        const Tell& tell) {
    // Emptied before the first test, so refused curves do not leave an earlier call's rulings
    // behind.
    l1.Clear();
    l2.Clear();
    if (CheckTorseCurves(c1Closed, c2Closed, c1, c2, tell) != TorseCurveStatus::Ok)
        return TorseRulingsStatus::CurvesRefused;
    ConnectingTorseRulings(c1Closed, c2Closed, c1, c2, l1, l2);
    // A strip lies between two neighbouring rulings, so fewer than two give no surface.
    if (Length(l1.ends()) < 2) return TorseRulingsStatus::TooFewRulings;
    // Two triangles per strip cannot cover rulings that run over one stretch twice.
    if (structure && (PolylineRepeatsSegment(l1) || PolylineRepeatsSegment(l2)))
        return TorseRulingsStatus::StructureImpossible;
    return TorseRulingsStatus::Ok;
}

std::string TorseRulingsText(TorseRulingsStatus status) {
    if (status == TorseRulingsStatus::TooFewRulings) return TooFewRulingsText();
    if (status == TorseRulingsStatus::StructureImpossible)
        return RunText("VB:structure developable impossible!", "VB:abwickelbare Struktur nicht möglich!");
    // Ok and CurvesRefused both end here, so an empty text does not mean success.
    return {};
}

}  // namespace kiv
