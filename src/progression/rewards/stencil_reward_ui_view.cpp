/*
 * Shows the reward popup. `Initialize` publishes the view, fills it from `RewardStatus` once, and
 * starts a chain of timed steps in which each step schedules the next. `isPoppingIn` is true from
 * the start of that chain until the button panel has appeared, and input commands read it through
 * `IStencilRewardUI`. `PopoutAndDestroy` plays the panels out and destroys the object when the
 * backdrop is done.
 */
#include <vector>

#include "engine/core/utf8.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/coroutine_helper.h"
#include "framework/helpers/view_helper.h"
#include "framework/ui/animated_panel.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/records/reward_status.h"
#include "graffiti/palette/palette_libraries.h"
#include "progression/rewards/stencil_reward_ui.h"
#include "progression/titles/player_title.h"
#include "world/audio/audio_view.h"

namespace wf {
namespace {

constexpr float kPanelInterval = 0.3f;
constexpr float kSplatsDelay = 0.8f;
constexpr float kSplatsFade = 0.2f;

/// The backdrop, the header, the reward and the button panel pop in one after the other, with a gong on the header.
class StencilRewardUIView : public View, public IStencilRewardUI {
public:
    void Describe(Fields& f) override;
    void Initialize() override;
    void PopoutAndDestroy() override;
    bool IsPoppingIn() const override { return isPoppingIn; }

private:
    void Awake() override;
    void ShowReward();
    void ShowColorPack();
    void StartPopIn();
    /// Runs on the shared runner, so that it stops by itself once the view is gone.
    void After(float seconds, void (StencilRewardUIView::*step)());
    void PopInHeader();
    void PopInReward();
    void PopInButtons();
    std::string Localized(const std::string& key) const { return localizationModel->Get()->GetText(key); }

    Inject<RewardStatus> rewardStatus{this, "rewardStatus"};
    Inject<Ref<IStencilRewardUI>> stencilRewardUIRef{this, "stencilRewardUIRef"};
    Inject<Ref<LocalizationModel>> localizationModel{this, "localizationModel"};

    bool isPoppingIn = false;
    Handle<AnimatedPanel> backdropAnimatedPanel;
    Handle<AnimatedPanel> titleAnimatedPanel;
    Handle<AnimatedPanel> stencilAnimatedPanel;
    Handle<AnimatedPanel> buttonAnimatedPanel;
    Handle<wf::Text> headerText;
    Handle<Image> stencilImage;
    Handle<CanvasGroup> paintSplatsGroup;
    Handle<SceneObject> stencilGroup;
    Handle<SceneObject> colorGroup;
    Handle<SceneObject> titleGroup;
    std::vector<Handle<Graphic>> colorImage;
    Color stencilColor = Color::White;
    Color stickerColor = Color::White;
    Handle<wf::Text> playerTitleText;
    std::string positiveGongFX;
};

// Offers the fields by name to be filled from outside; the handles are not assigned anywhere else
// in this class. Run state such as `isPoppingIn` stays out.
void StencilRewardUIView::Describe(Fields& f) {
    f("backdropAnimatedPanel", backdropAnimatedPanel);
    f("titleAnimatedPanel", titleAnimatedPanel);
    f("stencilAnimatedPanel", stencilAnimatedPanel);
    f("buttonAnimatedPanel", buttonAnimatedPanel);
    f("headerText", headerText);
    f("stencilImage", stencilImage);
    f("paintSplatsGroup", paintSplatsGroup);
    f("stencilGroup", stencilGroup);
    f("colorGroup", colorGroup);
    f("titleGroup", titleGroup);
    f("colorImage", colorImage);
    f("stencilColor", stencilColor);
    f("stickerColor", stickerColor);
    f("playerTitleText", playerTitleText);
    f("positiveGongFX", positiveGongFX);
}

void StencilRewardUIView::Awake() {
    View::Awake();
    for (AnimatedPanel* panel :
         {&*backdropAnimatedPanel, &*titleAnimatedPanel, &*stencilAnimatedPanel, &*buttonAnimatedPanel}) {
        // Each panel begins popped out, so that its later `PopIn` has something to bring in.
        panel->PopOut({}, false, true);
    }
}

void StencilRewardUIView::Initialize() {
    // Set first, so that `AbortIfStencilRewardIsPoppingInCommand` can find this view and hold taps
    // back.
    stencilRewardUIRef->Set(this);
    ShowReward();
    StartPopIn();
}

void StencilRewardUIView::ShowReward() {
    const RewardType type = rewardStatus->RewardType;
    // Titles and XP share one group and one text. A NONE reward hides all three groups and leaves
    // the header.
    titleGroup->SetActive(type == RewardType::PLAYERTITLE || type == RewardType::XP);
    colorGroup->SetActive(type == RewardType::COLOR);
    stencilGroup->SetActive(type == RewardType::STICKER || type == RewardType::STENCIL);
    headerText->SetText(Localized("stencil-reward-title-" + Utf8::ToLower(ToText(type))));

    switch (type) {
        case RewardType::STICKER:
        case RewardType::STENCIL:
            // The content is meant never to give one without its picture; the popup then shows its header alone.
            if (!rewardStatus->Stencil) Log::Warning("The {} reward has no picture to show.", ToText(type));
            stencilImage->Object().SetActive(rewardStatus->Stencil != nullptr);
            stencilImage->SetSprite(rewardStatus->Stencil);
            stencilImage->SetColor(type == RewardType::STICKER ? stickerColor : stencilColor);
            break;
        case RewardType::COLOR: ShowColorPack(); break;
        case RewardType::PLAYERTITLE:
            playerTitleText->SetText(Localized(PlayerTitleHelper::FormatKey(rewardStatus->PlayerTitleIndex)));
            break;
        // The unit is not localized: a reward of 50 reads "50XP".
        case RewardType::XP: playerTitleText->SetText(std::to_string(rewardStatus->XPReward) + "XP"); break;
        case RewardType::NONE: break;
    }

    paintSplatsGroup->Object().SetActive(rewardStatus->IsLevelUp);
    if (rewardStatus->IsLevelUp) {
        // Cleared before the tween, since its delay would otherwise leave the splats at their
        // former alpha for 0.8 seconds.
        paintSplatsGroup->SetAlpha(0);
        Tween::Alpha(paintSplatsGroup, 1.f, kSplatsFade).SetDelay(kSplatsDelay);
    }
}

void StencilRewardUIView::ShowColorPack() {
    const std::vector<Color> colors = GraffitiColorLibrary::Get()->GetColorPack(rewardStatus->ColorPack);
    if (colors.empty()) Log::Warning("The colour pack {} has no colours to show.", rewardStatus->ColorPack);
    if (colors.size() > colorImage.size()) {
        Log::Warning("The colour pack {} has {} colours, and the popup shows {}.", rewardStatus->ColorPack,
                     colors.size(), colorImage.size());
    }
    // Walks the slots rather than the colours, so that spare slots are hidden: 3 colours in 5
    // slots fill 0 to 2 and hide 3 and 4. An empty pack hides them all, and colours beyond the
    // last slot are dropped.
    for (size_t i = 0; i < colorImage.size(); ++i) {
        colorImage[i]->Object().SetActive(i < colors.size());
        if (i < colors.size()) colorImage[i]->SetColor(colors[i]);
    }
}

void StencilRewardUIView::StartPopIn() {
    // Raised before the first panel moves, so that no tap gets through between the steps.
    isPoppingIn = true;
    backdropAnimatedPanel->PopIn();
    After(kPanelInterval, &StencilRewardUIView::PopInHeader);
}

void StencilRewardUIView::After(float seconds, void (StencilRewardUIView::*step)()) {
    CoroutineHelper::Delay(seconds, {this, [this, step] { (this->*step)(); }});
}

void StencilRewardUIView::PopInHeader() {
    titleAnimatedPanel->PopIn();
    // Without an audio view the popup goes on silently.
    if (const auto audio = AudioView::Instance()) audio->PlayAudioEvent(positiveGongFX, true);
    After(kPanelInterval, &StencilRewardUIView::PopInReward);
}

void StencilRewardUIView::PopInReward() {
    stencilAnimatedPanel->PopIn();
    After(kPanelInterval, &StencilRewardUIView::PopInButtons);
}

void StencilRewardUIView::PopInButtons() {
    // The flag falls when the last panel has finished, not when it starts; until this callback
    // runs, taps and the back key are held.
    buttonAnimatedPanel->PopIn({this, [this] { isPoppingIn = false; }});
}

void StencilRewardUIView::PopoutAndDestroy() {
    for (AnimatedPanel* panel : {&*buttonAnimatedPanel, &*titleAnimatedPanel, &*stencilAnimatedPanel})
        panel->PopOut(true);
    // Taken before the view component is removed below. The callback runs for the backdrop's
    // pop-out, so it is bound to the object and captures that instead of `this`.
    SceneObject& root = Object();
    backdropAnimatedPanel->PopOut({&root, [&root] { root.Destroy(); }});
    ViewHelper::RemoveViewComponent(*this);
}

}  // namespace

// The class is hidden in the unnamed namespace, so other code gets it through this registration
// and `IStencilRewardUI`.
WF_COMPONENT(StencilRewardUIView);

}  // namespace wf
