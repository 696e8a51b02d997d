#pragma once
// Shared pieces of the modelling tests: coordinate arrays from points, an
// object's points, and a fresh run of the whole protocol.

#include <string>
#include <vector>

#include "core/linear_solver.h"
#include "core/list.h"
#include "core/model_state.h"
#include "protocol/object_store.h"
#include "protocol/protocol_run.h"
#include "support/headless_fixture.h"

namespace kiv::test {

struct Arrays {
    matrix x, y, z;
};

inline Arrays ArraysOf(const std::vector<Vector3>& points) {
    Arrays a;
    for (const Vector3& p : points) {
        a.x.push_back(p.x);
        a.y.push_back(p.y);
        a.z.push_back(p.z);
    }
    return a;
}

inline std::vector<Vector3> PointsOf(const Objektdaten& object) {
    std::vector<Vector3> points;
    if (object.firstPoint)
        for (const PointNode* p : Walk(object.firstPoint, object.lastPoint)) points.push_back(p->position);
    return points;
}

// The model as a new run of the protocol builds it, as undo or opening does.
inline bool RerunWholeProtocol() {
    ClearModel();
    ModelState& m = model();
    const ListEnds<Texte> lines{m.ProtocolHead, m.ProtocolTail};
    return RunProtocol("kvp", 0, lines) && RunProtocol("kvp", 1, lines);
}

inline void ExpectSamePoints(const std::vector<Vector3>& expected, const std::vector<Vector3>& actual) {
    ASSERT_EQ(expected.size(), actual.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(PointsEqual(expected[i], actual[i])) << "point " << i;
}

}  // namespace kiv::test
