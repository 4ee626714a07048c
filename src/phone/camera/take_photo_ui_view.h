#pragma once

#include <memory>

#include "engine/animation/tween.h"
#include "engine/core/resources.h"
#include "framework/ui/ui_view.h"
#include "phone/camera/take_photo_ui.h"

namespace wf {

class AnimatedButton;
class CanvasGroup;
class ICamera;
class PhotoCamera;
class RawImage;
class RectTransform;
class TakePhonePhotoButtonClickedEvent;
class Template;
class Text;
struct LocalizationModel;

/// The zoom bar under the picture: its knob follows the zoom, and the bar shows for a moment whenever the zoom moves
/// away from where it was, unless it was fully zoomed in.
class TakePhotoZoomUI : public Component {
public:
    static constexpr float FADE_IN_SECONDS = 0.15f;
    static constexpr float FADE_OUT_SECONDS = 0.25f;
    static constexpr float SHOWN_SECONDS = 0.25f;

    void Describe(Fields& f) override;
    void UpdateZoom(float normalizedZoomFactor);

private:
    void Awake() override;
    void FadeIn();
    void FadeOut();

    Handle<CanvasGroup> canvasGroup;
    /// The knob; its parent is the bar.
    Handle<RectTransform> zoomButton;
    float cachedNormalizedZoomFactor = 0;
};

class TakePhotoUIView : public View, public ITakePhotoUI {
public:
    static constexpr float FILTER_FADE_SECONDS = 0.4f;
    static constexpr float FILTER_SHOWN_SECONDS = 2;
    static constexpr int TURN_DEGREES = 15;

    void Describe(Fields& f) override;
    void Initialize() override;
    void Dispose() override;

    std::shared_ptr<Texture> TakePhoto() override;
    void SetPhotoHuntIndicatorVisible(bool visible) override;
    void SetPhotoHuntIndicatorPosition(Vec3 worldPosition) override;
    void LookAround(Vec2 inputDelta) override;
    void Zoom(float deltaPinch) override;
    void Twist(float degrees) override;
    /// At once, without a closing animation: the picture goes with the screen.
    void PopoutAndDestroy() override;

    Ptr<PhotoCamera> GetPhotoCamera() const;

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnTakePhotoClicked();
    void OnFilterClicked();
    void OnTurnLeftClicked();
    void OnTurnRightClicked();
    void ShowFilterName();

    Inject<TakePhonePhotoButtonClickedEvent> takePhotoButtonClickedEvent{this, "takePhotoButtonClickedEvent"};
    Inject<Ref<ITakePhotoUI>> takePhotoUIRef{this, "takePhotoUIRef"};
    Inject<Ref<ICamera>> cameraRef{this, "cameraRef"};
    Inject<Ref<LocalizationModel>> localizationRef{this, "localizationRef"};

    Handle<TakePhotoZoomUI> zoomUI;
    Handle<AnimatedButton> takePhotoButton;
    Handle<AnimatedButton> toggleFilterButton;
    Handle<AnimatedButton> turnLeftButton;
    Handle<AnimatedButton> turnRightButton;
    Handle<RawImage> cameraFeedImage;
    Handle<RectTransform> photoHuntIndicator;
    Handle<Text> filterText;
    Asset<Template> photoCameraTemplate;

    Handle<PhotoCamera> photoCamera;
    bool showPhotoHuntIndicator = false;
    /// Turned by the fingers and not yet rolled.
    float twistLeft = 0;
    Tween filterFadeIn;
    Tween filterFadeOut;
};

}  // namespace wf
