/*
 * Checks events, buses, emitters and plain sources, partly by listening to what the mixer puts out
 * and partly by what the sounds report of themselves. AudibleTest gives the mixer a recording
 * device and measures loudness from its samples; AudioTest has none, so sounds run by the frames'
 * clock. Loudness is compared as a ratio to an earlier measurement, because the absolute level
 * depends on the clip. The last test goes over the shipped events and holds their clips to the
 * rules for peaks, loops and parameters.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/event_emitter.h"
#include "engine/audio/mixer.h"
#include "engine/core/global.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using testing::HasSubstr;

/// The hiss of the can is even, so its loudness shows the gain.
constexpr const char* kHiss = R"(
<AudioEvent bus="bus:/Test/Hiss" loop="true" fadeOut="1">
  <parameters><Item name="Amount" value="1"/></parameters>
  <layers><Item clip="Audio/Clips/Spray" reach="2" parameter="Amount"/></layers>
</AudioEvent>)";

class AudioTest : public EngineTest {
protected:
    // Provided under this path, the event answers to the name event:/Hiss.
    AudioTest() { Resources::Provide("Audio/Events/Hiss.xml", kHiss); }

    // Each call provides Speaker.xml anew and instantiates it. Errors in the components are
    // reported under that name, which the test of damaged content relies on.
    SceneObject& Build(const std::string& components) {
        Resources::Provide("Speaker.xml", "<Object name='Speaker'>" + components + "</Object>");
        return *Instantiate("Speaker");
    }
};

class AudibleTest : public AudioTest {
protected:
    // The recorder's initializer runs before this body, so the mixer gets an open device.
    AudibleTest() { Global<Mixer>().SetDevice(recorder); }

    /// The left and right loudness over the next half second, once any change of gain has settled.
    Vec2 Listen() {
        Step();
        recorder->Record(2048);
        const std::vector<Vec2> samples = recorder->Record(SoundDevice::kRecorderRate / 2);
        Vec2 energy;
        for (const Vec2& sample : samples) energy += sample * sample;
        return glm::sqrt(energy / static_cast<float>(samples.size()));
    }
    float Loudness() { return glm::length(Listen()); }

    std::shared_ptr<SoundDevice> recorder = SoundDevice::OpenRecorder();
};

TEST_F(AudibleTest, InstanceBusAndParameterEachScaleWhatIsHeard) {
    EventInstance hiss = Audio::CreateInstance("event:/Hiss");
    EXPECT_EQ(Loudness(), 0);
    hiss.Start();
    const float full = Loudness();
    // The ratios below divide by this, so near silence has to stop the test here.
    ASSERT_GT(full, 0.005f);

    hiss.SetVolume(0.5f);
    Audio::GetBus("bus:/Test").SetVolume(0.5f);
    // The name is only a prefix of bus:/Test, not a parent of it, so muting it must change
    // nothing. The instance and the parent bus each halve the sound: 0.5 * 0.5 = 0.25.
    Audio::GetBus("bus:/Tes").SetMuted(true);
    EXPECT_NEAR(Loudness() / full, 0.25f, 0.05f);
    hiss.SetParameter("Amount", 0.5f);
    StepSeconds(1);
    // The parameter halves it once more, to 0.125, after a second in which it can settle.
    EXPECT_NEAR(Loudness() / full, 0.125f, 0.025f);

    Audio::GetBus("bus:/Test/Hiss").SetMuted(true);
    EXPECT_LT(Loudness(), 1e-6f);
    // Muting silences the bus but doesn't stop what plays on it.
    EXPECT_TRUE(hiss.IsPlaying());
}

TEST_F(AudibleTest, ASoundComesFromItsSideAndWeakensWithDistance) {
    EventInstance hiss = Audio::CreateInstance("event:/Hiss");
    hiss.SetPosition({2, 0, 0});
    hiss.Start();
    const Vec2 right = Listen();
    EXPECT_GT(right.y, 1.5f * right.x);

    // The listener now stands 8 away instead of 2 and has turned around, so the sound at x 2 lies
    // to its left and must be much weaker.
    Global<Mixer>().SetListener({-6, 0, 0}, FromEuler({0, 180, 0}));
    const Vec2 farLeft = Listen();
    EXPECT_GT(farLeft.x, 1.5f * farLeft.y);
    EXPECT_LT(glm::length(farLeft), 0.4f * glm::length(right));
}

TEST_F(AudibleTest, ALoopFadesOutComesBackAndEndsWithItsEmitter) {
    SceneObject& speaker = Build("<EventEmitter event='event:/Hiss' playOnEnable='true'/>");
    EventEmitter& emitter = *speaker.GetComponent<EventEmitter>();
    const float full = Loudness();

    emitter.Stop();
    StepSeconds(0.5);
    // A stopped emitter no longer counts as playing, although its sound is still fading: half a
    // second into a fade of one second, about half is left.
    EXPECT_FALSE(emitter.IsPlaying());
    EXPECT_NEAR(Loudness() / full, 0.5f, 0.15f);
    // Playing again during the fade brings the sound back to full loudness.
    emitter.Play();
    EXPECT_NEAR(Loudness() / full, 1, 0.2f);

    speaker.Destroy();
    // A little longer than the fade of one second, after which nothing of the destroyed speaker
    // may be heard.
    StepSeconds(1.2);
    EXPECT_LT(Loudness(), 1e-6f);
}

TEST_F(AudibleTest, AOneShotPlaysOnWithNobodyHoldingIt) {
    // The instance isn't kept, so the sound has to stay alive without a handle.
    Audio::PlayOneShot("event:/Soundeffects/PositiveGong");
    StepSeconds(0.5);
    EXPECT_GT(Loudness(), 0.005f);
}

TEST_F(AudioTest, WithoutADeviceSoundsEndByTheFramesClockAndWaitWhilePaused) {
    AudioSource& source = *Build("<AudioSource clip='Audio/Clips/Spray'/>").GetComponent<AudioSource>();
    const float length = Resources::Load<AudioClip>("Audio/Clips/Spray")->Seconds();
    Audio::SetPaused(true);
    // A whole clip length goes by while paused and must not count. Of the time after it, length -
    // 0.2 leaves the source playing and another 0.4 takes it past the end.
    StepSeconds(length);
    Audio::SetPaused(false);
    StepSeconds(length - 0.2);
    EXPECT_TRUE(source.IsPlaying());
    StepSeconds(0.4);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.SetLoop(true);
    StepSeconds(2 * length);
    EXPECT_TRUE(source.IsPlaying());
    source.SetClip({});
    // With no clip there is nothing to start, so the source stays stopped.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, MissingAndDamagedContentIsReportedAndHarmless) {
    EventInstance missing = Audio::CreateInstance("event:/Nothing");
    // A missing event still gives an instance that takes calls; it just never plays.
    missing.SetParameter("Amount", 1);
    missing.Start();
    EXPECT_FALSE(missing.IsPlaying());
    Audio::CreateInstance("event:/Hiss").SetParameter("Typo", 1);
    Build("<EventEmitter event='event:/Absent' playOnEnable='true'/>");
    Resources::Provide("Broken.wav", "RIFF....WAVEfmt ");
    EXPECT_FALSE(Resources::Load<AudioClip>("Broken"));

    const auto errors = TakeErrors();
    for (const char* culprit : {"event:/Nothing", "Typo", "Speaker.xml", "Broken.wav"}) {
        // Contains asks only that each culprit is named somewhere, so further errors and their
        // order don't matter.
        EXPECT_THAT(errors, testing::Contains(HasSubstr(culprit)));
    }
}

/// Whether the step from the last sample to the first is no larger than the steps around it.
bool IsSeamless(const AudioClip& clip) {
    constexpr int kNearby = 400;
    const auto count = std::ssize(clip.Samples);
    const auto stepInto = [&](int frame) {
        // Adding count keeps the index positive for frames before the seam; the remainder then
        // wraps it into the clip.
        const auto index = count + frame * clip.Channels;
        return std::abs(clip.Samples[index % count] - clip.Samples[(index - clip.Channels) % count]);
    };
    int largest = 0;
    for (int frame = 1; frame < kNearby; ++frame) largest = std::max({largest, stepInto(frame), stepInto(-frame)});
    return stepInto(0) <= largest + 1;
}

TEST_F(AudioTest, ShippedSoundsLeaveHeadroomLoopCleanlyAndNameRealParameters) {
    const auto paths = Resources::List<AudioEvent>("Audio/Events");
    // A single event could be the fixture's own Hiss, so more than one shows that others are
    // listed too.
    ASSERT_GT(paths.size(), 1u);
    for (const std::string& path : paths) {
        const auto event = Resources::Load<AudioEvent>(path);
        ASSERT_TRUE(event) << path;
        for (const AudioLayer& layer : event->Layers) {
            SCOPED_TRACE(layer.Clip.Path());
            const int peak = *std::ranges::max_element(layer.Clip->Samples);
            EXPECT_THAT(peak, testing::AllOf(testing::Gt(500), testing::Lt(16000)));
            EXPECT_TRUE(IsSeamless(*layer.Clip));
            // A layer with a reach has to use a mono clip.
            EXPECT_TRUE(layer.Reach == 0 || layer.Clip->Channels == 1);
            // A layer may go without a parameter, but one that it names must be declared by the
            // same event.
            EXPECT_TRUE(layer.Parameter.empty() ||
                        std::ranges::count(event->Parameters, layer.Parameter, &AudioParameter::Name));
        }
    }
}

}  // namespace
}  // namespace wf
