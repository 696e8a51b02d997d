#pragma once
// What a Boolean run starts from once its contacts are settled, told apart by
// a fingerprint: a try whose input is that of a try already refused is refused
// again, and need not run.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/outcome.h"

namespace kiv {

struct BooleanRun;

// The operands in list order: every corner, face plane and box (the boxes of
// the faces follow from the corners), and what the result's checks read
// beside them: the settling's reach and the boxes of the contacts. Two runs
// of the same fingerprint meet the same numbers in the same order.
struct RunInput {
    uint64_t a = 0, b = 0;
    bool operator==(const RunInput& other) const { return a == other.a && b == other.b; }
};
RunInput InputOf(const BooleanRun& run);

// The refusals of the tries so far that no look for doubts gave: those come
// from the input alone.
class RefusedInputs {
public:
    void Refused(const RunInput& input, const Failure& failure);
    std::optional<Failure> RefusalOf(const RunInput& input) const;
    // The first refusal with the message, of any input.
    std::optional<Failure> RefusalWith(int32_t message) const;

private:
    std::vector<std::pair<RunInput, Failure>> refused_;
};

// The tries of the calling thread's runs so far, and of them those that went
// on past the settling: a try whose settled operands were refused before is
// refused again without its work. For checks that retries repeat no work.
struct BooleanTryCounts {
    uint64_t tries = 0, worked = 0;
};
BooleanTryCounts BooleanTriesMade();

}  // namespace kiv
