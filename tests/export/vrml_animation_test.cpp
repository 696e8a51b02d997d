// The interpolators of objects moved by the range variable: the sample count,
// the key values against the transformation worked out by hand, the mirrored
// return, the keys of objects animated one after another, and a file built
// round them read by the standard reader without a complaint.

#include "export/vrml_animation.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/list.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/text_case.h"
#include "core/vectors.h"
#include "export/vrml_export.h"
#include "protocol/object_store.h"
#include "protocol/protocol_run.h"
#include "protocol/variable_definitions.h"
#include "support/file_bytes.h"
#include "support/headless_fixture.h"
#include "support/protocol_lines.h"
#include "vrml_reader.h"

namespace kiv::test {
namespace {

using Point = std::array<double, 3>;

// The numbers of a list that begins with head and ends at "]", over several lines.
std::vector<double> Numbers(const std::vector<std::string>& lines, const std::string& head) {
    // Text is skipped until the first line that holds head. From there the numbers gather until a
    // line with the closing bracket, which ends the search, so later lists with the same head are
    // not read. Without head the result is empty; without a closing bracket it is whatever was
    // read up to the last line.
    std::vector<double> numbers;
    bool in = false;
    for (const std::string& line : lines) {
        size_t from = 0;
        if (!in) {
            // The heads passed in carry their bracket, so "key [" does not match inside "keyValue
            // [".
            const size_t at = line.find(head);
            if (at == std::string::npos) continue;
            in = true;
            from = at + head.size();
        }
        // The bracket is looked for behind head, or from the start of a continuation line. "
        // key [0,1]" leaves "0,1" to be split.
        const size_t close = line.find(']', from);
        std::stringstream s(line.substr(from, close == std::string::npos ? std::string::npos : close - from));
        std::string item;
        // Commas split first, then blanks, so "0 0 0, 20.0 0.0 0.0 " gives six numbers in one flat
        // list. Callers divide by 3 for points and scales, by 4 for turns. A word that is no
        // number ends its item.
        while (std::getline(s, item, ',')) {
            std::stringstream words(item);
            double x = 0;
            while (words >> x) numbers.push_back(x);
        }
        if (close != std::string::npos) return numbers;
    }
    return numbers;
}

// The whole line must match, leading blanks included, and without the carriage return that the
// exported files put before each line feed. Callers cut that off first.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// What a browser shows of the first object of a file at a fraction of the
// cycle: its points moved by the interpolators' values through the object's
// Transforms, innermost first.
class FileMotion {
public:
    // Transforms are gathered in file order, which for nested nodes is outermost first. Everything
    // named ahead of the first point list counts as enclosing that object, so a file whose first
    // object is not the one under test would be measured wrongly.
    explicit FileMotion(const std::vector<std::string>& lines) : lines_(lines) {
        for (const std::string& line : lines) {
            std::stringstream words(line);
            std::string word, name, field;
            words >> word;
            // The first word decides: on a DEF line the stream has moved on past the name, on a
            // center line it still stands before the three coordinates. A Transform without a
            // center line keeps 0 0 0.
            if (word == "DEF" && words >> name >> word && word == "Transform") transforms_.push_back({name, {}});
            if (word == "center" && !transforms_.empty())
                words >> transforms_.back().center[0] >> transforms_.back().center[1] >> transforms_.back().center[2];
            // Transforms behind this line belong to later objects and must not move these points.
            if (line.find("point [") != std::string::npos) break;
        }
        const std::vector<double> points = Numbers(lines, "point [");
        for (size_t i = 0; i + 2 < points.size(); i += 3) points_.push_back({points[i], points[i + 1], points[i + 2]});
    }

    std::vector<Point> At(double f) const {
        std::vector<Point> moved = points_;
        // The Transform nearest the shape comes last in the list, so walking backwards applies it
        // first. The order matters: a shift inside a turn is carried round by it, a shift outside
        // is not.
        for (auto t = transforms_.rbegin(); t != transforms_.rend(); ++t)
            for (Point& p : moved) p = Moved(*t, f, p);
        return moved;
    }
    const std::vector<Point>& Points() const { return points_; }
    size_t TransformCount() const { return transforms_.size(); }

private:
    struct Transform {
        std::string name;
        Point center;
    };

    // Returns a copy of the lines from the first that holds text to the end of the file, or
    // nothing if no line holds it. Numbers then finds that node's own lists first.
    std::vector<std::string> From(const std::string& text) const {
        const auto at = std::find_if(lines_.begin(), lines_.end(),
                                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
        return {at, lines_.end()};
    }

    // The interpolator's value at f, straight between its keys; a turn keeps its axis.
    std::vector<double> Value(const std::string& interpolator, size_t width, double f) const {
        // The blank after the name keeps T_Objekt_1 from matching T_Objekt_1_2.
        const std::vector<std::string> node = From("DEF " + interpolator + " ");
        const std::vector<double> keys = Numbers(node, "key ["), values = Numbers(node, "keyValue [");
        EXPECT_EQ(values.size(), keys.size() * width) << interpolator;
        // Picks the stretch between keys i and i + 1 that holds f, and stops at the last one so
        // that i + 1 stays in range. It needs two keys or more. With keys 0, 0.5, 1 and f = 0.75,
        // i becomes 1 and t is 0.5; f = 0.5 stays in the first stretch with t = 1.
        size_t i = 0;
        while (i + 2 < keys.size() && keys[i + 1] < f) ++i;
        const double t = (f - keys[i]) / (keys[i + 1] - keys[i]);
        std::vector<double> value(width);
        for (size_t c = 0; c < width; ++c)
            value[c] = values[i * width + c] + t * (values[(i + 1) * width + c] - values[i * width + c]);
        // Blending the angle as a plain number equals a real turn just when both keys share the
        // axis, so the axes are compared here.
        if (width == 4) {
            for (size_t c = 0; c < 3; ++c) EXPECT_EQ(values[i * width + c], values[(i + 1) * width + c]);
        }
        return value;
    }

    // Follows the ROUTE lines backwards: the route that ends at this Transform names the
    // interpolator and the field it drives. A Transform that no interpolator reaches leaves the
    // point where it is. One motion per Transform is assumed; with several routes the last one
    // found would win.
    Point Moved(const Transform& t, double f, Point p) const {
        std::string interpolator, field;
        for (const std::string& line : lines_) {
            std::stringstream words(line);
            std::string route, from, to, target;
            words >> route >> from >> to >> target;
            // Routes from the timer end in .fraction_changed and drop out here. The dot after the
            // name keeps Objekt_1 apart from Objekt_1_2.
            if (route == "ROUTE" && from.ends_with(".value_changed") && target.starts_with(t.name + ".")) {
                interpolator = from.substr(0, from.find('.'));
                field = target.substr(target.find('.') + 1);
            }
        }
        if (interpolator.empty()) return p;
        const Point& c = t.center;
        // A shift does not depend on the center, so it returns before the point is taken relative
        // to it.
        if (field.ends_with("translation")) {
            const std::vector<double> v = Value(interpolator, 3, f);
            return {p[0] + v[0], p[1] + v[1], p[2] + v[2]};
        }
        // Scaling and turning work about the Transform's center: it is taken off here and added
        // back in the return below.
        Point d = {p[0] - c[0], p[1] - c[1], p[2] - c[2]};
        if (field == "scale") {
            const std::vector<double> v = Value(interpolator, 3, f);
            for (size_t k = 0; k < 3; ++k) d[k] *= v[k];
        } else {
            // Any other field is reported as a failure, and the point is then still treated as
            // turned.
            EXPECT_EQ(field, "set_rotation");
            const std::vector<double> v = Value(interpolator, 4, f);
            // The rotation formula below needs an axis of length 1, and a file may give one such
            // as 1 1 1.
            const double length = std::hypot(v[0], v[1], v[2]);
            const double u[3] = {v[0] / length, v[1] / length, v[2] / length};
            const double cs = std::cos(v[3]), sn = std::sin(v[3]);
            const double dot = u[0] * d[0] + u[1] * d[1] + u[2] * d[2];
            const double cross[3] = {u[1] * d[2] - u[2] * d[1], u[2] * d[0] - u[0] * d[2],
                                     u[0] * d[1] - u[1] * d[0]};
            // Rodrigues' formula. The dot and cross products are worked out beforehand because d
            // is overwritten component by component. A quarter turn of (1, 0, 0) about z has dot 0
            // and cross (0, 1, 0), which gives (0, 1, 0).
            for (size_t k = 0; k < 3; ++k) d[k] = d[k] * cs + cross[k] * sn + u[k] * dot * (1 - cs);
        }
        return {c[0] + d[0], c[1] + d[1], c[2] + d[2]};
    }

    // The whole file is kept, because the interpolators and routes are looked up again for every
    // fraction asked for.
    std::vector<std::string> lines_;
    std::vector<Transform> transforms_;
    std::vector<Point> points_;
};

// Cube sets the range variable, builds an object from protocol lines and returns it; Animate
// writes that object's interpolators and routes and leaves its findings in result. A later Animate
// overwrites result, so checks on it belong directly behind the call they are about.
class VrmlAnimationTest : public HeadlessModelTest {
protected:
    // A cube with the given transformation lines, a running 0 .. 1 in steps of 0.25 unless given.
    Objektdaten* Cube(const std::vector<std::string>& transforms, const std::string& range = "a = 0..1,0.25") {
        // The variable has to be defined before the protocol runs, since the lines use it in their
        // expressions.
        variableDefinitions().DefinitionLines = {range};
        // The fatal ASSERT macros need a function returning void, so a failure here is recorded
        // and the helper goes on.
        EXPECT_TRUE(ParseVariableDefinitions()) << model().ErrorText;
        std::vector<std::string> lines = {"EW rot,1,Projekt"};
        lines.insert(lines.end(), transforms.begin(), transforms.end());
        EXPECT_TRUE(RunProtocolLines(lines)) << model().ErrorText;
        return model().ObjectListTail;
    }

    // The name handed over is Objekt_1 whichever cube is passed, so the names in the expected
    // lines do not depend on the cube's place in the model.
    VrmlAnimationLines Animate(Objektdaten* object, const VrmlAnimationOptions& options = {}, Extended scale = 10) {
        VrmlAnimationLines lines;
        EXPECT_TRUE(WriteVrmlAnimation(object, "Objekt_1", scale, options, lines, result)) << model().ErrorText;
        return lines;
    }

    AnimatedObject result;
};

TEST_F(VrmlAnimationTest, LinearMotionsWriteTheirEndsRelativeToTheStart) {
    struct Case {
        std::string line;
        bool back;
        std::string key, keyValue;
    };
    // Shifts are multiplied by the scale of 10: 2 * a ends at 20.0. Scalings are ratios to the
    // start: 0.5 growing to 1 gives 2.0. Turns are radians with a key halfway: 60 degrees give
    // 0.52 and 1.05. With the return, the end value sits at key 0.5 and the start value comes back
    // at 1.
    const std::vector<Case> cases = {
        {"  T(2*a,0,0)", false, "    key [0,1]", "    keyValue [0 0 0, 20.0 0.0 0.0 ]}"},
        {"  T(2*a,0,0)", true, "    key [0,0.5,1]", "    keyValue [0 0 0, 20.0 0.0 0.0, 0 0 0 ]}"},
        {"  S(1+a,1+2*a,1)", false, "    key [0,1]", "    keyValue [1 1 1, 2.0 3.0 1.0 ]}"},
        // The start angle of 30 degrees is in the geometry already: only the 60 degrees move.
        {"  D(0,0,30+60*a)", false, "    key [0,0.5,1]", "    keyValue [0 0 1 0.0,0 0 1 0.52,0 0 1 1.05 ]}"},
        {"  D(0,90*a,0)", true, "    key [0,0.25,0.5,0.75,1]",
         "    keyValue [0 1 0 0.0,0 1 0 0.79,0 1 0 1.57,0 1 0 0.79,0 1 0 0.0 ]}"},
        {"  Z(0.5+0.5*a,0,0,0)", false, "    key [0,1]", "    keyValue [ 1.0 1.0 1.0, 2.0 2.0 2.0 ]}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto lines = Animate(Cube({c.line}), {.returnToStart = c.back});
        // The node's opening line, its keys and its values. The last two are compared as text,
        // which also pins the number of decimals, the blanks and the closing brackets.
        ASSERT_EQ(lines.VrmlInterpolatorLines.size(), 3u);
        EXPECT_EQ(lines.VrmlInterpolatorLines[1], c.key);
        EXPECT_EQ(lines.VrmlInterpolatorLines[2], c.keyValue);
    }
}

TEST_F(VrmlAnimationTest, UnevenMotionIsWrittenSampleBySample) {
    // x = 4 a², world scale 10, a = 0, 0.25, ..., 1.
    const auto lines = Animate(Cube({"  T(4*a*a,0,0)"}));
    EXPECT_EQ(lines.VrmlInterpolatorLines[0], "  DEF T_Objekt_1 PositionInterpolator {");
    const std::vector<double> keys = Numbers(lines.VrmlInterpolatorLines, "key [");
    ASSERT_EQ(keys.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(keys[i], i / 4.0, 1e-9);
    const std::vector<double> values = Numbers(lines.VrmlInterpolatorLines, "keyValue [");
    ASSERT_EQ(values.size(), 15u);
    // The expected x values are 0, 2.5, 10, 22.5 and 40. Two end keys alone would put the middle
    // at 20 instead of 10.
    for (size_t i = 0; i < 5; ++i) {
        const double a = i / 4.0;
        EXPECT_NEAR(values[3 * i], 40 * a * a, 1e-4);
        EXPECT_EQ(values[3 * i + 1], 0);
    }
    EXPECT_EQ(result.kind, AnimatedKind::None);  // a translation needs no center
    EXPECT_TRUE(result.animated);
}

TEST_F(VrmlAnimationTest, ReturnToTheStartMirrorsTheSamples) {
    const auto lines = Animate(Cube({"  T(4*a*a,0,0)"}), {.returnToStart = true});
    const std::vector<double> keys = Numbers(lines.VrmlInterpolatorLines, "key [");
    const std::vector<double> values = Numbers(lines.VrmlInterpolatorLines, "keyValue [");
    ASSERT_EQ(keys.size(), 9u);
    EXPECT_EQ(keys.back(), 1.0);
    ASSERT_EQ(values.size(), 27u);
    // The turning point is not repeated, so five samples become nine: sample 5 equals sample 3,
    // and sample 8 equals sample 0.
    for (size_t j = 0; j < 4; ++j) EXPECT_EQ(values[3 * (5 + j)], values[3 * (3 - j)]);
}

TEST_F(VrmlAnimationTest, LongTurnsGetKeysAtMostAQuarterTurnApart) {
    // The turned field is the one using the variable, not the first that is not 0.
    const auto lines = Animate(Cube({"  D(0,30,720*a)"}));
    EXPECT_EQ(lines.VrmlInterpolatorLines[0], "  DEF D_Objekt_1 OrientationInterpolator {");
    const std::vector<double> values = Numbers(lines.VrmlInterpolatorLines, "keyValue [");
    ASSERT_EQ(values.size() % 4, 0u);
    const size_t n = values.size() / 4;
    EXPECT_EQ(n, 9u);  // 720 degrees in quarter turns
    // The angle runs on past a full turn: the last key is 8 * Pi / 2, four times Pi. Interpolators
    // take the shorter way between two orientations, so keys a whole turn apart would show no
    // motion at all.
    for (size_t i = 0; i < n; ++i) {
        EXPECT_EQ(values[4 * i + 2], 1);
        EXPECT_NEAR(values[4 * i + 3], i * Pi / 2, 1e-4);
    }
    EXPECT_EQ(result.kind, AnimatedKind::D);
    ASSERT_EQ(result.startParameters.size(), 3u);
    // The start values keep all three arguments of the line, including the fixed 30 degrees that
    // are not animated.
    EXPECT_NEAR(static_cast<double>(result.startParameters[1]), 30, 1e-9);
    // A negative turn is no shorter.
    const auto back = Animate(Cube({"  D(0,0,-720*a)"}));
    EXPECT_EQ(Numbers(back.VrmlInterpolatorLines, "keyValue [").size(), 36u);
}

TEST_F(VrmlAnimationTest, ScalingFromZeroIsRefusedWithAMessage) {
    // The keys are ratios to the start, and a start of 0 has none. The harmless scaling in front
    // makes sure the message quotes the line that failed.
    Objektdaten* cube = Cube({"  S(1,1,1)", "  S(a,a,1)"}, "a = 0..1,0.25");
    VrmlAnimationLines lines;
    EXPECT_FALSE(WriteVrmlAnimation(cube, "Objekt_1", 10, {}, lines, result));
    EXPECT_NE(model().ErrorText.find("S(a,a,1)"), std::string::npos);
    // The flag has to be reset on the way out of a failure as well.
    EXPECT_EQ(model().AnimationRunning, 0);
}

TEST_F(VrmlAnimationTest, LinesWithoutTheRangeVariableDoNotAnimate) {
    Objektdaten* cube = Cube({"  T(2,0,0)"});
    const auto lines = Animate(cube);
    EXPECT_FALSE(result.animated);
    EXPECT_TRUE(lines.VrmlInterpolatorLines.empty());
    EXPECT_TRUE(lines.VrmlRouteLines.empty());
    EXPECT_FALSE(ProtocolHasAnimatedTransform(model().ProtocolHead, model().ProtocolTail));
    // The object itself is not needed here: the check below reads the protocol's text.
    Cube({"  T(2*a,0,0)"});
    EXPECT_TRUE(ProtocolHasAnimatedTransform(model().ProtocolHead, model().ProtocolTail));
    EXPECT_EQ(AnimatedLineKind("\"  T(2*a,0,0)"), AnimatedKind::None);  // faded out
    EXPECT_EQ(AnimatedLineKind("' T(2*a,0,0)"), AnimatedKind::None);
    // Small letters count too, and DG must not be taken for D.
    EXPECT_EQ(AnimatedLineKind("  dg(90*a,0,0,0,0,0,1)"), AnimatedKind::DG);
}

TEST_F(VrmlAnimationTest, TimersAndRoutes) {
    // A turn, then a shift: the order of one Transform.
    Objektdaten* cube = Cube({"  D(0,0,90*a)", "  T(2*a,0,0)"});
    const auto shared = Animate(cube);
    // Two routes per motion: the timer's fraction feeds the interpolator, and the interpolator's
    // value feeds the Transform. The touch sensor starts the timer once for both.
    EXPECT_EQ(shared.VrmlRouteLines,
              (std::vector<std::string>{"  ROUTE Objekt_1_ts.touchTime TO timer.set_startTime",
                                        "  ROUTE timer.fraction_changed TO D_Objekt_1.set_fraction",
                                        "  ROUTE D_Objekt_1.value_changed TO Objekt_1.set_rotation",
                                        "  ROUTE timer.fraction_changed TO T_Objekt_1.set_fraction",
                                        "  ROUTE T_Objekt_1.value_changed TO Objekt_1.set_translation"}));
    // A VRML Transform scales first, then turns, then shifts, so a turn followed by a shift fits
    // into one.
    EXPECT_TRUE(result.nested.empty());
    // A shift, then a turn, or a turn and a scaling about different centres: one Transform each.
    Animate(Cube({"  T(2*a,0,0)", "  D(0,0,90*a)"}));
    EXPECT_EQ(result.nested.size(), 2u);
    Animate(Cube({"  Z(1+a,1,0,0)", "  D(0,0,90*a)"}));
    // Z scales about (1, 0, 0) here while the turn goes about the origin, and a Transform has a
    // single center. With Z about the origin, as in the next case, both fit into one again.
    EXPECT_EQ(result.nested.size(), 2u);
    Animate(Cube({"  Z(1+a,0,0,0)", "  D(0,0,90*a)"}));
    EXPECT_TRUE(result.nested.empty());
    // Two translations: each line moves a Transform of its own.
    const auto twice = Animate(Cube({"  T(2*a,0,0)", "  T(0,a,0)"}));
    EXPECT_EQ(twice.VrmlRouteLines,
              (std::vector<std::string>{"  ROUTE Objekt_1_ts.touchTime TO timer.set_startTime",
                                        "  ROUTE timer.fraction_changed TO T_Objekt_1_2.set_fraction",
                                        "  ROUTE T_Objekt_1_2.value_changed TO Objekt_1_2.set_translation",
                                        "  ROUTE timer.fraction_changed TO T_Objekt_1_3.set_fraction",
                                        "  ROUTE T_Objekt_1_3.value_changed TO Objekt_1_3.set_translation"}));
    ASSERT_EQ(result.nested.size(), 2u);
    EXPECT_EQ(result.nested[1].name, "Objekt_1_3");
    // This animates the first cube again, the one with a turn and a shift, now with a timer of its
    // own.
    const auto own = Animate(cube, {.seconds = 0, .repeat = true, .individualTimers = true, .allowStopStart = true});
    EXPECT_EQ(own.VrmlRouteLines[1], "  DEF Objekt_1_timer TimeSensor {");
    EXPECT_EQ(own.VrmlRouteLines[2], "    cycleInterval 4");
    EXPECT_EQ(own.VrmlRouteLines[3], "    loop TRUE");
    EXPECT_TRUE(Has(own.VrmlRouteLines, "  field SFNode k USE Objekt_1_timer"));
    EXPECT_TRUE(Has(own.VrmlRouteLines, "  ROUTE Objekt_1_s.stop TO Objekt_1_timer.stopTime"));
    // Two motions of one object still share one sensor, so its name is defined once.
    EXPECT_EQ(std::count(own.VrmlRouteLines.begin(), own.VrmlRouteLines.end(), "  DEF Objekt_1_timer TimeSensor {"),
              1);
}

TEST_F(VrmlAnimationTest, ObjectsAnimatedByTurnsGetTheirOwnSlots) {
    for (int k = 1; k <= 3; ++k) {
        std::vector<std::string> lines = {"  DEF T_Objekt_" + std::to_string(k) + " PositionInterpolator {",
                                          "    key [0,1]", "    keyValue [0 0 0, 1.0 0.0 0.0 ]}"};
        EXPECT_EQ(ObjectNumberOfDefLine(lines[0]), k);
        // Slot k of n maps a key to (k - 1 + key) / n: for k = 2 of 3 the keys 0 and 1 become 1/3
        // and 2/3. The values stay as they are.
        ShiftKeyLines(lines, k, 3);
        const std::vector<double> keys = Numbers(lines, "key [");
        ASSERT_EQ(keys.size(), 2u);
        EXPECT_NEAR(keys[0], (k - 1) / 3.0, 1e-5);
        EXPECT_NEAR(keys[1], k / 3.0, 1e-5);
        EXPECT_EQ(lines[2], "    keyValue [0 0 0, 1.0 0.0 0.0 ]}");
    }
    // Sampled lists over several lines shift too.
    std::vector<std::string> sampled = {"    key [ 0.0, 0.5,", "      1.0]", "    keyValue [1 2 3]}"};
    ShiftKeyLines(sampled, 2, 2);
    // Second slot of two: 0, 0.5 and 1 become 0.5, 0.75 and 1.
    EXPECT_EQ(Numbers(sampled, "key ["), (std::vector<double>{0.5, 0.75, 1.0}));
    EXPECT_EQ(ObjectNumberOfDefLine("  DEF T_Objekt_x PositionInterpolator {"), 0);
    // The number ends at the next underscore, so the suffix of a nested Transform does not count.
    // A name without digits there gives 0, as above.
    EXPECT_EQ(ObjectNumberOfDefLine("  DEF T_Objekt_12_3 PositionInterpolator {"), 12);
}

TEST_F(VrmlAnimationTest, TheStandardReaderAcceptsTheLines) {
    // One line per field in the Transform's order: the object's own Transform takes every motion.
    Objektdaten* cube = Cube({"  S(1+a,1,1)", "  D(0,0,720*a)", "  T(4*a*a,0,0)"});
    const auto lines = Animate(cube, {.returnToStart = true, .allowStopStart = true});
    EXPECT_TRUE(result.nested.empty());
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kiv_vrml_animation";
    std::filesystem::create_directories(folder);
    // The test's name and the process id keep runs at the same time from sharing a file.
    const std::string path = (folder / (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                                        std::to_string(::getpid()) + ".wrl"))
                                 .string();
    {
        // The inner block closes the stream, so the file is complete before the reader opens it.
        std::ofstream out(path, std::ios::binary);
        // The nodes that the routes refer to must be defined earlier in the file: the timer, the
        // object and its touch sensor here, then the interpolators ahead of the routes.
        out << "#VRML V2.0 utf8\r\nDEF timer TimeSensor { cycleInterval 8 }\r\n"
            << "DEF Objekt_1 Transform {\r\n children [\r\n DEF Objekt_1_ts TouchSensor { enabled TRUE }\r\n"
            << " Shape { geometry Box { } }\r\n]}\r\n";
        for (const auto& line : lines.VrmlInterpolatorLines) out << line << "\r\n";
        for (const auto& line : lines.VrmlRouteLines) out << line << "\r\n";
    }
    EXPECT_EQ(VrmlReaderErrors(path), "");
    std::filesystem::remove(path);
}

TEST_F(VrmlAnimationTest, TheExportWritesTheModelAtTheStartAndTheMotionsAfterTheLastObject) {
    variableDefinitions().DefinitionLines = {"a = 0..1,0.25"};
    ASSERT_TRUE(ParseVariableDefinitions());
    // Three moving objects and a fourth that stands still. The fourth must get neither a touch
    // sensor nor the transparency, hence the count of 3 below.
    ASSERT_TRUE(RunProtocolLines({"EW rot,1,Projekt", "  T(2*a,0,0)", "EW blau,1,Projekt", "  D(0,0,90*a)",
                                  "EW rot,1,Projekt", "  S(1+a,1,1)", "EW blau,1,Projekt"}));
    ASSERT_NEAR(static_cast<double>(model().ObjectListHead->xMin), 2, 1e-9);  // the range's end outside the export
    VrmlOptions options;
    options.exportAnimations = true;
    options.animateByTurns = true;
    options.transparentAnimated = true;
    int32_t failures = 0;
    const std::string file = VrmlFileText(options, failures);
    std::vector<std::string> lines;
    std::stringstream s(file);
    // The file's lines end in a carriage return and a line feed; getline leaves the first of the
    // two, which is cut off here.
    for (std::string line; std::getline(s, line);) lines.push_back(line.substr(0, line.size() - 1));
    EXPECT_TRUE(Has(lines, "  DEF timer TimeSensor {"));
    EXPECT_TRUE(Has(lines, " DEF Objekt_1_ts TouchSensor { enabled TRUE }"));
    EXPECT_FALSE(Has(lines, " DEF Objekt_4_ts TouchSensor { enabled TRUE }"));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "    transparency 0.50"), 3);
    // Three objects by turns: the translation in the first third of the cycle.
    const std::vector<double> keys = Numbers(lines, "key [");
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_NEAR(keys[1], 1 / 3.0, 1e-5);
    // The box of the model at the start is 0 .. 2 wide: 10 units a side in the file, centred.
    EXPECT_NE(file.find("-5.0"), std::string::npos);
    EXPECT_EQ(file.find("1.66667"), std::string::npos);  // where the end would put it
    EXPECT_EQ(model().AnimationRunning, 0);
    // The head is read afresh from the model, because the export rebuilds the objects.
    ASSERT_NE(model().ObjectListHead, nullptr);
    EXPECT_NEAR(static_cast<double>(model().ObjectListHead->xMin), 2, 1e-9);  // rebuilt at the end again

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kiv_vrml_animation";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / ("export" + std::to_string(::getpid()) + ".wrl")).string();
    {
        std::ofstream out(path, std::ios::binary);
        out << file;
    }
    EXPECT_EQ(VrmlReaderErrors(path), "");
    std::filesystem::remove(path);
}

TEST_F(VrmlAnimationTest, NestedTransformsComposeTheMotionsInTheirOrder) {
    // Two independent ways to the same points are compared: the motions read back from the written
    // file, and the model built anew with the variable fixed at the matching value.
    struct Case {
        std::vector<std::string> lines;
        bool back;
    };
    const std::vector<Case> cases = {
        {{"  T(2*a,0,0)", "  T(0,3*a*a,0)"}, false},
        {{"  D(0,0,90*a)", "  DG(60*a,1,0,0,1,1,1)"}, true},
        {{"  T(a,0,0)", "  D(0,0,90*a)", "  T(0,a,0)"}, false},  // the turn carries the first shift along
        {{"  S(1+a,1,1)", "  Z(1+a,1,0,0)"}, false},
        // One line per field, but not in the order of one Transform's fields.
        {{"  T(2*a,0,0)", "  D(0,0,90*a)"}, false},
        {{"  D(0,0,90*a)", "  S(1+a,1,1)"}, true},
        {{"  Z(1+a,1,0,0)", "  D(0,0,90*a)"}, false},
    };
    const std::string path = ::testing::TempDir() + "composed" + std::to_string(::getpid()) + ".wrl";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.front() + c.lines.back());
        // Each case needs an empty model: FileMotion looks at the first object of the file, which
        // would otherwise be the cube of an earlier case.
        ModelTest::TearDown();
        SetUp();
        Cube(c.lines);
        VrmlOptions options;
        options.exportAnimations = true;
        options.returnToStart = c.back;
        options.allowStopStart = c.back;
        ASSERT_TRUE(ExportVrml(true, options, path)) << model().ErrorText;
        EXPECT_EQ(VrmlReaderErrors(path), "");
        std::vector<std::string> lines;
        std::stringstream file(FileBytes(path));
        for (std::string line; std::getline(file, line);) lines.push_back(line.substr(0, line.size() - 1));
        const FileMotion motion(lines);
        // The object's own Transform and one more for each line, including the cases with one line
        // per field in the wrong order.
        EXPECT_EQ(motion.TransformCount(), c.lines.size() + 1);
        // The file's world from the model at the start, where the cycle begins.
        const auto modelAt = [&](double a) {
            // The range gives way to a single value, and running the whole protocol again places
            // the object there. The points are copied out, so they outlast the next call, which
            // clears the model again.
            variableDefinitions().DefinitionLines = {"a = " + Trim(FormatNumber(5, a))};
            EXPECT_TRUE(ParseVariableDefinitions()) << model().ErrorText;
            ClearModel();
            const ListEnds<Texte> all{model().ProtocolHead, model().ProtocolTail};
            EXPECT_TRUE(RunProtocol("kvp", 0, all) && RunProtocol("kvp", 1, all)) << model().ErrorText;
            std::vector<Point> points;
            for (const PointNode* p : Walk(model().ObjectListTail->firstPoint, model().ObjectListTail->lastPoint))
                points.push_back({double(p->position.x), double(p->position.y), double(p->position.z)});
            return points;
        };
        const std::vector<Point> start = modelAt(0), file0 = motion.Points();
        ASSERT_EQ(start.size(), file0.size());
        ASSERT_GE(start.size(), 2u);
        // The export picks its own scale, so it is measured on the distance between the first two
        // points, in the file and in the model. The two lists must run in the same order, and
        // those points must differ. The shift drops out below, where positions are taken relative
        // to the first point.
        const double scale = std::hypot(file0[1][0] - file0[0][0], file0[1][1] - file0[0][1],
                                        file0[1][2] - file0[0][2]) /
                             std::hypot(start[1][0] - start[0][0], start[1][1] - start[0][1],
                                        start[1][2] - start[0][2]);
        for (const double f : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            // With the return, the variable runs up in the first half of the cycle and down in the
            // second: fractions 0.25 and 0.75 both mean a = 0.5, and 1 means 0 again.
            const double a = !c.back ? f : f <= 0.5 ? 2 * f : 2 - 2 * f;
            const std::vector<Point> expected = modelAt(a), shown = motion.At(f);
            ASSERT_EQ(expected.size(), shown.size());
            // Turns with linear keys carry two decimals: 0.005 on a radius of up to 17.
            for (size_t i = 0; i < shown.size(); ++i)
                for (size_t k = 0; k < 3; ++k)
                    EXPECT_NEAR(shown[i][k], file0[0][k] + scale * (expected[i][k] - start[0][k]), 0.1)
                        << "fraction " << f << " point " << i;
        }
    }
    std::filesystem::remove(path);
}

TEST_F(VrmlAnimationTest, AMotionThatCannotBeWrittenKeepsTheOldFileAndTheModel) {
    // The scaling starts at 0 and so has no ratio to write. The cube still exists, because outside
    // the export the variable stands at its end, 1.
    Objektdaten* cube = Cube({"  S(a,a,1)"});
    ASSERT_NE(cube, nullptr);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kiv_vrml_animation";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / ("failed" + std::to_string(::getpid()) + ".wrl")).string();
    {
        std::ofstream out(path, std::ios::binary);
        out << "old";
    }
    VrmlOptions options;
    options.exportAnimations = true;
    EXPECT_FALSE(ExportVrml(true, options, path));
    EXPECT_NE(model().ErrorText.find("S(a,a,1)"), std::string::npos);
    std::ifstream in(path, std::ios::binary);
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ(kept, "old");
    EXPECT_EQ(model().AnimationRunning, 0);
    // The pointer from Cube was good for the check at the top; after the export the object is
    // looked up again, since the failed attempt rebuilds the model too.
    ASSERT_NE(model().ObjectListHead, nullptr);
    EXPECT_NEAR(static_cast<double>(model().ObjectListHead->xMax), 1, 1e-9);  // rebuilt at a = 1
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace kiv::test
