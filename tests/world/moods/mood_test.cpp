/*
 * Plays the game's moods one after another on a small camera rig and watches their effects start,
 * carry over and die away. A mood's effects are children of the holder, where the tests find them
 * by name. Handles kept from an earlier mood turn false once their object is gone, which is how a
 * test tells an old copy from a new one of the same name.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/event_emitter.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "support/scene_builder.h"
#include "world/moods/mood_holder.h"

namespace wf {
namespace {

/// Shows the game's own moods on a bare camera rig.
class MoodTest : public EngineTest {
public:
    void Show(const std::string& mood) { holder->SetMood(Asset<Template>("Moods/" + mood)); }

    /// The playing copy of an effect; null once it has removed itself.
    Ptr<SceneObject> Effect(std::string_view name) const {
        for (SceneObject* child : holder->Object().Children()) {
            // Takes the first match among the direct children, so while an old copy is still dying
            // away it can stand in front of the new one.
            if (child->Name() == name) return child;
        }
        return nullptr;
    }

    // Wind must be present, since the result of the search is used unchecked, and its strength is
    // read from the emitter's first parameter.
    float WindIntensity() const { return Effect("Wind")->GetComponent<EventEmitter>()->Parameters().at(0).Value; }
    float VeilAlpha() const { return Effect("Veil")->GetComponent<Renderer>()->SharedMaterial()->GetColor().a; }

    // Must stay declared before holder, whose initialiser searches this object; members are
    // initialised in the order of their declaration.
    SceneObject& rig = Build(R"(<Object><ScreenShake/><FieldOfViewAnimation/>
        <Object><Camera fieldOfView='50'/><Object><MoodContainerView/><SharedAudioEmitterContainer/></Object></Object>
    </Object>)");
    Handle<MoodContainerView> holder = rig.GetComponentInChildren<MoodContainerView>();
};

TEST_F(MoodTest, SharedEffectsGoOnWhileTheWindGlidesToItsNewStrength) {
    Show("Disruption");
    StepSeconds(4);
    const Handle<SceneObject> music = Effect("DisruptionMusic");
    EXPECT_FLOAT_EQ(WindIntensity(), 0.6f);

    Show("Storm");
    // An empty mood changes nothing: the wind still glides on to the 0.8 of Storm and the shared
    // music keeps playing.
    holder->SetMood({});
    StepSeconds(1.5f);
    EXPECT_NEAR(WindIntensity(), 0.8f, 0.02f);
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->GetComponent<EventEmitter>()->IsPlaying());

    Show("Disillusionment");
    StepSeconds(0.1f);
    // Here the music is not shared, so the old one is gone almost at once.
    EXPECT_FALSE(music);
    EXPECT_TRUE(Effect("DisillusionmentMusic")->GetComponent<EventEmitter>()->IsPlaying());
}

TEST_F(MoodTest, RainDiesAwayAndIsNotTakenBack) {
    Show("Storm");
    StepSeconds(4);
    const Handle<SceneObject> rain = Effect("Rain");
    const Handle<SceneObject> sound = Effect("RainSound");
    const AudioSource* loop = sound->GetComponentsInChildren<AudioSource>().back();
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_FLOAT_EQ(loop->Volume(), 1);

    Show("Disruption");
    StepSeconds(0.3f);
    EXPECT_GT(rain->GetComponent<ParticleSystem>()->ParticleCount(), 0u);
    // Still close to full after 0.3 seconds, so the sound fades out rather than being cut.
    EXPECT_NEAR(loop->Volume(), 0.9f, 0.02f);

    // Storm returns while its first rain is dying. That copy is not revived but ends as planned,
    // and a new one rains in its place.
    Show("Storm");
    StepSeconds(3);
    EXPECT_FALSE(rain);
    EXPECT_FALSE(sound);
    EXPECT_GT(Effect("Rain")->GetComponent<ParticleSystem>()->ParticleCount(), 0u);
}

TEST_F(MoodTest, TheElevatorLeavesTheCameraAsItFoundIt) {
    Show("Elevator");
    EXPECT_EQ(VeilAlpha(), 0);
    StepSeconds(2.5f);
    EXPECT_EQ(VeilAlpha(), 1);
    EXPECT_NE(rig.LocalPosition(), Vec3(0));

    // The second ride takes over the shake and the lens while those of the first are still ending.
    for (const char* mood : {"Normal", "Elevator", "Normal"}) {
        Show(mood);
        StepSeconds(0.2f);
    }
    StepSeconds(2);
    // The same few children after four changes of mood: copies of the effects do not pile up.
    EXPECT_EQ(holder->Object().ChildCount(), 2);
    EXPECT_THAT(rig.LocalPosition(), IsNear(Vec3(0)));
    EXPECT_FLOAT_EQ(rig.GetComponentInChildren<Camera>()->FieldOfView(), 50);
}

}  // namespace
}  // namespace wf
