/*
 * Picks distinct points, works out the parabolas or the conic through them and stores each curve
 * as a polygon, then appends the characteristic points and lines. ParabolasStep and ConicStep are
 * one cycle each of RunRepeatingCommand; their CommandStep tells it to stop, to start over or to
 * go on with what was appended. An Appender collects the extra lines after the curves are stored
 * and remembers the first of them, since the run has to start there.
 */
#include "commands/conic_commands.h"

#include <array>
#include <cmath>
#include <vector>

#include "commands/command_framework.h"
#include "commands/command_loop.h"
#include "commands/command_prompts.h"
#include "core/intersections.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "display/display_list.h"
#include "geometry/conics_through_points.h"
#include "kernel/conic_curve_objects.h"
#include "platform/failure_window.h"
#include "platform/ui.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

constexpr size_t ParabolaTitle = 16, ConicTitle = 18, PointWord = 17;

// The picked points of one cycle; empty when a pick ended it (stop tells Esc).
std::vector<Vector3> PickDistinctPoints(size_t count, size_t title, bool& stop) {
    std::vector<Vector3> points;
    stop = false;
    while (points.size() < count) {
        // The number is that of the point still wanted: with two points taken the prompt asks for
        // the third.
        const std::string prompt = CurrentText(CommandPromptsC[title]) + IntToText(static_cast<int32_t>(points.size() + 1))
                                   + "." + CommandPrompt(CommandPromptsC[PointWord]);
        uint16_t key = 0;
        Vector3 at;
        const bool taken = PickConstructionPosition(prompt, at, key) && key == 0;
        // A failed pick, or one ended with a key, drops the points gathered so far. Only Esc also
        // sets stop; otherwise the caller starts the cycle over.
        if (!taken) {
            stop = key == PickEscKey;
            return {};
        }
        // A point picked twice is ignored and the same number is asked for again, as a duplicate
        // would leave too few distinct points to fix the curve.
        bool again = false;
        for (const Vector3& p : points) again = again || PointsEqual(p, at);
        if (!again) points.push_back(at);
    }
    return points;
}

// Uses the first three points only. The callers rule out three points on a line beforehand, since
// such points span no plane.
Vector3 PlaneNormal(const std::vector<Vector3>& p) {
    Plane plane;
    int32_t failed = 1;
    PlaneThroughPoints(p[0], p[1], p[2], plane, failed);
    return failed ? Vector3{} : plane.normal;
}

Vector3 FootOnLine(const Vector3& q, const Vector3& a, const Vector3& b) {
    Vector3 foot = a;
    Extended distance = 0;
    PointLineFoot(q, a, b, foot, distance);
    return foot;
}

// The lines the construction appends after its curves, the first of them
// remembered for the run that follows.
class Appender {
public:
    void point(const Vector3& p) {
        AppendPointObject(p, CurrentColourName());
        // The first line counts only if the call really created a point object; otherwise
        // NewObjectFirstLine does not belong to this point.
        if (commandState().PointObjectCreated) remember();
    }
    void segment(const Vector3& a, const Vector3& b) {
        AppendSegmentObject(a, b, CurrentColourName(), prefs().ActiveGroup, 1);
        remember();
    }
    CommandStep finish() const {
        // NewObjectFirstLine follows the latest object, so it is set back to the first one;
        // without this the run would miss the earlier lines.
        protocolComposition().NewObjectFirstLine = first_;
        model().UndoSnapshotPending = 1;
        ClearDisplayList();
        return CommandStep::Appended;
    }

private:
    void remember() {
        if (!first_) first_ = protocolComposition().NewObjectFirstLine;
    }
    Texte* first_ = nullptr;
};

struct ParabolaDrawn {
    Vector3 vertex, focus, axisEnd;
};

CommandStep ParabolasStep() {
    bool stop = false;
    const std::vector<Vector3> points = PickDistinctPoints(4, ParabolaTitle, stop);
    if (points.empty()) return stop ? CommandStep::Stop : CommandStep::Again;
    if (!NoThreeCollinear(points)) return CommandStep::Again;
    const Vector3 n = PlaneNormal(points);
    // Vertex, focus and axis end are kept here until every curve is stored, so that the appended
    // lines form one unbroken run afterwards.
    std::vector<ParabolaDrawn> drawn;
    for (const ParabolaOfPoints& parabola : ParabolasThroughFourPoints({points[0], points[1], points[2], points[3]})) {
        // The picked point farthest from the vertex is also the farthest from the axis, so twice
        // its distance h is wide enough for all points. With p = 2 and points at 1 and -3 across
        // the axis, h is 3 and the width 6.
        const Vector3 q = FarthestPickedPoint(points, parabola.vertex);
        const Extended h = PointDistance(q, FootOnLine(q, parabola.vertex, parabola.focus));
        Objektdaten* curve =
            AppendParabolaPolygon("", parabola.vertex, parabola.focus, n, parabola.p, 2 * h, &parabola.focus,
                                  TellAtOnce);
        // A failure ends the loop, but the parabolas already stored still get their lines below.
        if (!curve) break;
        // The two ends lie symmetrically to the axis, so their midpoint is on it. It is read
        // before the picked points are inserted into the curve.
        const Vector3 axisEnd = Midpoint(curve->firstPoint->position, curve->lastPoint->position);
        InsertPointsAndStore(curve, points, TellAtOnce);
        drawn.push_back({parabola.vertex, parabola.focus, axisEnd});
    }
    if (drawn.empty()) return CommandStep::Again;
    Appender lines;
    for (const ParabolaDrawn& d : drawn) {
        lines.segment(d.vertex, d.axisEnd);
        lines.point(d.vertex);
        lines.point(d.focus);
    }
    return lines.finish();
}

void DrawEllipseElements(const ConicOfPoints& k, const Vector3& n, Appender& lines) {
    // g points along the axis through a1 and m across it within the plane; k.a belongs to g, k.b
    // to m. a2 mirrors a1 in the centre: 1 and 4 on a line give 2 * 1 - 4 = -2.
    const Vector3 c = k.centre, a1 = k.axisPoint, a2 = 2 * c - a1, g = Unit(a1 - c), m = Unit(Cross(g, n));
    lines.point(c);
    lines.point(a1);
    lines.point(a2);
    lines.segment(a1, a2);
    lines.point(c + k.b * m);
    lines.point(c - k.b * m);
    lines.segment(c + k.b * m, c - k.b * m);
    // Distance of the foci from the centre: a = 5 and b = 3 give e = 4. The root needs a to be at
    // least b, so axisPoint has to be an end of the major axis.
    const Extended e = sqrtl(k.a * k.a - k.b * k.b);
    lines.point(c + e * g);
    lines.point(c - e * g);
}

CommandStep Parabola(const ConicOfPoints& k, const std::vector<Vector3>& points, const Vector3& n) {
    // For a parabola, centre holds the vertex. Tangent and normal give the line of the axis but
    // not the side on which the curve opens; the foot g of the farthest picked point settles that.
    const Vector3 v = k.centre, q = FarthestPickedPoint(points, v);
    const Vector3 g = FootOnLine(q, v, v + Cross(k.tangent, n));
    const Extended h = PointDistance(q, g);
    // With the foot on the vertex there is no direction for Unit to work on, so the cycle starts
    // over before anything is drawn.
    if (PointDistance(g, v) < Epsilon * Epsilon) return CommandStep::Again;
    const Vector3 axis = Unit(g - v), f = v + (k.p / 2) * axis;
    Objektdaten* curve = AppendParabolaPolygon("", v, f, n, k.p, 2 * h, &f, TellAtOnce);
    InsertPointsAndStore(curve, points, TellAtOnce);
    Appender lines;
    lines.segment(v, v + h * axis);
    lines.point(f);
    lines.point(v);
    return lines.finish();
}

CommandStep Hyperbola(const ConicOfPoints& k, const std::vector<Vector3>& points, const Vector3& n) {
    const Vector3 c = k.centre, s1 = k.axisPoint, q = FarthestPickedPoint(points, c);
    // s1 and s2 are the vertices of the two branches, and g is the foot of the farthest picked
    // point on their axis.
    const Vector3 u = Unit(s1 - c), s2 = c - k.a * u, g = FootOnLine(q, c, s1);
    // Both branches are drawn equally large, w across the axis and h deep from the vertex. The
    // smaller distance is the one to the vertex on the side of g: with vertices at 3 and -3 and g
    // at 5 the distances are 2 and 8, so h is 2.
    const Extended w = 2 * PointDistance(q, g), h = std::min(PointDistance(g, s1), PointDistance(g, s2));
    std::vector<Vector3> near1, near2;
    for (const Vector3& p : points) {
        // A picked point belongs to the branch with the nearer vertex. Points equally far from
        // both lie on the minor axis, which a hyperbola never meets, so none is lost by skipping
        // them.
        const Extended d1 = PointDistance(p, s1), d2 = PointDistance(p, s2);
        if (d1 < d2) near1.push_back(p);
        else if (d2 < d1) near2.push_back(p);
    }
    InsertPointsAndStore(AppendHyperbolaBranchPolygon("", s1, c, n, h, w, k.b, k.a, nullptr, TellAtOnce), near1,
                         TellAtOnce);
    InsertPointsAndStore(AppendHyperbolaBranchPolygon("", s2, c, n, h, w, k.b, k.a, &c, TellAtOnce), near2,
                         TellAtOnce);
    Appender lines;
    lines.point(c);
    lines.point(s1);
    lines.point(s2);
    // Here the squares are added, unlike for the ellipse: a = 3 and b = 4 put the foci 5 from the
    // centre.
    const Extended e = sqrtl(k.a * k.a + k.b * k.b);
    lines.point(c + e * u);
    lines.point(c - e * u);
    lines.segment(c + e * u, c - e * u);
    const Vector3 m = Unit(Cross(u, n));
    // The asymptotes rise by b / a, so they reach the half width w / 2 at x0. With a = 3, b = 4
    // and w = 16, x0 is 6 and the height 8, which ends them level with the branches.
    const Extended x0 = w * k.a / (2 * k.b);
    lines.segment(c + x0 * u + (w / 2) * m, c - x0 * u - (w / 2) * m);
    lines.segment(c + x0 * u - (w / 2) * m, c - x0 * u + (w / 2) * m);
    return lines.finish();
}

CommandStep ConicStep() {
    bool stop = false;
    const std::vector<Vector3> points = PickDistinctPoints(5, ConicTitle, stop);
    if (points.empty()) return stop ? CommandStep::Stop : CommandStep::Again;
    if (!NoThreeCollinear(points)) return CommandStep::Again;
    const Vector3 n = PlaneNormal(points);
    const ConicOfPoints k = ClassifyConicOfPoints({points[0], points[1], points[2], points[3], points[4]}, n);
    switch (k.kind) {
        case ConicKind::Circle:
        case ConicKind::Ellipse: {
            InsertPointsAndStore(AppendCircleOrEllipsePolygon("", k.centre, k.axisPoint, n, k.b, k.a, TellAtOnce),
                                 points, TellAtOnce);
            Appender lines;
            // A circle has no distinguished axes and its foci fall on the centre, so the centre is
            // all it gets.
            if (k.kind == ConicKind::Circle) lines.point(k.centre);
            else DrawEllipseElements(k, n, lines);
            return lines.finish();
        }
        case ConicKind::Parabola: return Parabola(k, points, n);
        case ConicKind::Hyperbola: return Hyperbola(k, points, n);
        case ConicKind::Error: break;
    }
    // Reached for points that give no usable conic; the user is asked for five new ones.
    return CommandStep::Again;
}

}  // namespace

void CmdParabolaThroughFourPoints() { RunRepeatingCommand(ParabolasStep); }

void CmdConicThroughFivePoints() { RunRepeatingCommand(ConicStep); }

}  // namespace kiv
