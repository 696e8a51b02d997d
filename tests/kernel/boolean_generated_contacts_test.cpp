// Generated scenes of solids of the catalogue resting on one another within
// the point tolerance or a little beyond it, judged by what needs no outside
// answer (support/contact_invariants.h): closed results, the volume identities,
// corners near the operands' edges, and a refusal only of a thin intersection.
//
// KIV_CONTACT_SEED, KIV_CONTACT_FIRST and KIV_CONTACT_SCENES choose other
// scenes; KIV_CONTACT_VERDICTS names a file that gets each case's verdict on
// a line of its own, for comparing two builds; KIV_CONTACT_LINES=1 adds the
// scene's lines to each failure.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "support/contact_invariants.h"
#include "support/contact_scene_generator.h"
#include "support/corner_check.h"
#include "support/model_fixture.h"

namespace kiv::test {
namespace {

// The suite's draw: every kind of contact several times over.
constexpr long SuiteSeed = 69, SuiteScenes = 300;

long Setting(const char* name, long otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtol(value, nullptr, 10) : otherwise;
}

std::string Joined(const ObjectLines& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : " / ") + line.substr(line.find_first_not_of(' '));
    return text;
}

bool Near(const std::vector<Vector3>& drawn, const std::vector<Vector3>& built) {
    if (drawn.size() != built.size()) return false;
    for (size_t i = 0; i < drawn.size(); ++i)
        if (!(PointDistance(drawn[i], built[i]) <= 1e-10L * (1 + VecLength(drawn[i])))) return false;
    return true;
}

// The protocol builds the corners the generator worked out.
bool AsDrawn(const GeneratedScene& s) {
    return s.drawn && Near(s.corners1, BuildAlone(s.first).corners) && Near(s.corners2, BuildAlone(s.second).corners);
}

// The suite's cases the engine still gets wrong, each with its verdict: a
// case listed here must keep that verdict, any other must pass, so that a
// change that spoils a case or mends one shows here.
struct KnownCase {
    const char* key;  // scene | operation
    const char* verdict;
};

const KnownCase KnownFaults[] = {
    {"69:32 | union", "refused"},
    {"69:32 | second less first", "refused"},
    {"69:87 | union", "refused"},
    {"69:87 | first less second", "refused"},
    {"69:87 | second less first", "refused"},
    {"69:247 | union", "refused"},
    {"69:247 | intersection", "message"},
    {"69:247 | first less second", "refused"},
    {"69:247 | second less first", "refused"},
    {"69:253 | union", "unsound"},
    {"69:297 | union", "unsound"},
};

std::string KnownFault(long seed, const std::string& id, const char* operation) {
    if (seed != SuiteSeed) return "";
    const std::string key = id + " | " + operation;
    for (const KnownCase& k : KnownFaults)
        if (key == k.key) return k.verdict;
    return "";
}

struct Tally {
    int cases = 0, failed = 0, known = 0;
    std::array<int, VerdictCount> kinds{};
};

using BooleanGeneratedContacts = ModelTest;

TEST_F(BooleanGeneratedContacts, GeneratedContactScenesKeepTheInvariants) {
    const long seed = Setting("KIV_CONTACT_SEED", SuiteSeed), first = Setting("KIV_CONTACT_FIRST", 0);
    const long count = Setting("KIV_CONTACT_SCENES", SuiteScenes);
    const bool withLines = Setting("KIV_CONTACT_LINES", 0) != 0;
    std::ofstream verdicts;
    if (const char* path = std::getenv("KIV_CONTACT_VERDICTS"); path && *path) verdicts.open(path);
    Tally tally;
    for (long index = first; index < first + count; ++index) {
        const GeneratedScene s = GenerateContactScene(static_cast<uint64_t>(seed), static_cast<int>(index));
        std::array<ContactCase, 4> cases;
        if (AsDrawn(s)) {
            cases = RunContactCases({s.first, s.second, s.thin});
        } else {
            for (ContactCase& c : cases) c.Fault(Verdict::Unbuilt, "the protocol builds other corners than drawn");
        }
        for (size_t i = 0; i < cases.size(); ++i) {
            const ContactCase& c = cases[i];
            ++tally.cases;
            if (verdicts.is_open())
                verdicts << s.id << " | " << Operations[i].name << " | " << VerdictWord(c.verdict) << std::endl;
            const std::string known = KnownFault(seed, s.id, Operations[i].name);
            if (c.verdict == Verdict::Pass) {
                if (!known.empty())
                    ADD_FAILURE() << "scene " << s.id << " | " << Operations[i].name
                                  << ": passes now; take it off the known faults";
                continue;
            }
            ++tally.failed;
            ++tally.kinds[static_cast<size_t>(c.verdict)];
            if (known == VerdictWord(c.verdict)) {
                ++tally.known;
                continue;
            }
            ADD_FAILURE() << "scene " << s.id << ": " << s.description << " | " << Operations[i].name << ": "
                          << c.text << (withLines ? " | lines: " + Joined(s.first) + " | " + Joined(s.second) : "");
        }
    }
    std::string kinds;
    for (size_t k = 1; k < VerdictCount; ++k)
        kinds += (k > 1 ? ", " : "") + std::to_string(tally.kinds[k]) + " " + VerdictName(static_cast<Verdict>(k));
    std::printf("generated contact scenes, seed %ld, scenes %ld to %ld: %d of %d cases failed (%d known): %s\n",
                seed, first, first + count - 1, tally.failed, tally.cases, tally.known, kinds.c_str());
}

}  // namespace
}  // namespace kiv::test
