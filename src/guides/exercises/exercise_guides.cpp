/*
 * Turns elapsed exercise time into ordered beats and into values to draw. Advance alternates
 * between handing out planned beats and running the check, where a guide plans its next stretch or
 * its end. OnBeat and OnCheck set the ramps, which are then read by time without changing
 * anything. Both receive the planned moment rather than the frame's time, so a late frame catches
 * up without drift. Call Advance before reading values for the same time, because it puts the new
 * ramps in place.
 */
#include "guides/exercises/exercise_guides.h"

#include <algorithm>

#include "engine/core/math.h"

namespace wf {
namespace {

/// As the routines' waits: float frame times must not make a moment on a frame boundary one frame late.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

int ExerciseReading::WordCount(std::string_view page) {
    int count = 0;
    bool inWord = false;
    for (const char c : page) {
        if (c == ' ') {
            inWord = false;
        } else if (!inWord) {
            inWord = true;
            ++count;
        }
    }
    return count;
}

// 133 words take 60 seconds, so 20 words take about 9; a page without words takes 0.
float ExerciseReading::ReadingSeconds(std::string_view page) {
    return static_cast<float>(WordCount(page)) / WPM_AVERAGE * 60.f;
}

bool ExerciseReading::IsHoldPage(std::string_view page) {
    return page.find("...") != std::string_view::npos;
}

float Ramp::At(double time) const {
    // A zero duration must be answered before the division below. Such a ramp gives To at every
    // time, even before Start, so a default ramp rests at 0.
    if (Duration <= 0 || time >= Start + Duration) return To;
    if (time <= Start) return From;
    return Lerp(From, To, Eased(Shape, static_cast<float>((time - Start) / Duration)));
}

// The previous ramp is sampled at the new start, so a change in mid-movement continues without a
// jump: half way along a linear ramp from 0 to 1, the new one begins at 0.5.
Ramp Ramp::After(const Ramp& previous, double start, float to, float duration, Ease shape) {
    return {start, previous.At(start), to, duration, shape};
}

std::vector<ExerciseBeat> ExerciseGuide::Advance(double seconds, bool skip) {
    std::vector<ExerciseBeat> due;
    const double until = seconds + kTimeTolerance;
    while (!isOver) {
        // Beats go first on a tie, so that a stretch is whole before the next is planned.
        const bool beatFirst = !planned.empty() && planned.front().At <= nextCheck;
        if (beatFirst && planned.front().At <= until) {
            const Planned beat = planned.front();
            planned.erase(planned.begin());
            OnBeat(beat.At, beat.Step);
            due.push_back(beat.Beat);
            if (beat.Beat == ExerciseBeat::End) isOver = true;
        } else if (!beatFirst && nextCheck <= until) {
            // Cleared before the call, because OnCheck may set the next check itself. When it
            // plans the end it sets none, and the infinity left here lets the remaining beats run
            // out to End.
            const double at = std::exchange(nextCheck, std::numeric_limits<double>::infinity());
            OnCheck(at, skip);
        } else {
            break;
        }
    }
    return due;
}

// Inserting at the upper bound puts a beat behind others of the same moment, so equal times keep
// the order of the calls: Done stays ahead of End when both are planned for one instant.
void ExerciseGuide::Schedule(double at, ExerciseBeat beat, int step) {
    const auto place =
        std::ranges::upper_bound(planned, at, std::less<>(), [](const Planned& each) { return each.At; });
    planned.insert(place, {at, beat, step});
}

BreathingGuide::BreathingGuide() {
    visibility = {0, 0, 1, EXERCISE_FADE_DURATION, Ease::OutSine};
    CheckAt(EXERCISE_FADE_DURATION);
}

void BreathingGuide::OnCheck(double at, bool skip) {
    if (breaths >= TOTAL_REPEATS || skip) {
        Schedule(at, ExerciseBeat::Done, Finish);
        Schedule(at + EXERCISE_FADE_DURATION, ExerciseBeat::End);
        return;
    }
    // For a check at 1, the inhale cue falls at 1.25, the hold at 4.25, the exhale word at 5, its
    // cue at 5.25 and the next check at 8.35, so a breath lasts 7.35 seconds.
    const double hold = at + LABEL_OFFSET + INHALE_DURATION;
    const double exhale = hold + (HOLD_DURATION - LABEL_OFFSET);
    Schedule(at, ExerciseBeat::Word, InhaleWord);
    Schedule(at + LABEL_OFFSET, ExerciseBeat::Cue, InhaleCue);
    Schedule(hold, ExerciseBeat::Cue, HoldCue);
    Schedule(exhale, ExerciseBeat::Word, ExhaleWord);
    Schedule(exhale + LABEL_OFFSET, ExerciseBeat::Cue, ExhaleCue);
    CheckAt(exhale + LABEL_OFFSET + EXHALE_DURATION + (REPEAT_DELAY - LABEL_OFFSET));
    ++breaths;
}

void BreathingGuide::OnBeat(double at, int step) {
    switch (step) {
        case InhaleWord:
        case ExhaleWord:
            inhale = step == InhaleWord;
            // The inhale word comes in with the default ease, the exhale word evenly.
            label.In = {at, label.At(at), 1, LABEL_FADE, inhale ? Ease::OutQuad : Ease::Linear};
            label.Out = {at + LABEL_FADE, 1, 0, LABEL_FADE, Ease::OutQuad};
            break;
        case InhaleCue: value = Ramp::After(value, at, 1, INHALE_DURATION, Ease::OutSine); break;
        case ExhaleCue: value = Ramp::After(value, at, 0, EXHALE_DURATION, Ease::OutSine); break;
        case Finish: visibility = Ramp::After(visibility, at, 0, EXERCISE_FADE_DURATION, Ease::OutSine); break;
        default: break;
    }
}

ImaginationGuide::ImaginationGuide(const std::vector<std::string>& pages) {
    for (const std::string& page : pages) sentenceDuration.push_back(PageDuration(page));
    CheckAt(WAIT_BEFORE_START);
}

float ImaginationGuide::PageDuration(std::string_view page) {
    return std::max(ExerciseReading::ReadingSeconds(page), MIN_READ_DURATION);
}

float ImaginationGuide::TotalDuration() const {
    float total = WAIT_BEFORE_START;
    for (const float duration : sentenceDuration) total += duration;
    return total;
}

void ImaginationGuide::OnCheck(double at, bool skip) {
    if (shown == sentenceDuration.size() || skip) {
        Schedule(at, ExerciseBeat::Done);
        Schedule(at, ExerciseBeat::End);
        return;
    }
    const float duration = sentenceDuration[shown++];
    const float fadeIn = TEXT_FADE_DURATION / 4;
    const float fadeOut = TEXT_FADE_DURATION * 3 / 4;
    // Both fades count within the page's duration: a 6-second page starting at 1 is fully in at
    // 1.375, starts to go at 5.875 and is gone at 7, when the next check is due.
    const double fadeOutAt = at + fadeIn + (duration - TEXT_FADE_DURATION);
    Schedule(at, ExerciseBeat::Word);
    label.In = {at, label.At(at), 1, fadeIn, Ease::OutQuad};
    label.Out = {fadeOutAt, 1, 0, fadeOut, Ease::OutQuad};
    CheckAt(fadeOutAt + fadeOut);
}

MuscleRelaxationGuide::MuscleRelaxationGuide(const std::vector<std::string>& pages, float sphere)
    : pages(pages), sphere{0, sphere, sphere} {
    for (const std::string& page : pages) sentenceDuration.push_back(ExerciseReading::ReadingSeconds(page));
    CheckAt(WAIT_BEFORE_START);
}

// Must follow the same branches as OnCheck, or the total no longer matches the exercise. A
// 4-second page, a hold page and a release give 1 + 4 + 6 + 3 = 14 seconds; a hold straight after
// a hold still counts 6.
float MuscleRelaxationGuide::TotalDuration() const {
    float total = WAIT_BEFORE_START;
    bool previousHold = false;
    for (size_t i = 0; i < pages.size(); ++i) {
        const bool hold = ExerciseReading::IsHoldPage(pages[i]);
        if (hold) {
            total += READ_BEFORE_HOLD_DURATION + HOLD_DURATION;
        } else {
            total += previousHold ? RELEASE_DURATION : sentenceDuration[i];
        }
        previousHold = hold;
    }
    return total;
}

void MuscleRelaxationGuide::OnCheck(double at, bool skip) {
    if (shown == pages.size() || skip) {
        Schedule(at, ExerciseBeat::Done);
        Schedule(at, ExerciseBeat::End);
        return;
    }
    const size_t page = shown++;
    previousSentenceHold = currentSentenceHold;
    currentSentenceHold = ExerciseReading::IsHoldPage(pages[page]);
    Schedule(at, ExerciseBeat::Word);
    if (currentSentenceHold) {
        const double holdAt = at + READ_BEFORE_HOLD_DURATION;
        Schedule(holdAt, ExerciseBeat::Punch);
        Schedule(holdAt, ExerciseBeat::Cue, Hold);
        CheckAt(holdAt + HOLD_DURATION);
    } else if (previousSentenceHold) {
        // No ramp is set on a release, so the sphere stays tiny until the next ordinary page makes
        // it grow.
        Schedule(at, ExerciseBeat::Cue);
        CheckAt(at + RELEASE_DURATION);
    } else {
        sphere = Ramp::After(sphere, at, GROWN_SPHERE_SCALE, sentenceDuration[page], Ease::OutSine);
        CheckAt(at + sentenceDuration[page]);
    }
}

void MuscleRelaxationGuide::OnBeat(double at, int step) {
    if (step == Hold) sphere = Ramp::After(sphere, at, TINY_SPHERE_SCALE, HOLD_DURATION, Ease::InSine);
}

}  // namespace wf
