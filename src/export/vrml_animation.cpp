/*
 * Animates an object in a VRML file when transform lines of its protocol depend on a user variable
 * with a range. WriteVrmlAnimation finds that variable, evaluates the dependent lines across the
 * range, and then writes an interpolator per line with the timer, script and routes that drive it.
 * Sampling redefines the variable in the shared model state, so it runs inside a SamplingScope,
 * and errors travel through the model's ErrorText. ShiftKeyLines and ObjectNumberOfDefLine work on
 * the text of lines already written.
 */
#include "export/vrml_animation.h"

#include <cmath>

#include "core/status_texts.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/formula_parser.h"
#include "core/text_case.h"
#include "core/variables.h"
#include "export/vrml_transform_order.h"
#include "protocol/variable_definitions.h"

namespace kiv {
namespace {

// Callers join these texts without a separator, so they count on FormatNumber to keep neighbouring
// numbers apart.
std::string FN(int decimals, Extended x) { return FormatNumber(decimals, x); }

std::string Keyword(const std::string& line) {
    const size_t open = line.find('(');
    return open == std::string::npos ? std::string() : UpperCase(Trim(line.substr(0, open)));
}

// Runs from the first opening bracket to the last closing one, so nested brackets stay whole:
// "T(A*(1+2),0,0)" gives "A*(1+2),0,0". Missing or reversed brackets give an empty text.
std::string ParameterText(const std::string& line) {
    const size_t open = line.find('(');
    const size_t close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close <= open) return {};
    return line.substr(open + 1, close - open - 1);
}

// The parameters at the top level of the brackets.
std::vector<std::string> ParameterFields(const std::string& line) {
    // Begins with one field, so the result has at least one, which is empty when there are no
    // parameters.
    std::vector<std::string> fields(1);
    int depth = 0;
    for (char c : ParameterText(line)) {
        if (c == '(') ++depth;
        if (c == ')') --depth;
        // A comma inside nested brackets belongs to its field: "F(1,2),0,0" splits into "F(1,2)",
        // "0" and "0".
        if (c == ',' && depth == 0) {
            fields.emplace_back();
            continue;
        }
        fields.back() += c;
    }
    return fields;
}

// DG takes an angle and two points on its axis, Z a factor and three more values; the other kinds
// take one value per coordinate.
int32_t ParameterCount(AnimatedKind kind) { return kind == AnimatedKind::DG ? 7 : kind == AnimatedKind::Z ? 4 : 3; }
bool IsRotation(AnimatedKind kind) { return kind == AnimatedKind::D || kind == AnimatedKind::DG; }
bool HasThreeComponents(AnimatedKind kind) { return kind == AnimatedKind::T || kind == AnimatedKind::S; }

const char* Prefix(AnimatedKind kind) {
    switch (kind) {
        case AnimatedKind::T: return "T_";
        case AnimatedKind::D: return "D_";
        case AnimatedKind::DG: return "DG_";
        default: return "Z_";
    }
}

// The field of a D line that the variable turns; the axis is field + 1.
int32_t RotatedField(const std::string& line) {
    // The first of the three fields that uses variables is taken: D(0,A,0) with a variable A gives
    // 1, the y axis.
    const std::vector<std::string> fields = ParameterFields(line);
    for (size_t i = 0; i < fields.size() && i < 3; ++i)
        if (UsesVariables(fields[i], 1)) return static_cast<int32_t>(i);
    return 0;
}

// The variable that drives the animation. Its range may run downwards if the step is negative too:
// 10 to 0 by -5 gives three samples.
struct RangeOfVariable {
    std::string name, startText;
    Extended start = 0, end = 0, step = 0;
};

bool FindRange(RangeOfVariable& range) {
    const auto& list = variables().UserVariableList;
    const int32_t index = FindRangeVariable(list, range.startText, range.start, range.end, range.step);
    // Built-in variables come first in the list, so a lower index means that no user variable has
    // a range. The test must precede the list access below.
    if (index < model().BuiltinVariableCount) return false;
    range.name = list[static_cast<size_t>(index)].Name;
    return true;
}

// The range variable stands for its current value while sampling; afterwards
// the list is rebuilt at its start and the flag restored.
class SamplingScope {
public:
    SamplingScope() : running_(model().AnimationRunning) { model().AnimationRunning = 1; }
    ~SamplingScope() {
        // Parsing the definitions again may change ErrorText, so the message of a failed sample is
        // put aside and set back for the caller.
        const std::string error = model().ErrorText;
        ParseVariableDefinitions();
        model().ErrorText = error;
        model().AnimationRunning = running_;
    }
    // A copy would rebuild the list and restore the flag a second time.
    SamplingScope(const SamplingScope&) = delete;
    SamplingScope& operator=(const SamplingScope&) = delete;

private:
    uint8_t running_;
};

// Redefines the variable as v, then evaluates the line's parameters with it. The value reaches the
// parser as text with five decimals, so a third is sampled as 0.33333. When the evaluation fails,
// ErrorText receives the message and the line that caused it.
bool ParametersAt(const RangeOfVariable& range, Extended v, const std::string& line, int32_t count,
                  std::vector<Extended>& values) {
    if (!ParseVariableDefinitions(Trim(FN(5, v)), range.name)) return false;
    std::string message;
    const int32_t open = static_cast<int32_t>(line.find('(')) + 1;
    if (EvaluateParameterList(line, count, values, open, message)) return true;
    model().ErrorText = message + "\n" + line;
    return false;
}

constexpr TextPair ZeroStartText = {"The animation cannot start from a scale of 0.",
                                    "Die Animation kann nicht bei einem Maßstab 0 beginnen."};

// A scale is animated as a factor on the start value: from 2 to 3 gives 1.5. A start within
// Epsilon of zero has no such factor, so it ends the export of this animation with a message.
bool Ratio(Extended value, Extended start, const std::string& line, Extended& ratio) {
    if (fabsl(start) < Epsilon) {
        model().ErrorText = CurrentText(ZeroStartText) + "\n" + line;
        return false;
    }
    ratio = value / start;
    return true;
}

// One protocol line evaluated across the range. The samples are changes against `start`: T, D and
// DG begin at 0, S and Z at 1. Kinds with a single value use component 0 alone.
struct LineSamples {
    AnimatedKind kind = AnimatedKind::None;
    int32_t field = 0;  // the single value's parameter
    std::vector<Extended> start;
    std::vector<AnimationSample> samples;  // forward only
};

// Converts parameters into a change against l.start, which must be filled before. Translations are
// lengths and take the model's scale; ratios and angles do not depend on it. A D line going from
// 30 to 120 degrees gives 90 degrees, stored as 1.5708 radians.
bool SampleValue(const LineSamples& l, const std::vector<Extended>& p, Extended scale, const std::string& line,
                 AnimationSample& sample) {
    sample = {0, 0, 0};
    switch (l.kind) {
        case AnimatedKind::T:
            for (size_t c = 0; c < 3; ++c) sample[c] = (p[c] - l.start[c]) * scale;
            return true;
        case AnimatedKind::S:
            for (size_t c = 0; c < 3; ++c)
                if (!Ratio(p[c], l.start[c], line, sample[c])) return false;
            return true;
        case AnimatedKind::Z: return Ratio(p[0], l.start[0], line, sample[0]);
        default: {
            const auto f = static_cast<size_t>(l.field);
            sample[0] = (p[f] - l.start[f]) * DegToRad;
            return true;
        }
    }
}

// Evaluates the line at n evenly spaced values; n must be at least 2, since the spacing divides by
// n - 1. May be called again on the same LineSamples with a finer n, which replaces the earlier
// samples.
bool SampleLine(const RangeOfVariable& range, const std::string& line, int32_t n, Extended scale, LineSamples& l) {
    const int32_t count = ParameterCount(l.kind);
    if (!ParametersAt(range, range.start, line, count, l.start)) return false;
    l.samples.clear();
    std::vector<Extended> p;
    for (int32_t i = 0; i < n; ++i) {
        // Spaced by the count rather than the step, so the last sample falls on the end value even
        // if the step does not divide the range: 0 to 10 by 3 gives 0, 3.33, 6.67 and 10.
        const Extended v = range.start + i * (range.end - range.start) / (n - 1);
        AnimationSample sample;
        if (!ParametersAt(range, v, line, count, p) || !SampleValue(l, p, scale, line, sample)) return false;
        l.samples.push_back(sample);
    }
    return true;
}

// A rotation step of more than a quarter turn could be taken the short way round.
int32_t RotationSubdivision(const LineSamples& l) {
    Extended largest = 0;
    for (size_t i = 1; i < l.samples.size(); ++i)
        largest = std::max(largest, fabsl(l.samples[i][0] - l.samples[i - 1][0]));
    // Into how many parts a step must be cut to stay within a quarter turn: a half turn gives 2.
    // Epsilon keeps rounding noise from turning an exact 2 into 3.
    return largest > Pi / 2 + Epsilon ? static_cast<int32_t>(ceill(largest / (Pi / 2) - Epsilon)) : 1;
}

// A D line turns about a coordinate axis. For DG the axis is the second point minus the first,
// both taken at the range's start, so it stays fixed during the animation.
std::string AxisText(const LineSamples& l) {
    if (l.kind == AnimatedKind::D) return l.field == 0 ? "1 0 0" : l.field == 1 ? "0 1 0" : "0 0 1";
    return Trim(FN(4, l.start[4] - l.start[1]) + FN(4, l.start[5] - l.start[2]) + FN(4, l.start[6] - l.start[3]));
}

// VRML wants three scale factors, so the one of a Z line is written three times; a rotation is its
// axis followed by the angle in radians.
std::string SampleText(const LineSamples& l, const AnimationSample& s, int decimals) {
    if (HasThreeComponents(l.kind)) return FN(decimals, s[0]) + FN(decimals, s[1]) + FN(decimals, s[2]);
    if (l.kind == AnimatedKind::Z) return FN(decimals, s[0]) + FN(decimals, s[0]) + FN(decimals, s[0]);
    return AxisText(l) + FN(decimals, s[0]);
}

// Writes the first and last sample and leaves the rest to the viewer's linear interpolation. A
// rotation gets a key halfway as well, so that a turn of up to Pi is split into steps the viewer
// cannot take the other way round. With `back` the same keys follow in reverse: start, half, end,
// half, start.
void WriteLinear(const LineSamples& l, bool back, std::vector<std::string>& out) {
    const bool rotation = IsRotation(l.kind);
    if (rotation)
        out.push_back(back ? "    key [0,0.25,0.5,0.75,1]" : "    key [0,0.5,1]");
    else
        out.push_back(back ? "    key [0,0.5,1]" : "    key [0,1]");
    const AnimationSample& last = l.samples.back();
    std::string line = "    keyValue [";
    if (HasThreeComponents(l.kind)) {
        const std::string none = l.kind == AnimatedKind::T ? "0 0 0" : "1 1 1";
        line += none + "," + SampleText(l, last, 5) + (back ? ", " + none : std::string());
    } else if (l.kind == AnimatedKind::Z) {
        const std::string none = FN(4, 1) + FN(4, 1) + FN(4, 1);
        line += none + "," + SampleText(l, last, 4) + (back ? "," + none : std::string());
    } else {
        const std::string axis = AxisText(l);
        const std::string start = axis + FN(2, 0), half = axis + FN(2, last[0] / 2), end = axis + FN(2, last[0]);
        const std::string third = l.kind == AnimatedKind::DG ? ", " : ",";
        line += start + "," + half + "," + end + (back ? third + half + "," + start : std::string());
    }
    out.push_back(line + " ]}");
}

// Writes `count` items, at least one, broken into lines of perLine. The last item is written apart
// because it takes `close` instead of a comma; with 13 items at 12 a line it stands alone on the
// second line.
template <class Text>
void WriteList(const std::string& head, const std::string& indent, size_t perLine, size_t count, Text text,
               const std::string& close, std::vector<std::string>& out) {
    std::string line = head;
    for (size_t i = 0; i + 1 < count; ++i) {
        line += text(i) + ",";
        if (i % perLine == perLine - 1) {
            out.push_back(line);
            line = indent;
        }
    }
    out.push_back(line + text(count - 1) + close);
}

void WriteSampled(const LineSamples& l, const std::vector<AnimationSample>& all, bool back,
                  std::vector<std::string>& out) {
    const size_t count = all.size();
    // Keys are spread evenly from 0 to 1, one per sample: five samples give 0, 0.25, 0.5, 0.75 and
    // 1. The last is written as a literal so that it is exactly 1.
    WriteList("    key [", back ? "       " : "      ", 12, count,
              [&](size_t i) { return i + 1 == count ? std::string(" 1.0") : FN(5, Extended(i) / Extended(count - 1)); },
              "]", out);
    WriteList("    keyValue [", "      ", 4, count, [&](size_t i) { return SampleText(l, all[i], 5); }, "]}", out);
}

// Names the timer that drives the object's interpolators. An individual timer is written at the
// first call and reused afterwards, with timerWritten carrying that between calls; the shared
// "timer" is only named here. It must run before WriteRoutes, whose script and routes refer to the
// node.
std::string TimerOf(const std::string& name, const VrmlAnimationOptions& options, VrmlAnimationLines& lines,
                    bool& timerWritten) {
    if (!options.individualTimers) return "timer";
    const std::string timer = name + "_timer";
    if (timerWritten) return timer;
    timerWritten = true;
    auto& r = lines.VrmlRouteLines;
    r.push_back(" ");
    r.push_back("  DEF " + timer + " TimeSensor {");
    r.push_back("    cycleInterval " + IntToText(options.seconds > 0 ? options.seconds : 4));
    // "#" starts a comment in VRML, so without repeat the field keeps its default and the timer
    // runs once.
    r.push_back(options.repeat ? "    loop TRUE" : "    #loop TRUE");
    r.push_back("  }");
    return timer;
}

struct AnimatedLine {
    int32_t index = 0;  // among the object's lines, from 1
    LineSamples samples;
};

bool SampleAnimatedLines(const Objektdaten* object, const RangeOfVariable& range, int32_t n, Extended scale,
                         std::vector<AnimatedLine>& animated) {
    int32_t lineIndex = 0;
    for (const Texte* t = object->firstLine; t; t = t->next) {
        // Lines that are not animated count too, so the index is the line's place in the object,
        // as used in the names of nested transforms.
        ++lineIndex;
        const AnimatedKind kind = AnimatedLineKind(t->line);
        if (kind != AnimatedKind::None) {
            LineSamples l;
            l.kind = kind;
            l.field = kind == AnimatedKind::D ? RotatedField(t->line) : 0;
            const std::string line = Trim(t->line);
            if (!SampleLine(range, line, n, scale, l)) return false;
            // A step too wide for a viewer is sampled again more finely. Each interval is cut into
            // the same number of parts, so the earlier points are kept: 3 samples cut in 2 become
            // 5.
            if (IsRotation(kind) && RotationSubdivision(l) > 1)
                if (!SampleLine(range, line, (n - 1) * RotationSubdivision(l) + 1, scale, l)) return false;
            animated.push_back({lineIndex, std::move(l)});
        }
        if (t == object->lastLine) break;
    }
    return true;
}

// Several steps need a Transform each unless a single one can show them all, judged by their kinds
// and their centres at the range's start.
bool NeedsNesting(const std::vector<AnimatedLine>& animated) {
    std::vector<AnimatedStep> steps;
    for (const AnimatedLine& a : animated)
        steps.push_back({a.samples.kind, CentreOfLine(a.samples.kind, a.samples.start)});
    return !OneTransformShowsSteps(steps);
}

// Connects touch sensor, timer, interpolator and transform. The routes that start the timer are
// written for the object's first animated line alone, as its lines share one timer; each line adds
// its own fraction and value routes.
void WriteRoutes(const std::string& name, const std::string& timer, const std::string& interpolator,
                 const std::string& transform, AnimatedKind kind, const VrmlAnimationOptions& options, bool first,
                 std::vector<std::string>& r) {
    // With stop and start allowed, the sensor drives the script, which then sets the timer's start
    // and stop times. Otherwise a touch starts the timer directly.
    if (first && options.allowStopStart) {
        AppendStopStartScript(name, timer, r);
        r.push_back("  ROUTE " + name + "_ts.isActive TO " + name + "_s.isActive");
        r.push_back("  ROUTE " + name + "_s.start TO " + timer + ".startTime");
        r.push_back("  ROUTE " + name + "_s.stop TO " + timer + ".stopTime");
    } else if (first) {
        r.push_back("  ROUTE " + name + "_ts.touchTime TO " + timer + ".set_startTime");
    }
    r.push_back("  ROUTE " + timer + ".fraction_changed TO " + interpolator + ".set_fraction");
    // An exposed field of VRML takes events under its plain name as well as with "set_", so both
    // spellings reach the same field.
    const std::string target = kind == AnimatedKind::T ? (options.allowStopStart ? ".translation" : ".set_translation")
                               : IsRotation(kind)      ? ".set_rotation"
                                                       : ".scale";
    r.push_back("  ROUTE " + interpolator + ".value_changed TO " + transform + target);
}

}  // namespace

// None for empty lines, lines that begin with a quote, END, and transforms whose parameters use no
// variable: with a variable A, T(A,0,0) is animated while T(1,0,0) is not.
AnimatedKind AnimatedLineKind(const std::string& line) {
    const std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == '\'' || trimmed[0] == '"' || UpperCase(trimmed) == "END")
        return AnimatedKind::None;
    const std::string keyword = Keyword(trimmed);
    AnimatedKind kind = keyword == "T"    ? AnimatedKind::T
                        : keyword == "S"  ? AnimatedKind::S
                        : keyword == "D"  ? AnimatedKind::D
                        : keyword == "DG" ? AnimatedKind::DG
                        : keyword == "Z"  ? AnimatedKind::Z
                                          : AnimatedKind::None;
    if (kind != AnimatedKind::None && !UsesVariables(ParameterText(trimmed), 1)) kind = AnimatedKind::None;
    return kind;
}

// Searches up to and including `last`, or to the end of the list if `last` is not met; an empty
// list gives false.
bool ProtocolHasAnimatedTransform(const Texte* first, const Texte* last) {
    for (const Texte* line = first; line; line = line->next) {
        if (AnimatedLineKind(line->line) != AnimatedKind::None) return true;
        if (line == last) break;
    }
    return false;
}

// Whether the two end samples are enough, which holds when all steps equal the first within
// Epsilon. Two samples are linear by themselves, yet a rotation must still pass the check of its
// total angle.
bool IsLinearSampling(AnimatedKind kind, const std::vector<AnimationSample>& samples) {
    const size_t n = samples.size();
    if (n < 2) return true;
    const size_t components = HasThreeComponents(kind) ? 3 : 1;
    for (size_t i = 2; i < n; ++i)
        for (size_t c = 0; c < components; ++c)
            if (fabsl((samples[i][c] - samples[i - 1][c]) - (samples[1][c] - samples[0][c])) >= Epsilon) return false;
    // Each half of a three-key rotation must stay within a quarter turn.
    return !IsRotation(kind) || fabsl(samples[n - 1][0] - samples[0][0]) <= Pi + Epsilon;
}

// Reads the digits after "kt_": "DEF kt_12_3 Transform {" gives 12. Returns 0 when there is no
// such name or no number follows.
int32_t ObjectNumberOfDefLine(const std::string& line) {
    const size_t at = line.find("kt_");
    if (at == std::string::npos) return 0;
    const size_t begin = at + 3;
    // A line's own Transform adds "_" and the line's number to the object's name.
    const size_t end = line.find_first_of(" _", begin);
    int32_t n = 0;
    return TryParseInteger(line.substr(begin, end == std::string::npos ? std::string::npos : end - begin), n) ? n : 0;
}

// Squeezes the keys of a finished animation into part k, counted from 1, of m equal parts, so that
// several can follow one another on one timer. Key 0.5 in part 2 of 4 becomes (2 - 1 + 0.5) / 4 =
// 0.375. The keyValue lists stay as they are; m must not be 0.
void ShiftKeyLines(std::vector<std::string>& lines, int32_t k, int32_t m) {
    // Key lists may run over several lines, so this remembers from line to line whether the
    // closing bracket is still to come.
    bool inKeys = false;
    for (std::string& line : lines) {
        const size_t head = line.find("key [");
        const bool starts = head != std::string::npos && line.find("keyValue") == std::string::npos;
        if (!starts && !inKeys) continue;
        const size_t from = starts ? head + 5 : 0;
        const bool closes = line.find(']', from) != std::string::npos;
        std::string body = line.substr(from, closes ? line.find(']', from) - from : std::string::npos);
        std::string shifted;
        size_t begin = 0;
        while (begin <= body.size()) {
            size_t comma = body.find(',', begin);
            if (comma == std::string::npos) comma = body.size();
            const std::string item = Trim(body.substr(begin, comma - begin));
            Extended key = 0;
            // The empty item after a comma at a line's end is passed over; that comma was already
            // kept with the item before it.
            if (!item.empty() && TryParseNumber(item, key))
                shifted += Trim(FN(5, (k - 1 + key) / m)) + (comma < body.size() ? "," : "");
            begin = comma + 1;
        }
        line = line.substr(0, from) + shifted + (closes ? line.substr(line.find(']', from)) : std::string());
        inKeys = !closes;
    }
}

// Each press reverses `on` and sends the stop time. Letting go while `on` is false sets the start
// back by the part already played: at fraction 0.25 of a 4 second cycle the start lies 1 second
// before the press, so the movement goes on from there. USE needs the timer to be defined earlier
// in the file.
void AppendStopStartScript(const std::string& name, const std::string& timer, std::vector<std::string>& lines) {
    lines.insert(lines.end(), {"DEF " + name + "_s Script {", "  eventIn SFBool isActive",
                               "  field SFNode k USE " + timer, "  field SFBool on TRUE", "  eventOut SFTime stop",
                               "  eventOut SFTime start", "  url \"javascript:", "    function isActive (v,t) {",
                               "      d = k.cycleInterval;", "      c = k.fraction_changed;",
                               "      if (v == true) {stop = t; on = !on; if (c == 1.0) c = 0.; }",
                               "      if (v == false && on == false) { ",
                               "        start = stop - (c*d); stop = 0; } } \" }"});
}

// Returns true with result.animated false when there is nothing to animate, and false when a
// sample fails. Nothing is added to `lines` in either case, since all sampling is done before
// writing starts.
bool WriteVrmlAnimation(const Objektdaten* object, const std::string& name, Extended scale,
                        const VrmlAnimationOptions& options, VrmlAnimationLines& lines, AnimatedObject& result) {
    result = {};
    RangeOfVariable range;
    if (!FindRange(range) || range.step == 0 || range.end == range.start) return true;
    // Steps plus one: 0 to 360 by 90 gives 5 samples. A step that points away from the end, or is
    // over twice the range, leaves fewer than 2 and counts as no animation.
    const int32_t n = static_cast<int32_t>(lroundl((range.end - range.start) / range.step)) + 1;
    if (n < 2) return true;
    // Lives until the function returns, so the variable and the flag are restored on failure as
    // well.
    const SamplingScope scope;
    std::vector<AnimatedLine> animated;
    if (!SampleAnimatedLines(object, range, n, scale, animated)) return false;
    bool timerWritten = false, routed = false;
    const bool nested = NeedsNesting(animated);
    for (const AnimatedLine& a : animated) {
        const LineSamples& l = a.samples;
        const AnimatedKind kind = l.kind;
        result.animated = true;
        // The kind and start parameters come from the last animated line that is not a T;
        // translations leave them alone.
        if (kind != AnimatedKind::T) {
            result.kind = kind;
            result.startParameters = l.start;
        }
        // Nested lines get a Transform each, named with the line's number; otherwise all
        // interpolators drive the object's own.
        const std::string transform = nested ? name + "_" + IntToText(a.index) : name;
        if (nested) result.nested.push_back({transform, kind, l.start});
        const std::string timer = TimerOf(name, options, lines, timerWritten);
        const std::string interpolator = Prefix(kind) + transform;
        auto& out = lines.VrmlInterpolatorLines;
        out.push_back("  DEF " + interpolator +
                      (IsRotation(kind) ? " OrientationInterpolator {" : " PositionInterpolator {"));
        if (IsLinearSampling(kind, l.samples)) {
            WriteLinear(l, options.returnToStart, out);
        } else {
            // The way back repeats the samples in reverse without doubling the turning point: a,
            // b, c becomes a, b, c, b, a.
            std::vector<AnimationSample> all = l.samples;
            if (options.returnToStart)
                for (size_t j = l.samples.size() - 1; j-- > 0;) all.push_back(l.samples[j]);
            WriteSampled(l, all, options.returnToStart, out);
        }
        WriteRoutes(name, timer, interpolator, transform, kind, options, !routed, lines.VrmlRouteLines);
        routed = true;
    }
    return true;
}

}  // namespace kiv
