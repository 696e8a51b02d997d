#pragma once
// The bytes of a binary STL file from the collected facets: an 80-byte header,
// the facet count and 50 bytes per facet, little-endian whatever the machine.

#include <string>

namespace kiv {

inline constexpr size_t StlHeaderSize = 80;
inline constexpr size_t StlFacetSize = 50;

// Header, count and every facet of StlFacetsHead .. StlFacetsTail.
std::string StlFileBytes();

}  // namespace kiv
