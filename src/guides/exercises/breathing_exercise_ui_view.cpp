/*
 * Adds a breathing guide and its indicator to the shared exercise screen. The base asks for the
 * guide once the copy has faded out, then each frame hands over the beats that are due, which
 * change the word, and the time, from which the indicator is redrawn.
 */
#include "guides/exercises/base_exercise_ui_view.h"
#include "guides/exercises/breathing_indicator_ui.h"

namespace wf {
namespace {

/// Five slow breaths, one word of the words during the exercise at each turn of the breath, wrapping round.
class BreathingExerciseUIView : public BaseExerciseUIView {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

private:
    std::unique_ptr<ExerciseGuide> MakeGuide() override { return std::make_unique<BreathingGuide>(); }
    void OnBeat(ExerciseBeat beat) override;
    void ShowGuide(double seconds) override;

    Handle<BreathingIndicatorUI> breathIndicator;
};

void BreathingExerciseUIView::Describe(Fields& f) {
    BaseExerciseUIView::Describe(f);
    f("breathIndicator", breathIndicator);
}

void BreathingExerciseUIView::Initialize() {
    BaseExerciseUIView::Initialize();
    breathIndicator->Visibility = 0;
    breathIndicator->LabelVisibility = 0;
    breathIndicator->Value = 0;
    breathIndicator->SetLabel("");
    // The zeroed fields show only through `Refresh`; this keeps the indicator invisible until the
    // guide runs.
    breathIndicator->Refresh();
}

void BreathingExerciseUIView::OnBeat(ExerciseBeat beat) {
    // The words during the exercise are the current list by now, so two entries would alternate
    // from beat to beat.
    if (beat == ExerciseBeat::Word) breathIndicator->SetLabel(NextPage());
}

void BreathingExerciseUIView::ShowGuide(double seconds) {
    // The cast holds because `MakeGuide` above makes no other type, and the base calls this only
    // while the guide exists.
    const auto& guide = static_cast<const BreathingGuide&>(*Guide());
    breathIndicator->Visibility = guide.Visibility(seconds);
    breathIndicator->Value = guide.Value(seconds);
    breathIndicator->LabelVisibility = guide.LabelVisibility(seconds);
    breathIndicator->Inhale = guide.Inhale();
    breathIndicator->Refresh();
}

}  // namespace

WF_COMPONENT(BreathingExerciseUIView);

}  // namespace wf
