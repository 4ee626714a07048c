#pragma once

#include <memory>
#include <string>

#include "framework/core/signal.h"
#include "framework/core/view.h"
#include "framework/ui/ui_view.h"

namespace wf {

class AnimatedButton;
class AnimatedPanel;
class CanvasGroup;
class Material;
class RawImage;
class Texture;
struct Gesture;

/// A billboard shelter of the loaded scenes, whose poster shows the billboard picture.
class IAbri : public virtual IView {
public:
    /// Puts the picture on the poster; from then on the shelter can be tapped.
    virtual void DisplayImage(std::shared_ptr<Texture> image) = 0;
    virtual std::shared_ptr<Texture> GetImage() const = 0;
    /// The point the camera looks at.
    virtual Ptr<SceneObject> LookAtTransform() const = 0;
    /// In front of the poster and a little above it.
    virtual Vec3 CameraLocation() const = 0;

protected:
    ~IAbri() = default;
};

class AbriTappedEvent : public Signal<Handle<IAbri>> {};
class ExitAbriFocusEvent : public Signal<> {};

/// The shelter being looked at closely, from the tap until its focus view is left.
struct TappedAbriStatus {
    Handle<IAbri> TappedAbri;
};

/// A shelter of a logic scene. Its poster is another object, named by id, whose face points along its -Z; the poster
/// carries a child "LookAt" and a material whose name holds "Content", which shows the picture.
class AbriView : public View, public IAbri {
public:
    static constexpr std::string_view kPictureProperty = "_MainTexture";
    static constexpr std::string_view kBrightnessProperty = "_Brightness";

    void Describe(Fields& f) override;
    void Initialize() override;

    void DisplayImage(std::shared_ptr<Texture> image) override;
    std::shared_ptr<Texture> GetImage() const override;
    Ptr<SceneObject> LookAtTransform() const override;
    Vec3 CameraLocation() const override;

    bool IsDisplayingImage() const { return displayingImage; }

private:
    void Awake() override;
    void OnSimpleTap(Gesture gesture);

    Inject<AbriTappedEvent> abriTappedEvent{this, "abriTappedEvent"};
    Inject<Refs<IAbri>> abriRefs{this, "abriRefs"};

    std::string abriObjectId;
    std::shared_ptr<Material> abriRenderer;
    Handle<SceneObject> abriTransform;
    Handle<SceneObject> abriLookAt;
    float cameraDistance = 3.6f;
    float cameraHeight = 1.0f;
    bool displayingImage = false;
};

class IAbriFocusUI : public virtual IUIView {
public:
    virtual void DisplayImage(std::shared_ptr<Texture> image) = 0;

protected:
    ~IAbriFocusUI() = default;
};

/// The shelter's picture over the whole screen, faded in and out by the zoom button.
class AbriFocusUIView : public View, public IAbriFocusUI {
public:
    static constexpr float kFadeSeconds = 0.3f;

    void Describe(Fields& f) override;
    void Initialize() override;

    void DisplayImage(std::shared_ptr<Texture> image) override;
    void PopoutAndDestroy() override;
    void ToggleZoom() { SetZoom(!zoomImageVisible, false); }
    bool IsZoomed() const { return zoomImageVisible; }
    void Dispose() override;

private:
    void SetZoom(bool zoomed, bool instant);

    Inject<ExitAbriFocusEvent> exitAbriFocusEvent{this, "exitAbriFocusEvent"};
    Inject<Ref<IAbriFocusUI>> abriFocusUIRef{this, "abriFocusUIRef"};

    Handle<AnimatedPanel> animatedPanel;
    Handle<AnimatedButton> closeButton;
    Handle<AnimatedButton> zoomButton;
    Handle<RawImage> abriImage;
    Handle<CanvasGroup> abriImageCanvasGroup;
    Handle<SceneObject> zoomInIcon;
    Handle<SceneObject> zoomOutcon;
    bool zoomImageVisible = false;
};

}  // namespace wf
