#pragma once

#include <string>

#include "framework/core/view.h"
#include "framework/helpers/label.h"

namespace wf {

class AnimatedButton;
class CanvasGroup;
class ITransformable;
class MultiTouchUpEvent;
class SingleTouchUpEvent;
class Text;
struct GameStateModel;
struct LocalizationModel;
struct UITutorialStatus;

/// Tells now and then how to paint, and after that how to move the camera, until the player has done each. The game
/// state remembers which are done.
class GraffitiHintLineView : public View {
public:
    void Describe(Fields& f) override;
    void Initialize() override;
    void Dispose() override;

private:
    void Update() override;
    bool HasToWait() const;
    bool IsSeen(const std::string& key) const;
    void MarkSeen(const std::string& key);
    void Play(Routine routine);
    Routine ShowHint(std::string key);
    Routine HideHint();

    Inject<UITutorialStatus> tutorialStatus{this, "tutorialStatus"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
    Inject<Ref<LocalizationModel>> localizationModelRef{this, "localizationModelRef"};
    Inject<SingleTouchUpEvent> singleTouchUpEvent{this, "singleTouchUpEvent"};
    Inject<MultiTouchUpEvent> multiTouchUpEvent{this, "multiTouchUpEvent"};
    Inject<Ref<ITransformable>> selectedTransformableRef{this, "selectedTransformableRef", Label::Selected};

    Handle<CanvasGroup> hintCanvasgroup;
    Handle<Text> hintText;
    Handle<AnimatedButton> sprayButton;
    /// The localisation keys, which are also what the game state keeps.
    std::string paintHintKey = "graffiti-hint-paint";
    std::string moveHintKey = "graffiti-hint-move";
    /// In seconds, like the two below.
    float hintDelay = 5;
    float hintFadeDuration = 0.25f;
    float hintShowDuration = 6;

    /// The real time from which `hintDelay` counts.
    double lastHintTime = 0;
    int moveActions = 0;
    /// Empty while no hint is on screen.
    std::string currentHint;
    RoutineHandle playing;
};

}  // namespace wf
