#include "graffiti/mode/brush_view.h"

#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace wf {
namespace {

/// The brush of the game, along the x axis.
class BrushTest : public EngineTest {
protected:
    BrushTest() { brush.SetBrush({.Mesh = Asset<Mesh>("Other/Meshes/BrushDot"), .Size = 1}); }

    /// The middle of the dot itself.
    float DotAt() const { return object.Find("Dot")->Position().x; }
    /// From the first filled-in dot to the last, or none.
    std::optional<std::pair<float, float>> FilledIn() const {
        if (!pool.HasDots()) return std::nullopt;
        const Bounds bounds = pool.WorldBounds();
        return std::pair(bounds.min.x + kRadius, bounds.max.x - kRadius);
    }

    static constexpr float kRadius = 0.085f / 2;

    SceneObject& object = *Asset<Template>("Views/Brush")->Instantiate(nullptr);
    IBrush& brush = *object.GetComponent<IBrush>();
    const BrushPool& pool = *object.GetComponentInChildren<BrushPool>();
};

TEST_F(BrushTest, AContinuousBrushStaysWhereItsStrokeBeganAndFillsInOnceAFrameForOneFrame) {
    brush.SetPosition({0, 0, 0});
    brush.SetEnabled(true);
    EXPECT_FLOAT_EQ(DotAt(), 0);
    EXPECT_FALSE(FilledIn());
    Step();

    brush.SetPosition({1, 0, 0});
    const auto firstFrame = FilledIn();
    ASSERT_TRUE(firstFrame);
    EXPECT_NEAR(firstFrame->first, 0, 1e-4);
    EXPECT_NEAR(firstFrame->second, 1, 0.011);
    EXPECT_FLOAT_EQ(DotAt(), 0) << "the dot stays where the stroke began";

    brush.SetPosition({2, 0, 0});
    EXPECT_EQ(FilledIn(), firstFrame) << "a second move in the same frame fills in nothing more";
    Step();
    EXPECT_FALSE(FilledIn()) << "the filled-in dots last one frame";

    // The next frame fills in from the last position given, not from the last one filled.
    brush.SetPosition({2.5f, 0, 0});
    ASSERT_TRUE(FilledIn());
    EXPECT_NEAR(FilledIn()->first, 2, 1e-4);
    EXPECT_NEAR(FilledIn()->second, 2.5, 0.011);
    Step();

    brush.SetPosition({2.5f, 0, 0});
    EXPECT_FALSE(FilledIn()) << "standing still fills in nothing";

    // Hidden and placed again, it starts afresh where it is placed.
    brush.SetEnabled(false);
    brush.SetPosition({-1, 0, 0});
    brush.SetEnabled(true);
    EXPECT_FLOAT_EQ(DotAt(), -1);
    EXPECT_FALSE(FilledIn());
}

TEST_F(BrushTest, ASprayBrushMovesOncePerPuffAndAlwaysFromItsLastPosition) {
    brush.SetBrush({.Mesh = Asset<Mesh>("Other/Meshes/BrushDot"), .Size = 1, .SprayFrequency = 0.1f});
    brush.SetPosition({0, 0, 0});
    brush.SetEnabled(true);
    std::vector<int> moves;
    for (int frame = 1; frame <= 70; ++frame) {
        Step();
        const float before = DotAt();
        brush.SetPosition({frame * 0.01f, 0, 0});
        EXPECT_FALSE(FilledIn());
        if (DotAt() != before) moves.push_back(frame);
    }
    ASSERT_GE(moves.size(), 9u);
    ASSERT_LE(moves.size(), 11u);
    for (size_t i = 1; i < moves.size(); ++i) EXPECT_THAT(moves[i] - moves[i - 1], testing::AnyOf(6, 7));
    EXPECT_FLOAT_EQ(DotAt(), moves.back() * 0.01f);
}

}  // namespace
}  // namespace wf
