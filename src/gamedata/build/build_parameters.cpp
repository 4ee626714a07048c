/*
 * Answers questions about the build. Most getters look up one named value of a fixed type in the
 * builder configurations, so the name and type here must match the entry there. The terms come
 * from a configured address or a bundled page in the selected language, and the version text comes
 * from a resource.
 */
#include "gamedata/build/build_parameters.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/platform/device.h"
#include "gamedata/build/builder_configurations.h"
#include "gamedata/localization/language_status.h"

namespace wf {
namespace {

using Configurations = PemberBuilderConfigurations;

struct VersionLine {
    std::string text;

    VersionLine() {
        const auto resource = Resources::ReadText("BuildVersion");
        if (!resource) {
            // The text stays empty after this, so Simple gives an empty string and Detailed only
            // the number sign and the build number.
            Log::Error("Can't find the resource 'BuildVersion'.");
            return;
        }
        // Keeps the first line only. Without a line break, find gives npos and substr takes the
        // whole text.
        text = resource->substr(0, resource->find('\n'));
        // A file with Windows line endings leaves a carriage return before the break, which would
        // otherwise end up in the version.
        std::erase(text, '\r');
    }
};

}  // namespace

bool BuildParameters::DevelopmentBackend() {
    return Configurations::GetParameter<bool>("developmentBackend");
}

bool BuildParameters::DebugBuild() {
    return Configurations::GetParameter<bool>("debugBuild");
}

int BuildParameters::BuildNumber() {
    return Configurations::GetParameter<int>("buildNumber");
}

std::string BuildParameters::StartingSave() {
    return Configurations::GetParameter<std::string>("startingSave");
}

std::string BuildParameters::BundleIdentifier() {
    return Configurations::GetParameter<std::string>("bundleIdentifier");
}

bool BuildParameters::SendAnalyticsSdkEvents() {
    return Configurations::GetParameter<bool>("sendAnalyticsSdkEvents");
}

bool BuildParameters::SendCustomAnalytics() {
    return Configurations::GetParameter<bool>("sendCustomAnalytics");
}

bool BuildParameters::SplitAPK() {
    return Configurations::GetParameter<bool>("splitAPK");
}

std::string BuildParameters::Branch() {
    return Configurations::GetParameter<std::string>("branch");
}

std::string BuildParameters::TermsUrl() {
    return Configurations::GetParameter<std::string>("termsUrl");
}

std::filesystem::path BuildParameters::TermsFile() {
    const std::string& language = Languages::SelectedLanguage();
    // The first code stands in when the selected language is not in the list.
    std::string_view code = Languages::SUPPORTED_LANGUAGES_CODE.front();
    for (size_t i = 0; i < Languages::SUPPORTED_LANGUAGES.size(); ++i) {
        // The two lists are matched by index, so a language and its code must be added at the same
        // position.
        if (Languages::SUPPORTED_LANGUAGES[i] == language) code = Languages::SUPPORTED_LANGUAGES_CODE[i];
    }
    const std::filesystem::path folder = Resources::Root() / "Terms";
    const std::filesystem::path file = folder / fmt::format("{}.html", code);
    std::error_code error;
    // The error code overload reports a failed check as false instead of throwing, so a missing or
    // unreadable page leads to the English one. That one is returned without a check.
    return std::filesystem::is_regular_file(file, error) ? file : folder / "en.html";
}

bool BuildParameters::OpenTerms() {
    const std::string url = TermsUrl();
    // A configured address wins; the bundled page opens only when it is empty.
    return url.empty() ? Device::OpenFile(TermsFile()) : Device::OpenUrl(url);
}

bool BuildParameters::LogEnabled(LogType) {
    return DebugBuild();
}

const std::string& BuildVersion::Simple() {
    // Returns a reference into the shared object, so the text is not copied on each call.
    return Global<VersionLine>().text;
}

std::string BuildVersion::Detailed() {
    // A version line of 1.2 with build number 57 gives 1.2#57.
    return fmt::format("{}#{}", Simple(), BuildParameters::BuildNumber());
}

}  // namespace wf
