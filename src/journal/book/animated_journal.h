#pragma once

#include "engine/animation/tween.h"
#include "engine/core/callback.h"
#include "framework/ui/animated_widget.h"

namespace wf {

class Image;
class RectTransform;

/// Lays the journal's pages out from one flip value every frame, and animates whole turns and returns to rest. From 0
/// to 1 the current page turns away to the left and uncovers the next; from 0 to -1 the previous page comes back over
/// it. A turn or a return holds the input lock.
class AnimatedJournal : public AnimatedWidget {
public:
    void Describe(Fields& f) override;

    bool IsFlipping() const { return isFlipping; }
    float FlipValue() const { return flip; }
    void SetFlipValue(float value) { flip = value; }
    float MaxFlipPercentage() const { return maxFlipPercentage; }

    /// False, with `onDone` never called, while any widget animates.
    bool Flip(bool traverseForward, Callback<> onDone);
    void ResetFlipOverTime();
    void ResetFlip();
    void PreviewFlip(float percentage) { flip = percentage; }
    void KillTweens();
    void UpdateFlip();

private:
    void Awake() override { ResetFlip(); }
    void Start() override { UpdateFlip(); }
    void Update() override { UpdateFlip(); }
    void OnDestroy() override { KillTweens(); }
    void SetFrontShown(bool shown);
    Tween TweenFlip(float to, float duration);
    Tween TweenMax(float to, float duration);
    void OnTurnDone();
    void OnReturnDone();

    bool isFlipping = false;
    Handle<RectTransform> middlePage;
    Handle<RectTransform> frontPage;
    float flipDuration = 2;
    float resetDuration = 1;
    float previewFlipPercentage = 0.25f;
    float hiddenFlipPercentage = 0.7f;
    float hiddenActivePageFlipPercentage = 0.2f;
    float hiddenRotation = 90;
    float hiddenRotationZ = 10;
    Handle<RectTransform> parent;
    Handle<Image> backPageFader;
    Handle<Image> activePageFader;
    Color backPageFadeOut{0, 0, 0, 0};
    Color backPageFadeIn{0, 0, 0, 0.4f};
    float flip = 0;
    float maxFlipPercentage = 0.25f;
    Tween maxFlipPercentageTween;
    Tween flipTween;
    Callback<> onFlipDone;
};

}  // namespace wf
