/*
 * Draws random pairs of box-built solids that touch exactly around an opening. Each generator
 * starts a draw from seed and index, makes a host with one or two cuts, then a second solid placed
 * mostly on the host's own planes, and last a frame for both. Places stay whole numbers of steps
 * until PieceOf turns them into lengths, so flush faces are equal and not merely close. A second
 * solid that fails Proper is drawn again. Adding, dropping or moving a draw changes the scenes
 * that a seed gives.
 */
#include "support/opening_scene_generator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "support/seeded_draw.h"

namespace kiv::test {
namespace {

// Places on the grid are counted in eighths.
constexpr Extended Step = 0.125L;

// Low and high corner in steps. Drawing can leave hi no greater than lo on an axis; Proper finds
// that before a second solid is used.
struct GridBox {
    std::array<int, 3> lo, hi;
};

Piece PieceOf(const GridBox& b, const char* colour) {
    const auto at = [](int n) { return Step * n; };
    // Lengths come first, then the low corner: lo 2 and hi 10 on an axis become a length of 1 at
    // 0.25. Eighths are exact in binary, so no rounding enters here.
    return BoxPiece(colour, {at(b.hi[0] - b.lo[0]), at(b.hi[1] - b.lo[1]), at(b.hi[2] - b.lo[2])},
                    {at(b.lo[0]), at(b.lo[1]), at(b.lo[2])});
}

// A solid drawn on the grid: its box less the cuts.
struct GridSolid {
    // A host's box starts at (0, 0, 0), and Marks, OnTop, OpeningSpan and the descriptions read hi
    // as its size. A second solid's box may start elsewhere.
    GridBox box;
    std::vector<GridBox> cuts;
    CutSolid Pieces(const char* colour) const {
        // The box has to be the first piece, as the pieces after it are the ones taken away.
        CutSolid pieces{PieceOf(box, colour)};
        for (const GridBox& cut : cuts) pieces.push_back(PieceOf(cut, "blau"));
        return pieces;
    }
};

using Span = std::array<int, 2>;

// lo < hi between `from` and `to`, lying on them more often than not.
Span InnerSpan(Draw& draw, int from, int to) {
    // Needs from < to. The free draw for lo stops one short of `to`, which leaves hi a place: from
    // 2 to 6, lo is at most 5, and then hi can only be 6.
    const int lo = draw.Chance(0.6L) ? from : from + draw.Below(to - from);
    const int hi = draw.Chance(0.6L) ? to : lo + 1 + draw.Below(to - lo);
    return {lo, hi};
}

// lo < hi between `from` and `to`, at least `least` apart.
Span FreeSpan(Draw& draw, int from, int to, int least) {
    // Needs to - from >= least. From 1 to 7 with least 2, lo lies in 1 to 5, and lo = 5 leaves
    // only hi = 7.
    const int lo = from + draw.Below(to - from - least + 1);
    return {lo, lo + least + draw.Below(to - lo - least + 1)};
}

// The host's planes across an axis, those of its cuts taken where they lie
// within a step or two of it, and a little beyond: where a second solid lies
// flush.
std::vector<int> Marks(const GridSolid& host, int axis) {
    const int size = host.box.hi[axis];
    // The host's own two faces are put in first, so there are at least two different marks. Cuts
    // that run 4 steps past the host add no mark there, since -4 and size + 4 lie outside the band
    // of two steps.
    std::vector<int> marks{0, size};
    for (const GridBox& cut : host.cuts)
        for (const int x : {cut.lo[axis], cut.hi[axis]})
            if (x >= -2 && x <= size + 2) marks.push_back(x);
    // Sorted first because unique drops only neighbouring repeats; a plane listed twice would be
    // drawn twice as often.
    std::sort(marks.begin(), marks.end());
    marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
    return marks;
}

// Three times in four the mark itself, for a flush face; otherwise one or two steps to either
// side, for a near miss or a slight overlap.
int NearMark(Draw& draw, const std::vector<int>& marks) {
    const int mark = marks[draw.Below(marks.size())];
    return draw.Chance(0.25L) ? mark + (draw.Chance(0.5L) ? 1 : -1) * (1 + draw.Below(2)) : mark;
}

Span SpanAtMarks(Draw& draw, const std::vector<int>& marks) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int a = NearMark(draw, marks), b = NearMark(draw, marks);
        if (a != b) return {std::min(a, b), std::max(a, b)};
    }
    // Reached when 20 pairs all fell together. The outermost marks differ, so this span has a
    // width.
    return {marks.front(), marks.back()};
}

// Strictly inside lo and hi, at marks where there are some.
Span SpanInside(Draw& draw, const std::vector<int>& marks, int lo, int hi) {
    // The places next to both ends join the marks, so a span can be found where no host plane lies
    // between. With lo 0, hi 8 and a mark at 3 the choice is among 1, 3 and 7.
    std::vector<int> inside{lo + 1, hi - 1};
    for (const int m : marks)
        if (m > lo && m < hi) inside.push_back(m);
    std::sort(inside.begin(), inside.end());
    inside.erase(std::unique(inside.begin(), inside.end()), inside.end());
    // A range two steps wide has a single place inside: lo 0 and hi 2 give {1, 1}. As a cut this
    // has no width, and Proper turns the solid down.
    if (inside.size() < 2) return {lo + 1, hi - 1};
    // Draws positions in the list and not places, so two different entries are taken however far
    // apart they lie.
    const Span at = FreeSpan(draw, 0, static_cast<int>(inside.size()) - 1, 1);
    return {inside[at[0]], inside[at[1]]};
}

// The order must match OpeningNames, which is read by the same number, and the count must match
// the Below(7) in GenerateOpeningScene.
enum class Opening { Hole, Pocket, Groove, Slot, Void, TwoHoles, Notch };
constexpr const char* OpeningNames[] = {"a hole", "a pocket", "a groove", "a slot", "an inner void", "two holes",
                                        "a notch"};
// SecondNames follows this order, and both generators that draw a kind use Below(6), so a new kind
// needs all three changed.
enum class Second { Peg, Lid, Ring, Slab, L, Box };
constexpr const char* SecondNames[] = {"a peg in it", "a lid", "a ring", "a slab with an opening", "an L",
                                       "a box"};

// Turns three spans into corners, for cuts and whole boxes alike: {1, 3}, {2, 5}, {0, 4} give lo
// (1, 2, 0) and hi (3, 5, 4).
GridBox Cut(const Span& x, const Span& y, const Span& z) { return {{x[0], y[0], z[0]}, {x[1], y[1], z[1]}}; }

GridSolid DrawHost(Draw& draw, Opening kind) {
    // 8 to 20 steps across and 6 to 16 high. The draws below rely on these least sizes; a smaller
    // host could leave them an empty range.
    const int X = 8 + draw.Below(13), Y = 8 + draw.Below(13), Z = 6 + draw.Below(11);
    GridSolid host{{{0, 0, 0}, {X, Y, Z}}, {}};
    // Kept between 1 and size - 1, so a wall at least one step thick stays round the opening.
    const Span x = FreeSpan(draw, 1, X - 1, 2), y = FreeSpan(draw, 1, Y - 1, 2);
    // Openings run 4 steps past the faces they break through, so no end of a cut lies in such a
    // face. A pocket's floor lies from 1 to Z - 2, which leaves a bottom under it and a depth of
    // two steps or more.
    const Span through{-4, Z + 4}, fromTop{1 + draw.Below(Z - 2), Z + 4};
    switch (kind) {
        case Opening::Hole: host.cuts = {Cut(x, y, through)}; break;
        case Opening::Pocket: host.cuts = {Cut(x, y, fromTop)}; break;
        case Opening::Groove:
            host.cuts = {draw.Chance(0.5L) ? Cut({-4, X + 4}, y, fromTop) : Cut(x, {-4, Y + 4}, fromTop)};
            break;
        case Opening::Slot: {
            // The slot ends at Y - 1 at the latest: with Y = 8 and a width of 2, it starts at 1 to
            // 5 and ends at 3 to 7.
            const int wide = 1 + draw.Below(2), at = 1 + draw.Below(Y - 1 - wide);
            host.cuts = {Cut({1 + draw.Below(2), X - 1 - draw.Below(2)}, {at, at + wide}, through)};
            break;
        }
        // Closed on all six sides, because z too stays between 1 and Z - 1.
        case Opening::Void: host.cuts = {Cut(x, y, FreeSpan(draw, 1, Z - 1, 1))}; break;
        case Opening::TwoHoles: {
            // One hole ends at the middle or before, the other starts at least a step after it, so
            // a wall remains between them. For X = 8 they lie within 1 to 4 and 5 to 7. Half the
            // time they share y, which puts their sides in common planes.
            const int middle = X / 2;
            const Span other = draw.Chance(0.5L) ? y : FreeSpan(draw, 1, Y - 1, 1);
            host.cuts = {Cut(FreeSpan(draw, 1, middle, 1), y, through),
                         Cut(FreeSpan(draw, middle + 1, X - 1, 1), other, through)};
            break;
        }
        case Opening::Notch:
            // Open towards high x, the top and both ends in y, so the host is left as a step.
            host.cuts = {Cut({2 + draw.Below(X - 3), X + 4}, {-4, Y + 4}, {2 + draw.Below(Z - 3), Z + 4})};
            break;
    }
    return host;
}

// The first cut's span across the axis, as far as it reaches beyond the host
// by a step or two.
Span OpeningSpan(const GridSolid& host, int axis) {
    const GridBox& cut = host.cuts.front();
    // A through cut's -4 becomes -2 here, so a peg drawn to the full span stands out of the host
    // by two steps and not by the cut's whole overrun.
    return {std::max(cut.lo[axis], -2), std::min(cut.hi[axis], host.box.hi[axis] + 2)};
}

// A box on the host's top, `height` steps high.
GridBox OnTop(Draw& draw, const GridSolid& host, int height) {
    const int top = host.box.hi[2];
    const Span x = SpanAtMarks(draw, Marks(host, 0)), y = SpanAtMarks(draw, Marks(host, 1));
    // The bottom lies exactly in the host's top plane, so the two solids touch there without
    // sharing volume.
    return Cut(x, y, {top, top + height});
}

// A cut of the box along x or y, from below its bottom to `depth` steps up.
GridBox GrooveFromBelow(Draw& draw, const GridSolid& host, const GridBox& box, int depth) {
    const int along = draw.Below(2), across = 1 - along;
    GridBox groove = box;
    // Two steps past both ends and below the bottom, so the groove is open there and leaves no
    // skin of zero thickness.
    groove.lo[along] -= 2;
    groove.hi[along] += 2;
    const Span at = SpanInside(draw, Marks(host, across), box.lo[across], box.hi[across]);
    groove.lo[across] = at[0];
    groove.hi[across] = at[1];
    groove.lo[2] -= 2;
    // The depth has to stay below the box's height, or no roof is left; the slab passes at most
    // height - 1.
    groove.hi[2] = box.lo[2] + depth;
    return groove;
}

// A hole through the box along z.
GridBox HoleThrough(Draw& draw, const GridSolid& host, const GridBox& box) {
    const Span x = SpanInside(draw, Marks(host, 0), box.lo[0], box.hi[0]);
    const Span y = SpanInside(draw, Marks(host, 1), box.lo[1], box.hi[1]);
    return Cut(x, y, {box.lo[2] - 2, box.hi[2] + 2});
}

GridSolid DrawSecond(Draw& draw, const GridSolid& host, Second kind) {
    GridSolid second;
    switch (kind) {
        case Second::Peg: {
            // Taken from the opening and not from all marks, so the peg often fits its walls
            // exactly; only its height is drawn from the host's planes.
            const Span x = OpeningSpan(host, 0), y = OpeningSpan(host, 1);
            second.box =
                Cut(InnerSpan(draw, x[0], x[1]), InnerSpan(draw, y[0], y[1]), SpanAtMarks(draw, Marks(host, 2)));
            break;
        }
        case Second::Lid: second.box = OnTop(draw, host, 1 + draw.Below(4)); break;
        case Second::Ring:
            second.box = OnTop(draw, host, 2 + draw.Below(6));
            second.cuts = {HoleThrough(draw, host, second.box)};
            break;
        case Second::Slab: {
            const int height = 2 + draw.Below(5);
            // Either a box at the host's marks or one that covers the top exactly, with all four
            // sides flush with the host's.
            second.box = draw.Chance(0.5L) ? OnTop(draw, host, height)
                                           : Cut({0, host.box.hi[0]}, {0, host.box.hi[1]},
                                                 {host.box.hi[2], host.box.hi[2] + height});
            second.cuts = {draw.Chance(0.5L) ? GrooveFromBelow(draw, host, second.box, 1 + draw.Below(height - 1))
                                             : HoleThrough(draw, host, second.box)};
            break;
        }
        case Second::L: {
            second.box = Cut(SpanAtMarks(draw, Marks(host, 0)), SpanAtMarks(draw, Marks(host, 1)),
                             SpanAtMarks(draw, Marks(host, 2)));
            const GridBox& b = second.box;
            const Span x = SpanInside(draw, Marks(host, 0), b.lo[0], b.hi[0]);
            const Span z = SpanInside(draw, Marks(host, 2), b.lo[2], b.hi[2]);
            // Takes away the part at high x and high z along the whole of y, leaving the L. Only
            // the lower ends of the two inner spans matter, since the cut runs out past the box.
            second.cuts = {Cut({x[0], b.hi[0] + 2}, {b.lo[1] - 2, b.hi[1] + 2}, {z[0], b.hi[2] + 2})};
            break;
        }
        case Second::Box:
            second.box = Cut(SpanAtMarks(draw, Marks(host, 0)), SpanAtMarks(draw, Marks(host, 1)),
                             SpanAtMarks(draw, Marks(host, 2)));
            break;
    }
    return second;
}

// An angle away from the axes, in thousandths of a degree.
Extended Angle(Draw& draw) {
    // A quarter turn of -180, -90, 0 or 90 plus 3 to 87 degrees, so the angle runs from -177 to
    // 177 and keeps at least 3 degrees from every axis direction.
    const Extended quarter = 90 * draw.Below(4) - 180;
    return quarter + std::round(draw.Uniform(3, 87) * 1000) / 1000;
}

struct DrawnFrame {
    ObjectLines lines;
    std::string name;
};

// A turned frame moves the scene off the origin too, so that no coordinate
// comes near zero, where the protocol would snap it.
DrawnFrame DrawFrame(Draw& draw) {
    // Kinds 0 and 1 leave the scene as typed, 2 turns it and moves it a little, 3 only moves it
    // far, and 4 does both the turn and the far move.
    const int kind = draw.Below(5);
    if (kind < 2) return {{}, "as typed"};
    DrawnFrame frame;
    if (kind != 3) {
        const Vector3 angles{Angle(draw), Angle(draw), Angle(draw)};
        frame.lines.push_back("  D(" + LineNumber(angles.x) + "," + LineNumber(angles.y) + "," +
                              LineNumber(angles.z) + ")");
        frame.name = "turned";
    }
    frame.lines.push_back(kind == 2 ? "  T(7,11,13)" : "  T(10000,-3000,20000)");
    if (kind != 2) frame.name += frame.name.empty() ? "moved far" : " and moved far";
    return frame;
}

std::string Describe(const GridSolid& host, const std::string& opening, Second second, const DrawnFrame& frame) {
    // The high corner serves as the size because the host's box starts at 0.
    const auto size = [&](int axis) { return LineNumber(Step * host.box.hi[axis]); };
    return "box " + size(0) + " x " + size(1) + " x " + size(2) + " with " + opening + ", " +
           SecondNames[int(second)] + ", " + frame.name;
}

// Every box has a length across each axis, and the solid has a volume.
bool Proper(const GridSolid& solid) {
    for (const GridBox& b : solid.cuts)
        for (int k = 0; k < 3; ++k)
            if (b.hi[k] <= b.lo[k]) return false;
    for (int k = 0; k < 3; ++k)
        if (solid.box.hi[k] <= solid.box.lo[k]) return false;
    // Lengths alone don't settle this: the cuts together can take the whole box. The colour has no
    // part in the test.
    return CellsOf(BoxesOf(solid.Pieces("gelb"))).volume > 0;
}

// Two openings meeting at the corner (cx, cy) alone, each through the host or
// a pocket from its top.
GridSolid DrawCornerHost(Draw& draw, bool notch) {
    const int X = 8 + draw.Below(13), Y = 8 + draw.Below(13), Z = 6 + draw.Below(11);
    GridSolid host{{{0, 0, 0}, {X, Y, Z}}, {}};
    // From 2 to X - 2, which leaves room on either side of the corner for an opening and an outer
    // wall.
    const int cx = 2 + draw.Below(X - 3), cy = 2 + draw.Below(Y - 3);
    const Span x{1 + draw.Below(cx - 1), cx}, y{1 + draw.Below(cy - 1), cy};
    // Called once for each cut, so one opening may go through while the other is a pocket.
    const auto depth = [&] { return draw.Chance(0.5L) ? Span{-4, Z + 4} : Span{1 + draw.Below(Z - 2), Z + 4}; };
    // A notch runs out of the host; otherwise the opening ends at X - 1 at most. With X = 8 and cx
    // = 6 it can only end at 7.
    const Span beyondX{cx, notch ? X + 4 : cx + 1 + draw.Below(X - 1 - cx)};
    const Span beyondY{cy, notch ? Y + 4 : cy + 1 + draw.Below(Y - 1 - cy)};
    // The first cut lies below cx and cy, the second above both, so they touch along the vertical
    // line there and share no volume.
    host.cuts = {Cut(x, y, depth()), Cut(beyondX, beyondY, depth())};
    return host;
}

// The host, a second solid of the kind drawn against it, and the frame.
OpeningScene SceneAround(Draw& draw, const GridSolid& host, Second kind, const std::string& id,
                         const std::string& opening) {
    OpeningScene scene;
    scene.id = id;
    scene.first = host.Pieces("rot");
    GridSolid second = DrawSecond(draw, host, kind);
    // Redraws use up numbers from the same draw, so the frame below depends on how many were
    // needed. The limit keeps the loop finite.
    for (int attempt = 0; attempt < 100 && !Proper(second); ++attempt) second = DrawSecond(draw, host, kind);
    scene.second = second.Pieces("gelb");
    const DrawnFrame frame = DrawFrame(draw);
    scene.frame = frame.lines;
    scene.description = Describe(host, opening, kind, frame);
    return scene;
}

// Two holes through the host meeting at the vertical edge (cx, cy), or, now
// and then, pockets from its top.
struct SharedEdgeHost {
    // cx and cy are in steps, like the box, and are kept because the second solid is built on the
    // planes x = cx and y = cy.
    GridSolid host;
    int cx, cy;
};

SharedEdgeHost DrawSharedEdgeHost(Draw& draw) {
    const int X = 8 + draw.Below(13), Y = 8 + draw.Below(13), Z = 6 + draw.Below(11);
    SharedEdgeHost h{{{{0, 0, 0}, {X, Y, Z}}, {}}, 2 + draw.Below(X - 3), 2 + draw.Below(Y - 3)};
    const Span x{1 + draw.Below(h.cx - 1), h.cx}, y{1 + draw.Below(h.cy - 1), h.cy};
    const Span beyondX{h.cx, h.cx + 1 + draw.Below(X - 1 - h.cx)}, beyondY{h.cy, h.cy + 1 + draw.Below(Y - 1 - h.cy)};
    // Drawn once for both cuts, unlike in DrawCornerHost, so the two openings border the shared
    // edge over the same height.
    const Span depth = draw.Chance(0.8L) ? Span{-4, Z + 4} : Span{1 + draw.Below(Z - 2), Z + 4};
    h.host.cuts = {Cut(x, y, depth), Cut(beyondX, beyondY, depth)};
    return h;
}

// The names below are read by this number, and GenerateSharedEdgeOpeningScene draws it with
// Below(4).
enum class EdgeCut { Box, Slab, Ls, Plug };
constexpr const char* EdgeCutNames[] = {"a box with a side through the edge", "a slab cut through the edge",
                                        "an L with a side through the edge", "a plug in a layer of one hole"};

// A span reaching from `at` beyond the host on one side or the other.
Span FromPlane(Draw& draw, int at, int size) { return draw.Chance(0.5L) ? Span{-3, at} : Span{at, size + 3}; }

GridSolid DrawEdgeCut(Draw& draw, const SharedEdgeHost& h, EdgeCut kind) {
    const GridBox& box = h.host.box;
    // Decides which plane through the shared edge carries a side of the second solid: x = cx or y
    // = cy. Its span on the other axis is drawn from the host's marks.
    const bool acrossX = draw.Chance(0.5L);
    const Span free0 = SpanAtMarks(draw, Marks(h.host, 0)), free1 = SpanAtMarks(draw, Marks(h.host, 1));
    const Span x = acrossX ? FromPlane(draw, h.cx, box.hi[0]) : free0;
    const Span y = acrossX ? free1 : FromPlane(draw, h.cy, box.hi[1]);
    GridSolid second;
    switch (kind) {
        case EdgeCut::Box: second.box = Cut(x, y, SpanAtMarks(draw, Marks(h.host, 2))); break;
        // Two steps beyond top and bottom, so this side meets the shared edge over its whole
        // length.
        case EdgeCut::Slab: second.box = Cut(x, y, {box.lo[2] - 2, box.hi[2] + 2}); break;
        case EdgeCut::Ls: {
            // A step across the other plane through the edge, from a height up.
            second.box = Cut(x, y, {box.lo[2] - 2, box.hi[2] + 2});
            const int z = 1 + draw.Below(box.hi[2] - 1);
            // The step ends on the plane not used for the side, so the L has a corner on the
            // shared edge from height z up. Its outer end, 4 steps past the host, clears the box,
            // whose free span goes no further than 2.
            const Span step = draw.Chance(0.5L) ? Span{-4, acrossX ? h.cy : h.cx}
                                                : Span{acrossX ? h.cy : h.cx, (acrossX ? box.hi[1] : box.hi[0]) + 4};
            second.cuts = {acrossX ? Cut({x[0] - 2, x[1] + 2}, step, {z, box.hi[2] + 4})
                                   : Cut(step, {y[0] - 2, y[1] + 2}, {z, box.hi[2] + 4})};
            break;
        }
        case EdgeCut::Plug: {
            // Takes the hole's x and y unchanged, so the four sides lie on its walls and one
            // upright edge on the shared edge. The height stays strictly inside the host, short of
            // its top and bottom.
            const GridBox& hole = h.host.cuts[draw.Below(2)];
            const Span z = SpanInside(draw, Marks(h.host, 2), box.lo[2], box.hi[2]);
            second.box = Cut({hole.lo[0], hole.hi[0]}, {hole.lo[1], hole.hi[1]}, z);
            break;
        }
    }
    return second;
}

// A box whose own vertical edge stands on the edge the holes share, filling
// one quarter round it, or three quarters: a box round the edge less one
// quarter.
GridSolid DrawEdgeCorner(Draw& draw, const SharedEdgeHost& h, bool threeQuarters) {
    const GridBox& box = h.host.box;
    const Span x = FromPlane(draw, h.cx, box.hi[0]), y = FromPlane(draw, h.cy, box.hi[1]);
    const Span z = draw.Chance(0.5L) ? Span{box.lo[2] - 2, box.hi[2] + 2} : SpanAtMarks(draw, Marks(h.host, 2));
    if (!threeQuarters) return {Cut(x, y, z), {}};
    // Pushes the side that stands on the plane 1 to 3 steps across it and leaves the outer side
    // alone. With the plane at 5, {5, 11} becomes {2, 11} to {4, 11}. The outer end lies beyond
    // the host, so it is never taken for the plane.
    const auto round = [&draw](int at, const Span& side) {
        return side[0] == at ? Span{side[0] - 1 - draw.Below(3), side[1]} : Span{side[0], side[1] + 1 + draw.Below(3)};
    };
    // The box now surrounds the edge, and cutting the first quarter out again leaves the other
    // three, with the inner corner on the edge. The cut overruns the height by two steps at both
    // ends to go right through.
    return {Cut(round(h.cx, x), round(h.cy, y), z), {Cut(x, y, {z[0] - 2, z[1] + 2})}};
}

// The host with its two holes, a second solid drawn anew until it is one, and
// the frame.
template <class DrawSecond>
OpeningScene SharedEdgeScene(Draw& draw, const SharedEdgeHost& h, const std::string& id, const char* second,
                             DrawSecond drawSecond) {
    OpeningScene scene;
    scene.id = id;
    scene.first = h.host.Pieces("rot");
    // The caller's function shares this draw, so calling it again gives a new solid and not the
    // same one.
    GridSolid solid = drawSecond();
    for (int attempt = 0; attempt < 100 && !Proper(solid); ++attempt) solid = drawSecond();
    scene.second = solid.Pieces("gelb");
    const DrawnFrame frame = DrawFrame(draw);
    scene.frame = frame.lines;
    const auto size = [&](int axis) { return LineNumber(Step * h.host.box.hi[axis]); };
    scene.description = "box " + size(0) + " x " + size(1) + " x " + size(2) + " with two holes sharing an edge, " +
                        second + ", " + frame.name;
    return scene;
}

}  // namespace

// The offset keeps these draws apart from the other generators' for the same seed, as long as an
// index stays below 1000000; the letter in the id does the same for the names.
OpeningScene GenerateSharedEdgeOpeningScene(uint64_t seed, int index) {
    Draw draw = SceneDraw(seed, 2000000 + index);
    const auto kind = static_cast<EdgeCut>(draw.Below(4));
    const SharedEdgeHost h = DrawSharedEdgeHost(draw);
    return SharedEdgeScene(draw, h, std::to_string(seed) + ":e" + std::to_string(index), EdgeCutNames[int(kind)],
                           [&] { return DrawEdgeCut(draw, h, kind); });
}

// The flag is drawn ahead of the host and fixed for the scene, so redraws change the solid's place
// and size but not the kind the description names.
OpeningScene GenerateEdgeCornerOpeningScene(uint64_t seed, int index) {
    Draw draw = SceneDraw(seed, 3000000 + index);
    const bool threeQuarters = draw.Chance(0.4L);
    const SharedEdgeHost h = DrawSharedEdgeHost(draw);
    return SharedEdgeScene(draw, h, std::to_string(seed) + ":q" + std::to_string(index),
                           threeQuarters ? "a box round the edge less a quarter" : "a box a quarter round the edge",
                           [&] { return DrawEdgeCorner(draw, h, threeQuarters); });
}

// Differs from GenerateOpeningScene only in the host; the second solid comes from the same six
// kinds and is drawn against the marks of both openings.
OpeningScene GenerateCornerOpeningScene(uint64_t seed, int index) {
    Draw draw = SceneDraw(seed, 1000000 + index);
    const bool notch = draw.Chance(0.3L);
    const auto kind = static_cast<Second>(draw.Below(6));
    const GridSolid host = DrawCornerHost(draw, notch);
    return SceneAround(draw, host, kind, std::to_string(seed) + ":c" + std::to_string(index),
                       notch ? "a hole at a notch's corner" : "two openings meeting at a corner");
}

// Uses the index without an offset and an id without a letter, such as 7:12 for seed 7 and index
// 12, which is enough to draw the same scene again.
OpeningScene GenerateOpeningScene(uint64_t seed, int index) {
    Draw draw = SceneDraw(seed, index);
    const auto opening = static_cast<Opening>(draw.Below(7));
    const auto kind = static_cast<Second>(draw.Below(6));
    const GridSolid host = DrawHost(draw, opening);
    return SceneAround(draw, host, kind, std::to_string(seed) + ":" + std::to_string(index),
                       OpeningNames[int(opening)]);
}

}  // namespace kiv::test
