// The DEF line of the connecting torse (V): c1, c2, n, where each curve is a
// curve object (one field) or a formula curve (six fields) and n the count of
// parts of every ruling, a negative n asking for the developable structure.
// The editor's check looks for the rulings and tells at once why there are
// none; the line then fails with itself as the text.

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/text_utils.h"
#include "protocol/def_branches/def_branches.h"
#include "protocol/def_branches/director_curve_fields.h"
#include "protocol/generators/connecting_torse.h"
#include "protocol/director_curve_checks.h"
#include "protocol/run_state.h"

namespace kiv {

namespace {

bool Refuse(const std::string& text) {
    if (const Tell& tell = runState().RunTell) tell(RunNote(text));
    return false;
}

// Formula curves count as open here.
bool CheckCurves(const DirectorCurveFields& curves, int32_t signedN) {
    const CurveCopy &c1 = curves.c1.points, &c2 = curves.c2.points;
    const bool c1Closed = curves.c1.object && c1.closed, c2Closed = curves.c2.object && c2.closed;
    OwnedList<PointNode> l1, l2;
    const TorseRulingsStatus status = CheckConnectingTorse(c1Closed, c2Closed, c1.chain, c2.chain, signedN < 0, l1, l2,
                                                               runState().RunTell);
    if (status == TorseRulingsStatus::CurvesRefused) return false;
    return status == TorseRulingsStatus::Ok || Refuse(TorseRulingsText(status));
}

}  // namespace

bool ConnectingTorseDefBranch(const DefLineContext& context) {
    const int commas = CountChar(",", context.params);
    if (commas != 2 && commas != 7 && commas != 12) return FailWith(context.defText + "\n" + MessageText(196));
    runState().Values.fill(0);
    const DefFields fields(context.defText, context.params, runState().OpenPos);
    const int count = commas + 1;
    int32_t signedN = 0;
    if (!ReadPartCount(fields, context.params, count, signedN)) return false;
    DirectorCurveFields curves;
    const auto counts = [signedN](Extended points) {
        return ConnectingTorseCountsAtMost(points, CurveClosing::Either, signedN);
    };
    if (!ReadDirectorCurveFields(fields, count - 1, context.pass, curves, counts)) return false;
    if (context.pass == 0 && model().ProtocolCheckOnly && !CheckCurves(curves, signedN))
        return FailWith(context.defText);
    if (context.pass == 0) KeepDirectorCurves(curves);
    else HandOverDirectorCurves(curves, context.params, signedN);
    model().ErrorText.clear();
    return true;
}

}  // namespace kiv
