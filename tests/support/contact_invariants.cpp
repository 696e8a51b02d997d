/*
 * Runs the four operations on a pair of operands and judges each result in stages. Each run first
 * checks its result alone: closed, refused rightly, corners near the operands' edges. Once all
 * four have run, their volumes are held against the bounds and then against each other, with the
 * operands' own volumes as the measure. With both orders asked for, the second set of four goes
 * through the same stages and is then compared case by case with the first. Faults gather in each
 * ContactCase, whose verdict the later stages and the comparison rely on.
 */
#include "support/contact_invariants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/list.h"
#include "kernel/boolean_engine.h"
#include "support/corner_check.h"
#include "support/solid_check.h"

namespace kiv::test {
namespace {

// Indexed by the value of Verdict, as is Names below, so both must keep the order of the enum.
constexpr std::array<const char*, VerdictCount> Words{"pass",   "refused", "message", "unsound",
                                                      "volume", "corner",  "unbuilt", "order", "faces"};
constexpr std::array<const char*, VerdictCount> Names{"passed",
                                                      "thick results refused",
                                                      "refused with another message",
                                                      "unsound solids",
                                                      "volumes off the identities",
                                                      "corners beyond the tolerance",
                                                      "operands not built",
                                                      "other solids in the other order",
                                                      "faces triangulated wrongly"};

// Runs operation `index` and records all that must outlast the result, since the next run clears
// the model: volume, counts and copies of the corner positions.
ContactCase RunOne(const ContactPair& pair, const std::vector<Segment>& edges, size_t index, bool otherOrder,
                   Extended (&volumes)[2], const ResultLook& look) {
    const Operation& op = Operations[index];
    BooleanOutcome out = op.firstFirst ? RunBooleanCommandCase(pair.first, pair.second, op.mode, otherOrder)
                                       : RunBooleanCommandCase(pair.second, pair.first, op.mode, otherOrder);
    // Taken only from operations that run the pair in its own order, so that volumes[0] stays the
    // volume of pair.first; a swapped run would report the two the other way round.
    if (op.firstFirst) volumes[0] = out.volume1, volumes[1] = out.volume2;
    ContactCase c;
    // Only an intersection of a thin pair may be refused; for the other operations a refusal is a
    // fault.
    const ResultFault closed = CheckClosed(out, op.mode == BooleanIntersection && pair.thin, pair.planeTolerance);
    if (closed.kind == FaultKind::ThickRefused) c.Fault(Verdict::Refused, closed.text);
    if (closed.kind == FaultKind::WrongMessage) c.Fault(Verdict::WrongMessage, closed.text);
    if (closed.kind == FaultKind::Unsound) c.Fault(Verdict::Unsound, closed.text);
    // Without a result the case keeps made and closed false, and the volume checks pass over it.
    if (!out.result) return c;
    c.made = true;
    c.closed = closed.kind == FaultKind::None;
    c.volume = OrientedLoopVolume(*out.result);
    c.counts = CountsOf(*out.result);
    for (const PointNode* p : Walk(out.result->firstPoint, out.result->lastPoint)) c.corners.push_back(p->position);
    if (const std::string far = FarCornerFault(*out.result, edges); !far.empty()) c.Fault(Verdict::FarCorner, far);
    // Called before any volume is judged, so the case it sees holds only the faults of its own
    // run.
    if (look) look(index, *out.result, c);
    return c;
}

// The first corner of one without a corner of the other near it, as text;
// empty when each has one.
std::string UnmatchedCorner(const ContactCase& a, const ContactCase& b) {
    // Looks both ways, because two corners of one solid may lie near the same corner of the other
    // and leave a further one there unmatched.
    for (const ContactCase* one : {&a, &b})
        for (const Vector3& p : one->corners) {
            const std::vector<Vector3>& others = (one == &a ? b : a).corners;
            if (std::any_of(others.begin(), others.end(),
                            [&](const Vector3& q) { return PointDistance(p, q) <= CornerAllowance(p); }))
                continue;
            char text[96];
            std::snprintf(text, sizeof text, "corner (%.9g,%.9g,%.9g) has no match", double(p.x), double(p.y),
                          double(p.z));
            return text;
        }
    return "";
}

std::string Counts(const ShapeCounts& c) {
    return std::to_string(c.points) + "/" + std::to_string(c.edges) + "/" + std::to_string(c.faces);
}

// Where each made its own result soundly, the other order must make the same
// solid: as many corners, edges and faces, each corner near one of the other,
// the volume to the tolerance times the area.
void CompareOrders(const ContactCase& first, ContactCase& other, Extended area) {
    // A case already at fault is not compared, and an order fault is noted on the second order
    // only.
    if (first.verdict != Verdict::Pass || other.verdict != Verdict::Pass) return;
    if (first.made != other.made) {
        other.Fault(Verdict::Order, first.made ? "refused where the first operand made first gives a solid"
                                               : "a solid where the first operand made first is refused");
        return;
    }
    if (!first.made) return;
    // Only the first difference is told: counts, then volume, then corners. The volume test is
    // negated so that a NaN counts as a difference.
    std::string differs;
    const ShapeCounts &a = first.counts, &b = other.counts;
    if (a.points != b.points || a.edges != b.edges || a.faces != b.faces)
        differs = Counts(b) + " corners/edges/faces for " + Counts(a);
    else if (!(std::fabs(first.volume - other.volume) <= Epsilon * area))
        differs = "volume " + VolumeNumber(other.volume) + " for " + VolumeNumber(first.volume);
    else
        differs = UnmatchedCorner(first, other);
    if (!differs.empty())
        other.Fault(Verdict::Order, "another solid than the first operand made first gives: " + differs);
}

}  // namespace

std::string VolumeNumber(Extended x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", double(x));
    return text;
}

const char* VerdictWord(Verdict v) { return Words[static_cast<size_t>(v)]; }
const char* VerdictName(Verdict v) { return Names[static_cast<size_t>(v)]; }

void ContactCase::Fault(Verdict v, const std::string& what) {
    // Later faults add to the text but leave the verdict alone, so the order of the checks decides
    // which kind is reported.
    if (verdict == Verdict::Pass) verdict = v;
    text += (text.empty() ? "" : "; ") + what;
    // One line per case.
    std::replace(text.begin(), text.end(), '\n', ' ');
}

void JudgeVolumeBounds(ContactCase& c, const Operation& op, const Extended (&volumes)[2], Extended area) {
    if (!c.closed) return;
    // For second less first the roles swap, so a is whichever operand is cut. With volumes 8 and
    // 3, the union must lie in 8 to 11, the intersection in 0 to 3, first less second in 5 to 8
    // and second less first in -5 to 3.
    const Extended a = op.firstFirst ? volumes[0] : volumes[1], b = op.firstFirst ? volumes[1] : volumes[0];
    Extended low = a - b, high = a;
    if (op.mode == BooleanUnion) low = std::max(a, b), high = a + b;
    if (op.mode == BooleanIntersection) low = 0, high = std::min(a, b);
    const Extended slack = Epsilon * area;
    // A NaN volume fails both comparisons and so falls through to the fault.
    if (c.volume >= low - slack && c.volume <= high + slack) return;
    c.outOfBounds = true;
    c.Fault(Verdict::Volume, "volume " + VolumeNumber(c.volume) + " outside " + VolumeNumber(low) + " to " +
                                 VolumeNumber(high));
}

void JudgeVolumeIdentities(std::array<ContactCase, 4>& cases, const Extended (&volumes)[2], Extended area) {
    const Extended common = cases[1].closed ? cases[1].volume : 0;
    // In the order union, intersection, first less second, second less first. Volumes 8 and 3 with
    // a common part of 1 ask for 10, 1, 7 and 2.
    const Extended want[4] = {volumes[0] + volumes[1] - common, common, volumes[0] - common, volumes[1] - common};
    int closed = 0, missed = 0;
    bool off[4] = {};
    for (const int i : {0, 2, 3}) {
        if (!cases[i].closed) continue;
        ++closed;
        off[i] = !(std::fabs(cases[i].volume - want[i]) <= Epsilon * area);
        missed += off[i];
    }
    // More than one other closed result must miss before the intersection is blamed; with just
    // one, either could be wrong, and the fault goes to that one.
    if (cases[1].closed && closed > 1 && missed == closed) {
        cases[1].Fault(Verdict::Volume,
                       "volume " + VolumeNumber(common) + " puts every other result off its identity");
        return;
    }
    if (cases[1].closed && common < -Epsilon * area)
        cases[1].Fault(Verdict::Volume, "volume " + VolumeNumber(common));
    for (const int i : {0, 2, 3})
        if (off[i])
            cases[i].Fault(Verdict::Volume,
                           "volume " + VolumeNumber(cases[i].volume) + " for " + VolumeNumber(want[i]));
}

// The cases of the first order fill places 0 to 3, those of the second 4 to 7, each in the order
// of Operations.
std::vector<ContactCase> RunContactCases(const ContactPair& pair, const ResultLook& look, bool bothOrders) {
    const size_t orders = bothOrders ? 2 : 1;
    std::vector<ContactCase> all(4 * orders);
    const BuiltSolid first = BuildAlone(pair.first), second = BuildAlone(pair.second);
    // An operand without edges counts as not built, and then every case gets the same fault and
    // nothing is run.
    if (first.edges.empty() || second.edges.empty()) {
        for (ContactCase& c : all) c.Fault(Verdict::Unbuilt, "the operands' lines do not build");
        return all;
    }
    std::vector<Segment> edges = first.edges;
    edges.insert(edges.end(), second.edges.begin(), second.edges.end());
    const Extended area = first.area + second.area;
    for (size_t order = 0; order < orders; ++order) {
        std::array<ContactCase, 4> cases;
        Extended volumes[2] = {0, 0};
        // All four must run before any is judged: the runs fill `volumes`, and the identities need
        // the intersection's result.
        for (size_t i = 0; i < cases.size(); ++i) cases[i] = RunOne(pair, edges, i, order == 1, volumes, look);
        for (size_t i = 0; i < cases.size(); ++i) JudgeVolumeBounds(cases[i], Operations[i], volumes, area);
        JudgeVolumeIdentities(cases, volumes, area);
        std::move(cases.begin(), cases.end(), all.begin() + 4 * order);
    }
    // Case i and case i - 4 are the same operation in the two orders; with one order the loop does
    // nothing.
    for (size_t i = 4; i < all.size(); ++i) CompareOrders(all[i - 4], all[i], area);
    return all;
}

std::string CaseName(size_t i) { return Operations[i % 4].name + std::string(i < 4 ? "" : ", second first"); }

}  // namespace kiv::test
