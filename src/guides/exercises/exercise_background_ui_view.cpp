/*
 * Shows the wash behind an exercise and fades it on request. It starts transparent and publishes
 * itself through `viewRef`, where the commands find it, until `Dispose` clears that holder.
 * `SetAlpha` reports back when its fade ends, which lets a waiting chain go on; `PopoutAndDestroy`
 * fades to 0 and then destroys the object.
 */
#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"
#include "framework/helpers/view_helper.h"
#include "guides/exercises/exercise_ui.h"

namespace wf {
namespace {

constexpr float kFadeSeconds = 3;
constexpr float kPopoutSeconds = 1;

/// A plain wash over the city, whose alpha the exercise state fades.
class ExerciseBackgroundUIView : public View, public IExerciseBackgroundUI {
public:
    void Describe(Fields& f) override { f("canvasGroup", canvasGroup); }
    void Initialize() override;
    void Dispose() override { viewRef->Set(nullptr); }

    void SetAlpha(float alpha, Callback<> onDone) override;
    void PopoutAndDestroy() override;

private:
    Inject<Ref<IExerciseBackgroundUI>> viewRef{this, "viewRef"};
    Handle<CanvasGroup> canvasGroup;
};

void ExerciseBackgroundUIView::Initialize() {
    canvasGroup->SetAlpha(0);
    viewRef->Set(this);
}

void ExerciseBackgroundUIView::SetAlpha(float alpha, Callback<> onDone) {
    // Its chain waits for it however it ends.
    Tween::KillAll(canvasGroup.Get());
    // The callback is given for both endings, so a fade cut short by a newer one still lets its
    // waiter go on.
    Tween::Alpha(canvasGroup, alpha, kFadeSeconds).OnComplete(onDone).OnKill(onDone);
}

void ExerciseBackgroundUIView::PopoutAndDestroy() {
    ViewHelper::RemoveViewComponent(*this);
    Tween::KillAll(canvasGroup.Get());
    SceneObject* object = &canvasGroup->Object();
    // Tied to the canvas group and holding the object itself, the callback needs nothing from this
    // view, which is removed before the fade starts.
    Tween::Alpha(canvasGroup, 0, kPopoutSeconds).OnComplete({canvasGroup.Get(), [object] { object->Destroy(); }});
}

}  // namespace

WF_COMPONENT(ExerciseBackgroundUIView);

}  // namespace wf
