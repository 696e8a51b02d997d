#include "support/contact_scene_several.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kernel/boolean_engine.h"
#include "support/contact_scene_drawing.h"

namespace kiv::test {
namespace {

enum class Kind { Corner, Beside, Notch, OnResult };
constexpr const char* KindNames[] = {"a box on a box in its corner", "a box beside a box",
                                     "a box in the notch of a box less a box", "a box on a box and a box united"};

// How far each contact lies apart, less than the tolerance either way; a
// quarter of them exact.
Extended DrawOffset(Draw& draw) { return draw.Chance(0.25L) ? 0 : draw.Uniform(-0.95L, 0.95L) * Epsilon; }

struct Block {
    Vector3 low, size;
    Vector3 High() const { return low + size; }
};

// The boxes of a scene in its own frame: the first operand, or the two an
// earlier operation makes it of, and the second operand last.
struct Layout {
    std::vector<Block> blocks;
    int earlierMode = 0;
};

struct Design {
    Kind kind;
    Extended scale;
    Extended offset[4];
    bool three;  // three contacts, else two
    bool turned, far;
};

Design DrawDesign(Draw& draw) {
    Design d;
    d.kind = static_cast<Kind>(draw.Below(4));
    d.scale = std::pow(10.0L, draw.Uniform(-2, 5));
    for (Extended& o : d.offset) o = DrawOffset(draw);
    d.three = draw.Chance(0.6L);
    d.turned = draw.Chance(0.75L);
    d.far = draw.Chance(0.5L);
    return d;
}

Vector3 Scaled(Extended s, Draw& draw, Extended lo, Extended hi) {
    return {s * draw.Uniform(lo, hi), s * draw.Uniform(lo, hi), s * draw.Uniform(lo, hi)};
}

// Somewhere between the shares lo and hi of the way along.
Extended Within(Draw& draw, Extended from, Extended length, Extended lo, Extended hi) {
    return from + length * draw.Uniform(lo, hi);
}

// B on A's top in A's corner, flush with A's side across x and, with three
// contacts, across y.
Layout Corner(const Design& d, Draw& draw, const Block& a) {
    Block b{{}, {a.size.x * draw.Uniform(0.3L, 0.8L), a.size.y * draw.Uniform(0.3L, 0.8L),
                 d.scale * draw.Uniform(0.4L, 1.2L)}};
    b.low.x = a.High().x + d.offset[0] - b.size.x;
    b.low.y = d.three ? a.High().y + d.offset[1] - b.size.y : Within(draw, a.low.y, a.size.y - b.size.y, 0.2L, 0.8L);
    b.low.z = a.High().z + d.offset[2];
    return {{a, b}};
}

// B against A's side across x, its floor flush with A's and, with three
// contacts, its front.
Layout Beside(const Design& d, Draw& draw, const Block& a) {
    Block b{{}, {a.size.x * draw.Uniform(0.3L, 1), a.size.y * draw.Uniform(0.3L, 0.8L),
                 a.size.z * draw.Uniform(0.5L, 1.5L)}};
    b.low.x = a.High().x + d.offset[0];
    b.low.y = d.three ? a.low.y + d.offset[1] : Within(draw, a.low.y, a.size.y - b.size.y, 0.2L, 0.8L);
    b.low.z = a.low.z + d.offset[2];
    return {{a, b}};
}

// A notch cut out of A's corner, through it or down to a floor; C in it
// against both walls and, with three contacts, on the floor or flush with the
// top.
Layout Notch(const Design& d, Draw& draw, const Block& a) {
    const bool through = draw.Chance(0.5L);
    Block n;
    n.low = {Within(draw, a.low.x, a.size.x, 0.3L, 0.7L), Within(draw, a.low.y, a.size.y, 0.3L, 0.7L),
             through ? a.low.z - d.scale / 2 : Within(draw, a.low.z, a.size.z, 0.3L, 0.7L)};
    n.size = a.High() + Vector3{d.scale / 2, d.scale / 2, d.scale / 2} - n.low;
    const Vector3 room = a.High() - n.low;
    Block c{{}, {room.x * draw.Uniform(0.3L, 0.8L), room.y * draw.Uniform(0.3L, 0.8L), 0}};
    c.low.x = n.low.x + d.offset[0];
    c.low.y = n.low.y + d.offset[1];
    if (through) {
        c.size.z = a.size.z * draw.Uniform(0.3L, 0.8L);
        c.low.z = d.three ? a.High().z + d.offset[2] - c.size.z
                          : Within(draw, a.low.z, a.size.z - c.size.z, 0.2L, 0.8L);
    } else {
        c.size.z = room.z * draw.Uniform(0.3L, 1.5L);
        c.low.z = d.three ? n.low.z + d.offset[2] : n.low.z + room.z * draw.Uniform(0.1L, 0.3L);
    }
    return {{a, n, c}, BooleanDifference};
}

// B on A's top; C on A's top against B's side across x and, with three
// contacts, its front flush with B's.
Layout OnResult(const Design& d, Draw& draw, const Block& a) {
    Block b{{}, {a.size.x * draw.Uniform(0.2L, 0.4L), a.size.y * draw.Uniform(0.3L, 0.6L),
                 d.scale * draw.Uniform(0.4L, 1.2L)}};
    b.low = {Within(draw, a.low.x, a.size.x, 0.1L, 0.4L), Within(draw, a.low.y, a.size.y, 0.1L, 0.4L),
             a.High().z + d.offset[3]};
    Block c{{}, {(a.High().x - b.High().x) * draw.Uniform(0.3L, 0.8L), b.size.y * draw.Uniform(0.5L, 1),
                 d.scale * draw.Uniform(0.3L, 1)}};
    c.low.x = b.High().x + d.offset[0];
    c.low.y = d.three ? b.low.y + d.offset[1] : Within(draw, b.low.y, b.size.y, -0.3L, 0.3L);
    c.low.z = a.High().z + d.offset[2];
    return {{a, b, c}, BooleanUnion};
}

Layout Arrange(const Design& d, Draw& draw) {
    const Block a{AwayFromZero(draw, d.scale), Scaled(d.scale, draw, 1, 2)};
    switch (d.kind) {
        case Kind::Corner: return Corner(d, draw, a);
        case Kind::Beside: return Beside(d, draw, a);
        case Kind::Notch: return Notch(d, draw, a);
        case Kind::OnResult: return OnResult(d, draw, a);
    }
    return {};
}

std::string Describe(const Design& d) {
    char offsets[128], text[320];
    std::snprintf(offsets, sizeof offsets, d.three ? "%+.2e, %+.2e, %+.2e" : "%+.2e, %+.2e", double(d.offset[0]),
                  double(d.offset[1]), double(d.offset[2]));
    if (d.kind == Kind::OnResult)
        std::snprintf(offsets + std::strlen(offsets), sizeof offsets - std::strlen(offsets),
                      ", the box on top at %+.2e", double(d.offset[3]));
    std::snprintf(text, sizeof text, "%s, %s contacts at offsets %s, scale %.3g, %s%s", KindNames[int(d.kind)],
                  d.three ? "three" : "two", offsets, double(d.scale), d.turned ? "turned" : "axis-parallel",
                  d.far ? " near 1e4" : " near the origin");
    return text;
}

GeneratedScene Place(const Design& d, Draw& draw) {
    const Layout layout = Arrange(d, draw);
    const char* colours[] = {"rot", "blau", "gelb"};
    std::vector<Operand> operands;
    for (size_t k = 0; k < layout.blocks.size(); ++k) {
        operands.emplace_back("EW", colours[k]);
        operands.back().Apply("S", layout.blocks[k].size);
        operands.back().Apply("T", layout.blocks[k].low);
    }
    const Vector3 frame{draw.Uniform(-180, 180), draw.Uniform(-90, 90), draw.Uniform(-180, 180)};
    const Vector3 shift = (d.far ? Vector3{1e4L, -1e4L, 1e4L} : Vector3{}) + AwayFromZero(draw, d.scale);
    GeneratedScene scene;
    scene.drawn = true;
    for (Operand& o : operands) {
        if (d.turned) o.Apply("D", frame);
        o.Apply("T", shift);
        scene.solids.push_back({o.Lines(), o.Points()});
        scene.drawn = scene.drawn && o.Exact();
    }
    const size_t last = operands.size() - 1;
    scene.first = layout.earlierMode ? OperandSource(operands[0].Lines(), operands[1].Lines(), layout.earlierMode)
                                     : OperandSource(operands[0].Lines());
    scene.second = operands[last].Lines();
    Extended deepest = 0;
    for (const Extended o : d.offset) deepest = std::max(deepest, -o);
    scene.depth = deepest;
    scene.thin = true;
    scene.description = Describe(d);
    return scene;
}

}  // namespace

GeneratedScene GenerateSeveralContactsScene(uint64_t seed, int index) {
    // Apart from the single contacts' draws of the same seed and index.
    Draw draw = SceneDraw(seed, index, 0x5E7E4A1ULL);
    const Design design = DrawDesign(draw);
    return DrawnScene([&] { return Place(design, draw); }, seed, "s" + std::to_string(index));
}

}  // namespace kiv::test
