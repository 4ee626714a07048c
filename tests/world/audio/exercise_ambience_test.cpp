#include "engine/audio/mixer.h"
#include "engine/audio/sound_device.h"
#include "engine/core/global.h"
#include "support/game/game_test.h"
#include "world/audio/audio_view.h"

namespace wf {
namespace {

/// What the exercise's ambience sounds like from frame to frame.
class ExerciseAmbienceTest : public GameTest {
protected:
    void SetUp() override {
        StartFrom("painter");
        Play("until state Idle");
        Global<Mixer>().SetDevice(recorder);
        AudioView::Instance()->SetMusicVolume(0, true);
    }

    /// The loudness of the next frame.
    float Frame() {
        Play("wait 0.0167");
        const std::vector<Vec2> samples = recorder->Record(SoundDevice::kRecorderRate / 60);
        Vec2 energy{0.f};
        for (const Vec2& sample : samples) energy += sample * sample;
        return glm::length(glm::sqrt(energy / static_cast<float>(samples.size())));
    }

    void Wait(float seconds) { Play("wait " + std::to_string(seconds)); }

    std::shared_ptr<SoundDevice> recorder = SoundDevice::OpenRecorder();
};

// A change of gain within a frame's time is heard as a click.
TEST_F(ExerciseAmbienceTest, ItRisesFromSilenceAndFallsAwayWithoutAJump) {
    AudioView& audio = *AudioView::Instance();
    audio.StartExerciseAmbiance();
    const float first = Frame();
    Wait(3.5f);
    const float full = Frame();
    ASSERT_GT(full, 0.005f);
    EXPECT_LT(first, full * 0.05f);

    audio.StopExerciseAmbiance();
    EXPECT_GT(Frame(), full * 0.8f);
    Wait(4.5f);
    EXPECT_LT(Frame(), full * 0.01f);

    // Started again while it fades away, it goes on from where it was.
    audio.StartExerciseAmbiance();
    Wait(3.5f);
    audio.StopExerciseAmbiance();
    Wait(1);
    const float fading = Frame();
    audio.StartExerciseAmbiance();
    EXPECT_GT(Frame(), fading * 0.8f);
    Wait(3.5f);
    EXPECT_GT(Frame(), full * 0.5f);
}

}  // namespace
}  // namespace wf
