/*
 * Applies light settings, from the game's resources and from a text given here, and checks the
 * shared lighting and the main camera afterwards. The settings must replace all that the previous
 * ones set.
 */
#include "world/phases/scene_light_settings.h"

#include "engine/core/global.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using SceneLightSettingsTest = EngineTest;

// A failed ASSERT_TRUE needs a void function and leaves only this one; the calling test goes on.
void Apply(std::string_view path) {
    const auto settings = Resources::Load<SceneLightSettings>(path);
    ASSERT_TRUE(settings) << path;
    settings->ApplyToRenderSettings();
}

TEST_F(SceneLightSettingsTest, EveryPhaseHasItsOwnSkyAndAppliesWithoutACamera) {
    for (const std::string phase : {"Normal", "Disruption", "Disillusionment", "Discovery", "Hall"}) {
        Apply("LightSettings/" + phase);
        // Asserted, not expected, because the next line reads the name through it.
        ASSERT_TRUE(Global<Lighting>().Sky);
        EXPECT_EQ(Global<Lighting>().Sky->Name(), phase + "Sky");
    }
}

TEST_F(SceneLightSettingsTest, SettingsWithoutASkyClearToTheirColourAndLeaveNothingOfTheLastOnes) {
    SceneObject& object = SceneObject::Create("Camera");
    // The tag marks this camera as the main one, whose clearing the settings change.
    object.SetTag("MainCamera");
    const Camera& camera = object.AddComponent<Camera>();
    // Provided with its extension but loaded as plain "Plain".
    Resources::Provide(
        "Plain.xml",
        R"(<SceneLightSettings cameraBackgroundColor="#ff0000" ambientMode="Flat" ambientColor="#00ff00"/>)");

    // Goes first so that there is a sky for the plain settings to remove.
    Apply("LightSettings/Disruption");
    Apply("Plain");

    const Lighting& lighting = Global<Lighting>();
    EXPECT_EQ(camera.ClearMode(), CameraClear::Color);
    EXPECT_EQ(camera.BackgroundColor(), Color::FromHex("ff0000"));
    // Flat ambient light uses its one colour for the ground too.
    EXPECT_EQ(lighting.AmbientGround, Color::FromHex("00ff00"));
    EXPECT_FALSE(lighting.Sky);
    EXPECT_FALSE(lighting.HasFog);
    EXPECT_EQ(lighting.Glow, 0);

    Apply("LightSettings/Normal");
    EXPECT_EQ(camera.ClearMode(), CameraClear::Sky);
}

}  // namespace
}  // namespace wf
