#pragma once
// Reading a binary STL file back in the tests: our own plain reader for the
// bytes, and admesh, the standard reader, for what a printer's software sees.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kiv::test {

struct StlFacetRead {
    std::array<float, 3> normal{};
    std::array<std::array<float, 3>, 3> corners{};
    uint16_t attribute = 0;
};

struct StlRead {
    bool ok = false;  // the length agrees with the count
    std::string header;  // the 80 bytes
    std::vector<StlFacetRead> facets;
};

StlRead ReadStl(const std::string& path);

// The volume enclosed by the facets, taken with the sign of their turn:
// positive when every facet turns outwards.
double SignedVolume(const StlRead& stl);

// The facets' edges, corner to corner, by how they are run: `turned` run by
// two facets more one way than the other (a facet turned against its
// neighbours), `open` once more one way than the other (a gap, as where a
// facet of no area was left out).
struct FacetEdgeRuns {
    long turned = 0, open = 0;
};
FacetEdgeRuns RunsOfFacetEdges(const StlRead& stl);

// The facets whose corners, as the file holds them, lie on one line.
long FacetsWithoutArea(const StlRead& stl);

// What admesh reports of the file before it repairs anything.
struct AdmeshReport {
    bool ran = false;  // admesh was found and read the file
    std::string output;
    long facets = -1;
    long disconnectedFacets = -1;
    double volume = 0;
    long normalsFixed = -1, facetsReversed = -1, backwardsEdges = -1;
};

AdmeshReport RunAdmesh(const std::string& path);

}  // namespace kiv::test
