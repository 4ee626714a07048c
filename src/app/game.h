#pragma once

#include <string>
#include <string_view>

#include "app/options.h"
#include "engine/host/frame.h"
#include "engine/host/window.h"
#include "engine/host/window_events.h"
#include "engine/platform/data_folder_lock.h"

namespace wf {

/// The running game. One at a time, but any number after each other in one process.
class Game {
public:
    /// Opens the window and asks for the first scene. Throws HostError.
    explicit Game(const GameOptions& options);
    /// Quits as closing the window does, and resets the engine.
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Plays in real time until a quit is asked for.
    void Run();

    /// Takes in what happened to the window and runs one frame. While the player is away only real time passes.
    void Step(double realSeconds, Drawing drawing);

    /// Shows the frame that was last drawn.
    void Present() { window.Present(); }

private:
    DataFolderLock lock;
    Window window;
    WindowEvents events{window};
};

struct HostError;

/// What the player reads when the game cannot start: their language's words, naming the file at fault.
struct Refusal {
    std::string Title;
    std::string Text;
};
Refusal DescribeRefusal(const HostError& error, std::string_view locale);

/// For a player who started the game from the desktop and sees no terminal. Returns once they have read it; at once
/// where there is no desktop.
void ShowRefusal(const HostError& error, const GameOptions& options);

}  // namespace wf
