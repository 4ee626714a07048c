/*
 * Plays the muscle relaxation exercise as words in a label and a sphere that grows and shrinks.
 * Tweens move the sphere at first; MakeGuide stops them and hands the current scale to the guide,
 * and from then on ShowGuide sets it from the guide's ramp while OnBeat adds the punches. The
 * sphere is optional: each use is guarded, and the words run without it.
 */
#include "engine/ui/text.h"
#include "guides/exercises/base_exercise_ui_view.h"
#include "guides/exercises/exercise_indicator_container.h"

namespace wf {
namespace {

constexpr float kSphereSeconds = 2;
constexpr float kPagePunch = 0.05f;
constexpr float kHoldPunch = 0.025f;

/// Tense and let go, paced by reading. The sphere grows while the player reads and shrinks through each hold.
class MuscleRelaxationExerciseUIView : public BaseExerciseUIView {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

private:
    void OnUpdateDialog() override;
    std::unique_ptr<ExerciseGuide> MakeGuide() override;
    void OnBeat(ExerciseBeat beat) override;
    void ShowGuide(double seconds) override;

    Handle<Text> guidanceLabel;
    Handle<ExerciseIndicatorContainer> indicator;
};

void MuscleRelaxationExerciseUIView::Describe(Fields& f) {
    BaseExerciseUIView::Describe(f);
    f("guidanceLabel", guidanceLabel);
}

void MuscleRelaxationExerciseUIView::Initialize() {
    BaseExerciseUIView::Initialize();
    indicator = ExerciseIndicatorContainer::Find();
    guidanceLabel->SetText("");
    if (indicator) {
        indicator->TweenSphereScale(MuscleRelaxationGuide::GROWN_SPHERE_SCALE, kSphereSeconds, Ease::InOutSine);
    }
}

void MuscleRelaxationExerciseUIView::OnUpdateDialog() {
    if (!indicator) return;
    if (!IsFinalDialog()) return indicator->PunchSphereScale(kPagePunch);
    // The growing tween from Initialize may still be running, and both would then write the
    // sphere's scale.
    Tween::KillAll(indicator.Get());
    indicator->TweenSphereScale(MuscleRelaxationGuide::TINY_SPHERE_SCALE, kSphereSeconds, Ease::InOutSine);
}

std::unique_ptr<ExerciseGuide> MuscleRelaxationExerciseUIView::MakeGuide() {
    // From here on the guide alone moves the sphere.
    if (indicator) Tween::KillAll(indicator.Get());
    // The scale is read after the tweens are stopped, so the guide starts from where the sphere
    // stands and nothing jumps. Without a sphere the guide starts from 0.
    return std::make_unique<MuscleRelaxationGuide>(DuringPages(), indicator ? indicator->GetSphereScale() : 0);
}

void MuscleRelaxationExerciseUIView::OnBeat(ExerciseBeat beat) {
    if (beat == ExerciseBeat::Word) guidanceLabel->SetText(NextPage());
    if (beat == ExerciseBeat::Done) guidanceLabel->SetText("");
    if (beat == ExerciseBeat::Punch && indicator) indicator->PunchSphereScale(kHoldPunch);
}

void MuscleRelaxationExerciseUIView::ShowGuide(double seconds) {
    // The cast is unchecked and relies on MakeGuide building this very type.
    const auto& guide = static_cast<const MuscleRelaxationGuide&>(*Guide());
    if (indicator) indicator->SetSphereScale(guide.Sphere(seconds));
}

}  // namespace

WF_COMPONENT(MuscleRelaxationExerciseUIView);

}  // namespace wf
