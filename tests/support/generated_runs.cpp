/*
 * Reads the settings of a generated test run from the environment and keeps the tally of its
 * verdicts. Each case passes through VerdictLog::Note, which writes it to the optional file,
 * compares it with the known faults and fails the running test on any mismatch. Summary then turns
 * the counts into one line, so it belongs after the last Note.
 */
#include "support/generated_runs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace kiv::test {

long Setting(const char* name, long otherwise) {
    const char* value = std::getenv(name);
    // Text that is set but does not start with a number gives 0, not `otherwise`.
    return value && *value ? std::strtol(value, nullptr, 10) : otherwise;
}

GeneratedRun RunSettings(const std::string& name, long suiteSeed, long suiteScenes) {
    const auto setting = [&](const char* what, long otherwise) {
        return Setting(("KIV_" + name + "_" + what).c_str(), otherwise);
    };
    GeneratedRun run;
    run.seed = setting("SEED", suiteSeed);
    run.first = setting("FIRST", 0);
    run.count = setting("SCENES", suiteScenes);
    run.withLines = setting("LINES", 0) != 0;
    // The seed alone decides: another first scene or count still draws on the suite's known
    // faults.
    run.suite = run.seed == suiteSeed;
    return run;
}

std::string KnownVerdict(std::span<const KnownCase> known, const std::string& key) {
    for (const KnownCase& k : known)
        if (key == k.key) return k.verdict;
    return "";
}

// Only a view of the known cases is kept, so their array must outlive the log.
VerdictLog::VerdictLog(const char* fileSetting, std::span<const KnownCase> known) : known_(known) {
    if (const char* path = std::getenv(fileSetting); path && *path) file_.open(path);
}

void VerdictLog::Note(const std::string& scene, const std::string& description, const char* operation,
                      const ContactCase& c, const std::string& lines) {
    ++cases_;
    // Flushed after each case, so that the verdicts so far are on disk if a later case crashes.
    if (file_.is_open()) file_ << scene << " | " << operation << " | " << VerdictWord(c.verdict) << std::endl;
    const std::string known = KnownVerdict(known_, scene + " | " + operation);
    if (c.verdict == Verdict::Pass) {
        if (!known.empty())
            ADD_FAILURE() << "scene " << scene << " | " << operation << ": passes now; take it off the known faults";
        return;
    }
    ++failed_;
    ++kinds_[static_cast<size_t>(c.verdict)];
    // A listed case whose verdict has changed falls through and fails like an unlisted one. Known
    // cases count in failed_ too: 5 failures of which 3 are known read as "5 of m cases failed (3
    // known)".
    if (known == VerdictWord(c.verdict)) {
        ++listed_;
        return;
    }
    ADD_FAILURE() << "scene " << scene << ": " << description << " | " << operation << ": " << c.text
                  << (lines.empty() ? "" : " | lines: " + lines);
}

std::string VerdictLog::Summary(const char* what, long seed, long first, long last) const {
    std::string kinds;
    for (size_t k = 1; k < VerdictCount; ++k)
        kinds += (k > 1 ? ", " : "") + std::to_string(kinds_[k]) + " " + VerdictName(static_cast<Verdict>(k));
    char head[160];
    std::snprintf(head, sizeof head, ", seed %ld, scenes %ld to %ld: %d of %d cases failed (%d known): ", seed, first,
                  last, failed_, cases_, listed_);
    // The brackets make a string of head first; `what + head` would try to add two pointers.
    return what + (head + kinds);
}

}  // namespace kiv::test
