#pragma once

#include <string>

#include "framework/ui/ui_view.h"

namespace wf {

struct UserProfile;

/// An info text that is empty takes no room on its button.
class IPauseUI : public virtual IUIView {
public:
    virtual void EnableChangeNicknameButton(bool enable) = 0;
    virtual void SetLastSyncTimeText(std::string text) = 0;
    virtual void EnableCloudSync(bool enable) = 0;
    virtual void SetStudyButtonText(std::string button, std::string code, bool interactable) = 0;
    /// The profile tab is there only for someone who is logged in and online.
    virtual void SetProfileInfo(bool loggedIn, bool offline, const UserProfile& profile) = 0;
    virtual void SetHospital(const std::string& hospital) = 0;
    virtual void SetLoginButtonText(bool loggedIn, std::string button, std::string info) = 0;
    /// A guest sees the switch off, whatever the save says.
    virtual void SetCloudSyncAvailable(bool loggedIn) = 0;
    /// Covers the menu while a logout runs.
    virtual void SetProcessingVisible(bool visible) = 0;
};

/// Warns that logging out without a connection leaves the latest progress on this device only.
class ILogoutWarningPopupUIView : public virtual IUIView {};

}  // namespace wf
