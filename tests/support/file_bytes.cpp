/*
 * Copies whole files to and from strings in binary mode, so no line end is translated; writing
 * replaces the old content.
 */
#include "support/file_bytes.h"

#include <fstream>
#include <sstream>

namespace kiv::test {

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace kiv::test
