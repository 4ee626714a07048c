#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/view.h"
#include "guides/exercises/exercise_guides.h"
#include "guides/exercises/exercise_ui.h"

namespace wf {

class AnimatedButton;
class AnimatedUIGroup;
class CanvasGroup;
class ExerciseStartedEvent;
class FinishedSpecificExerciseEvent;
class ProgressionSliderUI;
class Text;
struct ExerciseStatus;

/// What the three exercise screens share: a title, the paged words before the exercise (or the help), the exercise
/// proper with its progress bar and skip, the words after it, and the way out.
///
/// The exercise proper begins with the copy fading out over a second; then the bar starts and the type's guide runs,
/// asked each frame what has come due. Every moment of it is counted from that start on the game clock.
class BaseExerciseUIView : public View, public IExerciseUI {
public:
    static constexpr float EXERCISE_FADE_DURATION = 1;

    void Describe(Fields& f) override;
    void Initialize() override;

    void SetCompletedCount(int count) override { exerciseCompletedCount = count; }
    void SetCopy(std::string title, std::vector<std::string> help, std::vector<std::string> before,
                 std::vector<std::string> during, std::vector<std::string> after) override;
    void InitializeExercise() override;
    /// The screen closes itself, after the exercise.
    void PopoutAndDestroy() override {}

    int CurrentSentenceIndex() const { return currentSentence; }
    bool IsFinalDialog() const { return static_cast<int>(currentDialog.size()) == currentSentence + 1; }

protected:
    /// After a page of the copy is shown.
    virtual void OnUpdateDialog() {}
    virtual void StartExercise();
    /// The guide has ended: the words after the exercise follow.
    virtual void StopExercise();
    virtual void ExitExercise();

    /// Made when the copy has faded out, just before the bar starts.
    virtual std::unique_ptr<ExerciseGuide> MakeGuide() = 0;
    /// A beat of the guide other than the sounds and the end, which the base plays itself.
    virtual void OnBeat(ExerciseBeat /*beat*/) {}
    /// Puts the indicators where the guide has them, `seconds` into the exercise.
    virtual void ShowGuide(double /*seconds*/) {}
    /// While the exercise proper runs, or null.
    ExerciseGuide* Guide() const { return guide.get(); }
    const std::vector<std::string>& DuringPages() const { return duringExerciseDialog; }

    /// Moves on to the next page of the list being paged, round to the first after the last, and gives its text.
    std::string NextPage();
    /// A one-shot by its full path.
    static void PlayEvent(const std::string& path);

    Handle<CanvasGroup> hideDuringExercise;

private:
    enum class Phase { Copy, HidingCopy, Exercise, After, Exiting };

    void LateUpdate() override;
    void BeginGuide();
    void ShowPage(std::string text);
    void MakeCurrent(const std::vector<std::string>& dialog, bool showCounter);
    void ShowPageCounter();
    void OnNext();
    void OnHelp();
    void OnSkip();
    void OnCopyShown();

    std::string ExerciseCueEvent;
    std::string ExerciseDoneEvent;

    Inject<ExerciseStartedEvent> exerciseStartedEvent{this, "exerciseStartedEvent"};
    Inject<FinishedSpecificExerciseEvent> finishedSpecificExerciseEvent{this, "finishedSpecificExerciseEvent"};
    Inject<ExerciseStatus> exerciseStatus{this, "exerciseStatus"};
    Inject<Ref<IExerciseUI>> exerciseUIRef{this, "exerciseUIRef"};

    Handle<Text> titleLabel;
    Handle<Text> textLabel;
    Handle<Text> nextButtonLabel;
    Handle<AnimatedButton> nextButton;
    Handle<AnimatedButton> helpButton;
    Handle<AnimatedUIGroup> animatedUIGroup;
    Handle<ProgressionSliderUI> progressionSlider;

    std::string title;
    std::vector<std::string> helpDialog;
    std::vector<std::string> beforeExerciseDialog;
    std::vector<std::string> afterExerciseDialog;
    std::vector<std::string> duringExerciseDialog;
    std::vector<std::string> currentDialog;
    int currentSentence = -1;
    int exerciseCompletedCount = 0;
    bool debugSkipped = false;
    bool currentExerciseCompleted = false;

    Phase phase = Phase::Copy;
    /// When the exercise proper began, or will: the game clock at the last Next, plus the copy's fade.
    double guideStart = 0;
    Ramp copyFade;
    std::unique_ptr<ExerciseGuide> guide;
};

}  // namespace wf
