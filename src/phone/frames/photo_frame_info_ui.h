#pragma once

#include <string>

#include "framework/ui/ui_view.h"

namespace wf {

class AnimatedButton;
class AnimatedPanel;
class ClosePhotoFrameInfoTappedEvent;
class LocalizationModel;
class Text;

class IPhotoFrameInfoUI : public virtual IUIView {
public:
    /// The caption, and who took the photo; both as the player wrote them.
    virtual void SetInfo(const std::string& description, const std::string& nickname) = 0;

protected:
    ~IPhotoFrameInfoUI() = default;
};

/// The caption and author of a framed photo, under the frame that the camera looks at.
class PhotoFrameInfoUIView : public View, public IPhotoFrameInfoUI {
public:
    void Describe(Fields& f) override;
    void Initialize() override;
    void Dispose() override;

    void SetInfo(const std::string& description, const std::string& nickname) override;
    void PopoutAndDestroy() override;

private:
    Inject<ClosePhotoFrameInfoTappedEvent> closePhotoFrameInfoTappedEvent{this, "closePhotoFrameInfoTappedEvent"};
    Inject<Ref<LocalizationModel>> localizationModelRef{this, "localizationModelRef"};
    Inject<Ref<IPhotoFrameInfoUI>> photoFrameInfoUIRef{this, "photoFrameInfoUIRef"};

    Handle<Text> infoLabel;
    Handle<Text> nameLabel;
    Handle<SceneObject> infoContainer;
    Handle<AnimatedPanel> animatedPanel;
    Handle<AnimatedButton> closeButton;
};

}  // namespace wf
