/*
 * Parses curves and eases from text or by index and checks them at points worked out by hand.
 */
#include "engine/core/curve.h"

#include <gtest/gtest.h>

#include "engine/animation/ease.h"

namespace wf {
namespace {

TEST(CurveTest, FollowsItsSlopesAndIsLevelBeyondItsKeys) {
    const Curve eased = *ParseAs<Curve>("0 0.3, 1 0.5");
    // Keys without slopes are level, so a quarter of the way gives 3 * 0.0625 - 2 * 0.015625 =
    // 0.15625 of the rise from 0.3 to 0.5.
    EXPECT_FLOAT_EQ(eased.Evaluate(0.25f), 0.3f + 0.2f * 0.15625f);
    EXPECT_EQ(eased.Evaluate(-1), 0.3f);
    EXPECT_EQ(eased.Evaluate(2), 0.5f);

    // Goes through text and back to show that the slopes survive; without them the value at 1
    // would be 8 * 0.15625 = 1.25 instead of 2.
    const Curve straight = *ParseAs<Curve>(ToText(*ParseAs<Curve>("0 0 2 2, 4 8 2 2")));
    EXPECT_FLOAT_EQ(straight.Evaluate(1), 2);
}

TEST(CurveTest, SmoothSlopesNeverOvershoot) {
    // A steep rise followed by a nearly flat stretch is where a careless slope would shoot past 1.
    const Curve curve = *ParseAs<Curve>("0 0, 0.1 0.95, 2 1, 3 0");
    for (float time = 0; time < 3; time += 0.01f) {
        ASSERT_GE(curve.Evaluate(time), 0) << time;
        ASSERT_LE(curve.Evaluate(time), 1) << time;
    }
}

TEST(CurveTest, RefusesMalformedKeys) {
    for (const char* text : {"1", "0 0 1", "1 0, 0 1", "0 x"}) EXPECT_FALSE(ParseAs<Curve>(text)) << text;
}

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    constexpr int kSamples = 2000;
    // Relies on InOutBounce being the last ease and on the values running from 0 without gaps; an
    // ease added after it would go untested.
    for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
        const auto ease = static_cast<Ease>(index);
        for (float i = 0; i < kSamples; ++i) {
            ASSERT_NEAR(Eased(ease, i / kSamples), Eased(ease, (i + 1) / kSamples), 0.04f) << ToText(ease) << " " << i;
        }
    }
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 0.001f);
    EXPECT_FLOAT_EQ(Eased(Ease::Unset, 0.5f), 0.75f);
}

}  // namespace
}  // namespace wf
