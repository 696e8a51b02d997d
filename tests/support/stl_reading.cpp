/*
 * Parses a binary STL file into facets, measures those facets, and reads the report that the
 * admesh program prints. ReadStl gives the StlRead that the three measuring functions take; they
 * change nothing in it and may be called in any order. They do not look at `ok`, but a file that
 * fails the length checks leaves no facets, so each of them then gives zero. RunAdmesh works apart
 * from this on the path alone and picks its numbers out of the printed text by label.
 */
#include "support/command_output.h"
#include "support/file_bytes.h"
#include "support/stl_reading.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

namespace kiv::test {

namespace {

// The highest byte goes in first and is shifted up by those after it, so the machine's own byte
// order plays no part: the bytes 2C 01 give 1 << 8 | 0x2C = 300. Without the cast a byte from 0x80
// up could be negative and set all the bits above it. The caller sees to it that `at + size` lies
// within the bytes.
uint32_t LittleEndian(const std::string& bytes, size_t at, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

float FloatAt(const std::string& bytes, size_t at) {
    const uint32_t raw = LittleEndian(bytes, at, 4);
    float value = 0;
    std::memcpy(&value, &raw, 4);
    return value;
}

// Locale-free: a test before may have left a German locale behind.
double NumberAfter(const std::string& line, size_t at) {
    // from_chars skips no blanks, so they are passed over here. With nothing behind them, or no
    // number there, the value stays -1.
    at = line.find_first_not_of(' ', at);
    double value = -1;
    if (at != std::string::npos) std::from_chars(line.data() + at, line.data() + line.size(), value);
    return value;
}

// The number after the colon that follows the label on the last line holding it.
double Field(const std::string& output, const std::string& label) {
    double value = -1;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t at = line.find(label);
        if (at == std::string::npos) continue;
        // The colon is sought from the label on, so one earlier in the line does not count.
        const size_t colon = line.find(':', at);
        if (colon != std::string::npos) value = NumberAfter(line, colon + 1);
    }
    return value;
}

}  // namespace

StlRead ReadStl(const std::string& path) {
    const std::string bytes = FileBytes(path);
    StlRead stl;
    if (bytes.size() < 84) return stl;
    stl.header = bytes.substr(0, 80);
    const uint32_t count = LittleEndian(bytes, 80, 4);
    // The exact length bounds all the reads below: two facets need 84 + 50 * 2 = 184 bytes. The
    // count is widened first so that a large one does not wrap in 32 bits. On a mismatch the
    // header is kept, but `ok` stays false.
    if (bytes.size() != 84 + 50 * static_cast<size_t>(count)) return stl;
    for (uint32_t i = 0; i < count; ++i) {
        const size_t at = 84 + 50 * static_cast<size_t>(i);
        StlFacetRead f;
        // Within a record of 50 bytes the normal begins at 0, the corners at 12, 24 and 36, and
        // the attribute at 48.
        for (int k = 0; k < 3; ++k) f.normal[k] = FloatAt(bytes, at + 4 * k);
        for (int c = 0; c < 3; ++c)
            for (int k = 0; k < 3; ++k) f.corners[c][k] = FloatAt(bytes, at + 12 + 12 * c + 4 * k);
        f.attribute = static_cast<uint16_t>(LittleEndian(bytes, at + 48, 2));
        stl.facets.push_back(f);
    }
    stl.ok = true;
    return stl;
}

// Taken about the first corner: about the origin, a solid far from it would
// give the rounding of its large products.
double SignedVolume(const StlRead& stl) {
    if (stl.facets.empty()) return 0;
    const auto& o = stl.facets.front().corners[0];
    const auto at = [&o](const std::array<float, 3>& p) {
        return std::array<double, 3>{double(p[0]) - o[0], double(p[1]) - o[1], double(p[2]) - o[2]};
    };
    double sum = 0;
    for (const StlFacetRead& f : stl.facets) {
        const auto a = at(f.corners[0]), b = at(f.corners[1]), c = at(f.corners[2]);
        // Six times the signed volume of the tetrahedron from the common corner to this facet; the
        // division by 6 waits for the end. For a = (1,0,0), b = (0,1,0), c = (0,0,1) the term is
        // 1.
        sum += a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
               a[2] * (b[0] * c[1] - b[1] * c[0]);
    }
    return sum / 6;
}

FacetEdgeRuns RunsOfFacetEdges(const StlRead& stl) {
    using Corner = std::array<float, 3>;
    std::map<std::pair<Corner, Corner>, long> runs;  // forward less backward, lower corner first
    for (const StlFacetRead& f : stl.facets)
        for (int i = 0; i < 3; ++i) {
            const Corner& a = f.corners[i];
            const Corner& b = f.corners[(i + 1) % 3];
            // Both directions share one key, so two neighbours turned alike cancel to 0. Two equal
            // corners make no edge and are left out. Corners meet only where their floats are
            // equal; there is no tolerance.
            if (a < b) ++runs[{a, b}];
            else if (b < a) --runs[{b, a}];
        }
    FacetEdgeRuns counts;
    for (const auto& [edge, balance] : runs) {
        if (balance == 1 || balance == -1) ++counts.open;
        else if (balance != 0) ++counts.turned;
    }
    return counts;
}

long FacetsWithoutArea(const StlRead& stl) {
    long count = 0;
    for (const StlFacetRead& f : stl.facets) {
        // Differences of floats are exact in long doubles, and so nearly their products.
        long double u[3], v[3];
        for (int k = 0; k < 3; ++k) {
            u[k] = static_cast<long double>(f.corners[1][k]) - f.corners[0][k];
            v[k] = static_cast<long double>(f.corners[2][k]) - f.corners[0][k];
        }
        // The cross product is compared with zero part by part, and the truth value adds 0 or 1. A
        // facet with two equal corners is counted as well.
        count += u[1] * v[2] == u[2] * v[1] && u[2] * v[0] == u[0] * v[2] && u[0] * v[1] == u[1] * v[0];
    }
    return count;
}

AdmeshReport RunAdmesh(const std::string& path) {
    AdmeshReport report;
    // Checks only: the numbers describe the file as written.
    const std::string command = "admesh --exact --nearby --normal-directions --normal-values '" + path + "' 2>&1";
    const CommandOutput output = RunCommand(command);
    report.output = output.out;
    // A zero exit status is not enough: the label must have been printed too. The fields below are
    // filled in either case, and those whose label is missing become -1, the volume included.
    report.ran = output.status == 0 && report.output.find("Number of facets") != std::string::npos;
    report.facets = static_cast<long>(Field(report.output, "Number of facets"));
    report.disconnectedFacets = static_cast<long>(Field(report.output, "Total disconnected facets"));
    report.volume = Field(report.output, "Volume");
    report.normalsFixed = static_cast<long>(Field(report.output, "Normals fixed"));
    report.facetsReversed = static_cast<long>(Field(report.output, "Facets reversed"));
    report.backwardsEdges = static_cast<long>(Field(report.output, "Backwards edges"));
    return report;
}

}  // namespace kiv::test
