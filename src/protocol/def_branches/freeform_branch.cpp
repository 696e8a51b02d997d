// The DEF line of the free-form surface (I): support polygon set, k. The set is
// built in the checking pass as a temporary object; its points and its sizes m
// (segments per polygon) and n (polygons less one) are kept in a CachedCurve
// record for the building pass.

#include <cmath>
#include <string>

#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/text_utils.h"
#include "core/vectors.h"
#include "geometry/support_polygon_sets.h"
#include "protocol/catalogue_query.h"
#include "protocol/curve_objects.h"
#include "protocol/def_branches/curve_fields.h"
#include "protocol/def_branches/def_branches.h"
#include "protocol/formula_curves.h"
#include "protocol/object_builder.h"
#include "protocol/run_state.h"

namespace kiv {

namespace {

constexpr int Commas = 1;
constexpr int SubdivisionSlot = 1;  // value 2

// k: a whole number of at least 1.
bool ReadSubdivisions(const DefFields& fields, Extended& k) {
    if (!EvaluateFieldUnderLine(fields, 2, k)) return false;
    if (k == nearbyintl(k) && k >= 1) return true;
    // The line stands twice: above a blank line and above the caret.
    return FailAtColumn("Anzahl der Unterteilungen: 1,2,3,...\n" + fields.Line() + "\n", fields, fields.Column(2, 1));
}

// A set is a grid only when its points fill n + 1 polygons of m + 1 points, at
// least two of them.
bool FillsGrid(const Objektdaten* set, int32_t m, int32_t n) {
    return n >= 1 && static_cast<int64_t>(set->pointCount) == (int64_t{m} + 1) * (int64_t{n} + 1);
}

bool CacheSupportPolygonSet(const DefFields& fields, const std::string& name, int32_t mode) {
    if (!BuildObject(nullptr, mode, name + ".dat")) {
        if (model().ErrorText.empty()) return FailWith(MessageText(257) + "\n" + fields.Line());
        return false;
    }
    TemporaryObject temporary(model().ObjectListTail);
    const Objektdaten* set = temporary.get();
    const bool closed = CurveIsClosed(set);
    const Outcome<SupportGridSize> size = SupportPolygonSetSize(set);
    if (!size || !FillsGrid(set, size.value().m, size.value().n)) return FailWith(SupportPolygonSetStructureText());
    CachedCurve* record = KeepCurve(set, closed);
    record->pointCount = size.value().m;
    record->secondCount = size.value().n;
    return Succeed();
}

void HandOverValues(const std::string& written, Extended k) {
    runState().Values[SubdivisionSlot] = k;
    HandOverRunValues(written);
}

}  // namespace

bool FreeFormDefBranch(const DefLineContext& context) {
    if (CountChar(",", context.params) != Commas) return FailWith(context.defText + "\n" + MessageText(196));
    const DefFields fields(context.defText, context.params, runState().OpenPos);
    Extended k = 0;
    if (!ReadSubdivisions(fields, k)) return false;
    std::string name;
    int32_t mode = 0;
    if (!FindNamedCurve(fields, 1, name, mode)) return false;
    if (context.pass == 0 && !CacheSupportPolygonSet(fields, name, mode)) return false;
    if (context.pass == 1) HandOverValues(fields.Text(1), k);
    return Succeed();
}

}  // namespace kiv
