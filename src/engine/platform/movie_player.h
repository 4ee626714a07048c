#pragma once

#include <string>

#include "engine/platform/phone_services.h"

namespace wf {

class IMoviePlayer {
public:
    virtual ~IMoviePlayer() = default;

    /// On black, without controls, and cropped to fill the screen.
    virtual void PlayFullScreen(const std::string& path) = 0;
};

/// Shows nothing, since the game ships no movies and no decoder: it warns, and writes to "Records/movies.jsonl".
std::shared_ptr<IMoviePlayer> MakeDesktopMoviePlayer();

}  // namespace wf
