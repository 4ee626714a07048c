/*
 * Stands in for the expansion file service on desktop: it reports that expansion files are neither
 * used nor available, gives no paths, and answers a fetch by recording the call, with nothing
 * downloaded.
 */
#include "engine/platform/expansion_downloader.h"

#include "engine/platform/service_record.h"

namespace wf {
namespace {

class DesktopExpansionDownloader : public IExpansionDownloader {
public:
    bool PlatformUsesExpansionFiles() const override { return false; }
    bool IsAvailable() const override { return false; }
    std::optional<Path> ExpansionFolder() const override { return std::nullopt; }
    std::optional<Path> MainFile() const override { return std::nullopt; }
    void Fetch() override { RecordServiceCall("expansion", "fetch"); }
};

}  // namespace

std::shared_ptr<IExpansionDownloader> MakeDesktopExpansionDownloader() {
    return std::make_shared<DesktopExpansionDownloader>();
}

}  // namespace wf
