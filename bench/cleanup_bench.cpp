// CleanUpSolid on the parametric sphere of n × n steps as the catalogue makes
// it, before the builder cleans it: the poles and the seam are merged. The
// sphere's records are made outside the timing; only the clean-up is timed.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "core/object_repair.h"
#include "core/stretch.h"
#include "protocol/builtin_catalogue.h"
#include "protocol/catalogue_query.h"
#include "protocol/def_line.h"
#include "protocol/generators/formula_surfaces.h"
#include "protocol/run_state.h"
#include "start/start_up.h"
#include "per_face.h"

namespace {

using namespace kiv;

bool SphereShape(int steps, BuiltinShape& shape) {
    const std::string s = std::to_string(steps);
    runState().CurrentObjectName = "FLAECHEUV";
    // Longitude u runs over 0 to 360 and latitude v over -90 to 90. At v = ±90 cos(v) is 0, so a
    // whole row of points falls on one pole, and u = 0 and u = 360 give the same meridian twice.
    if (!ProcessDefLine("F", 0, "  DEF(cos(u)*cos(v),sin(u)*cos(v),sin(v),0,360," + s + ",-90,90," + s + ")",
                        nullptr, nullptr, 1))
        return false;
    GeneratorInput input = InputFromQuery(CatalogueQuery());
    input.keyword = "FLAECHEUV";
    return MakeFormulaSurface(input, shape);
}

// The records as the builder makes them from a shape.
Objektdaten* MakeObject(const BuiltinShape& shape) {
    ModelState& m = model();
    Objektdaten* object = NewNode<Objektdaten>();
    Append(object, m.ObjectListHead, m.ObjectListTail);
    ++m.ObjectCount;
    // Points, then edges, then faces: each stage finds the nodes of the one before by their
    // position in these vectors.
    std::vector<PointNode*> points;
    for (const Vector3& p : shape.points) {
        PointNode* point = NewNode<PointNode>();
        point->position = p;
        AddPointToStretch(point, object);
        points.push_back(point);
    }
    std::vector<EdgeNode*> edges;
    for (const BuiltinEdge& e : shape.edges) {
        EdgeNode* edge = NewNode<EdgeNode>();
        // Indices count from 1, and a negative start marks an auxiliary edge: start -5, end 6
        // joins points[4] and points[5]. The end carries no sign and must be positive.
        edge->startPoint = points[size_t(std::abs(e.start) - 1)];
        edge->endPoint = points[size_t(e.end - 1)];
        edge->kind = e.start < 0 ? EdgeAuxiliary : EdgeNormal;
        AddEdgeToStretch(edge, object);
        edges.push_back(edge);
    }
    for (const BuiltinFace& f : shape.faces) {
        FaceNode* face = NewNode<FaceNode>();
        AddFaceToStretch(face, object);
        for (int e : f.edges) {
            EdgeUseNode* use = NewNode<EdgeUseNode>();
            use->edge = edges[size_t(std::abs(e) - 1)];
            // The sign of a face's edge number selects the kind of use: -3 is edges[2] as an inner
            // line.
            use->orientation = e < 0 ? UseInnerLine : UseBoundary;
            Append(use, face->firstEdgeUse, face->lastEdgeUse);
            // The first use fills face1, the second face2, and further uses leave both as they
            // are. A face that uses an edge twice can take both places.
            if (!use->edge->face1) use->edge->face1 = face;
            else if (!use->edge->face2) use->edge->face2 = face;
        }
        face->edgeCount = int32_t(f.edges.size());
    }
    return object;
}

void CleanUpSphere(benchmark::State& state) {
    InitialiseAll();
    BuiltinShape shape;
    // After an error the loop below runs no iterations, so MakeObject never sees a failed shape.
    if (!SphereShape(int(state.range(0)), shape)) state.SkipWithError(model().ErrorText.c_str());
    for (auto _ : state) {
        state.PauseTiming();
        // The clean-up changes the object in place, so each iteration needs a fresh one from the
        // untouched shape.
        Objektdaten* object = MakeObject(shape);
        state.ResumeTiming();
        CleanUpSolid(object);
        benchmark::DoNotOptimize(object->pointCount);
        state.PauseTiming();
        // Resets the model between iterations; the shape is a local copy outside it and need not
        // be made again.
        FinaliseAll();
        InitialiseAll();
        state.ResumeTiming();
    }
    // Faces of the shape as generated, before any merging.
    CountFaces(state, double(shape.faces.size()));
    FinaliseAll();
}

// Doubling the steps quadruples the grid: 16 gives 256 cells, 128 gives 16,384.
BENCHMARK(CleanUpSphere)->Arg(16)->Arg(32)->Arg(64)->Arg(128)->Unit(benchmark::kMillisecond);

}  // namespace
