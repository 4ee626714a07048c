/*
 * Steps particle effects through time and checks how many particles live, where one is drawn and
 * when an effect counts as finished. Timing follows from the rates, lifetimes and speeds given in
 * the markup.
 */
#include "engine/render/particle_system.h"

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "support/drawing_test.h"
#include "support/scene_builder.h"

namespace wf {
namespace {

using ParticleSystemTest = DrawingTest;

TEST_F(ParticleSystemTest, WithoutLoopingItPlaysUntilTheLastParticleBelowItHasDied) {
    ParticleSystem& rain = *Build(R"(<Object>
        <ParticleSystem rate="20" lifetime="0.5" prewarm="true"/>
        <Object><ParticleSystem rate="20" lifetime="2"/></Object>
    </Object>)")
                                .GetComponent<ParticleSystem>();
    // Prewarmed, it starts with what it would hold in steady flow: 20 per second * 0.5 seconds =
    // 10.
    EXPECT_NEAR(rain.ParticleCount(), 10, 2);
    StepSeconds(1.5);
    rain.SetLooping(false);
    StepSeconds(2);
    // Its own particles last half a second and are gone, but those of the child last 2 seconds and
    // keep the whole effect playing.
    EXPECT_EQ(rain.ParticleCount(), 0u);
    EXPECT_TRUE(rain.IsPlaying());
    StepSeconds(1);
    EXPECT_FALSE(rain.IsPlaying());
}

TEST_F(ParticleSystemTest, ABurstIsDrawnWhereItFliesAndThenRemovesItself) {
    const Camera& camera = *Build("<Object><Camera/></Object>").GetComponent<Camera>();
    // Held by a handle because the object removes itself, and the handle then tests false.
    const Handle<SceneObject> puff = &Build(R"(<Object position="0 0 5">
        <ParticleSystem looping="false" rate="0" burst="1" speed="4" size="1" color="#ff0000" destroyWhenDone="true"/>
    </Object>)");
    StepSeconds(0.5);

    RenderTexture target(kSide, kSide);
    camera.Render(target);
    // After half a second at speed 4 the particle is 2 units above its start. It is 1 unit in
    // size, so the centre of the view is empty again.
    const Vec2i place(camera.WorldToScreenPoint({0, 2, 5}));
    EXPECT_THAT(target.ReadBack().At(place.x, place.y), LooksLike("FF0000"));
    EXPECT_THAT(target.ReadBack().At(kSide / 2, kSide / 2), LooksLike("000000"));
    StepSeconds(1);
    EXPECT_FALSE(puff);
}

}  // namespace
}  // namespace wf
