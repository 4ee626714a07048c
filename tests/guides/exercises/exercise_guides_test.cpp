#include <gmock/gmock.h>

#include <functional>
#include <numbers>

#include "guides/exercises/exercise_guides.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

constexpr double kFrame = 1.0 / 60;

struct Heard {
    double At;
    ExerciseBeat Beat;
};

/// Steps the guide frame by frame, as the screen does, with the skip asked for from `skipFrom` on. After each frame's
/// beats, `look` sees the guide as the screen would show it.
std::vector<Heard> Play(
    ExerciseGuide& guide, double skipFrom = 1e9, const std::function<void(double)>& look = [](double) {}) {
    std::vector<Heard> heard;
    for (int frame = 0; !guide.IsOver() && frame < 60 * 200; ++frame) {
        const double now = frame * kFrame;
        for (const ExerciseBeat beat : guide.Advance(now, now >= skipFrom)) heard.push_back({now, beat});
        look(now);
    }
    return heard;
}

/// What `value` shows on the frames nearest to the given moments.
template <class Guide>
std::vector<float> Seen(Guide& guide, std::vector<double> moments, float (Guide::*value)(double) const) {
    std::vector<float> seen;
    Play(guide, 1e9, [&](double now) {
        for (const double moment : moments) {
            if (std::abs(now - moment) < kFrame / 2) seen.push_back((guide.*value)(now));
        }
    });
    return seen;
}

int Count(const std::vector<Heard>& heard, ExerciseBeat beat) {
    return static_cast<int>(std::ranges::count(heard, beat, &Heard::Beat));
}

double Last(const std::vector<Heard>& heard, ExerciseBeat beat) {
    const auto found = std::ranges::find(heard.rbegin(), heard.rend(), beat, &Heard::Beat);
    return found == heard.rend() ? -1 : found->At;
}

std::vector<double> Times(const std::vector<Heard>& heard, ExerciseBeat beat) {
    std::vector<double> times;
    for (const Heard& each : heard) {
        if (each.Beat == beat) times.push_back(each.At);
    }
    return times;
}

TEST(BreathingGuideTest, FiveBreathsGiveTenWordsAndFifteenCuesAndEndOnTheBarsLastFrame) {
    BreathingGuide guide;
    EXPECT_FLOAT_EQ(guide.TotalDuration(), 38.75f);
    const std::vector<Heard> heard = Play(guide);

    EXPECT_EQ(Count(heard, ExerciseBeat::Word), 10);
    EXPECT_EQ(Count(heard, ExerciseBeat::Cue), 15);
    EXPECT_EQ(Count(heard, ExerciseBeat::Done), 1);
    EXPECT_NEAR(Last(heard, ExerciseBeat::Done), 37.75, 1e-9);
    // 2325 frames exactly: lateness never adds up over the breaths.
    EXPECT_NEAR(Last(heard, ExerciseBeat::End), 38.75, 1e-9);

    // The last breath, on its planned frames.
    const std::vector<double> cues = Times(heard, ExerciseBeat::Cue);
    const double last = 1 + 4 * 7.35;
    EXPECT_NEAR(cues[12], last + 0.25, kFrame / 2);
    EXPECT_NEAR(cues[13], last + 3.25, kFrame / 2);
    EXPECT_NEAR(cues[14], last + 4.25, kFrame / 2);
}

TEST(BreathingGuideTest, TheCircleGoesOnceRoundPerBreathWithTheWords) {
    const double breath = 1 + 7.35;  // the second one
    {
        BreathingGuide guide;
        EXPECT_THAT(Seen(guide, {0.5, breath + 0.25, breath + 3.25, breath + 4, breath + 7.25}, &BreathingGuide::Value),
                    ElementsAre(0, 0, 1, 1, 0));
    }
    {
        // The inhale word comes in over a second and a half and goes over the next; the exhale word comes in evenly.
        BreathingGuide guide;
        EXPECT_THAT(Seen(guide, {breath + 1.5, breath + 3, breath + 4.75}, &BreathingGuide::LabelVisibility),
                    ElementsAre(1, 0, FloatNear(0.5f, 1e-3f)));
    }
    {
        BreathingGuide guide;
        EXPECT_THAT(Seen(guide, {0.5, 1, 37.75, 38.25}, &BreathingGuide::Visibility),
                    ElementsAre(FloatNear(0.7071f, 1e-3f), 1, 1, FloatNear(1 - 0.7071f, 1e-3f)));
    }
}

TEST(BreathingGuideTest, ASkipLetsTheBreathFinishFirst) {
    struct Case {
        double skipAt;
        int breaths;
    };
    for (const Case& each : {Case{0.5, 0}, Case{2, 1}, Case{8.35, 1}, Case{8.4, 2}, Case{37, 5}}) {
        BreathingGuide guide;
        const std::vector<Heard> heard = Play(guide, each.skipAt);
        const double fadeOut = 1 + each.breaths * 7.35;
        EXPECT_EQ(guide.Breaths(), each.breaths) << each.skipAt;
        EXPECT_EQ(Count(heard, ExerciseBeat::Cue), 3 * each.breaths) << each.skipAt;
        EXPECT_NEAR(Last(heard, ExerciseBeat::Done), fadeOut, kFrame / 2) << each.skipAt;
        EXPECT_NEAR(Last(heard, ExerciseBeat::End), fadeOut + 1, kFrame / 2) << each.skipAt;
    }
}

TEST(ExerciseReadingTest, WordsAreCountedBetweenSpacesAndThreeDotsHold) {
    EXPECT_EQ(ExerciseReading::WordCount("  Make two  soft fists "), 4);
    EXPECT_EQ(ExerciseReading::WordCount(""), 0);
    EXPECT_THAT(ExerciseReading::ReadingSeconds("one two three four five six seven eight nine ten"),
                FloatNear(4.511f, 1e-3f));
    EXPECT_TRUE(ExerciseReading::IsHoldPage("Hold it..."));
    EXPECT_FALSE(ExerciseReading::IsHoldPage("Hold it\u2026"));
    EXPECT_FALSE(ExerciseReading::IsHoldPage("Hold it.."));
}

std::string Words(int count) {
    std::string page;
    for (int i = 0; i < count; ++i) page += "word ";
    return page;
}

TEST(ImaginationGuideTest, EachPageStaysForItsReadingTimeAndAtLeastSix) {
    EXPECT_FLOAT_EQ(ImaginationGuide::PageDuration(Words(5)), 6);
    EXPECT_THAT(ImaginationGuide::PageDuration(Words(20)), FloatNear(9.023f, 1e-3f));

    ImaginationGuide guide({Words(5), Words(20), Words(14)});
    EXPECT_THAT(guide.TotalDuration(), FloatNear(22.34f, 0.01f));
    const std::vector<Heard> heard = Play(guide);
    EXPECT_THAT(Times(heard, ExerciseBeat::Word), ElementsAre(1, 7, testing::DoubleNear(16.02, kFrame)));
    EXPECT_NEAR(Last(heard, ExerciseBeat::End), guide.TotalDuration(), kFrame);

    // In, for a quarter of the fade; out, over the rest, by the end of the page.
    ImaginationGuide again({Words(5), Words(20)});
    EXPECT_THAT(Seen(again, {1, 1.4, 5.85, 7}, &ImaginationGuide::LabelAlpha), ElementsAre(0, 1, 1, 0));
}

TEST(ImaginationGuideTest, ASkipIsHeededOnceThePageHasFadedOut) {
    ImaginationGuide guide({Words(5), Words(5), Words(5)});
    const std::vector<Heard> heard = Play(guide, 2);
    EXPECT_EQ(Count(heard, ExerciseBeat::Word), 1);
    EXPECT_NEAR(Last(heard, ExerciseBeat::End), 7, kFrame / 2);
}

TEST(MuscleRelaxationGuideTest, HoldsAndReleasesPaceThePages) {
    struct Case {
        std::vector<std::string> pages;
        float total;
        int cues;
    };
    const Case cases[] = {
        // A page, a hold and its release, whatever the release's length.
        {{Words(10), "Squeeze and hold...", Words(7)}, 1 + 4.511f + 6 + 3, 2},
        // Two holds in a row both hold; the page after the second releases.
        {{"Hold...", "And again...", Words(20)}, 1 + 6 + 6 + 3, 3},
        // Ending on a hold does not make the first page a release.
        {{Words(10), "Hold..."}, 1 + 4.511f + 6, 1},
        {{""}, 1, 0},
    };
    for (const Case& each : cases) {
        MuscleRelaxationGuide guide(each.pages, 0);
        EXPECT_THAT(guide.TotalDuration(), FloatNear(each.total, 1e-3f)) << each.pages.size();
        const std::vector<Heard> heard = Play(guide);
        EXPECT_EQ(Count(heard, ExerciseBeat::Word), static_cast<int>(each.pages.size()));
        EXPECT_EQ(Count(heard, ExerciseBeat::Cue), each.cues);
        EXPECT_NEAR(Last(heard, ExerciseBeat::End), guide.TotalDuration(), kFrame) << each.pages.size();
    }
}

TEST(MuscleRelaxationGuideTest, TheSphereGrowsWhileReadingAndShrinksThroughTheHold) {
    const std::vector<std::string> pages = {Words(10), "Hold...", "Let go."};
    MuscleRelaxationGuide guide(pages, 0.2f);
    EXPECT_THAT(Times(Play(guide), ExerciseBeat::Punch), ElementsAre(testing::DoubleNear(1 + 4.511 + 1, kFrame)));
    MuscleRelaxationGuide again(pages, 0.2f);
    EXPECT_THAT(Seen(again, {1, 5.52, 6.5, 11.52, 14}, &MuscleRelaxationGuide::Sphere),
                ElementsAre(0.2f, 0.7f, 0.7f, 0, 0));
}

}  // namespace
}  // namespace wf
