#pragma once

#include <filesystem>
#include <string>

/// The switches of this build, from the resource "BuildConfigurations".
namespace wf::BuildParameters {

enum class LogType {
    UserService,
    PhotoHuntService,
    PhotoService,
    SyncService,
    CustomAnalytics,
    AnalyticsSdk,
    BackendErrors,
    NotificationService,
    Keyboard,
    SharedWallService,
};

bool DevelopmentBackend();
bool DebugBuild();
int BuildNumber();
/// In a debug build, part of the name of the built-in save that a player without one starts from.
std::string StartingSave();
std::string BundleIdentifier();
bool SendAnalyticsSdkEvents();
bool SendCustomAnalytics();
/// Whether the build relies on an expansion file.
bool SplitAPK();
std::string Branch();
/// The web page with the terms of use; empty for the copy that ships with the game.
std::string TermsUrl();
/// The shipped terms of use in the language of this run, or in English.
std::filesystem::path TermsFile();
/// Opens the terms of use in the browser: the web page, if one is set, or else the shipped copy.
bool OpenTerms();

/// Every channel is on exactly in debug builds.
bool LogEnabled(LogType type);

}  // namespace wf::BuildParameters

namespace wf::BuildVersion {

/// The first line of the resource "BuildVersion": "1.4.2".
const std::string& Simple();
/// With the build number: "1.4.2#57".
std::string Detailed();

}  // namespace wf::BuildVersion
