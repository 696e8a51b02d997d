#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/vectors.h"
#include "protocol/catalogue_query.h"
#include "protocol/def_branches/def_branches.h"
#include "protocol/generators/round_solids.h"
#include "protocol/object_sizes.h"
#include "protocol/run_state.h"

namespace kiv {

// r, m, R, W, n: the meridian circle's radius and divisions, the middle
// circle's radius, the angle of the ring and its segments.
bool TorusDefBranch(const DefLineContext&) {
    const auto& v = runState().Values;
    const int fault = TorusValuesFault(v[0], v[1], v[2], v[3], v[4]);
    if (fault == TooLargeMessage) return CountsFitOrRefuse(TorusCounts(v[1], v[4], v[3] >= 360), MaxSurfaceRecords);
    if (fault != 0) {
        model().ErrorText = MessageText(fault);
        return false;
    }
    readint& q = CatalogueQuery();
    for (int i = 0; i < RunValueSlots; ++i) q.defValues[i] = v[static_cast<size_t>(i)];
    q.m = static_cast<int32_t>(RoundHalfEven(v[1]));
    q.n = static_cast<int32_t>(RoundHalfEven(v[4]));
    model().ErrorText.clear();
    return true;
}

}  // namespace kiv
