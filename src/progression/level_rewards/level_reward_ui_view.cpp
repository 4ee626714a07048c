/*
 * Shows one item for each level reward and turns a press on a claim button into a signal.
 * LoadRewards copies a hidden template for each table entry, hands the copy its texts, callbacks
 * and colours, and has it draw itself for the player's level. An item keeps its own copy of the
 * reward, so a claim marks and redraws that copy first, then passes through the view's callback to
 * the claim signal. The view leaves the table itself unchanged; whoever handles the signal has to
 * mark it.
 */
#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/utf8.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/helpers/view_helper.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/animated_panel.h"
#include "gamedata/libraries/rewards_library.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/localization/localized_text.h"
#include "graffiti/palette/palette_libraries.h"
#include "progression/level_rewards/level_reward_signals.h"
#include "progression/level_rewards/level_reward_ui.h"
#include "progression/titles/player_title.h"
#include "progression/titles/title_signals.h"

namespace wf {
namespace {

/// One level's reward in the list: not yet reached, reached and waiting for its claim, or claimed.
class LevelRewardItemUI : public Component {
public:
    void Describe(Fields& f) override;

    void Setup(std::shared_ptr<const LocalizationModel> texts, Callback<const RewardModel&> claim,
               Callback<const RewardModel&> use, Asset<GraffitiColorLibrary> colors);
    /// `level` counts from 0; the reward is reached once it is at least the reward's `RequiredLevel`.
    void UpdateItem(int level, const RewardModel& reward);
    // A level equal to RequiredLevel is enough: with RequiredLevel 3, level 2 is too low and level
    // 3 can claim, until Claimed is set.
    bool IsClaimable() const { return currentLevel >= rewardModel.RequiredLevel && !rewardModel.Claimed; }
    bool IsReached() const { return currentLevel >= rewardModel.RequiredLevel; }

private:
    void OnLoaded() override;
    void OnClaimClicked();
    void OnUseClicked() {
        if (onClickUse) onClickUse(rewardModel);
    }
    void ShowPicture(bool claimed);
    // Without a localization the key itself is shown, so a label is never left without a text to
    // set.
    std::string Localized(const std::string& key) const { return localization ? localization->GetText(key) : key; }

    Handle<Image> stencilPreviewImage;
    Handle<Graphic> colorPreviewImage;
    Handle<SceneObject> playerTitlePreview;
    Handle<Image> colorCanImage;
    Handle<Image> stencilIcon;
    Handle<RectTransform> revealedBackground;
    Handle<SceneObject> hiddenBackground;
    /// Kept hidden: titles are chosen in the profile.
    Handle<AnimatedButton> useButton;
    Handle<AnimatedButton> claimButton;
    Handle<Graphic> itemBackground;
    Handle<Text> titleLabel;
    Handle<Graphic> titleBackground;
    Handle<Graphic> rewardBackground;
    Handle<Text> levelLabel;
    Handle<Text> descriptionLabel;
    Handle<Text> claimButtonLabel;
    Handle<Text> playerTitleLabel;
    // The revealed and hidden colours of the title text, title background and item follow whether
    // the level is reached. The pair for the player title follows whether the reward is claimed,
    // so a reached but unclaimed title still uses the hidden colour.
    Color titleTextRevealedColor = Color::Black;
    Color titleTextHiddenColor = Color::Black;
    Color titleBGRevealedColor = Color::White;
    Color titleBGHiddenColor = Color::White;
    Color playerTitleRevealed = Color::Black;
    Color playerTitleHidden = Color::Black;
    Color playerTitleBackgroundColor = Color::White;
    Color rewardBackgroundColor = Color::White;
    Color itemRevealedColor = Color::White;
    Color itemHiddenColor = Color::White;
    /// What a picture that is not yet the player's is drawn through: faded, so that it reads as still to come.
    Color unclaimedTint = Color::White;

    Callback<const RewardModel&> onClickClaim;
    Callback<const RewardModel&> onClickUse;
    // A copy, not a reference into the table, so the item can still be drawn and pressed after the
    // table has been replaced. It also means that a change in the table shows only after another
    // UpdateItem.
    RewardModel rewardModel;
    int currentLevel = 0;
    // Shared ownership keeps the texts alive for redraws that come long after LoadRewards has
    // returned.
    std::shared_ptr<const LocalizationModel> localization;
    Asset<GraffitiColorLibrary> colorLibrary;
};

void LevelRewardItemUI::Describe(Fields& f) {
    f("stencilPreviewImage", stencilPreviewImage);
    f("colorPreviewImage", colorPreviewImage);
    f("playerTitlePreview", playerTitlePreview);
    f("colorCanImage", colorCanImage);
    f("stencilIcon", stencilIcon);
    f("revealedBackground", revealedBackground);
    f("hiddenBackground", hiddenBackground);
    f("useButton", useButton);
    f("claimButton", claimButton);
    f("itemBackground", itemBackground);
    f("titleLabel", titleLabel);
    f("titleBackground", titleBackground);
    f("rewardBackground", rewardBackground);
    f("levelLabel", levelLabel);
    f("descriptionLabel", descriptionLabel);
    f("claimButtonLabel", claimButtonLabel);
    f("playerTitleLabel", playerTitleLabel);
    f("titleTextRevealedColor", titleTextRevealedColor);
    f("titleTextHiddenColor", titleTextHiddenColor);
    f("titleBGRevealedColor", titleBGRevealedColor);
    f("titleBGHiddenColor", titleBGHiddenColor);
    f("playerTitleRevealed", playerTitleRevealed);
    f("playerTitleHidden", playerTitleHidden);
    f("playerTitleBackgroundColor", playerTitleBackgroundColor);
    f("rewardBackgroundColor", rewardBackgroundColor);
    f("itemRevealedColor", itemRevealedColor);
    f("itemHiddenColor", itemHiddenColor);
    f("unclaimedTint", unclaimedTint);
}

WF_COMPONENT(LevelRewardItemUI);

void LevelRewardItemUI::OnLoaded() {
    claimButton->ClickSignal.AddListener(this, &LevelRewardItemUI::OnClaimClicked);
    // The use button may be absent from an item, so it is tested here and in UpdateItem; the claim
    // button is required.
    if (useButton) useButton->ClickSignal.AddListener(this, &LevelRewardItemUI::OnUseClicked);
}

void LevelRewardItemUI::Setup(std::shared_ptr<const LocalizationModel> texts, Callback<const RewardModel&> claim,
                              Callback<const RewardModel&> use, Asset<GraffitiColorLibrary> colors) {
    localization = std::move(texts);
    onClickClaim = std::move(claim);
    onClickUse = std::move(use);
    colorLibrary = std::move(colors);
}

void LevelRewardItemUI::OnClaimClicked() {
    // A second press in the frame of the first, or one on an item drawn before a claim elsewhere, gives nothing more.
    if (!IsClaimable()) return;
    // Copied before the mark is set, so the receiver gets the reward as it was when pressed, with
    // Claimed still false. The copy also stays unchanged if handling the claim redraws this item.
    const RewardModel claimed = rewardModel;
    // Marked and redrawn before the callback runs, so that a press arriving while the claim is
    // being handled already fails the IsClaimable test.
    rewardModel.Claimed = true;
    UpdateItem(currentLevel, rewardModel);
    // Called without a test for an empty callback, unlike the use button's, so Setup has to come
    // before any press.
    onClickClaim(claimed);
}

// Redraws the whole item from the level and the reward, so it can be called any number of times.
// The splat's direction is drawn anew each time, so a claim may turn it round.
void LevelRewardItemUI::UpdateItem(int level, const RewardModel& reward) {
    currentLevel = level;
    // OnClaimClicked passes this very member as the reward, so the assignment may be from the
    // object to itself and must leave it intact.
    rewardModel = reward;
    const bool reached = IsReached();
    // A Claimed mark on a level not yet reached is ignored, and the item is drawn as hidden.
    const bool claimed = reached && reward.Claimed;
    // Levels count from 0 inside but from 1 on screen: RequiredLevel 3 is shown as 4, and is
    // reached when the player's own level is 3.
    const std::string shownLevel = std::to_string(reward.RequiredLevel + 1);

    hiddenBackground->SetActive(!reached);
    revealedBackground->Object().SetActive(reached);
    // Each splat lies one way or the other, so that the list does not look stamped.
    revealedBackground->Object().SetLocalEulerAngles({0, 0, Random::Value() <= 0.5f ? 180.f : 0.f});

    levelLabel->SetText(shownLevel);
    titleBackground->SetColor(reached ? titleBGRevealedColor : titleBGHiddenColor);
    titleLabel->SetColor(reached ? titleTextRevealedColor : titleTextHiddenColor);
    itemBackground->SetColor(reached ? itemRevealedColor : itemHiddenColor);
    titleLabel->SetText(
        FillPlaceholders(Localized(reached ? "xp-reward-title-reached" : "xp-reward-title"), {shownLevel}));

    // The type's name in lower case completes the key: a type whose text is COLOR asks for
    // "xp-reward-color". The localized word then fills the placeholder of the description.
    const std::string kind = Localized("xp-reward-" + Utf8::ToLower(ToText(reward.RewardType)));
    descriptionLabel->SetText(
        FillPlaceholders(Localized(claimed ? "xp-reward-description-claimed" : "xp-reward-description"), {kind}));

    ShowPicture(claimed);

    // The button has three states: hidden before the level is reached, pressable while the claim
    // waits, and afterwards still visible but disabled, with the claimed label.
    claimButton->Object().SetActive(reached);
    claimButtonLabel->SetText(Localized(claimed ? "xp-reward-button-claimed" : "xp-reward-button"));
    claimButton->SetInteractable(!claimed);
    if (useButton) useButton->Object().SetActive(false);
}

// Reads the type from rewardModel, so UpdateItem has to store the new reward before calling this.
// Content is set for the current type only, while visibility is set for every type, which clears
// away what an earlier reward showed.
void LevelRewardItemUI::ShowPicture(bool claimed) {
    const RewardType type = rewardModel.RewardType;
    const Color tint = claimed ? Color::White : unclaimedTint;
    // All four pictures are tinted whatever the type, so each must be present in the item even if
    // it stays hidden.
    for (Graphic* picture :
         std::initializer_list<Graphic*>{&*stencilPreviewImage, &*colorPreviewImage, &*colorCanImage, &*stencilIcon})
        picture->SetTint(tint);
    switch (type) {
        case RewardType::COLOR: {
            // The pack's last colour stands for the whole: a pack of three shows the third. A
            // missing library counts as an empty pack, which is logged and drawn white.
            const std::vector<Color> pack =
                colorLibrary ? colorLibrary->GetColorPack(rewardModel.ColorPackReward) : std::vector<Color>();
            if (pack.empty()) Log::Warning("The colour pack {} has no colours to show.", rewardModel.ColorPackReward);
            colorPreviewImage->SetColor(pack.empty() ? Color::White : pack.back());
            break;
        }
        case RewardType::PLAYERTITLE:
            playerTitleLabel->SetText(Localized(PlayerTitleHelper::FormatKey(rewardModel.PlayerTitleReward)));
            playerTitleLabel->SetColor(claimed ? playerTitleRevealed : playerTitleHidden);
            break;
        case RewardType::STICKER:
        case RewardType::STENCIL: stencilPreviewImage->SetSprite(rewardModel.StencilReward.Shared()); break;
        case RewardType::XP:
        case RewardType::NONE: break;
    }
    // A stencil's cut-out shape says little at this size, so it shows the stencil's icon instead.
    stencilPreviewImage->Object().SetActive(type == RewardType::STICKER && rewardModel.StencilReward);
    stencilIcon->Object().SetActive(type == RewardType::STENCIL);
    colorPreviewImage->Object().SetActive(type == RewardType::COLOR);
    playerTitlePreview->SetActive(type == RewardType::PLAYERTITLE);
    rewardBackground->SetColor(type == RewardType::PLAYERTITLE ? playerTitleBackgroundColor : rewardBackgroundColor);
}

/// The paper card with the list of every level's reward. It comes to rest on the reward that waits to be claimed.
class LevelRewardUIView : public View, public ILevelRewardUIView {
public:
    void Describe(Fields& f) override;
    void Initialize() override;
    // The flag is cleared here and not in PopoutAndDestroy, so IsOpen changes when the view is
    // disposed.
    void Dispose() override { isOpen = false; }
    void PopoutAndDestroy() override;

    void LoadRewards(int currentLevel, const RewardsLibrary& library,
                     std::shared_ptr<const LocalizationModel> localization,
                     Asset<GraffitiColorLibrary> colorLibrary) override;
    bool IsOpen() const override { return isOpen; }
    void UpdateRewards(int currentLevel, const RewardsLibrary& library) override;

private:
    void OnClaim(const RewardModel& reward);
    void OnUse(const RewardModel& reward);
    void ScrollTo(size_t index);

    Inject<ChangePlayerTitleClickedEvent> changePlayerTitleClickedEvent{this, "changePlayerTitleClickedEvent"};
    Inject<ClaimLevelRewardEvent> claimLevelRewardEvent{this, "claimLevelRewardEvent"};
    Inject<Ref<ILevelRewardUIView>> levelRewardUIRef{this, "levelRewardUIRef"};
    Inject<LevelRewardCloseInputEvent> levelRewardCloseInputEvent{this, "levelRewardCloseInputEvent"};

    Handle<AnimatedPanel> animatedPanel;
    Handle<AnimatedButton> closeButton;
    Handle<ScrollView> scrollRect;
    // Serves as the pattern for the copies, as the way to their common parent, and as the measure
    // of an item's height in ScrollTo.
    Handle<LevelRewardItemUI> levelRewardItemTemplate;

    // In table order, so index i here matches LevelRewards[i] of the table last loaded;
    // UpdateRewards depends on it.
    std::vector<Handle<LevelRewardItemUI>> levelRewardItems;
    bool isOpen = false;
};

void LevelRewardUIView::Describe(Fields& f) {
    f("animatedPanel", animatedPanel);
    f("closeButton", closeButton);
    f("scrollRect", scrollRect);
    f("levelRewardItemTemplate", levelRewardItemTemplate);
}

WF_COMPONENT(LevelRewardUIView);

void LevelRewardUIView::Initialize() {
    // Puts the view in the shared holder, through which the commands find it to fill the list or
    // ask whether it is open.
    levelRewardUIRef->Set(this);
    // The button only asks for closing, with the same signal as the back key and the bar; the view
    // does not remove itself here.
    Listen(closeButton->ClickSignal, this, [this] { levelRewardCloseInputEvent->Dispatch(); });
    levelRewardItemTemplate->Object().SetActive(false);
    isOpen = true;
}

void LevelRewardUIView::LoadRewards(int currentLevel, const RewardsLibrary& library,
                                    std::shared_ptr<const LocalizationModel> localization,
                                    Asset<GraffitiColorLibrary> colorLibrary) {
    // A second load replaces the list instead of adding to it. An item may already be gone, hence
    // the test.
    for (const auto& item : levelRewardItems) {
        if (item) item->Object().Destroy();
    }
    levelRewardItems.clear();

    SceneObject& original = levelRewardItemTemplate->Object();
    // The template is active only while it is being copied; nothing later in the loop switches a
    // copy on.
    original.SetActive(true);
    const size_t count = library.LevelRewards.size();
    // The count stands for "none found", since it is larger than any valid index and so loses in
    // std::min.
    size_t firstClaimable = count;
    size_t firstUnreached = count;
    for (size_t i = 0; i < count; ++i) {
        const RewardModel& reward = library.LevelRewards[i];
        auto& item = *original.Copy(original.Parent()).GetComponent<LevelRewardItemUI>();
        item.Setup(localization, {this, &LevelRewardUIView::OnClaim}, {this, &LevelRewardUIView::OnUse}, colorLibrary);
        item.UpdateItem(currentLevel, reward);
        levelRewardItems.emplace_back(&item);
        if (item.IsClaimable()) firstClaimable = std::min(firstClaimable, i);
        if (!item.IsReached()) firstUnreached = std::min(firstUnreached, i);
    }
    original.SetActive(false);
    // With rewards for levels 1 to 6 and the player at level 3, two claimed rewards give min(2, 3)
    // = 2, the waiting one. With three claimed it is min(6, 3) = 3, the next to reach. With all
    // six reached and claimed it is 6, past the end. Preferring the claimable one relies on the
    // table rising by level, because the smaller index wins.
    ScrollTo(std::min(firstClaimable, firstUnreached));
}

// Places the item at the given index at the start of the view by counting whole rows. With a
// height of 200 and a spacing of 10, index 2 gives an offset of 420. This holds only while every
// item has the template's height and the parent lays them out with a VerticalLayout.
void LevelRewardUIView::ScrollTo(size_t index) {
    const auto items = RectTransform::Of(*levelRewardItemTemplate->Object().Parent());
    const auto itemHeight = RectTransform::Of(levelRewardItemTemplate->Object())->Size().y;
    const float spacing = items->Object().GetComponent<VerticalLayout>()->Spacing();
    // Past the end the view clamps to its range, which shows the last rewards.
    scrollRect->SetOffset({0, (itemHeight + spacing) * static_cast<float>(index)});
}

void LevelRewardUIView::OnClaim(const RewardModel& reward) {
    claimLevelRewardEvent->Dispatch(reward);
}

void LevelRewardUIView::OnUse(const RewardModel& reward) {
    // Only a player title can be put to use; other types are ignored. The stored number is cast
    // directly to PlayerTitle, so it has to be one of that type's values.
    if (reward.RewardType == RewardType::PLAYERTITLE)
        changePlayerTitleClickedEvent->Dispatch(static_cast<PlayerTitle>(reward.PlayerTitleReward));
}

void LevelRewardUIView::UpdateRewards(int currentLevel, const RewardsLibrary& library) {
    // Redraws the items that exist, without adding, removing or scrolling. With 10 items and a
    // table of 12 the last two rewards are left out; with a table of 8 the last two items keep
    // their old look.
    const size_t count = std::min(levelRewardItems.size(), library.LevelRewards.size());
    for (size_t i = 0; i < count; ++i) {
        if (levelRewardItems[i]) levelRewardItems[i]->UpdateItem(currentLevel, library.LevelRewards[i]);
    }
}

void LevelRewardUIView::PopoutAndDestroy() {
    // The panel is reached through this component, so its pop-out is started before the component
    // is removed.
    animatedPanel->PopOut(true);
    ViewHelper::RemoveViewComponent(*this);
}

}  // namespace
}  // namespace wf
