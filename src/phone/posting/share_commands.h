#pragma once

#include <filesystem>
#include <optional>

#include "framework/core/command.h"
#include "framework/core/i_context.h"
#include "framework/core/inject.h"
#include "framework/core/ref.h"

namespace wf {

class ICanvasUI;
class INoticeUI;
class LocalizationModel;

/// A desktop shares a photo by saving it into the data folder: this tells the player where, over the phone, and puts
/// the file's path on the clipboard. Nothing when no shared picture is there.
class ShowSharedPictureNoticeCommand : public Command {
    Inject<IContext> context{this, "context"};
    Inject<Ref<ICanvasUI>> canvasUIRef{this, "canvasUIRef"};
    Inject<Ref<INoticeUI>> noticeUIRef{this, "noticeUIRef"};
    Inject<Ref<LocalizationModel>> localizationModelRef{this, "localizationModelRef"};

    void Execute() override;

public:
    /// The picture saved last in the shared folder of the data folder.
    static std::optional<std::filesystem::path> LatestSharedPicture();
};

}  // namespace wf
