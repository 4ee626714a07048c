/*
 * Shows the player's profile and four progress bars, and opens a popup with the details of a
 * tapped bar. `UpdatePage` fills the bars from the game state and keeps the canvas and texts that
 * a later tap needs, so it has to run before a popup can open. Each bar works out its level and
 * title, records a newly reached title in the game state, and sends a snapshot of its values when
 * tapped. The page then copies the popup template onto the canvas's Window layer and hands it that
 * snapshot.
 */
#include "journal/path/journal_path_visual_ui.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/canvas_ui.h"
#include "gamedata/libraries/asset_libraries.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/save/game_state_model.h"
#include "journal/path/journal_path_category_popup_ui.h"
#include "tutorial/tutorial_object_view.h"

namespace wf {
namespace {

// Both the wiring in `Awake` and the filling in `UpdatePage` go through this list, so a category
// missing here has a bar that neither reacts nor updates.
constexpr PathCategory kCategories[] = {PathCategory::Drawing, PathCategory::Writing, PathCategory::Selfcare,
                                        PathCategory::Connecting};

}  // namespace

WF_COMPONENT(JournalPathBarUI);
WF_COMPONENT(JournalPathVisualUI);

void JournalPathBarUI::Describe(Fields& f) {
    f("Category", category);
    f("slider", slider);
    f("infoLabel", infoLabel);
    f("nameLabel", nameLabel);
    f("nameBackground", nameBackground);
    f("infoButton", infoButton);
}

void JournalPathBarUI::Awake() {
    if (infoButton) infoButton->ClickSignal.AddListener(this, &JournalPathBarUI::OnClickInfoButton);
}

void JournalPathBarUI::Setup(GameStateModel& gameState, const LocalizationModel& localizationModel) {
    const PathHelper::Info* shared = PathHelper::GetInfo(category, gameState);
    // The bar keeps its own copy, so what it later passes on is what it showed at this point.
    // Without an entry in the game state the copy is empty, and `CurrentReward` is told so with a
    // null pointer.
    info = shared ? *shared : PathHelper::Info{};
    if (nameBackground) {
        const auto library = InterfaceLibrary::Get();
        nameBackground->SetColor(library ? library->GetPathCategoryColor(category) : Color::White);
    }
    currentTitle = PathHelper::CurrentReward(category, shared ? &info : nullptr, currentLevel);
    // Filling the bar also changes the game state: this is where a title reached since the last
    // time gets unlocked.
    AddRewards(currentTitle, gameState);
    const std::string title = localizationModel.GetText(PlayerTitleHelper::FormatKey(currentTitle));
    if (infoLabel) infoLabel->SetText(title);
    if (nameLabel) nameLabel->SetText(title);
    // The whole level is added to the progress within it: level 2 with a result of 0.5 puts the
    // slider at 2.5. The popup's slider shows the progress alone.
    if (slider) slider->SetValueWithoutNotify(PathHelper::CalculatePercentage(currentLevel, info) + currentLevel);
}

void JournalPathBarUI::AddRewards(PlayerTitle title, GameStateModel& gameState) {
    const int number = static_cast<int>(title);
    const auto has = [number](const std::vector<int>& titles) {
        return std::find(titles.begin(), titles.end(), number) != titles.end();
    };
    // A title already unlocked is left alone, so one the player has seen is not marked as new
    // again by the next `Setup`. A first title 7 goes into both lists, a second call with 7
    // changes nothing. `None` is unlocked but never announced as new.
    if (has(gameState.UnlockedPlayerTitles)) return;
    gameState.UnlockedPlayerTitles.push_back(number);
    if (title != PlayerTitle::None && !has(gameState.NewPlayerTitles)) gameState.NewPlayerTitles.push_back(number);
}

void JournalPathBarUI::OnClickInfoButton() {
    onClick.Invoke(BarInfo{currentLevel, currentTitle, category, info});
}

void JournalPathVisualUI::Describe(Fields& f) {
    f("profileImageBackground", profileImageBackground);
    f("profileImage", profileImage);
    f("newProfilePicIndicator", newProfilePicIndicator);
    f("profileImageButton", profileImageButton);
    f("nickNameLabel", nickNameLabel);
    f("titleLabel", titleLabel);
    f("newTitleIndicator", newTitleIndicator);
    f("playerTitleEditButton", playerTitleEditButton);
    f("nicknameEditButton", nicknameEditButton);
    f("categoryPopupPrefab", categoryPopupPrefab);
    f("drawingProgressBar", drawingProgressBar);
    f("writingProgressBar", writingProgressBar);
    f("selfcareProgressBar", selfcareProgressBar);
    f("connectingProgressBar", connectingProgressBar);
    f("pageSize", pageSize);
    f("pageSizeMargin", pageSizeMargin);
    f("tutorialObject", tutorialObject);
}

void JournalPathVisualUI::Awake() {
    if (categoryPopupPrefab) categoryPopupPrefab->Object().SetActive(false);
    // The inner lambda keeps a reference to `event` beyond this call, so only events that live as
    // long as this component, such as its own members, may be passed.
    const auto relay = [this](const Handle<AnimatedButton>& button, Event<>& event) {
        if (button) button->ClickSignal.AddListener(this, [&event] { event.Invoke(); });
    };
    relay(profileImageButton, OnProfilePictureClicked);
    relay(playerTitleEditButton, OnPlayerTitleClicked);
    relay(nicknameEditButton, OnNicknameClicked);
    for (const PathCategory category : kCategories) {
        if (const auto bar = BarOf(category)) bar->onClick.AddListener(this, &JournalPathVisualUI::OnBarClicked);
    }
    // Held back until `UpdatePage` knows whether this is the page being read.
    if (tutorialObject) tutorialObject->CustomTriggerSet = false;
}

// Null for a bar that is not assigned or a category without a case, so callers check the result.
Ptr<JournalPathBarUI> JournalPathVisualUI::BarOf(PathCategory category) const {
    switch (category) {
        case PathCategory::Drawing: return drawingProgressBar.Get();
        case PathCategory::Writing: return writingProgressBar.Get();
        case PathCategory::Selfcare: return selfcareProgressBar.Get();
        case PathCategory::Connecting: return connectingProgressBar.Get();
    }
    return nullptr;
}

void JournalPathVisualUI::UpdatePage(PageLabel label, ICanvasUI* canvasUI, GameStateModel& gameState,
                                     const LocalizationModel& localizationModel) {
    canvas = canvasUI;
    // Only the address is kept, for the popup opened by a later tap, so the model must outlive
    // this page's use of it.
    loc = &localizationModel;
    // The path page's tutorial may start only on the page the player reads.
    if (tutorialObject) tutorialObject->CustomTriggerSet = label == PageLabel::Active;
    if (pageSize && canvas) {
        const Vec2 size = pageSize->SizeDelta();
        // The width stays, and the height follows the canvas: 1000 with a margin of 100 gives 900.
        pageSize->SetSizeDelta({size.x, canvas->GetRectTransform().SizeDelta().y - pageSizeMargin});
    }
    for (const PathCategory category : kCategories) {
        if (const auto bar = BarOf(category)) bar->Setup(gameState, localizationModel);
    }
}

void JournalPathVisualUI::ShowProfile(const Profile& profile) {
    SetPlayerTitle(profile.Title);
    UpdateTitleNewIndicator(profile.TitleIsNew);
    SetProfilePicture(profile.ProfilePicture);
    UpdatePictureNewIndicator(profile.ProfilePictureIsNew);
    SetNickname(profile.Nickname);
}

void JournalPathVisualUI::SetProfilePicture(int index) {
    const auto library = InterfaceLibrary::Get();
    // Without a library or any pictures, the picture and background stay as they were.
    if (!library || library->ProfilePictureCount() == 0) return;
    const ProfilePictureInfo picture = library->GetPlayerProfilePictureInfo(index);
    if (profileImage) {
        profileImage->SetSprite(picture.Picture.Shared());
        if (const auto rect = RectTransform::Of(profileImage->Object())) rect->SetAnchoredPosition(picture.Offset);
    }
    if (profileImageBackground) profileImageBackground->SetColor(picture.Color);
}

void JournalPathVisualUI::SetPlayerTitle(const std::string& title) {
    if (titleLabel) titleLabel->SetText(title);
}

void JournalPathVisualUI::SetNickname(const std::string& nickname) {
    if (nickNameLabel) nickNameLabel->SetText(nickname);
}

void JournalPathVisualUI::UpdateTitleNewIndicator(bool newTitle) {
    if (newTitleIndicator) newTitleIndicator->SetActive(newTitle);
}

void JournalPathVisualUI::UpdatePictureNewIndicator(bool newPicture) {
    if (newProfilePicIndicator) newProfilePicIndicator->SetActive(newPicture);
}

// A popup that is popping out no longer counts as open, so a new one can be opened before the old
// one has gone.
Ptr<JournalPathCategoryPopupUI> JournalPathVisualUI::OpenPopup() const {
    return categoryPopup && !categoryPopup->IsClosing() ? categoryPopup.Get() : nullptr;
}

// Takes the same way as a tap on the bar's information button.
void JournalPathVisualUI::OnClickButton(PathCategory category) {
    if (const auto bar = BarOf(category)) bar->OnClickInfoButton();
}

void JournalPathVisualUI::OnBarClicked(const JournalPathBarUI::BarInfo& bar) {
    // One popup at a time: further taps are ignored while one is open. Taps before the first
    // `UpdatePage` end at the next check, as `loc` is not set yet.
    if (OpenPopup()) return;
    if (!categoryPopupPrefab || !loc) return;
    const Ptr<SceneObject> layer = canvas ? canvas->GetLayer(CanvasLayer::Window) : nullptr;
    if (!layer) return Log::Warning("The path page has no canvas to open the {} popup on.", ToText(bar.Cat));
    // The template stays switched off on the page; its copy goes on top of the layer's other
    // children and is switched on before `Setup` fills it.
    SceneObject& copy = categoryPopupPrefab->Object().Copy(layer.Get());
    copy.SetAsLastSibling();
    categoryPopup = copy.GetComponent<JournalPathCategoryPopupUI>().Get();
    copy.SetActive(true);
    if (categoryPopup) categoryPopup->Setup(bar.Cat, bar.Level, bar.Title, bar.Info, *loc);
}

}  // namespace wf
