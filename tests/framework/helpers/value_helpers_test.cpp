/*
 * Pins down the exact results of the value helpers, for easing, curves, colours, lists, powers of
 * two and text replacement, with most weight on input at or beyond the edge of the normal range.
 * The tests share no state of their own. Where a helper reports bad input, the logged errors are
 * taken and checked beside the value it falls back to.
 */
#include "engine/core/resources.h"
#include "engine/render/picture.h"
#include "framework/helpers/bezier_helper.h"
#include "framework/helpers/color_helper.h"
#include "framework/helpers/easing_helper.h"
#include "framework/helpers/list_helper.h"
#include "framework/helpers/math_helper.h"
#include "framework/helpers/text_helper.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using testing::ElementsAre;
using ValueHelpersTest = EngineTest;

TEST_F(ValueHelpersTest, EveryEasingTypeUsesTheEquationOfItsName) {
    // The loop covers the values from 0 to EaseInOutQuint, so a type numbered after that one would
    // go untested.
    for (int index = 0; index <= static_cast<int>(EasingType::EaseInOutQuint); ++index) {
        const auto type = static_cast<EasingType>(index);
        const Ease namesake = *ParseAs<Ease>(ToText(type).substr(std::string_view("Ease").size()));
        EXPECT_EQ(EasingHelper::Ease(type, 0.3f), Eased(namesake, 0.3f)) << ToText(type);
    }
    // The exponential curves miss their ends by 2 to the power of -10: the first starts at that
    // value instead of 0, and the second ends that much below 1.
    EXPECT_FLOAT_EQ(EasingHelper::EaseInExpo(0), 0.0009765625f);
    EXPECT_FLOAT_EQ(EasingHelper::EaseOutExpo(1), 0.9990234375f);
    // The arguments are time, start, change and duration. A quarter of the way gives 4 * 0.25^3 =
    // 1/16, and 1/16 of 16 added to 10 is 11. Were 16 the end value, the result would be 10.375.
    EXPECT_FLOAT_EQ(EasingHelper::EaseInOutCubic(1, 10, 16, 4), 11);
}

TEST_F(ValueHelpersTest, CustomEasesComeFromResources) {
    Resources::Provide("ScriptableObjects/CustomEasings/Hop.xml", R"(<CustomEase Curve="0 0, 0.5 2, 1 1"/>)");
    EXPECT_EQ(EasingHelper::EaseCustom("Hop", 0.5f), 2);
    // An ease that can't be found hands back its input, so an animation using it runs evenly.
    EXPECT_EQ(EasingHelper::EaseCustom("Skip", 0.25f), 0.25f);
    EXPECT_THAT(TakeErrors(), ElementsAre("Custom ease 'Skip' doesn't exist in ScriptableObjects/CustomEasings/"));
}

TEST_F(ValueHelpersTest, BezierCurvesClampExceptTheQuadraticDerivative) {
    const Vec3 a{0, 0, 0}, b{0, 4, 0}, c{4, 4, 0}, d{4, 0, 0};
    EXPECT_EQ(BezierHelper::GetPoint(a, b, c, d, 0.5f), Vec3(2, 3, 0));
    EXPECT_EQ(BezierHelper::GetPoint(a, b, c, d, 1.5f), d);
    // The cubic derivative is held at t = 1, which gives 3 * (d - c). The quadratic one goes on to
    // 1.5: 2 * (1 - 1.5) * (b - a) + 2 * 1.5 * (c - b) = (12, -4, 0).
    EXPECT_EQ(BezierHelper::GetFirstDerivative(a, b, c, d, 1.5f), Vec3(0, -12, 0));
    EXPECT_EQ(BezierHelper::GetFirstDerivative(a, b, c, 1.5f), Vec3(12, -4, 0));
}

TEST_F(ValueHelpersTest, ReadsAndWritesHexColours) {
    for (const char* orange : {"#FF8000", "ff8000", "0xFF8000", "xff8000ff"}) {
        EXPECT_EQ(ColorHelper::HexToColor(orange), (Color{1, 128 / 255.f, 0, 1})) << orange;
    }
    for (const char* bad : {"", "#fff", "#ff80001", "orange"}) {
        EXPECT_EQ(ColorHelper::HexToColor(bad), Color::Black) << bad;
        EXPECT_EQ(TakeErrors().size(), 1u) << bad;
    }
    EXPECT_EQ(ColorHelper::HexToUint("0xFF800080"), 0xFF800080);
    // Channels are clamped first and then cut down, not rounded: 1.2 becomes FF, 0.5 * 255 = 127.5
    // becomes 7F, and -1 becomes 00.
    EXPECT_EQ(ColorHelper::ColorToHexWithAlpha({1.2f, 0.5f, -1, 1}), "#FF7F00FF");
}

TEST_F(ValueHelpersTest, HslGoesThereAndBack) {
    for (const char* hex : {"FF3366", "1A4D33", "8066E6", "FFFF00", "808080"}) {
        EXPECT_EQ(ColorHelper::HslToRgba(ColorHelper::RgbaToHsl(ColorHelper::HexToColor(hex))).ToHex(), hex);
    }
}

TEST_F(ValueHelpersTest, TheDominantColourSkipsClearPixels) {
    Picture picture(3, 1, {0, 255, 0, 0});
    EXPECT_EQ(ColorHelper::GetDominantColor(picture), Color::Black);
    picture.At(0, 0) = {255, 0, 0, 255};
    // A pixel that is barely opaque counts as much as a solid one: red and blue average to half
    // each. Weighting by alpha would leave almost pure red.
    picture.At(1, 0) = {0, 0, 255, 10};
    EXPECT_EQ(ColorHelper::GetDominantColor(picture), (Color{0.5f, 0, 0.5f, 1}));
}

TEST_F(ValueHelpersTest, ListLookUpsWrapOrGiveTheDefault) {
    const std::vector list{10, 20, 30};
    // Counting back from the start, -1 is index 2 and -4 is one full round further, so it lands on
    // 30 again.
    EXPECT_EQ(ListHelper::GetAtIndex(list, -4, true), 30);
    EXPECT_EQ(ListHelper::GetAtIndex(list, 3, false), 0);
    EXPECT_EQ(ListHelper::GetNext(list, 30), 10);
    // A value that isn't in the list is followed by the first element, just as the last one is.
    EXPECT_EQ(ListHelper::GetNext(list, 99), 10);
    EXPECT_EQ(ListHelper::GetNext(std::vector<int>{}, 1, -1), 0);
}

TEST_F(ValueHelpersTest, PowersOfTwoDropTheFractionFirst) {
    // 4.9 is cut to 4, which is a power of two already. Rounding it up first would give 8.
    for (const auto& [input, expected] : {std::pair{0.5f, 0}, {1, 1}, {4.9f, 4}, {5, 8}, {1025, 2048}}) {
        EXPECT_EQ(MathHelper::CeilToPowerOfTwo(input), expected) << input;
    }
}

TEST_F(ValueHelpersTest, ReplacingEveryOccurrenceNeverSearchesWhatItPutIn) {
    struct Case {
        std::string text, from, to, expected;
    };
    // Searching on from the start of the inserted text would never end for "a" to "aa". An empty
    // search text, which would match everywhere, changes nothing.
    for (const auto& [text, from, to, expected] : std::vector<Case>{{"[v] of [v]", "[v]", "3", "3 of 3"},
                                                                    {"aa", "a", "aa", "aaaa"},
                                                                    {"abc", "", "x", "abc"},
                                                                    {"abc", "d", "x", "abc"}}) {
        std::string replaced = text;
        StringHelper::ReplaceAll(replaced, from, to);
        EXPECT_EQ(replaced, expected) << text << " " << from << " " << to;
    }
    std::u32string wide = U"क्क";
    // The search text is two code points, a letter and its joining sign, and the replacement is
    // one. The last letter has no sign after it and stays.
    StringHelper::ReplaceAll(wide, U"क्", U"D");
    EXPECT_EQ(wide, U"Dक");
}

}  // namespace
}  // namespace wf
