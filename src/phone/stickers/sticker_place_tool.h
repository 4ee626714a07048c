#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/core/forward.h"

namespace wf {

class AnimatedButton;
class Camera;
class ICanvasUI;
class Image;
class RectTransform;
class Sprite;
struct Gesture;

/// Holds a chosen sticker over the photo, where one finger moves it and two scale and turn it, with a place and a
/// delete button beside it. It covers the photo exactly; its holder is anchored at the photo's top left corner.
class StickerPlaceToolUI : public Component {
public:
    static constexpr float MAX_SCALE = 3;
    static constexpr float MIN_SCALE = 0.25f;
    /// Of the holder's scale for each pixel that two fingers draw apart.
    static constexpr float kPinchFactor = 0.006f;
    /// The side of the sticker on screen, in canvas units, for every 256 picture pixels of the photo's own width.
    static constexpr float kShownSizeFactor = 1.33f;

    /// Where and how the sticker goes into the photo.
    struct PlacementData {
        std::shared_ptr<wf::Sprite> Sprite;
        /// Picture pixels from the top left corner, y growing downwards.
        Vec2 Position{0.f};
        /// Degrees, clockwise as seen.
        float Rotation = 0;
        /// Of the 256-pixel sticker square.
        float Scale = 1;
    };

    Event<> DeleteSelectedStencilTappedEvent;
    Event<PlacementData> PlaceStickerButtonTappedEvent;

    void Describe(Fields& f) override;

    /// The canvas that the buttons go to while the tool is shown.
    void SetReferences(const Ref<ICanvasUI>& canvasUI);
    void Show(std::shared_ptr<Sprite> sprite);
    /// Also when hidden: the buttons come home and touches on the interface count as such again.
    void Hide();
    /// As the place button.
    void ForcePlace();
    bool IsShown() const;

    /// For a photo `photoWidth` canvas units wide, with the holder at that anchored position, scale and turn.
    static PlacementData Placement(float photoWidth, Vec2 holderPosition, float holderScale, float twistDegrees);

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void OnSwipe(const Gesture& gesture);
    void OnPinch(const Gesture& gesture);
    void OnTwist(const Gesture& gesture);
    void OnPinchOrTwistEnd();
    void ReturnButtons();

    Handle<RectTransform> holderTransform;
    Handle<SceneObject> twistTransform;
    Handle<Image> image;
    Handle<AnimatedButton> deleteButton;
    Handle<AnimatedButton> placeButton;
    Handle<RectTransform> buttonContainer;
    Handle<SceneObject> buttonAnchor;

    bool isPinchingOrTwisting = false;
    bool interfaceBlocksHandedBack = true;
    Handle<RectTransform> canvasRectTransform;
    Handle<Camera> canvasCamera;
    const ICanvasUI* canvasUI = nullptr;
};

}  // namespace wf
