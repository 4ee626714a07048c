#pragma once

#include <string>

#include "framework/ui/ui_view.h"

namespace wf {

class SceneObject;

/// The phone's frame: its title, content area, navigation, overlays and marks. Every state below the phone drives it
/// through the frame commands. Showing a shown overlay or hiding a hidden one does nothing.
class IPhoneUI : public virtual IUIView {
public:
    /// A title of more than 16 characters shows its first 16 and "..".
    virtual void SetTitle(const std::string& title) = 0;
    /// Takes the page into the content area, at its origin and natural scale.
    virtual void SetContent(SceneObject& content) = 0;
    virtual void ShowBackgroundLoadingOverlay() = 0;
    /// Also closes the navigation menu.
    virtual void ShowNavigationButtons(bool showTabs, bool showBackButton, bool showMenuButton) = 0;
    virtual void HideBackgroundLoadingOverlay() = 0;
    /// Also blocks every touch on the phone until hidden.
    virtual void ShowLoadingOverlay() = 0;
    /// The new-likes badge shows any amount but zero.
    virtual void SetNewLikeAmount(int amount) = 0;
    virtual void SetNewPhotoHuntIndicatorVisible(bool visible) = 0;
    virtual void HideLoadingOverlay() = 0;
    /// The profile, favourites, hospital and photo-hunt buttons; the close button is always live.
    virtual void EnableButtons() = 0;
    virtual void DisableButtons() = 0;
    virtual void ShowCloseButton() = 0;
    virtual void HideCloseButton() = 0;
    virtual void ShowLoadFeedRetryButton() = 0;
    virtual void HideLoadFeedRetryButton() = 0;
    virtual void SetHospitalButtonVisible(bool visible) = 0;
    /// While a post is being sent.
    virtual bool IsShowingLoadingOverlay() const = 0;

protected:
    ~IPhoneUI() = default;
};

/// The page shown when a post could not be sent: one retry button.
class IPhoneConnectionFailedUI : public virtual IUIView {
protected:
    ~IPhoneConnectionFailedUI() = default;
};

/// The header's form of a title: whole up to 16 letters, else its first 16 and "..".
std::string PhoneTitleShownFor(const std::string& title);

}  // namespace wf
