// The least image length is decided without hypotl where the extents settle it:
// at the limit and around it every decision must be hypotl's.

#include "display/image_length.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kiv {
namespace {

bool ByHypotl(const Vector2& a, const Vector2& b) { return hypotl(b.x - a.x, b.y - a.y) >= MinImageLength; }

void ExpectAsHypotl(const Vector2& a, const Vector2& b) {
    EXPECT_EQ(ImageLongEnough(a, b), ByHypotl(a, b))
        << "a " << static_cast<double>(a.x) << " " << static_cast<double>(a.y) << ", b " << static_cast<double>(b.x)
        << " " << static_cast<double>(b.y);
}

TEST(ImageLengthTest, DecisionsAtTheLimitAreHypotls) {
    const Extended limit = MinImageLength;
    const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    const Extended inf = std::numeric_limits<Extended>::infinity();
    const Extended diagonal = limit / sqrtl(2);
    const Extended shortcut = 2 * limit;
    const Vector2 origin{0, 0};
    const Vector2 ends[] = {
        {limit, 0},
        {nextafterl(limit, 0), 0},
        {0, nextafterl(limit, 1)},
        {diagonal, diagonal},
        {nextafterl(diagonal, 0), nextafterl(diagonal, 0)},
        {nextafterl(diagonal, 1), diagonal},
        {shortcut, 0},
        {nextafterl(shortcut, 1), 0},
        {0, -nextafterl(shortcut, 0)},
        {nextafterl(shortcut, 1), nan},
        {nan, nextafterl(shortcut, 1)},
        {nan, 0},
        {inf, 0},
        {inf, nan},
        {-inf, inf},
        {0, 0},
    };
    for (const Vector2& b : ends) {
        ExpectAsHypotl(origin, b);
        ExpectAsHypotl(b, origin);
    }
    // Far from the origin the differences round.
    ExpectAsHypotl({1e6L, 1e6L}, {1e6L + limit, 1e6L});
    ExpectAsHypotl({1e6L, -3}, {1e6L + shortcut, -3 + limit});
    ExpectAsHypotl({-1e12L, 0}, {-1e12L + 2.5L * limit, 0});
}

// A fine grid of ends around the limit and the shortcut's bound, in every quadrant.
TEST(ImageLengthTest, GridAroundTheLimitDecidesAsHypotl) {
    const Extended step = MinImageLength / 64;
    int longEnough = 0, tooShort = 0;
    for (int i = -200; i <= 200; ++i)
        for (int j = -200; j <= 200; j += 7) {
            const Vector2 a{0.25L, -0.75L};
            const Vector2 b{a.x + i * step, a.y + j * step};
            ASSERT_EQ(ImageLongEnough(a, b), ByHypotl(a, b)) << i << " " << j;
            (ByHypotl(a, b) ? longEnough : tooShort)++;
        }
    // Both decisions occur many times.
    EXPECT_GT(longEnough, 1000);
    EXPECT_GT(tooShort, 1000);
}

}  // namespace
}  // namespace kiv
