/*
 * Turns the stored hunts into the tab's list and fills each row. The page filters and sorts the
 * hunts, pairs each with the shared status and hands them to the container. A row lays itself out
 * from its hunt, then keeps looking in the status until the photo has arrived. A click on the
 * reward travels the other way, from row to container to page, which dispatches it as a signal;
 * nothing is granted here.
 */
#include "phone/photohunts/photo_hunt_ui.h"

#include "gamedata/localization/date_text.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/core/global.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/animated_panel.h"
#include "framework/ui/ui_hooks.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/localization/localization_views.h"
#include "gamedata/records/photo_models.h"
#include "gamedata/save/game_state_model.h"

namespace wf {
namespace {

constexpr float kFaded = 0.5f;

Color GreyOf(const Color& color) {
    // The weights sum to 1, so grey stays grey and white stays white: (1, 0.5, 0) becomes 0.5925
    // in each channel. Alpha is set to 1 whatever it was.
    const float brightness = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return {brightness, brightness, brightness, 1};
}

template <class T>
void SetActive(const Handle<T>& part, bool active) {
    if (part) part->Object().SetActive(active);
}
void SetActive(const Handle<SceneObject>& part, bool active) {
    if (part) part->SetActive(active);
}

void SetText(const Handle<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetAlpha(const Handle<Text>& text, float alpha) {
    if (text) text->SetColor(text->GetColor().WithAlpha(alpha));
}

/// Hunt texts are always the English entry; one that is missing reads as empty.
const PhotoHuntModel::LocalizedDescription* EnglishOf(const PhotoHuntModel& hunt) {
    // The pointer leads into the hunt itself, so it holds only while the hunt lives and its
    // descriptions are left alone.
    return hunt.Descriptions && hunt.Descriptions->English ? &*hunt.Descriptions->English : nullptr;
}

}  // namespace

WF_COMPONENT(PhotoHuntUIContainerItem);
WF_COMPONENT(PhotoHuntUIContainer);
WF_COMPONENT(PhotoHuntUI);

std::shared_ptr<PhotoPostModel> PhotoHuntStatus::FindPostByPhotoHunt(const PhotoHuntModel& hunt) const {
    // Unset slots are skipped, and the first match in arrival order wins if two posts carry the
    // same id.
    const auto found =
        std::ranges::find_if(PhotoPostModels, [&](const auto& post) { return post && post->Id == hunt.PostedPhotoId; });
    return found != PhotoPostModels.end() ? *found : nullptr;
}

std::vector<std::shared_ptr<PhotoHuntModel>> PhotoHuntsToList(
    const std::vector<std::shared_ptr<PhotoHuntModel>>& hunts) {
    std::vector<std::shared_ptr<PhotoHuntModel>> listed;
    // Null entries must go before the sort, whose projection reads the date through the pointer.
    std::ranges::copy_if(hunts, std::back_inserter(listed),
                         [](const auto& hunt) { return hunt && hunt->IsSound() && !hunt->IsInFuture(); });
    std::ranges::stable_sort(listed, std::greater<>(), [](const auto& hunt) { return hunt->Date; });
    return listed;
}

std::string PhotoHuntDateText(const PhotoHuntModel& hunt, std::string_view monthNames, std::string_view pattern,
                              std::string_view firstDay) {
    // The second date is the start plus the whole duration: a hunt that starts on 1 May with a
    // Duration of 7 reads as 1 May to 8 May, each with its year.
    return LongDateText(monthNames, pattern, firstDay, hunt.Date) + " - " +
           LongDateText(monthNames, pattern, firstDay, hunt.Date + std::chrono::days(hunt.Duration));
}

void PhotoHuntUIContainerItem::Describe(Fields& f) {
    f("activePart", activePart);
    f("activeTitleText", activeTitleText);
    f("activeDateText", activeDateText);
    f("activePhotoFrame", activePhotoFrame);
    f("activePhotoImage", activePhotoImage);
    f("crosshairImage", crosshairImage);
    f("checkMarkImage", checkMarkImage);
    f("loadingIcon", loadingIcon);
    f("headerPart", headerPart);
    f("headerImage", headerImage);
    f("titleText", titleText);
    f("dateText", dateText);
    f("descriptionText", descriptionText);
    f("photoObject", photoObject);
    f("checkBoxObject", checkBoxObject);
    f("photoImage", photoImage);
    f("rewardPart", rewardPart);
    f("rewardText", rewardText);
    f("rewardButton", rewardButton);
    f("layout", layout);
}

void PhotoHuntUIContainerItem::Awake() {
    if (rewardButton) rewardButton->ClickSignal.AddListener(this, [this] { OnRewardClicked(); });
}

void PhotoHuntUIContainerItem::UpdateView(const PhotoHuntUIContainerData& data) {
    BaseContainerItem::UpdateView(data);
    if (!data.PhotoHunt) return;
    const PhotoHuntModel& hunt = *data.PhotoHunt;
    const bool active = hunt.IsActive();
    posted = hunt.PostedPhotoId != PhotoHuntModel::kNone && !hunt.IsInFuture();

    SetActive(activePart, active);
    SetActive(headerPart, !active);
    SetActive(photoObject, !active && posted);
    SetActive(checkBoxObject, !active && posted);
    SetActive(rewardPart, active && !hunt.IsRewardRedeemed);
    SetActive(crosshairImage, hunt.IsLocationBased());
    SetActive(activePhotoFrame, posted);
    SetActive(checkMarkImage, posted);
    SetActive(loadingIcon, posted);
    if (rewardButton) {
        rewardButton->SetInteractable(posted && !hunt.IsRewardRedeemed);
        rewardButton->Object().SetActive(posted);
    }
    // Asks after the parts above are switched but before photoImage is hidden below; asked later,
    // the answer would be inactive for every hunt and all rows would lose their top padding.
    if (layout && photoImage && !photoImage->Object().IsActiveInHierarchy()) {
        Insets padding = layout->Padding();
        padding.Top = 0;
        layout->SetPadding(padding);
    }

    const auto* english = EnglishOf(hunt);
    const std::string title = english ? english->Title.value_or("") : "";
    const UIHooks& texts = Global<UIHooks>();
    const std::string dates = PhotoHuntDateText(hunt, texts.GetText(std::string(MONTH_NAMES_KEY), true),
                                                texts.GetText(std::string(LONG_DATE_KEY), true),
                                                texts.GetText(std::string(FIRST_DAY_KEY), true));
    SetText(titleText, title);
    SetText(activeTitleText, title);
    SetText(dateText, dates);
    SetText(activeDateText, dates);
    SetText(descriptionText, english ? english->Description.value_or("") : "");
    SetText(rewardText, std::to_string(hunt.ExperiencePointsReward) + " XP");

    // A missed hunt, over and without a post, loses its colour and has its title faded; one that
    // was photographed keeps both. The description fades in either case.
    if (!active) {
        if (!posted) {
            if (dateText) dateText->SetColor(GreyOf(dateText->GetColor()));
            if (headerImage) headerImage->SetColor(GreyOf(headerImage->GetColor()));
            SetAlpha(titleText, kFaded);
        }
        SetAlpha(descriptionText, kFaded);
    }

    hasPhoto = false;
    SetActive(photoImage, false);
    SetActive(activePhotoImage, false);
}

void PhotoHuntUIContainerItem::Update() {
    const PhotoHuntUIContainerData& data = Data();
    // Polled on each update because the post may arrive long after the row was filled; hasPhoto
    // ends the search, so the texture is set once per filling.
    if (!posted || hasPhoto || !data.Status || !data.PhotoHunt) return;
    const auto post = data.Status->FindPostByPhotoHunt(*data.PhotoHunt);
    if (!post || !post->PhotoTexture) return;
    hasPhoto = true;
    for (const Handle<RawImage>& image : {photoImage, activePhotoImage}) {
        if (!image) continue;
        image->SetTexture(post->PhotoTexture);
        image->Object().SetActive(true);
    }
    SetActive(loadingIcon, false);
}

void PhotoHuntUIContainerItem::OnRewardClicked() {
    if (!Data().PhotoHunt) return;
    RewardButtonClickedSignal.Invoke(Data().PhotoHunt);
    // Hidden at once, so that the same row offers no second click while it waits to be filled
    // again.
    SetActive(rewardPart, false);
}

void PhotoHuntUIContainer::OnItemViewAdded(PhotoHuntUIContainerItem& item) {
    item.RewardButtonClickedSignal.AddListener(
        this, [this](std::shared_ptr<PhotoHuntModel> hunt) { RewardClickedSignal.Invoke(hunt); });
}

void PhotoHuntUI::Describe(Fields& f) {
    View::Describe(f);
    f("list", list);
    f("emptyText", emptyText);
}

void PhotoHuntUI::Initialize() {
    photoHuntUIRef->Set(this);
    std::vector<PhotoHuntUIContainer::Data> entries;
    if (const auto gameState = gameStateRef->Get()) {
        // shared_from_this throws unless a shared pointer already owns the status; each entry then
        // holds it alive for its row.
        for (const auto& hunt : PhotoHuntsToList(gameState->PhotoHunts))
            entries.push_back({hunt, status->shared_from_this()});
    }
    if (list) {
        Listen(list->RewardClickedSignal, this,
               [this](std::shared_ptr<PhotoHuntModel> hunt) { rewardClickedSignal->Dispatch(std::move(hunt)); });
        list->UpdateContainer(entries);
    }
    if (emptyText) emptyText->SetActive(entries.empty());
    // The items are copies made here, which no context initialises: their fixed words are given to them.
    if (const auto localization = localizationRef->Get()) {
        // Inactive parts are included because filling the rows has just switched some of them off,
        // and their labels would otherwise miss their words.
        for (TextLocalization* label : Object().GetComponentsInChildren<TextLocalization>(Inactive::Include))
            label->UpdateText(*localization);
    }
}

void PhotoHuntUI::PopoutAndDestroy() {
    // Goes at once, with no closing animation.
    Destroy();
}

}  // namespace wf
