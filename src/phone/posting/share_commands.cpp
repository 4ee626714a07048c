/*
 * Finds the newest shared picture on disk, puts its path on the clipboard and names that path in a
 * notice on the overlay layer. The folder is searched anew on each run, and without a picture or a
 * live canvas the clipboard is left alone.
 */
#include "phone/posting/share_commands.h"

#include "engine/core/files.h"
#include "engine/platform/device.h"
#include "framework/ui/canvas_ui.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/localization/localized_text.h"
#include "world/hints/notice.h"

namespace wf {

std::optional<std::filesystem::path> ShowSharedPictureNoticeCommand::LatestSharedPicture() {
    std::optional<std::filesystem::path> latest;
    std::filesystem::file_time_type latestTime{};
    for (const Path& file : Files::List(Files::DataFolder() / "Shared")) {
        if (file.extension() != ".jpg") continue;
        std::error_code error;
        const auto time = std::filesystem::last_write_time(file, error);
        // A file whose time cannot be read is passed over rather than ending the search. Only a
        // strictly older file loses, so of two with equal times the one listed later wins.
        if (error || (latest && time < latestTime)) continue;
        latest = file;
        latestTime = time;
    }
    return latest;
}

void ShowSharedPictureNoticeCommand::Execute() {
    const auto picture = LatestSharedPicture();
    const auto canvas = canvasUIRef->Live();
    if (!picture || !canvas) return;
    const std::string path = picture->string();
    Device::SetClipboard(path);

    // Over the phone, which covers the layer that notices usually stand on.
    Ptr<INoticeUI> notice = noticeUIRef->Live();
    if (!notice) {
        InstantiateViewToCanvasLayer(*context, *canvas, "Views/UI/NoticeUI", CanvasLayer::Overlay);
        notice = noticeUIRef->Live();
    } else {
        canvas->AddChild(notice->GetGameObject(), CanvasLayer::Overlay);
    }
    // The path is on the clipboard by now, so the player can paste it even if no notice could be
    // made.
    if (notice) notice->Say(FillPlaceholders(localizationModelRef->Get()->GetText("phone-share-saved"), {path}));
}

}  // namespace wf
