#pragma once
// Whether two director curves carry a conoid or a connecting torse: the one
// test that the DEF line's check and the dialogs that write such lines share.

#include <string>

#include "core/list.h"
#include "core/model_records.h"
#include "core/outcome.h"
#include "core/vectors.h"
#include "protocol/curve_predicates.h"

namespace kiv {

// A conoid is built for these; generators of one direction make a single strip.
bool ConoidStatusAccepted(ConoidCurveStatus status);

enum class TorseRulingsStatus {
    Ok,
    CurvesRefused,       // CheckTorseCurves refused them and told why
    TooFewRulings,       // fewer than two rulings
    StructureImpossible  // the strip structure would run over one stretch twice
};
// The curves checked, the rulings found (into l1 and l2) and, for the strip
// structure, tested for repeated stretches. The tell hears why curves are refused.
TorseRulingsStatus CheckConnectingTorse(bool c1Closed, bool c2Closed, ListEnds<PointNode> c1, ListEnds<PointNode> c2,
                                        bool structure, OwnedList<PointNode>& l1, OwnedList<PointNode>& l2,
                                        const Tell& tell);
// The text of TooFewRulings or StructureImpossible in the current language.
std::string TorseRulingsText(TorseRulingsStatus status);

}  // namespace kiv
