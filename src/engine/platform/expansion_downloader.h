#pragma once

#include <optional>

#include "engine/core/files.h"
#include "engine/platform/phone_services.h"

namespace wf {

/// Fetches the part of a split build that the store delivers apart from the application.
class IExpansionDownloader {
public:
    virtual ~IExpansionDownloader() = default;

    /// True on Android. Elsewhere the content comes whole and there is nothing to fetch.
    virtual bool PlatformUsesExpansionFiles() const = 0;
    virtual bool IsAvailable() const = 0;
    /// None when the device has no external storage.
    virtual std::optional<Path> ExpansionFolder() const = 0;
    /// None until the file has been downloaded.
    virtual std::optional<Path> MainFile() const = 0;
    virtual void Fetch() = 0;
};

/// Has no store to ask, and says so.
std::shared_ptr<IExpansionDownloader> MakeDesktopExpansionDownloader();

}  // namespace wf
