#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ease.h"

// The exercises as plain timelines on the exercise's own clock, counted in game seconds from the start of the exercise
// proper. A screen asks its guide each frame what has come due, and where its indicators stand; since every moment is
// planned from that start and never from the frame that noticed the one before, late frames do not add up, and the
// words, the cues, the rings and the progress bar stay together to the frame.
namespace wf {

/// What a guide asks of its screen at a moment.
enum class ExerciseBeat {
    Word,   ///< Show the next page of the words during the exercise.
    Cue,    ///< The cue sound.
    Punch,  ///< A small punch of the sphere, as a hold begins.
    Done,   ///< The sound at the end; the words on the screen go.
    End,    ///< The exercise is over: the words after it follow.
};

namespace ExerciseReading {

inline constexpr float WPM_AVERAGE = 133;

/// Parts between spaces, empty ones left out.
int WordCount(std::string_view page);
/// At the average reading speed, in single precision.
float ReadingSeconds(std::string_view page);
/// Three full stops in a row, not the single ellipsis character.
bool IsHoldPage(std::string_view page);

}  // namespace ExerciseReading

/// A value that moves from one number to another over a stretch of the clock, and rests at either end.
struct Ramp {
    double Start = 0;
    float From = 0;
    float To = 0;
    float Duration = 0;
    Ease Shape = Ease::Linear;

    float At(double time) const;
    /// From wherever `previous` stands at `start`.
    static Ramp After(const Ramp& previous, double start, float to, float duration, Ease shape);
};

/// A ramp in, and a second one that takes over at its own start, as a tween after a delay would.
struct TwoRamps {
    Ramp In;
    Ramp Out{std::numeric_limits<double>::infinity()};

    float At(double time) const { return time < Out.Start ? In.At(time) : Out.At(time); }
};

/// A guide plans a stretch at a time: at each check it decides, from the skip so far, what comes until the next one.
class ExerciseGuide {
public:
    virtual ~ExerciseGuide() = default;

    /// The beats due by `seconds` that were not given yet, in order. A skip is heeded at the next check only.
    std::vector<ExerciseBeat> Advance(double seconds, bool skip);
    bool IsOver() const { return isOver; }
    /// Without a skip; the progress bar runs over it.
    virtual float TotalDuration() const = 0;

protected:
    /// A beat with the guide's own step, which says what it changes; 0 for none.
    void Schedule(double at, ExerciseBeat beat, int step = 0);
    void CheckAt(double at) { nextCheck = at; }
    /// Plans the next stretch from `at`, where a check was due, or plans the end.
    virtual void OnCheck(double at, bool skip) = 0;
    virtual void OnBeat(double /*at*/, int /*step*/) {}

private:
    struct Planned {
        double At;
        ExerciseBeat Beat;
        int Step;
    };

    std::vector<Planned> planned;
    double nextCheck = std::numeric_limits<double>::infinity();
    bool isOver = false;
};

/// Five slow breaths: a word and a cue as each breath turns, the circle once round per breath.
class BreathingGuide : public ExerciseGuide {
public:
    static constexpr float EXERCISE_FADE_DURATION = 1;
    static constexpr float INHALE_DURATION = 3;
    static constexpr float HOLD_DURATION = 1;
    static constexpr float EXHALE_DURATION = 3;
    static constexpr float REPEAT_DELAY = 0.35f;
    static constexpr float LABEL_OFFSET = 0.25f;
    static constexpr int TOTAL_REPEATS = 5;
    static constexpr float LABEL_FADE = 1.5f;
    /// From one inhale word to the next.
    static constexpr float BREATH_DURATION = LABEL_OFFSET + INHALE_DURATION + (HOLD_DURATION - LABEL_OFFSET) +
                                             LABEL_OFFSET + EXHALE_DURATION + (REPEAT_DELAY - LABEL_OFFSET);

    BreathingGuide();

    float TotalDuration() const override {
        return EXERCISE_FADE_DURATION + TOTAL_REPEATS * BREATH_DURATION + EXERCISE_FADE_DURATION;
    }

    /// Of the indicator as a whole.
    float Visibility(double time) const { return visibility.At(time); }
    /// 0 with empty lungs, 1 when full.
    float Value(double time) const { return value.At(time); }
    float LabelVisibility(double time) const { return label.At(time); }
    /// Since the last word.
    bool Inhale() const { return inhale; }
    int Breaths() const { return breaths; }

private:
    enum Step { InhaleWord = 1, InhaleCue, HoldCue, ExhaleWord, ExhaleCue, Finish };

    void OnCheck(double at, bool skip) override;
    void OnBeat(double at, int step) override;

    Ramp visibility;
    Ramp value;
    TwoRamps label;
    bool inhale = false;
    int breaths = 0;
};

/// Each page fades in, stays for its reading time, and fades out.
class ImaginationGuide : public ExerciseGuide {
public:
    static constexpr float WAIT_BEFORE_START = 1;
    static constexpr float MIN_READ_DURATION = 6;
    static constexpr float TEXT_FADE_DURATION = 1.5f;

    explicit ImaginationGuide(const std::vector<std::string>& pages);

    static float PageDuration(std::string_view page);
    float TotalDuration() const override;
    float LabelAlpha(double time) const { return label.At(time); }

private:
    void OnCheck(double at, bool skip) override;

    std::vector<float> sentenceDuration;
    TwoRamps label;
    size_t shown = 0;
};

/// Paced by reading: a page with three dots is held while the sphere shrinks, and the page after it releases.
class MuscleRelaxationGuide : public ExerciseGuide {
public:
    static constexpr float WAIT_BEFORE_START = 1;
    static constexpr float READ_BEFORE_HOLD_DURATION = 1;
    static constexpr float HOLD_DURATION = 5;
    static constexpr float RELEASE_DURATION = 3;
    static constexpr float GROWN_SPHERE_SCALE = 0.7f;
    static constexpr float TINY_SPHERE_SCALE = 0;

    /// `sphere` is where the sphere stands when the exercise begins.
    MuscleRelaxationGuide(const std::vector<std::string>& pages, float sphere);

    float TotalDuration() const override;
    float Sphere(double time) const { return sphere.At(time); }

private:
    enum Step { Hold = 1 };

    void OnCheck(double at, bool skip) override;
    void OnBeat(double at, int step) override;

    std::vector<std::string> pages;
    std::vector<float> sentenceDuration;
    Ramp sphere;
    // Both start cleared, so that the words that close one exercise never make the first page a release.
    bool currentSentenceHold = false;
    bool previousSentenceHold = false;
    size_t shown = 0;
};

}  // namespace wf
