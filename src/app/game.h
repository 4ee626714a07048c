#pragma once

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

}  // namespace wf
