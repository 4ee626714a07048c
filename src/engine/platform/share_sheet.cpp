/*
 * Shares by leaving the items where the player can reach them, and answers before Show returns.
 */
#include "engine/platform/share_sheet.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/service_record.h"

namespace wf {
namespace {

// Takes the lowest free number: with picture-1 and picture-3 present it gives picture-2.
Path UnusedPicturePath() {
    for (int number = 1;; ++number) {
        const Path path = Files::DataFolder() / "Shared" / fmt::format("picture-{}.jpg", number);
        if (!Files::Exists(path)) return path;
    }
}

bool SavePicture(const Path& path, std::string_view bytes) {
    std::error_code error = Files::CreateFolder(path.parent_path());
    if (!error) error = Files::WriteAtomically(path, bytes);
    if (error) Log::Warning("Cannot save the shared picture {}: {}", path.string(), error.message());
    return !error;
}

class DesktopShareSheet : public IShareSheet {
public:
    void Show(const SharedItems& items, Callback<ShareResult> onClosed) override {
        // An empty path means that there is no picture, here and in the record below.
        const Path picture = items.JpegBytes.empty() ? Path() : UnusedPicturePath();
        // The picture comes first because it can fail; the clipboard is then still untouched and
        // no share is recorded.
        if (!picture.empty() && !SavePicture(picture, items.JpegBytes)) return onClosed.Fire(ShareResult::Cancelled);
        if (!items.Text.empty()) Device::SetClipboard(items.Text);
        RecordServiceCall("shares", "share", {{"text", items.Text}, {"picture", picture.filename().string()}});
        onClosed.Fire(ShareResult::Done);
    }
};

}  // namespace

std::shared_ptr<IShareSheet> MakeDesktopShareSheet() {
    return std::make_shared<DesktopShareSheet>();
}

}  // namespace wf
