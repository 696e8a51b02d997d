#include "protocol/object_sizes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/model_records.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/size_refusal_texts.h"
#include "protocol/builtin_shape.h"

namespace kiv {

namespace {

// The generated shape and the model's records live side by side for a moment.
Extended Bytes(const ObjectCounts& c) {
    return c.points * (sizeof(Vector3) + sizeof(PointNode)) + c.edges * (sizeof(BuiltinEdge) + sizeof(EdgeNode)) +
           c.faces * (sizeof(BuiltinFace) + sizeof(FaceNode)) + c.edgeUses * (sizeof(int) + sizeof(EdgeUseNode));
}

struct KindCount {
    RecordKind kind;
    Extended ObjectCounts::*count;
    Extended limit;
};

constexpr KindCount Kinds[] = {
    {RecordKind::Points, &ObjectCounts::points, MaxObjectRecords},
    {RecordKind::Edges, &ObjectCounts::edges, MaxObjectRecords},
    {RecordKind::Faces, &ObjectCounts::faces, MaxObjectRecords},
    {RecordKind::EdgeUses, &ObjectCounts::edgeUses, 4 * MaxObjectRecords},
};

// The kind that passes its limit furthest; among counts within their limits,
// where the memory refuses, the one nearest to its limit.
const KindCount& BindingKind(const ObjectCounts& c) {
    const KindCount* binding = &Kinds[0];
    for (const KindCount& k : Kinds)
        if (c.*(k.count) / k.limit > c.*(binding->count) / binding->limit) binding = &k;
    return *binding;
}

ObjectCounts Scaled(const ObjectCounts& c, Extended factor) {
    return {floorl(c.points * factor), floorl(c.edges * factor), floorl(c.faces * factor),
            floorl(c.edgeUses * factor)};
}

// The most of the binding kind that fits when every count shrinks alike.
Extended LargestFitting(const ObjectCounts& c, const KindCount& k) {
    const Extended asked = c.*(k.count);
    Extended low = 0, high = std::min(asked, k.limit);
    while (high - low >= 1) {
        const Extended middle = floorl((low + high + 1) / 2);
        if (CountsFit(Scaled(c, middle / asked))) low = middle;
        else high = middle - 1;
    }
    return low;
}

// Whole counts may pass every int; the text needs no locale.
std::string WholeText(Extended value) {
    char buffer[64];
    const auto written = value < 9e18L ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<int64_t>(value))
                                       : std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

}  // namespace

bool CountsFit(const ObjectCounts& c) {
    for (const KindCount& k : Kinds)
        if (!(c.*(k.count) >= 0 && c.*(k.count) <= k.limit)) return false;
    // One object beyond 2 GB could not be drawn in a useful time either.
    const Extended bytes = Bytes(c);
    return bytes <= INT32_MAX && EnoughMemory(static_cast<int32_t>(bytes));
}

std::string TooLargeText(const ObjectCounts& c) {
    std::string text = MessageText(TooLargeMessage);
    const KindCount& k = BindingKind(c);
    const Extended asked = c.*(k.count);
    // A count that is no number or below 0 says nothing about the size.
    if (!(asked >= 1) || std::isinf(asked)) return text;
    return text + "\n" +
           SizeRefusalLine(k.kind, WholeText(asked), WholeText(LargestFitting(c, k)), prefs().CurrentLanguage);
}

bool CountsFitOrRefuse(const ObjectCounts& counts) {
    if (CountsFit(counts)) return true;
    model().ErrorText = TooLargeText(counts);
    return false;
}

ObjectCounts SphereCounts(Extended n, Extended m) {
    const Extended L = n - 2, K = n - 3;
    const Extended quads = K * m;
    return {L * m + 2, K * m + L * m + 2 * m, (n - 1) * m, 4 * quads + 3 * 2 * m};
}

ObjectCounts DomeCounts(Extended n, bool closed) {
    const Extended P = n * n / 4;
    // The n faces at the pole are triangles.
    return {P + 1, n * n / 2, closed ? P + 1 : P, 4 * P - n + (closed ? n : 0)};
}

ObjectCounts TorusCounts(Extended m, Extended n, bool closed) {
    if (closed) return {m * n, 2 * m * n, m * n, 4 * m * n};
    return {(n + 1) * m, 2 * m * n + m, m * n + 2, 4 * m * n + 2 * m};
}

ObjectCounts PrismCounts(Extended n, Extended caps) { return {2 * n, 3 * n, n + caps, 4 * n + caps * n}; }

ObjectCounts PyramidCounts(Extended n, Extended base) { return {n + 1, 2 * n, n + base, 3 * n + base * n}; }

ObjectCounts PolygonCounts(Extended n) { return {n, n, 1, n}; }

ObjectCounts ChainCounts(Extended steps) { return {steps + 1, steps, 0, 0}; }

ObjectCounts TriangulatedGridCounts(Extended columns, Extended rows, bool solid) {
    const Extended cells = (columns - 1) * (rows - 1);
    const ObjectCounts surface{columns * rows + cells, (rows - 1) * columns + (columns - 1) * rows + 4 * cells,
                               4 * cells, 12 * cells};
    if (!solid) return surface;
    // Each wall: its edges on the surface, two corner posts and its floor edge.
    const Extended wallUses = 2 * (columns - 1 + 3) + 2 * (rows - 1 + 3);
    return {surface.points + 4, surface.edges + 8, surface.faces + 5, surface.edgeUses + wallUses + 4};
}

ObjectCounts GridCounts(Extended columns, Extended rows) {
    return {columns * rows, (rows - 1) * columns + (columns - 1) * rows, 0, 0};
}

ObjectCounts CountsAsItMayClose(Extended points, CurveClosing closing, const CountsOfClosing& counts) {
    // No curve to read: the generator refuses it for that.
    if (points == 0) return {};
    if (closing != CurveClosing::Either) return counts(points, closing == CurveClosing::Closed);
    const ObjectCounts open = counts(points, false);
    if (!(points - 1 >= 2)) return open;
    const ObjectCounts closed = counts(points - 1, true);
    return {std::max(open.points, closed.points), std::max(open.edges, closed.edges),
            std::max(open.faces, closed.faces), std::max(open.edgeUses, closed.edgeUses)};
}

}  // namespace kiv
