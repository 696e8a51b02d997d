#include "support/contact_invariants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "kernel/boolean_engine.h"
#include "support/corner_check.h"
#include "support/solid_check.h"

namespace kiv::test {
namespace {

constexpr std::array<const char*, VerdictCount> Words{"pass",   "refused", "message", "unsound",
                                                      "volume", "corner",  "unbuilt"};
constexpr std::array<const char*, VerdictCount> Names{"passed",
                                                      "thick results refused",
                                                      "refused with another message",
                                                      "unsound solids",
                                                      "volumes off the identities",
                                                      "corners beyond the tolerance",
                                                      "operands not built"};

ContactCase RunOne(const ContactPair& pair, const std::vector<Segment>& edges, size_t index, Extended (&volumes)[2],
                   const ResultLook& look) {
    const Operation& op = Operations[index];
    BooleanOutcome out = op.firstFirst ? RunBooleanCommandCase(pair.first, pair.second, op.mode)
                                       : RunBooleanCommandCase(pair.second, pair.first, op.mode);
    if (op.firstFirst) volumes[0] = out.volume1, volumes[1] = out.volume2;
    ContactCase c;
    const ResultFault closed = CheckClosed(out, op.mode == BooleanIntersection && pair.thin, pair.planeTolerance);
    if (closed.kind == FaultKind::ThickRefused) c.Fault(Verdict::Refused, closed.text);
    if (closed.kind == FaultKind::WrongMessage) c.Fault(Verdict::WrongMessage, closed.text);
    if (closed.kind == FaultKind::Unsound) c.Fault(Verdict::Unsound, closed.text);
    if (!out.result) return c;
    c.closed = closed.kind == FaultKind::None;
    c.volume = OrientedLoopVolume(*out.result);
    if (const std::string far = FarCornerFault(*out.result, edges); !far.empty()) c.Fault(Verdict::FarCorner, far);
    if (look) look(index, *out.result, c);
    return c;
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
    if (verdict == Verdict::Pass) verdict = v;
    text += (text.empty() ? "" : "; ") + what;
    // One line per case.
    std::replace(text.begin(), text.end(), '\n', ' ');
}

void JudgeVolumeIdentities(std::array<ContactCase, 4>& cases, const Extended (&volumes)[2], Extended area) {
    const Extended common = cases[1].closed ? cases[1].volume : 0;
    const Extended want[4] = {volumes[0] + volumes[1] - common, common, volumes[0] - common, volumes[1] - common};
    int closed = 0, missed = 0;
    bool off[4] = {};
    for (const int i : {0, 2, 3}) {
        if (!cases[i].closed) continue;
        ++closed;
        off[i] = !(std::fabs(cases[i].volume - want[i]) <= Epsilon * area);
        missed += off[i];
    }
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

std::array<ContactCase, 4> RunContactCases(const ContactPair& pair, const ResultLook& look) {
    std::array<ContactCase, 4> cases;
    const BuiltSolid first = BuildAlone(pair.first), second = BuildAlone(pair.second);
    if (first.edges.empty() || second.edges.empty()) {
        for (ContactCase& c : cases) c.Fault(Verdict::Unbuilt, "the operands' lines do not build");
        return cases;
    }
    std::vector<Segment> edges = first.edges;
    edges.insert(edges.end(), second.edges.begin(), second.edges.end());
    Extended volumes[2] = {0, 0};
    for (size_t i = 0; i < cases.size(); ++i) cases[i] = RunOne(pair, edges, i, volumes, look);
    JudgeVolumeIdentities(cases, volumes, first.area + second.area);
    return cases;
}

}  // namespace kiv::test
