#include "engine/ui/text.h"
#include "guides/exercises/base_exercise_ui_view.h"
#include "guides/exercises/exercise_indicator_container.h"

namespace wf {
namespace {

/// A guided picture: the words during the exercise one page at a time, each for as long as it takes to read.
class ImaginationExerciseUIView : public BaseExerciseUIView {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

private:
    std::unique_ptr<ExerciseGuide> MakeGuide() override { return std::make_unique<ImaginationGuide>(DuringPages()); }
    void OnBeat(ExerciseBeat beat) override;
    void ShowGuide(double seconds) override;

    Handle<Text> guidanceLabel;
    /// Left as it is: the picture is the player's own.
    Handle<ExerciseIndicatorContainer> indicator;
};

void ImaginationExerciseUIView::Describe(Fields& f) {
    BaseExerciseUIView::Describe(f);
    f("guidanceLabel", guidanceLabel);
}

void ImaginationExerciseUIView::Initialize() {
    BaseExerciseUIView::Initialize();
    indicator = ExerciseIndicatorContainer::Find();
    guidanceLabel->SetText("");
}

void ImaginationExerciseUIView::OnBeat(ExerciseBeat beat) {
    if (beat == ExerciseBeat::Word) guidanceLabel->SetText(NextPage());
    if (beat == ExerciseBeat::Done) guidanceLabel->SetText("");
}

void ImaginationExerciseUIView::ShowGuide(double seconds) {
    const auto& guide = static_cast<const ImaginationGuide&>(*Guide());
    guidanceLabel->SetColor(guidanceLabel->GetColor().WithAlpha(guide.LabelAlpha(seconds)));
}

}  // namespace

WF_COMPONENT(ImaginationExerciseUIView);

}  // namespace wf
