/*
 * Shows two popups, one for the player's title and one for the profile picture, with rows copied
 * from a hidden template. Initialize builds the rows from the game state, clears the list of new
 * entries and marks the worn one. A tapped row reports its number to the popup, which moves the
 * selection but leaves the worn entry in the game state alone. OK dispatches the selected number
 * and then the close signal. The selection has no field of its own: it is the active state of a
 * row's toggle.
 */
#include "online/profile/profile_popups.h"

#include <algorithm>

#include "engine/core/utf8.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/helpers/view_helper.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/animated_panel.h"
#include "gamedata/libraries/asset_libraries.h"
#include "gamedata/libraries/rewards_library.h"
#include "gamedata/localization/language_status.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/localization/localized_text.h"
#include "gamedata/save/game_state_model.h"

namespace wf {
namespace {

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// A hidden template's copy beside it, shown once it is set up.
template <class Item>
Ptr<Item> AddCopy(const Handle<Item>& prefab) {
    SceneObject& original = prefab->Object();
    SceneObject& copy = original.Copy(original.Parent().Get());
    copy.SetAsLastSibling();
    return copy.GetComponent<Item>();
}

}  // namespace

WF_COMPONENT(PlayerTitlePopupItemUI);
WF_COMPONENT(EditPlayerTitlePopupUIView);
WF_COMPONENT(ProfilePicturePopupItemUI);
WF_COMPONENT(EditProfilePicturePopupUIView);

void PlayerTitlePopupItemUI::Describe(Fields& f) {
    f("title", title);
    f("reasonLabel", reasonLabel);
    f("toggle", toggle);
    f("newIndicator", newIndicator);
    f("bg", bg);
    f("unlockedColor", unlockedColor);
    f("lockedColor", lockedColor);
    f("button", button);
}

void PlayerTitlePopupItemUI::Awake() {
    if (button)
        button->ClickSignal.AddListener(this, [this] {
            // Both values are read at the time of the tap, so the listener can be added before
            // Setup has run. A locked row stays silent even if a click gets through to it.
            if (unlocked) onClick.Invoke(titleNumber);
        });
}

void PlayerTitlePopupItemUI::Setup(int titleNumber_, const std::string& text, bool selected, bool isNew,
                                   bool isUnlocked, const std::string& reason) {
    titleNumber = titleNumber_;
    unlocked = isUnlocked;
    if (bg) bg->SetColor(unlocked ? unlockedColor : lockedColor);
    if (title) title->SetText(text);
    // Setup shows a locked row neither as selected nor as new, whatever the game state lists.
    if (toggle) toggle->SetActive(selected && unlocked);
    if (reasonLabel) {
        reasonLabel->SetText(reason);
        reasonLabel->Object().SetActive(!unlocked);
    }
    if (newIndicator) newIndicator->SetActive(unlocked && isNew);
    if (button) button->SetInteractable(unlocked);
}

// The caller has to keep locked rows out, since this does not look at the lock. Selecting also
// takes the new mark away; deselecting leaves it.
void PlayerTitlePopupItemUI::SetSelected(bool selected) {
    if (toggle) toggle->SetActive(selected);
    if (selected) HideNewIndicator();
}

void PlayerTitlePopupItemUI::HideNewIndicator() {
    if (newIndicator) newIndicator->SetActive(false);
}

bool PlayerTitlePopupItemUI::Selected() const {
    return toggle && toggle->IsActiveSelf();
}

bool PlayerTitlePopupItemUI::NewShown() const {
    return newIndicator && newIndicator->IsActiveSelf();
}

std::string PlayerTitlePopupItemUI::Reason() const {
    return reasonLabel && reasonLabel->Object().IsActiveSelf() ? reasonLabel->GetText() : std::string();
}

void EditPlayerTitlePopupUIView::Describe(Fields& f) {
    f("okButton", okButton);
    f("playerTitleItemPrefab", playerTitleItemPrefab);
    f("panel", panel);
}

// Lists the titles that get a row, each with the text on how to earn it. The four paths come first
// and the level rewards after them, so a title found in both keeps the mastery text. A title in
// neither source has no row, even if the player has unlocked it.
std::vector<EditPlayerTitlePopupUIView::Reason> EditPlayerTitlePopupUIView::CollectReasons(
    const LocalizationModel& localization) const {
    std::vector<Reason> reasons;
    // A title listed twice keeps its first reason and has one row.
    const auto add = [&reasons](int title, std::string text) {
        const bool known =
            std::any_of(reasons.begin(), reasons.end(), [title](const Reason& r) { return r.Title == title; });
        if (!known) reasons.push_back({title, std::move(text)});
    };

    // The Hinglish text takes its two values in the other order: for level 1 of a path it is
    // filled with the name and then 1, in other languages with 1 and then the name.
    const bool hinglish = localization.CurrentLanguage() == Languages::HINGLISH_LANGUAGE;
    const std::string mastery = localization.GetText("playertitle-mastery-unlock");
    for (const PathCategory category :
         {PathCategory::Drawing, PathCategory::Writing, PathCategory::Selfcare, PathCategory::Connecting}) {
        const auto rewards = PathHelper::GetRewards(category);
        if (!rewards) continue;
        const std::string name = localization.GetText("path-category-name-" + Utf8::ToLower(ToText(category)));
        for (int level = 0; level < static_cast<int>(rewards->size()); ++level) {
            const std::string tier = std::to_string(level);
            add(static_cast<int>((*rewards)[level]),
                hinglish ? FillPlaceholders(mastery, {name, tier}) : FillPlaceholders(mastery, {tier, name}));
        }
    }

    if (const auto library = RewardsLibrary::Get()) {
        const std::string levelUnlock = localization.GetText("playertitle-level-unlock");
        for (size_t i = 0; i < library->LevelRewards.size(); ++i) {
            const RewardModel& reward = library->LevelRewards[i];
            if (!reward.Equals(RewardType::PLAYERTITLE)) continue;
            // Index 0 is shown as level 2, and index 3 as level 5.
            add(reward.PlayerTitleReward, FillPlaceholders(levelUnlock, {std::to_string(i + 2)}));
        }
    }
    return reasons;
}

void EditPlayerTitlePopupUIView::Initialize() {
    // Set before the early return below, so the popup can be reached through the ref even when the
    // template is missing and no rows are built.
    popupRef->Set(this);
    if (okButton) Listen(okButton->ClickSignal, this, &EditPlayerTitlePopupUIView::OnOk);
    if (!playerTitleItemPrefab) return;
    playerTitleItemPrefab->Object().SetActive(false);

    GameStateModel& gameState = *gameStateModelRef->Get();
    const LocalizationModel& localization = *localizationModelRef->Get();
    for (const Reason& reason : CollectReasons(localization)) {
        const auto item = AddCopy(playerTitleItemPrefab);
        if (!item) continue;
        const bool unlocked = Contains(gameState.UnlockedPlayerTitles, reason.Title);
        // Each unlocked row goes to the top as it is made, so the unlocked ones stand first.
        if (unlocked) item->Object().SetSiblingIndex(0);
        item->Setup(reason.Title, localization.GetText(PlayerTitleHelper::FormatKey(reason.Title)),
                    reason.Title == gameState.CurrentPlayerTitle, Contains(gameState.NewPlayerTitles, reason.Title),
                    unlocked, reason.Text);
        item->onClick.AddListener(this, &EditPlayerTitlePopupUIView::OnItemClicked);
        item->Object().SetActive(true);
        items.push_back(item.Get());
    }
    // The marks are on the rows by now, so clearing the list makes them show for this one opening
    // only.
    gameState.NewPlayerTitles.clear();
    // Setup has set the toggles already; this pass also takes the new mark off the worn title.
    SetCurrentPlayerTitle(gameState.CurrentPlayerTitle);
}

// At most one row ends up selected, as CollectReasons gives each title one row. With no unlocked
// row for the number none is selected, and OK then only closes the popup.
void EditPlayerTitlePopupUIView::SetCurrentPlayerTitle(int title) {
    for (const auto& item : items) {
        if (item) item->SetSelected(item->Title() == title && item->Unlocked());
    }
}

void EditPlayerTitlePopupUIView::OnItemClicked(int title) {
    for (const auto& item : items) {
        if (item) item->HideNewIndicator();
    }
    SetCurrentPlayerTitle(title);
}

void EditPlayerTitlePopupUIView::OnOk() {
    // The toggles decide what is sent, so the title goes out even when it is the one already worn.
    // The close signal follows once the choice has been sent.
    for (const auto& item : items) {
        if (item && item->Selected()) changePlayerTitleClickedEvent->Dispatch(static_cast<PlayerTitle>(item->Title()));
    }
    closePopupClickedEvent->Dispatch();
}

void EditPlayerTitlePopupUIView::PopoutAndDestroy() {
    if (panel) panel->PopOut(true);
    ViewHelper::RemoveViewComponent(*this);
}

void ProfilePicturePopupItemUI::Describe(Fields& f) {
    f("background", background);
    f("picture", picture);
    f("toggle", toggle);
    f("newIndicator", newIndicator);
    f("button", button);
}

void ProfilePicturePopupItemUI::Awake() {
    if (button) button->ClickSignal.AddListener(this, [this] { onClick.Invoke(index); });
}

void ProfilePicturePopupItemUI::Setup(int pictureIndex, bool selected, bool isNew) {
    index = pictureIndex;
    // Without a library or pictures the row keeps the template's colour and image, yet it can
    // still be chosen by its index.
    if (const auto library = InterfaceLibrary::Get(); library && library->ProfilePictureCount() > 0) {
        const ProfilePictureInfo info = library->GetPlayerProfilePictureInfo(index);
        if (background) background->SetColor(info.Color);
        if (picture) {
            picture->SetSprite(info.Picture.Shared());
            if (const auto rect = RectTransform::Of(picture->Object())) rect->SetAnchoredPosition(info.Offset);
        }
    }
    if (toggle) toggle->SetActive(selected);
    if (newIndicator) newIndicator->SetActive(isNew);
}

// Unlike a title row, this leaves the new mark alone, so a worn picture that is new keeps its mark
// until a row is tapped.
void ProfilePicturePopupItemUI::SetSelected(bool selected) {
    if (toggle) toggle->SetActive(selected);
}

void ProfilePicturePopupItemUI::HideNewIndicator() {
    if (newIndicator) newIndicator->SetActive(false);
}

bool ProfilePicturePopupItemUI::Selected() const {
    return toggle && toggle->IsActiveSelf();
}

bool ProfilePicturePopupItemUI::NewShown() const {
    return newIndicator && newIndicator->IsActiveSelf();
}

void EditProfilePicturePopupUIView::Describe(Fields& f) {
    f("okButton", okButton);
    f("profilePicItemPrefab", profilePicItemPrefab);
    f("panel", panel);
}

void EditProfilePicturePopupUIView::Initialize() {
    popupRef->Set(this);
    if (okButton) Listen(okButton->ClickSignal, this, &EditProfilePicturePopupUIView::OnOk);
    if (!profilePicItemPrefab) return;
    profilePicItemPrefab->Object().SetActive(false);

    GameStateModel& gameState = *gameStateModelRef->Get();
    // Locked pictures get no row at all, in contrast to locked titles, and the rows keep the order
    // of the list.
    for (const int index : gameState.UnlockedProfilePictures) {
        const auto item = AddCopy(profilePicItemPrefab);
        if (!item) continue;
        item->Setup(index, index == gameState.CurrentProfilePicture, Contains(gameState.NewProfilePictures, index));
        item->onClick.AddListener(this, &EditProfilePicturePopupUIView::OnItemClicked);
        item->Object().SetActive(true);
        items.push_back(item.Get());
    }
    gameState.NewProfilePictures.clear();
    SetCurrentProfilePicture(gameState.CurrentProfilePicture);
}

void EditProfilePicturePopupUIView::SetCurrentProfilePicture(int index) {
    for (const auto& item : items) {
        if (item) item->SetSelected(item->Index() == index);
    }
}

void EditProfilePicturePopupUIView::OnItemClicked(int index) {
    SetCurrentProfilePicture(index);
    for (const auto& item : items) {
        if (item) item->HideNewIndicator();
    }
}

void EditProfilePicturePopupUIView::OnOk() {
    // If the worn picture has no row and none was tapped, nothing is selected and only the close
    // signal goes out.
    for (const auto& item : items) {
        if (item && item->Selected()) changeProfilePictureClickedEvent->Dispatch(item->Index());
    }
    closePopupClickedEvent->Dispatch();
}

void EditProfilePicturePopupUIView::PopoutAndDestroy() {
    if (panel) panel->PopOut(true);
    ViewHelper::RemoveViewComponent(*this);
}

}  // namespace wf
