/*
 * Fills the reward popup and animates its appearance. Either fill method stores its data and calls
 * Begin, which resets the clock and lets SetupPopup set texts, colours and the starting pose; from
 * then on Update advances the time from 0 to 1 and Apply poses the layers and the panel.
 * IsPoppingIn stays true from the fill until that run has ended, and commands use it to hold back
 * touches.
 */
#include <array>

#include "engine/core/clock.h"
#include "engine/core/curve.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/helpers/view_helper.h"
#include "gamedata/localization/localization_model.h"
#include "progression/my_progress/my_progress_popup.h"

namespace wf {

// A value outside the four cases ends at the connection heading, so the result is never null.
const char* PathTitleUpgradeKey(PathCategory category) {
    switch (category) {
        case PathCategory::Drawing: return "myprogress-title-upgrade-painting";
        case PathCategory::Writing: return "myprogress-title-upgrade-writing";
        case PathCategory::Selfcare: return "myprogress-title-upgrade-mind";
        case PathCategory::Connecting: return "myprogress-title-upgrade-connection";
    }
    return "myprogress-title-upgrade-connection";
}

namespace {

/// Three paper layers grow and twist in over `Duration` while the words fade in; touches wait until it is over.
class PopupUIView : public View, public IPopupUIView {
public:
    void Describe(Fields& f) override {
        f("Layer1", layers[0]);
        f("Layer2", layers[1]);
        f("Layer3", layers[2]);
        f("AnimationCurve_Layer1", scaleCurves[0]);
        f("AnimationCurve_Layer2", scaleCurves[1]);
        f("AnimationCurve_Layer3", scaleCurves[2]);
        f("RotationCurve_Layer1", rotationCurves[0]);
        f("RotationCurve_Layer2", rotationCurves[1]);
        f("RotationCurve_Layer3", rotationCurves[2]);
        f("PanelAnimation", panelAnimation);
        f("Duration", duration);
        f("Panel_Levelup", panelLevelup);
        f("ColorPopupLevel_a", levelColors[0]);
        f("ColorPopupLevel_b", levelColors[1]);
        f("ColorPopupLevel_c", levelColors[2]);
        f("Levelup_RewardImage", levelupRewardImage);
        f("Levelup_TitleText", levelupTitleText);
        f("Levelup_RewardText", levelupRewardText);
        f("Levelup_ButtonText", levelupButtonText);
        f("Panel_LevelupProgress", panelProgress);
        f("ColorPopupProgress_a", progressColors[0]);
        f("ColorPopupProgress_b", progressColors[1]);
        f("ColorPopupProgress_c", progressColors[2]);
        f("LevelupProgress_TitleText", progressTitleText);
        f("LevelupProgress_RewardText", progressRewardText);
        f("LevelupProgress_ButtonText", progressButtonText);
    }

    // Registers the popup in the Ref; RewardNewTitleCommand can fill it only after this.
    void Initialize() override { popupRef->Set(this); }

    void OnLevelUpProgress(std::shared_ptr<const LocalizationModel> localization, PathCategory category,
                           const std::string& titleKey) override {
        localisation = std::move(localization);
        myProgressCategory = category;
        RewardTextReference = titleKey;
        // Set before Begin, because SetupPopup and Apply choose the panel, colours and texts by
        // it. The same holds for the localisation, category and key stored above.
        PopupType = PopupTypes::MyProgressNewTitle;
        Begin();
    }

    void OnUnlockStickerStencil(std::shared_ptr<const LocalizationModel> localization, PopupTypes type,
                                std::shared_ptr<Sprite> sprite) override {
        localisation = std::move(localization);
        PopupType = type;
        RewardImageReference = std::move(sprite);
        Begin();
    }

    bool IsPoppingIn() const override { return isPoppingIn; }

    void PopoutAndDestroy() override { ViewHelper::RemoveViewComponent(*this); }

private:
    // Without a localisation the key itself is shown, so a text field is not left blank.
    std::string Localized(const std::string& key) const { return localisation ? localisation->GetText(key) : key; }

    // Restarts from zero, so a fill that arrives during or after an earlier pop-in plays the whole
    // animation again and holds touches back again.
    void Begin() {
        tweenTimeKey = 0;
        tweenBusy = true;
        SetupPopup();
    }

    void SetupPopup() {
        isPoppingIn = true;
        // Both panels are made transparent first, so that a popup filled again with another type
        // does not keep the former panel visible.
        if (panelLevelup) panelLevelup->SetAlpha(0);
        if (panelProgress) panelProgress->SetAlpha(0);
        if (PopupType == PopupTypes::UnlockedNewStickerStencil) {
            Tint(levelColors);
            if (levelupRewardImage) {
                if (RewardImageReference)
                    levelupRewardImage->SetSprite(RewardImageReference);
                else
                    Log::Warning("The popup has no picture to show for its reward.");
                // Without a picture the image object is hidden, so it cannot show a sprite left
                // from an earlier fill.
                levelupRewardImage->Object().SetActive(RewardImageReference != nullptr);
            }
            if (levelupButtonText) levelupButtonText->SetText(Localized("claim-sticker"));
        } else if (PopupType == PopupTypes::MyProgressNewTitle) {
            Tint(progressColors);
            if (progressTitleText) progressTitleText->SetText(Localized(PathTitleUpgradeKey(myProgressCategory)));
            if (progressRewardText) progressRewardText->SetText(Localized(RewardTextReference));
            if (progressButtonText) progressButtonText->SetText(Localized("table-of-contents-path"));
        }
        // Takes the starting pose at once; otherwise the layers would keep their former size and
        // angle until the next Update.
        Apply(0);
    }

    void Tint(const std::array<Color, 3>& colors) {
        for (size_t i = 0; i < layers.size(); ++i)
            if (layers[i]) layers[i]->SetColor(colors[i]);
    }

    // Poses everything for one moment of the animation, with t running from 0 to 1. The rotation
    // curve is scaled by 10, so a curve value of 0.5 turns a layer by 5 degrees around z.
    void Apply(float t) {
        for (size_t i = 0; i < layers.size(); ++i) {
            if (!layers[i]) continue;
            const float scale = scaleCurves[i].Evaluate(t);
            layers[i]->Object().SetLocalScale({scale, scale, 1});
            layers[i]->Object().SetLocalEulerAngles({0, 0, rotationCurves[i].Evaluate(t) * 10.f});
        }
        // The third form fades no panel.
        Handle<CanvasGroup>* panel = PopupType == PopupTypes::UnlockedNewStickerStencil ? &panelLevelup
                                     : PopupType == PopupTypes::MyProgressNewTitle      ? &panelProgress
                                                                                        : nullptr;
        // The first test covers a type that has no panel, the second a panel handle that is empty.
        if (panel && *panel) (*panel)->SetAlpha(panelAnimation.Evaluate(t));
    }

    void Update() override {
        if (!tweenBusy) return;
        // With the default duration of 2.5 seconds and frames of 0.02 seconds, each step adds
        // 0.008, so the run takes about 125 frames. The last step may overshoot 1; the following
        // Update then sets exactly 1, applies the final pose and only then lets touches through.
        if (tweenTimeKey < 1) {
            tweenTimeKey += Time::DeltaTime() / duration;
            Apply(tweenTimeKey);
            return;
        }
        tweenTimeKey = 1;
        Apply(1);
        tweenBusy = false;
        isPoppingIn = false;
    }

    Inject<Ref<IPopupUIView>> popupRef{this, "MyProgressPopupUIViewRef"};

    std::shared_ptr<const LocalizationModel> localisation;
    // Layers, scale curves, rotation curves and the colours of each panel are matched by index, so
    // entry 0 of each array belongs to the same layer.
    std::array<Handle<Image>, 3> layers;
    std::array<Curve, 3> scaleCurves{Curve::EaseInOut(0, 0, 1, 1), Curve::EaseInOut(0, 0, 1, 1),
                                     Curve::EaseInOut(0, 0, 1, 1)};
    std::array<Curve, 3> rotationCurves{Curve::EaseInOut(0, 0, 1, 1), Curve::EaseInOut(0, 0, 1, 1),
                                        Curve::EaseInOut(0, 0, 1, 1)};
    Curve panelAnimation = Curve::EaseInOut(0, 0, 1, 1);
    float duration = 2.5f;
    float tweenTimeKey = 0;
    // False until the first fill, so Update leaves an unfilled popup alone.
    bool tweenBusy = false;
    std::shared_ptr<Sprite> RewardImageReference;
    std::string RewardTextReference = "TEST SCRIBLER!";
    Handle<CanvasGroup> panelLevelup;
    std::array<Color, 3> levelColors{Color::White, Color::White, Color::White};
    Handle<Image> levelupRewardImage;
    Handle<Text> levelupTitleText, levelupRewardText, levelupButtonText;
    Handle<CanvasGroup> panelProgress;
    std::array<Color, 3> progressColors{Color::White, Color::White, Color::White};
    Handle<Text> progressTitleText, progressRewardText, progressButtonText;
    PopupTypes PopupType = PopupTypes::MyProgressNewTitle;
    PathCategory myProgressCategory = PathCategory::Drawing;
    // Starts false, so a popup that has not been filled does not hold touches back.
    bool isPoppingIn = false;
};

WF_COMPONENT(PopupUIView);

}  // namespace
}  // namespace wf
