/*
 * Fills the hall's frames and serves the close look at a tapped one. Loading asks for as many
 * featured photos as there are frames, then gives each frame its photo or a sticker and releases
 * the chain. The other commands read the tapped frame from the shared status, so it must be set
 * before they run, and they do nothing once that frame is gone.
 */
#include "phone/frames/photo_frame_commands.h"

#include <memory>

#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "gamedata/session/login_model.h"
#include "phone/frames/photo_frame_info_ui.h"
#include "phone/photos/photo_feed_service.h"
#include "world/areas/area_statuses.h"
#include "world/camera/camera_view.h"

namespace wf {
namespace {

constexpr std::string_view kHall = "Hall";

// Sprites that fail to load are left out, so the pool holds no null and may be empty.
std::vector<std::shared_ptr<Sprite>> StickerPool() {
    std::vector<std::shared_ptr<Sprite>> pool;
    for (const char* folder : LoadFavoritePhotoFramesCommand::kStickerFolders) {
        for (const auto& path : Resources::List<Sprite>(folder)) {
            if (std::shared_ptr<Sprite> sprite = Resources::Load<Sprite>(path)) pool.push_back(std::move(sprite));
        }
    }
    return pool;
}

// Draws are independent, so two frames may get the same sticker. With an empty pool the frame
// keeps what it shows.
void ShowRandomSticker(IFavoritePhotoFrame& frame, const std::vector<std::shared_ptr<Sprite>>& pool) {
    if (pool.empty()) return;
    frame.SetPhoto(pool[Random::Range(0, static_cast<int>(pool.size()))]->GetTexture());
}

}  // namespace

void LoadFavoritePhotoFramesCommand::ExecuteOverTime() {
    // Any scene name that contains the word passes. Elsewhere the chain must still be released, or
    // it would wait for an answer that was never requested.
    if (blockStatus->LoadedVisualSceneName.find(kHall) == std::string::npos) return Release();
    const Ptr<LoginModel> login = loginModelRef->Get();
    if (!photoFeedService || !login) return OnFeaturedLoaded(false, {});
    // The service may answer after this chain is gone; the callback is skipped then.
    photoFeedService->LoadFeaturedFeed(*login, 0, favoritePhotoFrameRefs->Count(),
                                       {this, &LoadFavoritePhotoFramesCommand::OnFeaturedLoaded});
}

void LoadFavoritePhotoFramesCommand::OnFeaturedLoaded(bool success, std::vector<FeaturePhotoModel> photos) {
    const std::vector<std::shared_ptr<Sprite>> pool = StickerPool();
    // A failure counts as zero photos, which sends every frame to the sticker branch. With 3
    // photos, frames 0 to 2 get theirs and frame 3 gets a sticker.
    const int count = success ? static_cast<int>(photos.size()) : 0;
    for (IFavoritePhotoFrame& frame : *favoritePhotoFrameRefs) {
        const int index = frame.Index();
        if (index >= 0 && index < count) {
            frame.DisplayPhoto(photos[index]);
        } else {
            ShowRandomSticker(frame, pool);
        }
    }
    Release();
}

void LookAtPhotoFrameCommand::Execute() {
    const Ptr<IFavoritePhotoFrame> frame = tappedPhotoFrameStatus->TappedFrame.Get();
    const Ptr<ICamera> camera = cameraRef->Live();
    if (!frame || !camera) return;
    if (const Ptr<SceneObject> target = frame->LookAtTransform())
        camera->LookAt(frame->CameraLocation(), *target, kObjectHeight);
}

void UpdatePhotoFrameInfoUICommand::Execute() {
    const Ptr<IFavoritePhotoFrame> frame = tappedPhotoFrameStatus->TappedFrame.Get();
    const Ptr<IPhotoFrameInfoUI> ui = photoFrameInfoUIRef->Live();
    if (frame && ui) ui->SetInfo(frame->GetText(), frame->GetNickname());
}

}  // namespace wf
