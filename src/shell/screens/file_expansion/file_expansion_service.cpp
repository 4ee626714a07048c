/*
 * Deletes the expansion files of earlier builds and starts a fetch if this build's main file is
 * absent. Initialize has to run first, since Load uses the downloader it sets.
 */
#include "shell/screens/file_expansion/file_expansion_service.h"

#include <fmt/core.h>

#include "engine/platform/expansion_downloader.h"
#include "gamedata/build/build_parameters.h"

namespace wf {
namespace {

void DeleteFilesOfEarlierBuilds(const Path& folder) {
    // The current build is left out: build 4 removes the files of 1, 2 and 3.
    for (int build = 1; build < BuildParameters::BuildNumber(); ++build) {
        Files::Remove(fmt::format("{0}/main.{1}.{2}.obb", folder.string(), build, BuildParameters::BundleIdentifier()));
    }
}

}  // namespace

void FileExpansionService::Initialize() {
    downloader = Global<PhoneServices>().ExpansionDownloader;
}

void FileExpansionService::Load(const Callback<bool, std::string>& onDone) {
    if (!downloader->PlatformUsesExpansionFiles()) return onDone(true, "");
    if (!downloader->IsAvailable()) return onDone(false, "no-android-device");
    const auto folder = downloader->ExpansionFolder();
    if (!folder) return onDone(false, "no-external-storage");

    // Done ahead of the next check, so old files go even when the current one is present.
    DeleteFilesOfEarlierBuilds(*folder);
    if (downloader->MainFile()) return onDone(true, "already-exists");
    downloader->Fetch();
    onDone(true, "");
}

}  // namespace wf
