/*
 * Shows the name of the area and slides a card in from either side. Each view puts itself in its
 * ref on initialization, and the commands reach it from there. The title pops in and leaves by a
 * timed routine, while the cards follow one push factor, whose resting value hides both and whose
 * ends show one each. Hiding the cards animates that same factor back to rest.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/helpers/easing_helper.h"
#include "framework/ui/animated_panel.h"
#include "world/signposts/signposts.h"

namespace wf {
namespace {

// The push factor's midpoint, from which each card measures its own half of the range.
constexpr float kAtRest = 0.5f;
constexpr float kHideSeconds = 0.5f;

class AreaTitleUIView : public View, public IAreaTitle {
    void Describe(Fields& f) override {
        f("textComponent", textComponent);
        f("background", background);
        f("animatedPanel", animatedPanel);
        f("showDuration", showDuration);
    }

    void Initialize() override { areaTitleRef->Set(this); }

    void SetText(const std::string& text) override {
        textComponent->SetText(text);
        // An empty title would otherwise pop in as a bare background.
        background->SetActive(!text.empty());
    }

    void SetVisible(bool visible) override {
        if (visible) {
            animatedPanel->PopIn();
            StartRoutine(HideAfterWait());
        } else {
            // Ends the pending wait, which would otherwise pop the panel out a second time.
            StopAllRoutines();
            animatedPanel->PopOut();
        }
    }

    Routine HideAfterWait() {
        // The wait is counted from the start of the pop-in, since nothing awaits the animation.
        co_await WaitForSeconds(showDuration);
        animatedPanel->PopOut();
    }

    Inject<Ref<IAreaTitle>> areaTitleRef{this, "areaTitleRef"};

    Handle<Text> textComponent;
    Handle<SceneObject> background;
    Handle<AnimatedPanel> animatedPanel;
    float showDuration = 1.5f;
};

/// The card of one side. Of its three looks one is active at a time.
class NextAreaIndicator : public Component {
public:
    void Describe(Fields& f) override {
        f("group", group);
        f("nameTag", nameTag);
        f("nameText", nameText);
        f("obstructionText", obstructionText);
        f("nextArea", nextArea);
        f("noArea", noArea);
        f("obstructedArea", obstructedArea);
    }

    void SetName(const std::string& name) {
        nameText->SetText(name);
        // An empty name takes the whole tag away, not just its text.
        nameTag->SetActive(!name.empty());
    }

    void SetAvailable(TransitionAvailability availability) {
        // All three are set on each call, so the look from an earlier call is switched off without
        // having to be remembered.
        nextArea->SetActive(availability == TransitionAvailability::Accessable);
        noArea->SetActive(availability == TransitionAvailability::DeadEnd);
        obstructedArea->SetActive(availability == TransitionAvailability::Obstructed);
    }

    void SetObstructionHint(const std::string& text) { obstructionText->SetText(text); }

    /// `shown` is 0 to 1; `outwards` is -1 on the left and 1 on the right.
    void Slide(float shown, float outwards) {
        RectTransform& rect = *RectTransform::Of(*group);
        // Hidden, the card lies one full width outwards. With a width of 300 and `shown` 0.25 on
        // the left, x is -1 * 0.75 * 300 = -225 and the alpha is 0.25.
        rect.SetAnchoredPosition({outwards * (1 - shown) * rect.Size().x, 0});
        group->SetAlpha(shown);
    }

private:
    Handle<CanvasGroup> group;
    Handle<SceneObject> nameTag;
    Handle<Text> nameText;
    Handle<Text> obstructionText;
    Handle<SceneObject> nextArea;
    Handle<SceneObject> noArea;
    Handle<SceneObject> obstructedArea;
};

class NextAreaIndicatorUIView : public View, public INextAreaIndicatorUI {
    void Describe(Fields& f) override {
        f("leftIndicator", left);
        f("rightIndicator", right);
    }

    // Puts both cards out of sight before the first push arrives.
    void Awake() override { UpdateVisibility(kAtRest); }
    void Initialize() override { nextAreaIndicatorUIRef->Set(this); }

    void SetLeftName(const std::string& name) override { left->SetName(name); }
    void SetRightName(const std::string& name) override { right->SetName(name); }
    void SetLeftAreaAvailable(TransitionAvailability availability) override { left->SetAvailable(availability); }
    void SetRightAreaAvailable(TransitionAvailability availability) override { right->SetAvailable(availability); }

    void SetObstructionHints(const std::string& text) override {
        left->SetObstructionHint(text);
        right->SetObstructionHint(text);
    }

    void UpdateVisibility(float push) override {
        // Kept so that `Hide` can start from where the cards are now.
        currentDirectionFactor = push;
        // Each side maps its half of the range to 0 to 1: a push of 0.25 is halfway to the left
        // and gives 0.5 before easing. For the right card the same push lies before the start of
        // its range, so it relies on `InverseLerp` stopping at 0.
        left->Slide(EasingHelper::EaseOutExpo(InverseLerp(kAtRest, 0, push)), -1);
        right->Slide(EasingHelper::EaseOutExpo(InverseLerp(kAtRest, 1, push)), 1);
    }

    void Hide() override {
        // Each tweened value passes through `UpdateVisibility`, so the stored factor follows the
        // slide and ends at rest.
        Tween::Float(this, currentDirectionFactor, kAtRest, kHideSeconds,
                     {this, &NextAreaIndicatorUIView::UpdateVisibility});
    }

    Inject<Ref<INextAreaIndicatorUI>> nextAreaIndicatorUIRef{this, "nextAreaIndicatorUIRef"};

    Handle<NextAreaIndicator> left;
    Handle<NextAreaIndicator> right;

    float currentDirectionFactor = kAtRest;
};

}  // namespace

WF_COMPONENT(AreaTitleUIView);
WF_COMPONENT(NextAreaIndicator);
WF_COMPONENT(NextAreaIndicatorUIView);

}  // namespace wf
