#pragma once

#include <stdexcept>

namespace wf {

/// The machine cannot run the game as asked. The text is written for the player.
struct HostError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace wf
