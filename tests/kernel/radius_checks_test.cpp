// The radius checks of a pipe surface against radii whose signs are known.

#include "kernel/radius_checks.h"

#include <gtest/gtest.h>

#include "core/message_catalogue.h"
#include "core/preferences.h"
#include "kernel/polyline_objects.h"
#include "support/headless_fixture.h"

namespace kiv {
namespace {

using RadiusCheckTest = test::HeadlessModelTest;

// A check that passes comes back with position 0 and an empty text. A zero radius is let through
// at one end of the range, but neither at both ends nor in between.
TEST_F(RadiusCheckTest, RadiusFunctions) {
    // Set ahead of the table, because MessageText(139) is fetched while the table is being filled.
    prefs().CurrentLanguage = 0;
    struct Case {
        const char* r;
        const char* start;
        const char* end;
        const char* count;
        int32_t pos;
        std::string text;
    };
    // The fourth formula bottoms out at 0.01 for t = 0.5 and passes; the fifth lacks that 0.01,
    // touches 0 at the same place and fails. The counts 0 and -3 go with t+1, which is positive
    // over the whole range, so that only the count can be the cause.
    const std::vector<Case> cases = {
        {"t", "0", "1", "10", 0, ""},                          // zero at the start only
        {"1-t", "0", "1", "10", 0, ""},                        // a cone tip at the end
        {"t-0.5", "0", "1", "10", RadiusNotPositivePos, RadiusNotPositiveText},
        {"(t-0.5)*(t-0.5)+0.01-0.01*0", "0", "1", "10", 0, ""},
        {"(t-0.5)*(t-0.5)", "0", "1", "10", RadiusNotPositivePos, RadiusNotPositiveText},  // 0 inside
        {"0*t", "0", "1", "10", RadiusNotPositivePos, RadiusNotPositiveText},              // 0 at both ends
        {"t", "0", "0.05", "10", 1, MessageText(139)},
        {"t+1", "0", "1", "0", 1, SampleCountText},
        {"t+1", "0", "1", "-3", 1, SampleCountText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r + std::string(" ") + c.count);
        const RadiusFunctionCheck check = CheckRadiusFunction(c.r, c.start, c.end, c.count);
        EXPECT_EQ(check.errorPos, c.pos);
        EXPECT_EQ(check.errorText, c.text);
    }
    const RadiusFunctionCheck cone = CheckRadiusFunction("2-t", "0", "2", "4");
    EXPECT_DOUBLE_EQ(static_cast<double>(cone.startRadius), 2.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(cone.endRadius), 0.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(cone.count), 4.0);
}

// The formula breaks off after the plus sign. Its error position must differ from
// RadiusNotPositivePos, so that a caller can tell a formula that can't be read from a radius that
// is too small.
TEST_F(RadiusCheckTest, AFormulaFaultKeepsItsPosition) {
    const RadiusFunctionCheck check = CheckRadiusFunction("t+", "0", "1", "10");
    EXPECT_GT(check.errorPos, 0);
    EXPECT_NE(check.errorPos, RadiusNotPositivePos);
    EXPECT_FALSE(check.errorText.empty());
}

// Each profile is a polyline with x = 0, 1, 2 and so on, y = 0 and the radii as z; the argument 3
// below picks z as the radius.
TEST_F(RadiusCheckTest, ProfilesInTheirCoordinate) {
    struct Case {
        matrix radii;  // the z coordinates along x
        bool valid;
    };
    const std::vector<Case> cases = {
        {{1, 0}, true},          // a cone tip
        {{0, 1, 2}, true},
        {{1, -0.5, 1}, false},
        {{1, 0, 1}, false},      // 0 inside
        {{0, 0}, false},
        {{-1, 1}, false},
    };
    for (const Case& c : cases) {
        matrix x, y;
        for (size_t i = 0; i < c.radii.size(); ++i) {
            x.push_back(static_cast<Extended>(i));
            y.push_back(0);
        }
        Objektdaten* profile = CreatePolylineObject(0, "rot", 1, "Projekt", false, nullptr, nullptr, x, y, c.radii);
        ASSERT_NE(profile, nullptr);
        // Start values no valid case expects: the check has to write both radii and clear the text
        // itself, or a valid profile fails here.
        Extended r0 = -9, r1 = -9;
        std::string error = "x";
        CheckRadiusProfile(*profile, 3, r0, r1, error);
        EXPECT_EQ(error.empty(), c.valid);
        if (c.valid) {
            EXPECT_DOUBLE_EQ(static_cast<double>(r0), static_cast<double>(c.radii.front()));
            EXPECT_DOUBLE_EQ(static_cast<double>(r1), static_cast<double>(c.radii.back()));
        }
    }
}

}  // namespace
}  // namespace kiv
