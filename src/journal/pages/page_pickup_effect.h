#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace wf {

class AnimatedButton;
class Animator;
class CanvasGroup;
class Text;

/// The card a page turns into while it is picked up: it flies from the page to just before the camera, shows the
/// page's title and question, and then flies into the journal's corner of the screen or back to the page. It is
/// destroyed at the end of either flight. Nothing is injected into it; the page that made it listens to its buttons.
class PagePickupEffect : public Component {
public:
    void Describe(Fields& f) override;

    /// From the end of the flight to the camera until a flight away starts.
    bool IsFocused() const { return isFocused; }
    Callback<>& OnWriteClicked() { return onWriteClicked; }
    Callback<>& OnReturnClicked() { return onCloseClicked; }

    void SetText(const std::string& titleText, const std::string& messageText, const std::string& actionText);
    void MoveToCenter();
    /// Into the screen's corner, with the gong; `onDone` is called just before the card goes.
    void MoveToCollect(Callback<> onDone);
    /// To a pose in the world, where the card goes once `onDone` has been called.
    void MoveToReturn(Vec3 position, Quat rotation, Callback<> onDone);
    void HideUIButtons();
    /// Plays the paper's clip from `startFrame` to `endFrame` and back within `duration`, by hand.
    Routine AnimateToFrame(float startFrame, float endFrame, float duration);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Routine MoveToCenterRoutine();
    Routine MoveToCollectRoutine(Callback<> onDone);
    Routine MoveToPositionRoutine(Vec3 position, Quat rotation, Callback<> onDone);
    /// Along a smooth curve from where the card is through `points`.
    void StartPathTween(std::vector<Vec3> points, float duration);
    void FadeTexts(float alpha, float duration);
    void End(Callback<>& onDone);

    bool isFocused = false;
    Handle<CanvasGroup> textGroup;
    Handle<Text> title;
    Handle<Text> message;
    Handle<Text> action;
    Handle<AnimatedButton> writeButton;
    Handle<AnimatedButton> returnButton;
    Handle<Animator> pageAnimation;
    Vec2 endScreenPosition{0.9f, 0.9f};
    Callback<> onWriteClicked;
    Callback<> onCloseClicked;
    std::string soundEffect = "event:/Soundeffects/PositiveGong";
    /// Lives while the card is enabled, so that the buttons are heard only then.
    std::unique_ptr<Owner> listening;
};

}  // namespace wf
