/*
 * Rewrites transformation parameters as text rather than evaluating them, so formulas and
 * variables survive into the new lines. A parameter string is split into its parts, each part is
 * changed for the wanted copy, and the parts are joined into a line again. Since a part may itself
 * be a formula, it is bracketed wherever a product could tear it apart. Input in a user system
 * becomes sums of products along the world axes.
 */
#include "kernel/transform_lines.h"

#include "core/list.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/text_case.h"
#include "core/variables.h"
#include "core/vectors.h"
#include "protocol/protocol_append.h"
#include "protocol/variable_definitions.h"

namespace kiv {

namespace {

bool HasSign(const std::string& p) { return p.find_first_of("+-") != std::string::npos; }

// With k = 3, "50" becomes "3*50" and "a+b" becomes "3*(a+b)"; without the brackets only a would
// be multiplied.
std::string Multiplied(int k, const std::string& p) {
    return std::to_string(k) + (HasSign(p) ? "*(" + p + ")" : "*" + p);
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string s;
    for (size_t i = 0; i < parts.size(); ++i) s += (i ? "," : "") + parts[i];
    return s;
}

// k = 3 turns "1.5" into "1.5*1.5*1.5"; a k below 2 gives the factor once.
std::string Power(int k, const std::string& p) {
    const std::string factor = HasSign(p) ? "(" + p + ")" : p;
    std::string s = factor;
    for (int i = 1; i < k; ++i) s += "*" + factor;
    return s;
}

// Turns about more than one axis do not add up to one turn by the multiplied
// angles; only repeating the whole line gives the k-th copy.
bool TurnsAboutSeveralAxes(const std::vector<std::string>& angles) {
    int turning = 0;
    for (const std::string& angle : angles) {
        Extended value = 0;
        // A text that is no plain number counts as a turn, because its value is not known here:
        // "0,0,45" has one turn, "0,a,45" has two.
        if (!TryParseNumber(Trim(angle), value) || value != 0) ++turning;
    }
    return turning > 1;
}

std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == ',') parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

}  // namespace

std::vector<std::string> SplitParameters(const std::string& parameters) {
    // Starting with one part means that even an empty text yields one, so callers may use front()
    // unchecked.
    std::vector<std::string> parts(1);
    int depth = 0;
    for (const char c : parameters) {
        if (c == '(') ++depth;
        if (c == ')') --depth;
        // Only a comma at depth 0 separates: "f(a,b),3" gives "f(a,b)" and "3".
        if (c == ',' && depth == 0) parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

std::vector<std::string> CopyTransformLines(const std::string& code, const std::string& parameters, int k) {
    const auto line = [&code](const std::string& p) { return "  " + code + "(" + p + ")"; };
    if (k <= 1 || code == "SP") return {line(parameters)};
    std::vector<std::string> p = SplitParameters(parameters);
    if (code == "M" || (code == "D" && TurnsAboutSeveralAxes(p)))
        return std::vector<std::string>(static_cast<size_t>(k), line(parameters));
    // T with "10,a+b,0" and k = 2 gives "  T(2*10,2*(a+b),2*0)".
    if (code == "T" || code == "D")
        for (std::string& each : p) each = Multiplied(k, each);
    else if (code == "DG")
        p.front() = Multiplied(k, p.front());
    else if (code == "Z")
        p.front() = Power(k, p.front());
    // A code not named above reaches this point with its parameters unchanged.
    return {line(Joined(p))};
}

std::string CopyHeader(const std::string& header, const CopyStyle& style) {
    const size_t blank = header.find(' ');
    const std::string name = header.substr(0, blank);
    std::vector<std::string> own = SplitAtCommas(blank == std::string::npos ? "" : header.substr(blank + 1));
    // Fields missing from a short header become empty and any beyond the third are dropped, so the
    // indexes below are valid.
    own.resize(3);
    const std::string colour = style.colour.empty() ? own[0] : style.colour;
    const std::string width = style.width == 0 ? (own[1].empty() ? "1" : own[1]) : std::to_string(style.width);
    const std::string group = style.group.empty() ? own[2] : style.group;
    return name + " " + colour + "," + width + "," + group;
}

std::string AnimationVariableName() {
    std::vector<Tvarliste>& list = variables().UserVariableList;
    std::string text;
    Extended value = 0, end = 0, step = 0;
    int32_t index = FindRangeVariable(list, text, value, end, step);
    if (index < 0) index = AddRangeVariable("w");
    // The index is still negative when no variable could be added; the plain name then stands in.
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)].Name : "w";
}

std::string TranslationInUserSystem(const std::string& x, const std::string& y, const std::string& z,
                                    const BKSliste& system) {
    const Vector3 axes[3] = {system.xAxis, system.yAxis, system.zAxis};
    const auto component = [](const Vector3& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; };
    std::string s;
    for (int i = 0; i < 3; ++i) {
        const auto c = [&](int a) { return FormatNumberDefault(component(axes[a], i)); };
        // Each pass writes one world component. Both factors are bracketed, as the input may be a
        // sum and the coefficient negative. The system's origin is left out, since a translation
        // is a direction and not a point.
        s += "(" + x + ")*(" + c(0) + ") + (" + y + ")*(" + c(1) + ") + (" + z + ")*(" + c(2) + ")";
        if (i < 2) s += " ,";
    }
    return s;
}

std::string MirrorPlaneInUserSystem(int plane, const BKSliste& system) {
    const Vector3 normal = plane == 0 ? system.zAxis : plane == 1 ? system.xAxis : system.yAxis;
    // The plane holds the points p with normal·p = d, and the origin is one of them: normal
    // (0,0,1) and origin (2,3,5) give d = 5.
    const Extended d = VecDot(normal, system.origin);
    return FormatNumberDefault(normal.x) + "," + FormatNumberDefault(normal.y) + "," +
           FormatNumberDefault(normal.z) + "," + FormatNumberDefault(d);
}

}  // namespace kiv
