// The DEF lines of the circle segment (G), the circle sector (H) and the
// hyperbola arc (Y); the head has evaluated their numbers.

#include <string>

#include "core/model_state.h"
#include "core/vectors.h"
#include "protocol/catalogue_query.h"
#include "protocol/def_branches/def_branches.h"
#include "protocol/generators/arcs.h"
#include "protocol/run_state.h"

namespace kiv {

namespace {

// The values go to the catalogue with the plane and fill numbers of the given slots.
bool Accept(const std::string& fault, size_t planeSlot, size_t fillSlot) {
    if (!fault.empty()) {
        model().ErrorText = fault;
        return false;
    }
    const auto& v = runState().Values;
    readint& q = CatalogueQuery();
    for (int i = 0; i < RunValueSlots; ++i) q.defValues[i] = v[static_cast<size_t>(i)];
    q.m = static_cast<int32_t>(RoundHalfEven(v[planeSlot]));
    q.n = static_cast<int32_t>(RoundHalfEven(v[fillSlot]));
    model().ErrorText.clear();
    return true;
}

}  // namespace

// w, h, m, n.
bool CircleSegmentDefBranch(const DefLineContext&) {
    const auto& v = runState().Values;
    return Accept(CircleSegmentFault(v[0], v[1], v[2], v[3]), 2, 3);
}

// r, w1, w2, m, n. A span beyond a full turn, or close to a full or a half one,
// ends exactly there.
bool CircleSectorDefBranch(const DefLineContext&) {
    auto& v = runState().Values;
    const std::string fault = CircleSectorFault(v[0], v[1], v[2], v[3], v[4]);
    const Extended span = SectorSpan(v[1], v[2]);
    if (fault.empty() && span != v[2] - v[1]) v[2] = v[1] + span;
    return Accept(fault, 3, 4);
}

// a, b, w, m, n.
bool HyperbolaArcDefBranch(const DefLineContext&) {
    const auto& v = runState().Values;
    return Accept(HyperbolaArcFault(v[0], v[1], v[2], v[3], v[4]), 3, 4);
}

}  // namespace kiv
