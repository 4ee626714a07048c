/*
 * Runs an exercise screen through its phases: paged words, a fade of the copy, the timed guide,
 * closing words and the way out. `SetCompletedCount` and `SetCopy` must come before
 * `InitializeExercise`, which shows the first page. Next then turns pages until the last one,
 * where it starts the exercise or, once that is completed, leaves. In between, `LateUpdate` drives
 * the fade and the guide from one start time, while subclasses supply the guide and draw it.
 */
#include "guides/exercises/base_exercise_ui_view.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/animated_ui_group.h"
#include "gamedata/build/build_parameters.h"
#include "guides/exercises/exercise_signals.h"
#include "guides/exercises/exercise_status.h"
#include "guides/exercises/progression_slider_ui.h"
#include "world/audio/audio_view.h"

namespace wf {
namespace {

/// As the routines' waits: float frame times must not make a start on a frame boundary one frame late.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

void BaseExerciseUIView::Describe(Fields& f) {
    f("ExerciseCueEvent", ExerciseCueEvent);
    f("ExerciseDoneEvent", ExerciseDoneEvent);
    f("titleLabel", titleLabel);
    f("textLabel", textLabel);
    f("nextButtonLabel", nextButtonLabel);
    f("nextButton", nextButton);
    f("helpButton", helpButton);
    f("animatedUIGroup", animatedUIGroup);
    f("progressionSlider", progressionSlider);
    f("hideDuringExercise", hideDuringExercise);
}

void BaseExerciseUIView::Initialize() {
    exerciseUIRef->Set(this);
    textLabel->SetText("");
    // At the press itself, from which the exercise is timed.
    Listen(nextButton->InstantClickSignal, this, &BaseExerciseUIView::OnNext);
    Listen(helpButton->InstantClickSignal, this, &BaseExerciseUIView::OnHelp);
    currentExerciseCompleted = false;
    Listen(progressionSlider->OnSkip, this, &BaseExerciseUIView::OnSkip);
}

void BaseExerciseUIView::SetCopy(std::string newTitle, std::vector<std::string> help, std::vector<std::string> before,
                                 std::vector<std::string> during, std::vector<std::string> after) {
    title = std::move(newTitle);
    helpDialog = std::move(help);
    beforeExerciseDialog = std::move(before);
    duringExerciseDialog = std::move(during);
    afterExerciseDialog = std::move(after);
    titleLabel->SetText(title);
}

void BaseExerciseUIView::InitializeExercise() {
    // Help is offered only when the exercise has been completed before; a count of 0 hides the
    // button.
    helpButton->Object().SetActive(exerciseCompletedCount != 0);
    MakeCurrent(beforeExerciseDialog, true);
    ShowPage(NextPage());
}

void BaseExerciseUIView::MakeCurrent(const std::vector<std::string>& dialog, bool showCounter) {
    currentDialog = dialog;
    // At -1 no page is shown yet, so the first `NextPage` gives page 0. It also makes an empty
    // list count as being on its final page (0 == -1 + 1), so that Next moves on instead of
    // getting stuck.
    currentSentence = -1;
    nextButton->Object().SetActive(showCounter);
    nextButtonLabel->SetText(fmt::format("{} / {}", 1, currentDialog.size()));
}

std::string BaseExerciseUIView::NextPage() {
    // Also keeps the modulo below from dividing by zero. With three pages the index runs -1, 0, 1,
    // 2, 0, and the counter reads "1 / 3" at index 0.
    if (currentDialog.empty()) return "";
    currentSentence = (currentSentence + 1) % static_cast<int>(currentDialog.size());
    ShowPageCounter();
    return currentDialog[currentSentence];
}

void BaseExerciseUIView::ShowPageCounter() {
    nextButtonLabel->SetText(fmt::format("{} / {}", std::max(1, currentSentence + 1), currentDialog.size()));
}

void BaseExerciseUIView::ShowPage(std::string text) {
    textLabel->SetText(std::move(text));
    OnUpdateDialog();
}

void BaseExerciseUIView::OnNext() {
    // Presses during the fade, the exercise or the exit do nothing. With three pages, the first
    // two presses turn the page and the third starts the exercise or leaves.
    if (phase != Phase::Copy && phase != Phase::After) return;
    if (!IsFinalDialog()) return ShowPage(NextPage());
    currentExerciseCompleted ? ExitExercise() : StartExercise();
}

void BaseExerciseUIView::OnHelp() {
    if (phase != Phase::Copy) return;
    helpButton->Object().SetActive(false);
    // The help replaces the words before the exercise for good: Next on its last page starts the
    // exercise.
    MakeCurrent(helpDialog, true);
    ShowPage(NextPage());
}

void BaseExerciseUIView::StartExercise() {
    // Makes the list current without showing a page, so a subclass's first `NextPage` gives its
    // first entry.
    MakeCurrent(duringExerciseDialog, false);
    currentExerciseCompleted = false;
    helpButton->Object().SetActive(false);
    phase = Phase::HidingCopy;
    // Fixed at the press, not at the frame that begins the guide. After a press at 10.0 the guide
    // counts from 11.0, and a first frame at 11.01 finds it 0.01 seconds in, so a late frame
    // delays nothing after it.
    guideStart = Time::Now() + EXERCISE_FADE_DURATION;
    copyFade = {Time::Now(), hideDuringExercise->Alpha(), 0, EXERCISE_FADE_DURATION, Ease::OutQuad};
    hideDuringExercise->SetInteractable(false);
    exerciseStartedEvent->Dispatch();
}

void BaseExerciseUIView::BeginGuide() {
    phase = Phase::Exercise;
    guide = MakeGuide();
    progressionSlider->VisualizeProgression(guide->TotalDuration());
}

void BaseExerciseUIView::LateUpdate() {
    for (const Keystroke& keystroke : Input::Keystrokes()) {
        // Ends the exercise at its next check, counted as completed.
        if (keystroke.Kind == Keystroke::Type::Key && keystroke.Pressed == Key::Backspace &&
            BuildParameters::DebugBuild())
            debugSkipped = true;
    }
    // These phases have no guide to advance. After the exercise a tween brings the copy back, and
    // writing `copyFade` here would overwrite its alpha.
    if (phase == Phase::Copy || phase == Phase::After || phase == Phase::Exiting) return;

    const double now = Time::Now();
    hideDuringExercise->SetAlpha(copyFade.At(now));
    if (phase == Phase::HidingCopy) {
        // For a start at 11.0, a frame at 10.999995 is on time. The guide can therefore be asked
        // for a moment very slightly below 0.
        if (now + kTimeTolerance < guideStart) return;
        BeginGuide();
    }
    const double seconds = now - guideStart;
    for (const ExerciseBeat beat : guide->Advance(seconds, debugSkipped)) {
        switch (beat) {
            case ExerciseBeat::Cue: PlayEvent(ExerciseCueEvent); break;
            case ExerciseBeat::Done: PlayEvent(ExerciseDoneEvent); break;
            default: break;
        }
        // Every beat is passed on, `Cue` and `Done` included, after its sound has been asked for.
        OnBeat(beat);
    }
    // Must come before `StopExercise`, which resets the guide that `ShowGuide` overrides read
    // through `Guide()`.
    ShowGuide(seconds);
    if (guide->IsOver()) StopExercise();
}

void BaseExerciseUIView::StopExercise() {
    phase = Phase::After;
    guide.reset();
    // Taps on the words after the exercise must never count as a skip.
    progressionSlider->Disarm();
    // From here on, Next on the last page leaves instead of starting the exercise again.
    currentExerciseCompleted = true;
    // The copy becomes interactable again only when it is fully visible, in `OnCopyShown`.
    Tween::Alpha(hideDuringExercise, 1, EXERCISE_FADE_DURATION).OnComplete({this, &BaseExerciseUIView::OnCopyShown});
    MakeCurrent(afterExerciseDialog, true);
    helpButton->Object().SetActive(false);
    ShowPage(NextPage());
}

void BaseExerciseUIView::OnCopyShown() {
    hideDuringExercise->SetInteractable(true);
}

void BaseExerciseUIView::ExitExercise() {
    // Makes `OnNext` ignore further presses while the screen animates out, so they can't start a
    // second exit.
    phase = Phase::Exiting;
    // The signal outlives this component, which the end of the animation destroys with its object.
    const auto finished =
        std::static_pointer_cast<FinishedSpecificExerciseEvent>(finishedSpecificExerciseEvent->shared_from_this());
    animatedUIGroup->AnimateOut({animatedUIGroup.Get(), [finished] { finished->Dispatch(); }}, true);
}

void BaseExerciseUIView::OnSkip() {
    // Takes effect when `LateUpdate` next advances the guide. The status flag records the skip for
    // the rest of the visit, which the debug key does not do.
    debugSkipped = true;
    exerciseStatus->SkippedExercise = true;
}

void BaseExerciseUIView::PlayEvent(const std::string& path) {
    // Without an audio view, or with an event left empty in the fields, the exercise goes on
    // silently.
    if (const auto audio = AudioView::Instance(); audio && !path.empty()) audio->PlayAudioEvent(path, true);
}

}  // namespace wf
