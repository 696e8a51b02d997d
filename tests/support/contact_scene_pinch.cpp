#include "support/contact_scene_pinch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "kernel/boolean_engine.h"
#include "support/contact_scene_drawing.h"

namespace kiv::test {
namespace {

struct Design {
    bool atEdge;  // the lower box's corner at the middle of the upper box's front bottom edge
    Extended scale;
    Vector3 upper, lower;  // sizes
    Extended dropX, dropY;  // how far the lower box's top falls along its edges from the corner, in tolerances
    Vector3 off;            // of the touching corner, within the tolerance
    bool turned, far;
};

// A drop of thirty tolerances up to a few hundred thousand, as an angle at
// most three degrees: the faces part clearly, as they do not where a face
// lies on another within the tolerance.
Extended DrawDrop(Draw& draw) { return std::pow(10.0L, draw.Uniform(1.5L, 5.5L)); }

Design DrawDesign(Draw& draw) {
    Design d;
    d.atEdge = draw.Chance(1 / 3.0L);
    d.scale = std::pow(10.0L, draw.Uniform(-2, 2));
    d.upper = d.scale * Vector3{draw.Uniform(0.6L, 1.6L), draw.Uniform(0.6L, 1.6L), draw.Uniform(0.6L, 1.6L)};
    d.lower = {d.upper.x * draw.Uniform(1, 1.5L), d.upper.y * draw.Uniform(1, 1.5L),
               d.scale * draw.Uniform(0.6L, 1.6L)};
    d.dropX = DrawDrop(draw);
    d.dropY = DrawDrop(draw);
    d.off = draw.Chance(2 / 3.0L) ? Vector3{}
                                  : Epsilon * Vector3{draw.Uniform(-0.3L, 0.3L), draw.Uniform(-0.3L, 0.3L),
                                                      draw.Uniform(-0.3L, 0.3L)};
    d.turned = draw.Chance(0.75L);
    d.far = draw.Chance(0.5L);
    return d;
}

// The angle, in degrees, that drops the given tolerances over the length.
Extended DropAngle(Extended drop, Extended length) {
    return std::min(Extended(3), std::atan(drop * Epsilon / length) / DegToRad);
}

std::string Describe(const Design& d, Extended ax, Extended ay) {
    char text[320];
    std::snprintf(text, sizeof text,
                  "a box and a bar united, a box under it touching %s, its top falling away by %.3g and %.3g "
                  "degrees, the corner %.2e off, scale %.3g, %s%s",
                  d.atEdge ? "the middle of an edge" : "a corner", double(ax), double(ay),
                  double(VecLength(d.off)), double(d.scale), d.turned ? "turned" : "axis-parallel",
                  d.far ? " near 1e4" : " near the origin");
    return text;
}

// The protocol snaps a cosine within the tolerance of 1: a tilt that small
// is drawn together with the frame's turn, in one line.
constexpr Extended SmallestTurn = 0.3L;

GeneratedScene Place(const Design& d, Draw& draw) {
    const Vector3 base = AwayFromZero(draw, d.scale);
    Operand upper("EW", "rot"), bar("EW", "gelb"), lower("EW", "blau");
    upper.Apply("S", d.upper);
    // The bar from inside the upper box down into the lower, over its top.
    bar.Apply("S", {0.2L * d.upper.x, 0.2L * d.upper.y, 0.5L * (d.upper.z + d.lower.z)});
    bar.Apply("T", {0.7L * d.upper.x, 0.7L * d.upper.y, -0.5L * d.lower.z});
    // Turned about its top corner: about x its top falls along y, about y along x.
    const Extended ay = DropAngle(d.dropY, d.lower.y), ax = DropAngle(d.dropX, d.lower.x);
    const Matrix tilt = AxisTurn({0, 1, 0}, ax * DegToRad) * AxisTurn({1, 0, 0}, -ay * DegToRad);
    const bool turned = d.turned || std::min(ax, ay) < SmallestTurn;
    Matrix frame;
    if (turned)
        frame = AxisTurn({0, 0, 1}, draw.Uniform(-Pi, Pi)) * AxisTurn({0, 1, 0}, draw.Uniform(-Pi / 2, Pi / 2)) *
                AxisTurn({1, 0, 0}, draw.Uniform(-Pi, Pi));
    lower.Apply("S", d.lower);
    lower.Apply("T", {0, 0, -d.lower.z});
    lower.Apply("D", LineAngles(frame * tilt));
    for (Operand* o : {&upper, &bar})
        if (turned) o->Apply("D", LineAngles(frame));
    const Vector3 shift = (d.far ? Vector3{1e4L, -1e4L, 1e4L} : Vector3{}) + base;
    // The corner's offset goes with the shift: on its own the protocol would
    // snap a coordinate that small to zero.
    const Vector3 lowerShift = shift + frame(Vector3{d.atEdge ? d.upper.x / 2 : 0, 0, 0} + d.off);
    GeneratedScene scene;
    scene.drawn = true;
    for (Operand* o : {&upper, &bar, &lower}) {
        o->Apply("T", o == &lower ? lowerShift : shift);
        scene.solids.push_back({o->Lines(), o->Points()});
        scene.drawn = scene.drawn && o->Exact();
    }
    scene.first = OperandSource(upper.Lines(), bar.Lines(), BooleanUnion);
    scene.second = lower.Lines();
    // The bar reaches deep into the lower box: a thick common part.
    scene.depth = 0.5L * d.lower.z;
    scene.thin = false;
    Design shown = d;
    shown.turned = turned;
    scene.description = Describe(shown, ax, ay);
    return scene;
}

}  // namespace

GeneratedScene GeneratePinchScene(uint64_t seed, int index) {
    // Apart from the other scenes' draws of the same seed and index.
    Draw draw = SceneDraw(seed, index, 0x91AC4E5ULL);
    const Design design = DrawDesign(draw);
    return DrawnScene([&] { return Place(design, draw); }, seed, "p" + std::to_string(index));
}

}  // namespace kiv::test
