#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "app/options.h"
#include "engine/host/frame.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/input.h"
#include "play/error_watch.h"
#include "play/sight.h"

namespace wf {

class Game;
class Picture;
struct ScriptStep;

/// Plays the real game through its input, on a stepped clock. The game starts with the first step that needs it. A step
/// that fails, or an unannounced error in the log, throws ScriptError. Places are fractions of the screen from the
/// bottom left.
class ScriptPlayer {
public:
    explicit ScriptPlayer(GameOptions options, LogLevel lowestShown = LogLevel::Info);
    ~ScriptPlayer();

    /// A failure says which step it was.
    void Play(const ScriptStep& step);
    /// Includes are looked for beside `file`, which need not exist.
    void Play(const std::string& script, const std::filesystem::path& file = "script");

    void Wait(float seconds);
    void Until(const Expectation& expectation);
    void Expect(const Expectation& expectation);
    void AllowError(const std::string& text);

    /// These two first wait a while for the target to be within reach and at rest, and for the input lock to be free.
    void TapObject(const std::string& name);
    void TapText(const std::string& text);
    void TapAt(Vec2 place);
    void Drag(Vec2 from, Vec2 to, float seconds);
    void Hold(Vec2 place, float seconds);
    /// Two fingers around the middle of the screen move apart by this share of its width, or together when it is
    /// negative.
    void Pinch(float amount);
    /// Anticlockwise.
    void Twist(float degrees);
    /// Two fingers side by side, as a one-finger drag.
    void DragTwoFingers(Vec2 from, Vec2 to, float seconds);
    void Type(const std::string& text);
    void Press(Key key);

    void SetFocus(bool focus);
    void MoveClock(double seconds);
    /// From now on, across restarts, every write into the data folder whose path there holds `pathPart` (any, when
    /// empty) fails as on a full disk ("full"), a folder that may not be written ("denied") or a broken disk
    /// ("broken"); "ok" ends that.
    void SetWrites(const std::string& cause, const std::string& pathPart);
    /// Runs a drawn frame.
    Picture Screenshot();
    void Shot(const std::filesystem::path& file);
    void Show();
    void Quit();

    /// Quits if the game is still running, and starts it again on the same data folder.
    void Restart();
    bool HasQuit() const { return hasStarted && !game; }
    const GameOptions& Options() const { return options; }

    /// From now on each frame waits for its sixtieth of a second, as in a window, so that the game keeps time with
    /// others that play beside it, and with their portal.
    void KeepRealTime() { isRealTime = true; }

    /// Runs one frame. Does nothing once the game has quit.
    void Frame(Drawing drawing = Drawing::Skipped);

private:
    /// Starts the game when that is still to do, and fails when it has quit.
    void NeedGame();
    void FailOnErrors();
    void ObserveWrites();
    void TapWhenReady(const std::string& what, const std::function<Target()>& find);
    /// `span` gives the way from one finger to the other, in pixels, as the move goes from 0 to 1; the point between
    /// them goes from `from` to `to`, as shares of the screen.
    void MoveTwoFingers(float seconds, const std::function<Vec2(float)>& span, Vec2 from = Vec2(0.5f),
                        Vec2 to = Vec2(0.5f));

    GameOptions options;
    ErrorWatch errors;
    FramePacer pacer;
    std::unique_ptr<Game> game;
    bool hasStarted = false;
    bool isRealTime = false;
    std::error_code failingWrites;
    std::string failingPathPart;
};

}  // namespace wf
