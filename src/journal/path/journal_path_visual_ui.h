#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "journal/book/journal_book_ui.h"
#include "progression/titles/player_title.h"

namespace wf {

class AnimatedButton;
class Graphic;
class Image;
class JournalPathCategoryPopupUI;
class RectTransform;
class Slider;
class Text;
class UITutorialObjectView;

/// One path's bar on the path page. Its counters are copied from the game state at each `Setup`, so that a tap later
/// shows what the page showed, whatever load came in between.
class JournalPathBarUI : public Component {
public:
    struct BarInfo {
        int Level = 0;
        PlayerTitle Title = PlayerTitle::None;
        PathCategory Cat = PathCategory::Drawing;
        PathHelper::Info Info;
    };

    /// The path visual listens once; `Setup` leaves its listeners as they are.
    Event<BarInfo> onClick;

    void Describe(Fields& f) override;

    /// Fills the bar from the game state and grants the path's current title, as entering the street does.
    void Setup(GameStateModel& gameState, const LocalizationModel& localizationModel);
    void OnClickInfoButton();
    /// Adds the title to the unlocked ones, and to the new ones when it was not had before.
    static void AddRewards(PlayerTitle title, GameStateModel& gameState);

    PathCategory Category() const { return category; }
    int CurrentLevel() const { return currentLevel; }
    PlayerTitle CurrentTitle() const { return currentTitle; }
    const PathHelper::Info& GetInfo() const { return info; }

private:
    void Awake() override;

    PathCategory category = PathCategory::Drawing;
    PathHelper::Info info;
    PlayerTitle currentTitle = PlayerTitle::None;
    int currentLevel = 0;
    Handle<Slider> slider;
    Handle<Text> infoLabel;
    Handle<Text> nameLabel;
    Handle<Graphic> nameBackground;
    Handle<AnimatedButton> infoButton;
};

/// The player's profile in the journal: picture, nickname and worn title, each with an edit control, and a bar for
/// each of the four paths, whose information button opens one popup at a time on the canvas's Window layer.
class JournalPathVisualUI : public Component, public IJournalPathVisual {
public:
    void Describe(Fields& f) override;

    void UpdatePage(PageLabel label, ICanvasUI* canvas, GameStateModel& gameState,
                    const LocalizationModel& localizationModel) override;
    void ShowProfile(const Profile& profile) override;
    void OnClickButton(PathCategory category) override;

    /// An index without a picture shows the first.
    void SetProfilePicture(int index);
    void SetPlayerTitle(const std::string& title);
    void SetNickname(const std::string& nickname);
    void UpdateTitleNewIndicator(bool newTitle);
    void UpdatePictureNewIndicator(bool newPicture);

    /// The popup now open; none once its closing has begun.
    Ptr<JournalPathCategoryPopupUI> OpenPopup() const;
    Ptr<JournalPathBarUI> BarOf(PathCategory category) const;

private:
    void Awake() override;
    void OnBarClicked(const JournalPathBarUI::BarInfo& bar);

    Handle<Graphic> profileImageBackground;
    Handle<Image> profileImage;
    Handle<SceneObject> newProfilePicIndicator;
    Handle<AnimatedButton> profileImageButton;
    Handle<Text> nickNameLabel;
    Handle<Text> titleLabel;
    Handle<SceneObject> newTitleIndicator;
    Handle<AnimatedButton> playerTitleEditButton;
    Handle<AnimatedButton> nicknameEditButton;
    Handle<JournalPathCategoryPopupUI> categoryPopupPrefab;
    Handle<JournalPathBarUI> drawingProgressBar;
    Handle<JournalPathBarUI> writingProgressBar;
    Handle<JournalPathBarUI> selfcareProgressBar;
    Handle<JournalPathBarUI> connectingProgressBar;
    Handle<RectTransform> pageSize;
    /// Taken from the canvas's height, so that the page fills the book at any window size.
    float pageSizeMargin = 154.558f;
    Handle<UITutorialObjectView> tutorialObject;
    Handle<JournalPathCategoryPopupUI> categoryPopup;
    /// The root canvas and the texts live for the whole run; the game state is not kept, as every load replaces it.
    ICanvasUI* canvas = nullptr;
    const LocalizationModel* loc = nullptr;
};

}  // namespace wf
