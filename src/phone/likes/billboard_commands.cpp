/*
 * Shows a billboard picture from local storage while it is recent, and otherwise downloads, stores
 * and shows a new one. Each path ends in Release, so the chain goes on even when nothing could be
 * shown.
 */
#include "phone/likes/billboard_commands.h"

#include "engine/render/texture.h"
#include "framework/helpers/time_helpers.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/save/persistent_texture_helper.h"
#include "gamedata/session/login_model.h"
#include "phone/photos/photo_feed_service.h"
#include "world/focus/abri.h"

namespace wf {

void DownloadBillboardCommand::ExecuteOverTime() {
    const Ptr<LoginModel> login = loginModelRef->Get();
    const std::shared_ptr<GameStateModel> gameState = gameStateRef->Shared();
    if (!login || !gameState) return Release();
    const std::string identifier = login->Username + kIdentifierSuffix;
    // An age of exactly 21600 seconds still uses the stored picture; 21601 starts a download.
    if (TimestampHelper::GetTimeStamp() - gameState->lastBillboardRefreshTime <= kRefreshSeconds) {
        if (std::optional<Picture> stored = PersistentTextureHelper::LoadTexture2D(identifier))
            Show(std::make_shared<Texture>(std::move(*stored)));
        return Release();
    }
    // The callback holds its own share of the game state and a copy of the identifier, so the
    // answer is recorded under the user who asked, even if the login changes meanwhile.
    photoFeedService->LoadBillboards(
        *login, {this, [this, gameState, identifier](bool success, std::shared_ptr<Texture> picture) {
                     if (success && picture) {
                         gameState->lastBillboardRefreshTime = TimestampHelper::GetTimeStamp();
                         PersistentTextureHelper::StoreTexture2D(picture->GetPicture(), identifier);
                         Show(picture);
                     }
                     Release();
                 }});
}

void DownloadBillboardCommand::Show(const std::shared_ptr<Texture>& picture) {
    for (IAbri& abri : *abris) abri.DisplayImage(picture);
}

}  // namespace wf
