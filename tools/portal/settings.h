#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

namespace wf::portal {

struct Settings {
    std::filesystem::path DataFolder;
    /// A folder with a seed.json, planted once into the data; none when empty.
    std::filesystem::path SeedFolder;
    /// These two must match the game's settings.
    std::string ClientSecret = "Xk4PwZ9mTq2LrV7nHc5JdF8sGb3YeN";
    std::string RegistrationCode = "Hw8KzT3pRq6NxV2mLc9YbJ5sGd7FtE4WnA1PuZ0k";
    /// Seconds since 1970, UTC. Called on the server's threads.
    std::function<std::int64_t()> Now = [] { return static_cast<std::int64_t>(std::time(nullptr)); };
};

}  // namespace wf::portal
