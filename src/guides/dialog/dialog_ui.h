#pragma once

#include <memory>
#include <string>

#include "framework/ui/ui_view.h"

namespace wf {

class Sprite;

/// The box in which every dialog is shown. However it is closed, `DialogUIInvisibleEvent` follows its way out.
class IDialogUI : public virtual IUIView {
public:
    /// Starts typing a sentence.
    virtual void SetDialogText(const std::string& text, bool lastLine, bool isQuestion) = 0;
    virtual void SetDialogName(std::string name) = 0;
    /// Either may be null.
    virtual void ShowDialogIcon(std::shared_ptr<Sprite> icon, std::shared_ptr<Sprite> background) = 0;
    virtual void HideDialogIcon() = 0;
    /// Ends in `DialogUIVisibleEvent`.
    virtual void Popin() = 0;
};

/// The bubble that floats above a guardian and invites the player to talk. It starts hidden.
class IDialogGreetingUI : public virtual IUIView {
public:
    virtual void Show(std::string greetingText) = 0;
    /// It can be shown again.
    virtual void Popout() = 0;
    virtual void SetLocation(const SceneObject& location) = 0;
};

}  // namespace wf
