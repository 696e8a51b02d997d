#pragma once
// Parsers of the built-in names that carry their sizes: PR6G2, PY5G1, DZ1, DK,
// POLY7, KUGEL16, HKU16G1, PARA8G0. A number may be the name of a user variable
// whose value text is a whole number (PRaG2).
//
// Each parser expects an upper-cased name and works on it trimmed. It clears kind
// and recognised first and writes n and m only when it recognises the name.

#include <cstdint>
#include <string>

namespace kiv {

// PR<n>G<m> (kind "PR", m 0 … 2) and PY<n>G<m> (kind "PY", m 0 … 1), n ≥ 3.
void ParsePrismPyramidName(const std::string& name, std::string& kind, int32_t& n, bool& recognised,
                           int32_t& m);
// DZ<m> (kind "PR") and DK<m> (kind "PY") with n −40; DZ alone is DZ2, DK alone DK1.
void ParseCylinderConeName(const std::string& name, std::string& kind, int32_t& n, bool& recognised,
                           int32_t& m);
// POLY<n>, n ≥ 3; kind "POLY".
void ParsePolygonName(const std::string& name, std::string& kind, int32_t& n, bool& recognised);
// KUGEL<v> (v a multiple of 4, at least 8): n v div 2 + 1, m v; KUGEL alone: n 21, m 40.
void ParseSphereName(const std::string& name, std::string& kind, int32_t& n, bool& recognised,
                     int32_t& m);
// HKU<n>G<m> and PARA<n>G<m> (n a multiple of 4, at least 8; m 0 or 1): kind
// HKUG0, HKUG1, PARA0 or PARA1. Sets NormalisedBuiltinName to the prefix as soon as
// the name begins with one.
void ParseDomeName(const std::string& name, std::string& kind, int32_t& n, bool& recognised,
                   int32_t& m);

// The keyword and numbers the object builder asks the catalogue with for a
// built-in name: the first parser that recognises the upper-cased name, in the
// order prism/pyramid, cylinder/cone, polygon, dome, sphere; else the trimmed name
// with n 40 and m 0.
struct ParsedBuiltinName {
    std::string keyword;
    int32_t n = 40;
    int32_t m = 0;
};
ParsedBuiltinName ParseBuiltinName(const std::string& name);

}  // namespace kiv
