#pragma once

#include "framework/core/command.h"
#include "framework/core/signal.h"
#include "framework/core/view.h"

namespace wf {

/// An arrow of the hint was tapped: -1 for the one to the left, 1 for the one to the right.
class TutorialArrowTappedEvent : public Signal<int> {};

/// The hint that teaches a new player to swipe along the street, with an arrow for each way that is open. A tap on an
/// arrow asks to walk that way.
class ITutorialNavigationUI : public virtual IView {
public:
    /// Once the player has been to the park it stays hidden.
    virtual void SetVisible(bool visible, bool instant) = 0;
    virtual void SetVisibleLeftArrow(bool visible, bool instant) = 0;
    virtual void SetVisibleRightArrow(bool visible, bool instant) = 0;
};

template <void (ITutorialNavigationUI::*SetVisible)(bool, bool)>
class TutorialNavigationCommand : public CommandWith<bool, bool> {
    Inject<Ref<ITutorialNavigationUI>> tutorialNavigationRef{this, "tutorialNavigationRef"};

    void Execute(bool visible, bool instant) override {
        if (const auto navigation = tutorialNavigationRef->Live()) ((*navigation).*SetVisible)(visible, instant);
    }
};

using ToggleTutorialNavigationCommand = TutorialNavigationCommand<&ITutorialNavigationUI::SetVisible>;
using ToggleLeftArrowTutorialNavigationCommand = TutorialNavigationCommand<&ITutorialNavigationUI::SetVisibleLeftArrow>;
using ToggleRightArrowTutorialNavigationCommand =
    TutorialNavigationCommand<&ITutorialNavigationUI::SetVisibleRightArrow>;

}  // namespace wf
