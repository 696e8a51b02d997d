/*
 * Joins a relative name to a directory that the build sets by macro, with one slash between.
 */
#include "support/paths.h"

namespace kiv::test {

std::string SourcePath(const std::string& relative) { return std::string(KIV_SOURCE_DIR) + "/" + relative; }
std::string FixturePath(const std::string& name) { return std::string(KIV_FIXTURES) + "/" + name; }
std::string KivdumpPath() { return KIV_KIVDUMP; }

}  // namespace kiv::test
