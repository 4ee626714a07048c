#include "gamedata/build/build_parameters.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "gamedata/build/builder_configurations.h"

namespace wf {
namespace {

using Configurations = PemberBuilderConfigurations;

struct VersionLine {
    std::string text;

    VersionLine() {
        const auto resource = Resources::ReadText("BuildVersion");
        if (!resource) {
            Log::Error("Can't find the resource 'BuildVersion'.");
            return;
        }
        text = resource->substr(0, resource->find('\n'));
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

bool BuildParameters::LogEnabled(LogType) {
    return DebugBuild();
}

const std::string& BuildVersion::Simple() {
    return Global<VersionLine>().text;
}

std::string BuildVersion::Detailed() {
    return fmt::format("{}#{}", Simple(), BuildParameters::BuildNumber());
}

}  // namespace wf
