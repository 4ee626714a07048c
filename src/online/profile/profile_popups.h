/*
 * Declares two popups built on one pattern, for the player's title and for the profile picture.
 * Each has an interface for outside code, a row component that reports taps through onClick, and a
 * view that holds the rows and implements the interface. The view takes taps in OnItemClicked and
 * carries one signal for the change and another for closing. Titles can be locked and give a
 * reason, which is why their row and view hold more than the picture ones.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "framework/ui/ui_view.h"
#include "online/profile/profile_popup_signals.h"
#include "progression/titles/title_signals.h"

namespace wf {

class AnimatedButton;
class AnimatedPanel;
class Graphic;
class Image;
class Text;
struct GameStateModel;
struct LocalizationModel;

/// Picks the title to wear among those the game can give, the unlocked ones first.
class IEditPlayerTitlePopupUI : public virtual IUIView {
public:
    /// Selects that row alone.
    virtual void SetCurrentPlayerTitle(int title) = 0;

protected:
    // Protected, so outside code cannot delete a popup through this interface.
    ~IEditPlayerTitlePopupUI() = default;
};

/// Picks the profile picture among the unlocked ones.
class IEditProfilePicturePopupUI : public virtual IUIView {
public:
    /// Selects that picture alone.
    virtual void SetCurrentProfilePicture(int index) = 0;

protected:
    ~IEditProfilePicturePopupUI() = default;
};

/// One title of the title popup. A locked one shows why it is locked and takes no taps.
class PlayerTitlePopupItemUI : public Component {
public:
    /// With the title's number; only for an unlocked row.
    Event<int> onClick;

    void Describe(Fields& f) override;

    // Hands over all that the row shows in one call. The reason is for a locked row, the only kind
    // that shows one.
    void Setup(int titleNumber, const std::string& text, bool selected, bool isNew, bool isUnlocked,
               const std::string& reason);
    /// Selecting also hides the new mark.
    void SetSelected(bool selected);
    // Takes the new mark away without selecting the row.
    void HideNewIndicator();

    int Title() const { return titleNumber; }
    // No field stores the selection, the new mark or the reason, so these have to be answered from
    // the scene objects behind the handles.
    bool Selected() const;
    bool Unlocked() const { return unlocked; }
    bool NewShown() const;
    std::string Reason() const;

private:
    void Awake() override;

    int titleNumber = 0;
    Handle<Text> title;
    Handle<Text> reasonLabel;
    Handle<SceneObject> toggle;
    Handle<SceneObject> newIndicator;
    Handle<Graphic> bg;
    Color unlockedColor = Color::White;
    Color lockedColor = Color::White;
    Handle<AnimatedButton> button;
    // Starts false, so a row counts as locked until something sets it.
    bool unlocked = false;
};

// Needs the localization model on top of what the picture popup injects, because CollectReasons
// makes texts for the player.
class EditPlayerTitlePopupUIView : public View, public IEditPlayerTitlePopupUI {
public:
    void Describe(Fields& f) override;
    void Initialize() override;
    void PopoutAndDestroy() override;
    void SetCurrentPlayerTitle(int title) override;

    // Refers to the view's own list, so the result must not be kept beyond the view's life.
    const std::vector<Handle<PlayerTitlePopupItemUI>>& Items() const { return items; }

private:
    // Carries the title's number beside the text, so that a reason can be matched to a row by
    // number.
    struct Reason {
        int Title;
        std::string Text;
    };

    std::vector<Reason> CollectReasons(const LocalizationModel& localization) const;
    void OnItemClicked(int title);
    void OnOk();

    // Typed as the interface, so holders of the reference do not see the rows behind Items.
    Inject<Ref<IEditPlayerTitlePopupUI>> popupRef{this, "popupRef"};
    Inject<Ref<LocalizationModel>> localizationModelRef{this, "localizationModelRef"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
    Inject<ChangePlayerTitleClickedEvent> changePlayerTitleClickedEvent{this, "changePlayerTitleClickedEvent"};
    Inject<ClosePopupClickedEvent> closePopupClickedEvent{this, "closePopupClickedEvent"};

    Handle<AnimatedButton> okButton;
    Handle<PlayerTitlePopupItemUI> playerTitleItemPrefab;
    Handle<AnimatedPanel> panel;
    std::vector<Handle<PlayerTitlePopupItemUI>> items;
};

/// One picture of the picture popup, on its colour.
class ProfilePicturePopupItemUI : public Component {
public:
    Event<int> onClick;

    void Describe(Fields& f) override;

    // Takes no lock flag and no reason, since this popup offers unlocked pictures only.
    void Setup(int pictureIndex, bool selected, bool isNew);
    void SetSelected(bool selected);
    void HideNewIndicator();

    int Index() const { return index; }
    bool Selected() const;
    bool NewShown() const;

private:
    void Awake() override;

    int index = 0;
    Handle<Graphic> background;
    Handle<Image> picture;
    Handle<SceneObject> toggle;
    Handle<SceneObject> newIndicator;
    Handle<AnimatedButton> button;
};

class EditProfilePicturePopupUIView : public View, public IEditProfilePicturePopupUI {
public:
    void Describe(Fields& f) override;
    void Initialize() override;
    void PopoutAndDestroy() override;
    void SetCurrentProfilePicture(int index) override;

    const std::vector<Handle<ProfilePicturePopupItemUI>>& Items() const { return items; }

private:
    void OnItemClicked(int index);
    void OnOk();

    Inject<Ref<IEditProfilePicturePopupUI>> popupRef{this, "popupRef"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
    Inject<ChangeProfilePictureClickedEvent> changeProfilePictureClickedEvent{this, "changeProfilePictureClickedEvent"};
    Inject<ClosePopupClickedEvent> closePopupClickedEvent{this, "closePopupClickedEvent"};

    Handle<AnimatedButton> okButton;
    Handle<ProfilePicturePopupItemUI> profilePicItemPrefab;
    Handle<AnimatedPanel> panel;
    std::vector<Handle<ProfilePicturePopupItemUI>> items;
};

}  // namespace wf
