#pragma once
// What the tests of generated scenes share: their settings from the
// environment, the cases of the suite's draw known to fail, and the one-line
// summary.

#include <array>
#include <fstream>
#include <span>
#include <string>

#include "support/contact_invariants.h"

namespace kiv::test {

// A whole number from the environment; `otherwise` when unset or empty.
long Setting(const char* name, long otherwise);

// The scenes a run draws, from KIV_<NAME>_SEED, KIV_<NAME>_FIRST,
// KIV_<NAME>_SCENES and KIV_<NAME>_LINES (1: the scene's lines in each
// failure), the suite's draw where they are not set.
struct GeneratedRun {
    long seed = 0, first = 0, count = 0;
    bool withLines = false;
    bool suite = false;  // the suite's seed: its known faults hold
    long last() const { return first + count - 1; }
};
GeneratedRun RunSettings(const std::string& name, long suiteSeed, long suiteScenes);

// A case of the suite's draw that the engine still gets wrong, with its
// verdict: it must keep that verdict, any other case must pass, so that a
// change that spoils a case or mends one shows.
struct KnownCase {
    const char* key;  // scene | operation
    const char* verdict;
};

// The verdict word listed for the key; empty when it is not listed.
std::string KnownVerdict(std::span<const KnownCase> known, const std::string& key);

// The verdicts of one run of generated scenes: each case written to the file
// that the setting names, held against the known faults (of the suite's draw
// alone) and counted; a case neither passed nor known fails the test.
class VerdictLog {
public:
    VerdictLog(const char* fileSetting, std::span<const KnownCase> known);
    // `lines`: what to add to a failure's message, empty for nothing.
    void Note(const std::string& scene, const std::string& description, const char* operation, const ContactCase& c,
              const std::string& lines);
    // "<what>, seed s, scenes a to b: n of m cases failed (k known): counts by verdict"
    std::string Summary(const char* what, long seed, long first, long last) const;

private:
    std::ofstream file_;
    std::span<const KnownCase> known_;
    int cases_ = 0, failed_ = 0, listed_ = 0;
    std::array<int, VerdictCount> kinds_{};
};

}  // namespace kiv::test
