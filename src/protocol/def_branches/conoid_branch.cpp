// The DEF line of the conoid (O): c1, c2, a, b, c, n, where each curve is a
// curve object (one field) or a formula curve (six fields), (a, b, c) is the
// normal of the director plane and n the count of parts of every generator, a
// negative n asking for the edges alone.

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/text_utils.h"
#include "core/vectors.h"
#include "protocol/catalogue_query.h"
#include "protocol/curve_predicates.h"
#include "protocol/def_branches/def_branches.h"
#include "protocol/def_branches/director_curve_fields.h"
#include "protocol/generators/conoid.h"
#include "protocol/director_curve_checks.h"
#include "protocol/run_state.h"

namespace kiv {

namespace {

constexpr int KindFields = 4;  // a, b, c, n
constexpr int32_t ZeroNormalMessage = 268;

bool ReadNormal(const DefFields& fields, int first, Vector3& normal) {
    Extended* values[3] = {&normal.x, &normal.y, &normal.z};
    for (int i = 0; i < 3; ++i)
        if (!EvaluateField(fields, first + i, *values[i])) return false;
    return VecLength(normal) >= Epsilon || FailWith(MessageText(ZeroNormalMessage));
}

// The editor's check: do the curves carry a conoid? Its warning of chords
// parallel to the director plane does not stop the line, nor do generators of
// one direction.
bool CheckCurves(const DirectorCurveFields& curves, const Vector3& normal) {
    const CurveCopy &c1 = curves.c1.points, &c2 = curves.c2.points;
    return ConoidStatusAccepted(CheckConoidCurves(c1.chain, c2.chain, normal));
}

}  // namespace

bool ConoidDefBranch(const DefLineContext& context) {
    const int commas = CountChar(",", context.params);
    if (commas != 5 && commas != 10 && commas != 15) return FailWith(context.defText + "\n" + MessageText(196));
    runState().Values.fill(0);
    const DefFields fields(context.defText, context.params, runState().OpenPos);
    const int count = commas + 1;
    int32_t signedN = 0;
    Vector3 normal;
    if (!ReadPartCount(fields, context.params, count, signedN) || !ReadNormal(fields, count - 3, normal))
        return false;
    DirectorCurveFields curves;
    const auto counts = [signedN](Extended points) {
        return ConoidCountsAtMost(points, CurveClosing::Either, signedN);
    };
    if (!ReadDirectorCurveFields(fields, count - KindFields, context.pass, curves, counts)) return false;
    if (context.pass == 0 && model().ProtocolCheckOnly && !CheckCurves(curves, normal)) return false;
    if (context.pass == 0) {
        KeepDirectorCurves(curves);
    } else {
        HandOverDirectorCurves(curves, context.params, signedN);
        CatalogueQuery().planeNormal = normal;
    }
    model().ErrorText.clear();
    return true;
}

}  // namespace kiv
