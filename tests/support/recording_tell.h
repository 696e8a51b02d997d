#pragma once
// A tell that keeps what it hears, for a test to read.

#include <vector>

#include "core/outcome.h"

namespace kiv::test {

inline Tell Recorder(std::vector<Failure>& told) {
    return [&told](const Failure& failure) { told.push_back(failure); };
}

}  // namespace kiv::test
