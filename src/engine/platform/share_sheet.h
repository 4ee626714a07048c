#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/enum.h"
#include "engine/platform/phone_services.h"

namespace wf {

WF_ENUM(ShareResult, Unknown, Cancelled, Done);

/// Either may be empty.
struct SharedItems {
    std::string Text;
    std::string JpegBytes;
};

class IShareSheet {
public:
    virtual ~IShareSheet() = default;

    /// `onClosed` may come inside the call.
    virtual void Show(const SharedItems& items, Callback<ShareResult> onClosed) = 0;
};

/// Puts the text on the clipboard and saves the picture in "Shared" in the data folder.
std::shared_ptr<IShareSheet> MakeDesktopShareSheet();

}  // namespace wf
