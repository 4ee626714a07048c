#pragma once

#include <vector>

#include "framework/core/command.h"
#include "phone/frames/photo_frame.h"

namespace wf {

class ICamera;
class IPhotoFeedService;
class IPhotoFrameInfoUI;
struct BlockStatus;
struct LoginModel;

/// In the hall, hangs the featured photos in its frames by their index, and a random sticker in each frame that has
/// none; every frame gets a sticker when the photos cannot be had. Holds the chain until the answer is in.
class LoadFavoritePhotoFramesCommand : public Command {
public:
    /// Where the stickers come from, in this order.
    static constexpr const char* kStickerFolders[] = {"Stickers/LockedStickers", "Stickers/MissionRewardStickers"};

private:
    Inject<BlockStatus> blockStatus{this, "blockStatus"};
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};
    Inject<Refs<IFavoritePhotoFrame>> favoritePhotoFrameRefs{this, "favoritePhotoFrameRefs"};
    /// Without a service every frame shows a sticker, as after a failed request.
    Inject<IPhotoFeedService> photoFeedService{this, "photoFeedService", Optional};

    void ExecuteOverTime() override;
    void OnFeaturedLoaded(bool success, std::vector<FeaturePhotoModel> photos);
};

class SetTappedPhotoFrameStatusCommand : public Command {
    Inject<TappedPhotoFrameStatus> tappedPhotoFrameStatus{this, "tappedPhotoFrameStatus"};
    InjectParameter<Handle<IFavoritePhotoFrame>> frame{this, "frame"};

    void Execute() override { tappedPhotoFrameStatus->TappedFrame = *frame; }
};

class AbortIfTappedPhotoFrameStatusEmptyCommand : public Command {
    Inject<TappedPhotoFrameStatus> tappedPhotoFrameStatus{this, "tappedPhotoFrameStatus"};

    void Execute() override {
        if (!tappedPhotoFrameStatus->TappedFrame) Abort();
    }
};

class ClearTappedPhotoFrameStatusCommand : public Command {
    Inject<TappedPhotoFrameStatus> tappedPhotoFrameStatus{this, "tappedPhotoFrameStatus"};

    void Execute() override { tappedPhotoFrameStatus->TappedFrame = nullptr; }
};

/// Flies the camera in front of the tapped frame; the camera then dispatches `CameraLookAtCompletedEvent`.
class LookAtPhotoFrameCommand : public Command {
    static constexpr float kObjectHeight = 6.2f;

    Inject<TappedPhotoFrameStatus> tappedPhotoFrameStatus{this, "tappedPhotoFrameStatus"};
    Inject<Ref<ICamera>> cameraRef{this, "cameraRef"};

    void Execute() override;
};

class UpdatePhotoFrameInfoUICommand : public Command {
    Inject<TappedPhotoFrameStatus> tappedPhotoFrameStatus{this, "tappedPhotoFrameStatus"};
    Inject<Ref<IPhotoFrameInfoUI>> photoFrameInfoUIRef{this, "photoFrameInfoUIRef"};

    void Execute() override;
};

}  // namespace wf
