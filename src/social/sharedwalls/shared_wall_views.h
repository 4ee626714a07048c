#pragma once

#include <string>
#include <vector>

#include "framework/ui/ok_popup_view.h"
#include "social/sharedwalls/shared_wall_signals.h"

namespace wf {

class Text;

class ISharedWallErrorWallUI : public virtual IUIView {
public:
    virtual void Show(const std::string& text) = 0;
};

/// Tells what went wrong with a shared wall. The newest one is in the holder; OK on any closes that one.
class SharedWallErrorUIView : public OkPopupView<ISharedWallErrorWallUI, SharedWallErrorMessageClosedEvent> {
public:
    void Describe(Fields& f) override;
    void Show(const std::string& text) override;

private:
    Handle<Text> message;
};

class ISharedWallNotification : public virtual IUIView {};

/// Says that someone has painted a shared wall, and offers to go to the hall.
class SharedWallNotificationUI : public View, public ISharedWallNotification {
public:
    void Describe(Fields& f) override;
    void Initialize() override;
    void SetWalls(std::vector<std::string> wallIds) { walls = std::move(wallIds); }
    void PopoutAndDestroy() override;

private:
    Inject<Ref<ISharedWallNotification>> notificationRef{this, "notificationRef"};
    Inject<SharedWallNotificationGoToEvent> goToEvent{this, "goToEvent"};
    Inject<SharedWallNotificationCancelEvent> cancelEvent{this, "cancelEvent"};

    Handle<AnimatedPanel> panel;
    Handle<AnimatedButton> goToButton;
    Handle<AnimatedButton> cancelButton;
    std::vector<std::string> walls;
};

}  // namespace wf
