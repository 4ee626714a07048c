#pragma once

#include <memory>

#include "framework/core/command.h"

namespace wf {

class IAbri;
class IPhotoFeedService;
class Texture;
struct GameStateModel;
struct LoginModel;

/// Puts the billboard picture on every shelter of the loaded scenes: a fresh one from the portal when the stored one is
/// more than six hours old, else the stored one. A failed download keeps the file and the time, so the next load asks
/// again. Holds the chain until the portal answers.
class DownloadBillboardCommand : public Command {
public:
    static constexpr int kRefreshSeconds = 21600;
    static constexpr const char* kIdentifierSuffix = "_billboard";

private:
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<IPhotoFeedService> photoFeedService{this, "photoFeedService"};
    Inject<Refs<IAbri>> abris{this, "abris"};

    void ExecuteOverTime() override;
    void Show(const std::shared_ptr<Texture>& picture);
};

}  // namespace wf
