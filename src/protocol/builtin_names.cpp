/*
 * Takes apart built-in names that carry numbers and hands back a generator kind with the numbers n
 * and m. The parsers share one pattern: test the prefix, cut out the number fields, check their
 * ranges and write n and m only when the checks have passed. ParseBuiltinName() relies on that,
 * since it passes the same variables from one parser to the next until one succeeds.
 * ParseDomeName() also writes the shared normalised name.
 */
#include "protocol/builtin_names.h"

#include "core/number_format.h"
#include "core/text_case.h"
#include "core/variables.h"
#include "protocol/builtin_catalogue.h"

namespace kiv {

namespace {

// A number field of a name: a whole number, or the name of a variable whose
// value text is one.
bool ReadNumberField(const std::string& field, int32_t& value) {
    std::string text = field;
    Extended variableValue = 0;
    std::string valueText;
    // A variable name wins over reading the field as a number, and its value text must itself be a
    // whole number.
    if (FindVariable(text, variables().UserVariableList, variableValue, valueText) >= 0) text = valueText;
    int32_t number = 0;
    int32_t error = 0;
    ParseWholeNumber(text, number, error);
    if (error != 0) return false;
    value = number;
    return true;
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The text from position from up to (not including) position to; empty when to
// lies before from.
std::string Field(const std::string& text, size_t from, size_t to) {
    // An empty field, as in PRG2, ends here; with to before from the unsigned difference would
    // wrap round.
    if (to <= from || from >= text.size()) return std::string();
    return text.substr(from, to - from);
}

std::string After(const std::string& text, size_t from) {
    // substr() throws when from lies beyond the end.
    return from >= text.size() ? std::string() : text.substr(from);
}

bool IsMultipleOfFourFromEight(int32_t v) { return v >= 8 && v % 4 == 0; }

}  // namespace

void ParsePrismPyramidName(const std::string& name, std::string& kind, int32_t& n, bool& recognised,
                           int32_t& m) {
    kind.clear();
    recognised = false;
    const std::string u = Trim(name);
    std::string found;
    if (StartsWith(u, "PR")) found = "PR";
    else if (StartsWith(u, "PY")) found = "PY";
    else return;
    // The first G separates the fields: PR6G2 has it at index 3, giving 6 and 2. A variable in the
    // first field therefore cannot have a G in its name.
    const size_t g = u.find('G');
    if (g == std::string::npos) return;
    int32_t sides = 0;
    int32_t caps = 0;
    if (!ReadNumberField(Field(u, 2, g), sides) || sides <= 2) return;
    if (!ReadNumberField(After(u, g + 1), caps)) return;
    const int32_t maxCaps = found == "PR" ? 2 : 1;
    if (caps < 0 || caps > maxCaps) return;
    kind = found;
    n = sides;
    m = caps;
    recognised = true;
}

void ParseCylinderConeName(const std::string& name, std::string& kind, int32_t& n, bool& recognised,
                           int32_t& m) {
    kind.clear();
    recognised = false;
    std::string u = Trim(name);
    std::string found;
    if (StartsWith(u, "DZ")) found = "PR";
    else if (StartsWith(u, "DK")) found = "PY";
    else return;
    if (u.size() == 2) u += found == "PR" ? "2" : "1";
    int32_t caps = 0;
    if (!ReadNumberField(After(u, 2), caps)) return;
    const int32_t maxCaps = found == "PR" ? 2 : 1;
    if (caps < 0 || caps > maxCaps) return;
    kind = found;
    // The sign is the only thing in the result that tells DZ2 from PR40G2, as both come out with
    // kind PR and m 2.
    n = -40;
    m = caps;
    recognised = true;
}

void ParsePolygonName(const std::string& name, std::string& kind, int32_t& n, bool& recognised) {
    kind.clear();
    recognised = false;
    const std::string u = Trim(name);
    if (!StartsWith(u, "POLY")) return;
    int32_t corners = 0;
    if (!ReadNumberField(After(u, 4), corners) || corners <= 2) return;
    kind = "POLY";
    n = corners;
    recognised = true;
}

void ParseSphereName(const std::string& name, std::string& kind, int32_t& n, bool& recognised,
                     int32_t& m) {
    kind.clear();
    recognised = false;
    const std::string u = Trim(name);
    if (!StartsWith(u, "KUGEL")) return;
    if (u.size() == 5) {
        n = 21;
        m = 40;
    } else {
        int32_t v = 0;
        if (!ReadNumberField(After(u, 5), v) || !IsMultipleOfFourFromEight(v)) return;
        // KUGEL16 gives n 9 and m 16; the values above for KUGEL alone fit the same rule with 40.
        n = v / 2 + 1;
        m = v;
    }
    kind = "KUGEL";
    recognised = true;
}

void ParseDomeName(const std::string& name, std::string& kind, int32_t& n, bool& recognised,
                   int32_t& m) {
    kind.clear();
    recognised = false;
    const std::string u = Trim(name);
    std::string found;
    size_t numberStart = 0;
    if (StartsWith(u, "HKU")) {
        // Written before the numbers are checked, so it stays behind when the name is then
        // rejected; ParametricNameType() clears it in that case.
        builtinNames().NormalisedBuiltinName = "HKU";
        found = "HKUG";
        numberStart = 3;
    } else if (StartsWith(u, "PARA")) {
        builtinNames().NormalisedBuiltinName = "PARA";
        found = "PARA";
        numberStart = 4;
    } else {
        return;
    }
    // Neither prefix contains a G, so the first one is the separator. The HKU kind does gain one:
    // HKU16G1 yields HKUG1, the spelling in the generator table.
    const size_t g = u.find('G');
    if (g == std::string::npos) return;
    int32_t divisions = 0;
    int32_t closed = 0;
    if (!ReadNumberField(Field(u, numberStart, g), divisions) || !IsMultipleOfFourFromEight(divisions)) return;
    if (!ReadNumberField(After(u, g + 1), closed) || (closed != 0 && closed != 1)) return;
    kind = found + (closed == 1 ? "1" : "0");
    n = divisions;
    m = closed;
    recognised = true;
}

ParsedBuiltinName ParseBuiltinName(const std::string& name) {
    const std::string u = UpperCase(name);
    ParsedBuiltinName result;
    std::string kind;
    bool recognised = false;
    // These values survive failed parsers, so TORUS comes out as TORUS with n 40 and m 0, while
    // DZ1 becomes PR with n -40 and m 1.
    int32_t n = 40;
    int32_t m = 0;
    ParsePrismPyramidName(u, kind, n, recognised, m);
    if (!recognised) ParseCylinderConeName(u, kind, n, recognised, m);
    if (!recognised) ParsePolygonName(u, kind, n, recognised);
    if (!recognised) ParseDomeName(u, kind, n, recognised, m);
    if (!recognised) ParseSphereName(u, kind, n, recognised, m);
    result.keyword = recognised ? kind : Trim(u);
    result.n = n;
    result.m = m;
    return result;
}

}  // namespace kiv
