#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

namespace wf {

/// The machine cannot run the game as asked. The text is written for the player.
struct HostError : std::runtime_error {
    /// What the player can mend; the host tells them in their own language.
    enum class Cause { Other, FolderInUse, FolderUnwritable };

    explicit HostError(const std::string& text, Cause cause = Cause::Other, std::filesystem::path file = {})
        : std::runtime_error(text), Kind(cause), File(std::move(file)) {}

    Cause Kind;
    /// The file or folder at fault, if there is one.
    std::filesystem::path File;
};

}  // namespace wf
