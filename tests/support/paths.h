#pragma once
// Where the tests find the source tree, the fixtures and kivdump. Kept out of
// every other file's compile flags so that those compile alike in any clone.

#include <string>

namespace kiv::test {

std::string SourcePath(const std::string& relative);
std::string FixturePath(const std::string& name);
std::string KivdumpPath();

}  // namespace kiv::test
