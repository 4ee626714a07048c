#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/core/signal.h"
#include "framework/core/view.h"
#include "phone/photos/photo_post.h"

namespace wf {

class Renderer;
class Texture;
struct Gesture;

/// A frame in the hall that shows a featured photo, or a sticker when there is none for it.
class IFavoritePhotoFrame : public virtual IView {
public:
    /// Of the featured photo that it shows: 0 is the first.
    virtual int Index() const = 0;
    /// Shows the photo's picture and keeps its caption and author; none hides the picture.
    virtual void DisplayPhoto(std::optional<FeaturePhotoModel> photo) = 0;
    /// Of the photo last displayed, or empty.
    virtual std::string GetNickname() const = 0;
    virtual std::string GetText() const = 0;
    /// The picture surface; null for a frame without one.
    virtual Ptr<SceneObject> LookAtTransform() const = 0;
    /// In front of the picture, a little off at random, so that no two visits look quite alike.
    virtual Vec3 CameraLocation() const = 0;
    /// Shows a picture that is no photo; the caption and author of the last photo stay.
    virtual void SetPhoto(std::shared_ptr<Texture> texture) = 0;

protected:
    ~IFavoritePhotoFrame() = default;
};

class PhotoFrameTappedEvent : public Signal<Handle<IFavoritePhotoFrame>> {};
class ClosePhotoFrameInfoTappedEvent : public Signal<> {};

/// The frame last tapped, until its photo-frame state ends.
struct TappedPhotoFrameStatus {
    Handle<IFavoritePhotoFrame> TappedFrame;
};

/// A frame of the hall's logic scene. Its picture surface is another object, named by id, whose face points along its
/// -Z. Until it is filled the surface shows what the scene gives it.
class FavoritePhotoFrameView : public View, public IFavoritePhotoFrame {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

    int Index() const override { return photoIndex; }
    void DisplayPhoto(std::optional<FeaturePhotoModel> photo) override;
    std::string GetNickname() const override;
    std::string GetText() const override;
    Ptr<SceneObject> LookAtTransform() const override;
    Vec3 CameraLocation() const override;
    void SetPhoto(std::shared_ptr<Texture> texture) override;

    bool HasSurface() const { return photoRenderer; }
    /// What the surface shows now; null while it is hidden.
    std::shared_ptr<Texture> ShownTexture() const;

private:
    void Awake() override;
    void OnSimpleTap(Gesture gesture);
    void Show(bool visible, std::shared_ptr<Texture> texture);

    Inject<PhotoFrameTappedEvent> photoFrameTappedEvent{this, "photoFrameTappedEvent"};
    Inject<Refs<IFavoritePhotoFrame>> favoritePhotoFrameRefs{this, "favoritePhotoFrameRefs"};

    int photoIndex = 0;
    std::string photoFrameObjectId;
    float cameraDistance = 5;
    float cameraHeight = 0;
    /// A tap counts only from closer than this to the frame. A scene whose camera rides farther from its walls sets
    /// more, or its frames could never be tapped.
    float tapDistance = 10;
    Handle<Renderer> photoRenderer;
    std::optional<FeaturePhotoModel> photoPostModel;
};

}  // namespace wf
