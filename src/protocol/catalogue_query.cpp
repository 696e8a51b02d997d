#include "protocol/catalogue_query.h"

#include <cmath>
#include <utility>

#include "protocol/builtin_catalogue.h"
#include "protocol/builtin_shape.h"

namespace kiv {

namespace {

constexpr Extended SnapTolerance = 1e-5L;

// The object that queries 4 to 9 answer from, made at query 1 (or 3).
struct CatalogueWork {
    BuiltinShape shape;
    bool valid = false;        // the generator made the object
    bool madeForQuery3 = false;  // made at query 1 or 2 of the object that query 3 will count
};

CatalogueWork& work() {
    static CatalogueWork instance;
    return instance;
}

GeneratorInput InputOf(const readint& q) {
    GeneratorInput input;
    input.keyword = q.keyword;
    input.n = q.n;
    input.m = q.m;
    input.stepA = q.stepA;
    input.stepB = q.stepB;
    for (int k = 0; k < 12; ++k) input.defValues[k] = q.defValues[k];
    input.defText = q.defText;
    input.fontName = q.fontName;
    input.text = q.text;
    input.planeNormal = q.planeNormal;
    input.signedN = q.signedN;
    return input;
}

void MakeObject(const readint& q) {
    CatalogueWork& w = work();
    w.shape = BuiltinShape{};
    w.valid = false;
    w.madeForQuery3 = true;
    const Generator* generator = FindGenerator(q.keyword);
    if (generator == nullptr || generator->make == nullptr) return;
    BuiltinShape shape;
    if (!generator->make(InputOf(q), shape)) return;
    w.shape = std::move(shape);
    w.valid = true;
}

bool InRange(int32_t index, size_t count) { return index >= 1 && static_cast<size_t>(index) <= count; }

void AnswerPointQueries(readint& q, const CatalogueWork& w) {
    if (q.queryKind == 3) {
        q.resultCount = w.valid ? static_cast<int32_t>(w.shape.points.size()) : 0;
        return;
    }
    if (!w.valid || !InRange(q.i, w.shape.points.size())) return;
    q.resultPoint = w.shape.points[q.i - 1];
}

void AnswerEdgeQueries(readint& q, const CatalogueWork& w) {
    if (!w.valid) return;
    if (q.queryKind == 5) {
        q.resultCount = static_cast<int32_t>(w.shape.edges.size());
        return;
    }
    if (!InRange(q.i, w.shape.edges.size())) return;
    q.resultA = w.shape.edges[q.i - 1].start;
    q.resultB = w.shape.edges[q.i - 1].end;
}

void AnswerFaceQueries(readint& q, const CatalogueWork& w) {
    if (!w.valid) return;
    if (q.queryKind == 7) {
        q.resultCount = static_cast<int32_t>(w.shape.faces.size());
        q.resultText = w.shape.faceColour;
        return;
    }
    if (!InRange(q.i, w.shape.faces.size())) return;
    const BuiltinFace& face = w.shape.faces[q.i - 1];
    if (q.queryKind == 8) {
        q.resultText = face.colour;
        q.resultA = static_cast<int32_t>(face.edges.size());
        return;
    }
    if (InRange(q.j, face.edges.size())) q.resultA = face.edges[q.j - 1];
}

}  // namespace

readint& CatalogueQuery() {
    static readint instance;
    return instance;
}

void QueryBuiltinObject() {
    readint& q = CatalogueQuery();
    CatalogueWork& w = work();
    switch (q.queryKind) {
        case 1:
            MakeObject(q);
            if (w.valid) q.resultText = w.shape.attributeText;
            break;
        case 2:
            if (!w.madeForQuery3) MakeObject(q);
            if (w.valid) q.resultPoint = w.shape.referencePoint;
            break;
        case 3:
            if (!w.madeForQuery3) MakeObject(q);
            w.madeForQuery3 = false;
            AnswerPointQueries(q, w);
            break;
        case 4:
            AnswerPointQueries(q, w);
            break;
        case 5:
        case 6:
            AnswerEdgeQueries(q, w);
            break;
        case 7:
        case 8:
        case 9:
            AnswerFaceQueries(q, w);
            break;
        default:
            break;
    }
}

void SnapPointToUnit(Extended& x, Extended& y, Extended& z) {
    for (Extended* v : {&x, &y, &z}) {
        if (std::fabs(*v) < SnapTolerance)
            *v = 0;
        else if (std::fabs(1 - *v) < SnapTolerance)
            *v = 1;
        else if (std::fabs(-1 - *v) < SnapTolerance)
            *v = -1;
    }
}

void HelicalProfilePoint(const HelicalSteps& steps, int32_t k, int32_t N, const Vector3& P, Extended& x,
                         Extended& y, Extended& z) {
    const Extended theta = (k - 1) * steps.angleStep;
    Extended c = std::cos(theta);
    Extended s = std::sin(theta);
    SnapToZeroOrUnit(c);
    SnapToZeroOrUnit(s);
    const Extended h = (k - 1) * steps.parameterStep;
    x = P.x * c - P.y * s;
    y = P.x * s + P.y * c;
    z = P.z + h;
    if (steps.scalePercent != 100) {
        const Extended f = (steps.scalePercent * 0.01L - 1) * (k - 1) / N + 1;
        x *= f;
        y *= f;
        z = (z - h) * f + h;
    }
}

}  // namespace kiv
