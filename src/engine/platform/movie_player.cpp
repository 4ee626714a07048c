/*
 * Takes the place of a movie player on a desktop: a request to play returns at once, leaving only
 * a warning and a record of the path.
 */
#include "engine/platform/movie_player.h"

#include "engine/core/log.h"
#include "engine/platform/service_record.h"

namespace wf {
namespace {

class DesktopMoviePlayer : public IMoviePlayer {
public:
    void PlayFullScreen(const std::string& path) override {
        Log::Warning("The movie \"{}\" is skipped: movies play on phones only", path);
        RecordServiceCall("movies", "play", {{"path", path}});
    }
};

}  // namespace

std::shared_ptr<IMoviePlayer> MakeDesktopMoviePlayer() {
    return std::make_shared<DesktopMoviePlayer>();
}

}  // namespace wf
