#pragma once
// Whole files read and written as bytes, for tests that check what was saved.

#include <string>

namespace kiv::test {

// Empty when the file cannot be read.
std::string FileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);

}  // namespace kiv::test
