/*
 * Plays script steps against a game that runs in this process, by posting input and stepping
 * frames. A step's action calls back into ScriptPlayer, whose input methods call NeedGame, post
 * touches, keys or text, and then run Frame, where the game takes them and the error log is
 * checked. What to tap or wait for is asked of Sight between frames. `game` and `hasStarted`
 * together hold the state: neither set is not yet started, both set is running, and `hasStarted`
 * alone is quit.
 */
#include "play/script_player.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <sstream>
#include <thread>

#include "app/game.h"
#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/host/application.h"
#include "engine/net/http.h"
#include "engine/platform/device.h"
#include "engine/platform/keyboard.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "gamedata/save/persistent_texture_helper.h"
#include "play/script.h"

namespace wf {
namespace {

// In game time: at sixty frames a second this is 7200 frames, however fast they run.
constexpr float kUntilSeconds = 120;
/// The game waits for the paint that it stores on another thread frame by frame, and a stepped clock makes frames so
/// short that 120 s of game time can pass before a loaded machine has written a wall. A wait goes on while a store is
/// in flight, for up to this long in real time, and a second of game time more, in which the game takes its outcome.
constexpr std::chrono::seconds kLongestStoreWait{60};
// In real time, as a network answer does not follow the stepped clock.
constexpr std::chrono::seconds kLongestRequestAtQuit{20};
constexpr float kAfterStoreSeconds = 1;
constexpr std::chrono::milliseconds kStorePause{1};
constexpr float kReachSeconds = 15;
/// After this long a target that keeps moving, or a text that is on no control, is tapped where it is.
constexpr float kPatienceSeconds = 3;
// A target rests when it has moved less than kRestingPixels in each of this many frames in a row.
constexpr int kFramesAtRest = 3;
constexpr float kRestingPixels = 0.25f;
constexpr float kTapSeconds = 0.05f;
constexpr float kTwoFingerSeconds = 0.4f;
constexpr float kClosestFingers = 0.15f;
constexpr float kDegreesPerFrame = 10;
constexpr int kFirstFinger = 0;
constexpr int kSecondFinger = 1;

// Rounds to the nearest frame, so 0.05 s is 3 frames and a time under half a frame is none.
int FramesIn(float seconds) {
    return RoundToInt(seconds * kFramesPerSecond);
}

}  // namespace

// Only stores the options. Frame builds the game from them, and does so again after a restart.
ScriptPlayer::ScriptPlayer(GameOptions options, LogLevel lowestShown)
    : options(std::move(options)), errors(lowestShown) {}

// Defined here because deleting the game needs the whole of Game, which the header only declares.
ScriptPlayer::~ScriptPlayer() = default;

// Checks the log once more after the action, so that an error from a step that ran no frame is
// still blamed on that step. Exceptions other than ScriptError pass through without the origin.
void ScriptPlayer::Play(const ScriptStep& step) {
    try {
        step.Action(*this);
        FailOnErrors();
    } catch (const ScriptError& error) {
        throw ScriptError(fmt::format("{}: {}{}", step.Origin, error.what(), game ? "\n" + Sight::Describe() : ""));
    }
}

// Plays each step as soon as it is read, so the steps before a mistaken line have already been
// played when it is found.
void ScriptPlayer::Play(const std::string& script, const std::filesystem::path& file) {
    std::istringstream text(script);
    ReadScript(text, file, [this](const ScriptStep& step) { Play(step); });
}

// The order matters: `game` is also null after quitting, and only once HasQuit is ruled out does
// null mean that the game is still to be started.
void ScriptPlayer::NeedGame() {
    if (HasQuit()) throw ScriptError("the game has quit");
    if (!game) Frame();
}

void ScriptPlayer::Frame(Drawing drawing) {
    // The flag is set before the game is built, so a constructor that throws leaves the player in
    // the quit state and the next step does not try again.
    if (!std::exchange(hasStarted, true)) {
        game = std::make_unique<Game>(options);
        ObserveWrites();
    }
    if (!game) return;

    const bool watched = options.Mode != WindowMode::Offscreen;
    game->Step(kSecondsPerFrame, watched ? Drawing::Drawn : drawing);
    // A picture that was asked for is read from the frame, which presenting would discard.
    if (watched && drawing == Drawing::Skipped && Application::HasFocus()) game->Present();
    // While a request is out even an offscreen game is paced, as it could otherwise run through
    // minutes of game time before the answer arrives.
    if (watched || isRealTime || Http::Busy()) pacer.WaitForNextFrame();
    // The game is destroyed here, between frames, and before the log is read, so that errors from
    // its shutdown count too.
    if (Device::IsQuitRequested()) game.reset();
    FailOnErrors();
}

void ScriptPlayer::FailOnErrors() {
    const std::vector<std::string> unexpected = errors.Take();
    if (!unexpected.empty()) throw ScriptError("error in the log: " + unexpected.front());
}

// Ends early, without failing, when the game quits. No frames are run for zero seconds, which
// therefore does not start the game either.
void ScriptPlayer::Wait(float seconds) {
    for (int frame = FramesIn(seconds); frame > 0 && !HasQuit(); --frame) Frame();
}

void ScriptPlayer::Until(const Expectation& expectation) {
    // The real-time limit for a store counts from here, not from the frame at which the game time
    // runs out.
    const auto start = std::chrono::steady_clock::now();
    int lastFrame = FramesIn(kUntilSeconds);
    // The condition is checked before a frame is run, so one that already holds costs no frame.
    // NeedGame is in the loop so that quitting fails the wait.
    for (int frame = 0; NeedGame(), !Sight::Meets(expectation); ++frame) {
        if (frame >= lastFrame) {
            const bool isStoring = PersistentTextureHelper::IsStoringInBackground();
            if (!isStoring || std::chrono::steady_clock::now() - start >= kLongestStoreWait) {
                throw ScriptError(fmt::format("still not so after {} s", kUntilSeconds));
            }
            lastFrame = frame + FramesIn(kAfterStoreSeconds);
            std::this_thread::sleep_for(kStorePause);
        }
        Frame();
    }
}

// Judges what the last frame left and runs none itself, except to start the game.
void ScriptPlayer::Expect(const Expectation& expectation) {
    NeedGame();
    if (!Sight::Meets(expectation)) throw ScriptError("that is not so");
}

// Needs no game, so an error can be announced before the start that logs it.
void ScriptPlayer::AllowError(const std::string& text) {
    errors.Allow(text);
}

void ScriptPlayer::TapObject(const std::string& name) {
    TapWhenReady("object", [&] { return Sight::FindObject(name); });
}

void ScriptPlayer::TapText(const std::string& text) {
    TapWhenReady("text", [&] { return Sight::FindText(text); });
}

// Looks the target up afresh before each frame, for up to 15 s of game time. A still control first
// seen in frame 0 has rested for three frames by frame 3 and is tapped then. One that keeps
// moving, or a text on no control, never gets there and is tapped in its 180th frame in reach.
// Losing the target or meeting the input lock starts both counts again.
void ScriptPlayer::TapWhenReady(const std::string& what, const std::function<Target()>& find) {
    Target target;
    int framesAtRest = 0;
    int framesInReach = 0;
    for (int frame = 0; frame < FramesIn(kReachSeconds); ++frame, Frame()) {
        NeedGame();
        const Target before = std::exchange(target, find());
        if (!target.Point || Sight::IsInputLocked()) {
            framesAtRest = framesInReach = 0;
            continue;
        }
        const bool rests = before.Point && glm::distance(*before.Point, *target.Point) < kRestingPixels;
        framesAtRest = rests && target.IsControl ? framesAtRest + 1 : 0;
        if (framesAtRest >= kFramesAtRest || ++framesInReach >= FramesIn(kPatienceSeconds)) {
            // The target is in pixels, while TapAt takes shares of the screen.
            return TapAt(*target.Point / Screen::Size());
        }
    }
    // Judged by the last look alone, not by what was seen earlier in the wait.
    const std::string reason = target.Point    ? "the input lock stayed on"
                               : target.Exists ? fmt::format("the {} is covered, off screen or takes no touches", what)
                                               : fmt::format("there is no such {}", what);
    throw ScriptError(fmt::format("{} (waited {} s)", reason, kReachSeconds));
}

void ScriptPlayer::TapAt(Vec2 place) {
    Hold(place, kTapSeconds);
}

void ScriptPlayer::Hold(Vec2 place, float seconds) {
    Drag(place, place, seconds);
}

// Takes one frame for the finger to go down, one for each move and one for it to lift, so a tap of
// 0.05 s is 5 frames. Any of them may quit the game, hence the checks before posting.
void ScriptPlayer::Drag(Vec2 from, Vec2 to, float seconds) {
    NeedGame();
    const Vec2 size = Screen::Size();
    Input::PostTouchDown(kFirstFinger, from * size);
    Frame();
    // At least one move, so that even a drag of no length in time brings the finger to `to` before
    // lifting it.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames && game; ++frame) {
        Input::PostTouchMove(kFirstFinger, Lerp(from, to, static_cast<float>(frame) / frames) * size);
        Frame();
    }
    if (game) Input::PostTouchUp(kFirstFinger, to * size);
    Frame();
}

void ScriptPlayer::Pinch(float amount) {
    MoveTwoFingers(kTwoFingerSeconds, [amount](float progress) {
        // Both directions use the same two gaps: 0.3 goes from 0.15 to 0.45 of the width, and -0.3
        // from 0.45 to 0.15. The fingers thus never come closer than kClosestFingers.
        const float opening = amount > 0 ? amount * progress : -amount * (1 - progress);
        return Vec2(kClosestFingers + opening, 0) * Screen::Size().x;
    });
}

void ScriptPlayer::Twist(float degrees) {
    // Large turns take longer, so that no frame turns by more than about kDegreesPerFrame and the
    // direction stays clear. 720 degrees take 1.2 s, or 72 frames of 10; 90 degrees keep to the
    // 0.4 s, 24 frames of 3.75.
    const float seconds = std::max(kTwoFingerSeconds, std::abs(degrees) / kDegreesPerFrame / kFramesPerSecond);
    MoveTwoFingers(seconds, [degrees](float progress) {
        const float angle = degrees * progress * kDegToRad;
        // The width scales both axes, which keeps the path a circle in pixels.
        return Vec2(std::cos(angle), std::sin(angle)) * kClosestFingers * Screen::Size().x;
    });
}

void ScriptPlayer::DragTwoFingers(Vec2 from, Vec2 to, float seconds) {
    MoveTwoFingers(
        seconds, [](float) { return Vec2(kClosestFingers, 0) * Screen::Size().x; }, from, to);
}

void ScriptPlayer::MoveTwoFingers(float seconds, const std::function<Vec2(float)>& span, Vec2 from, Vec2 to) {
    NeedGame();
    // Posts both fingers before running the frame, so that the game sees them go down, move and
    // lift together. Once the game has quit, the calls that are left do nothing.
    const auto postBoth = [&](void (*post)(int, Vec2), float progress) {
        if (!game) return;
        const Vec2 middle = Lerp(from, to, progress) * Screen::Size();
        post(kFirstFinger, middle - span(progress) / 2.f);
        post(kSecondFinger, middle + span(progress) / 2.f);
        Frame();
    };
    postBoth(Input::PostTouchDown, 0);
    const int frames = FramesIn(seconds);
    for (int frame = 1; frame <= frames; ++frame) postBoth(Input::PostTouchMove, static_cast<float>(frame) / frames);
    postBoth(Input::PostTouchUp, 1);
}

// A field may take some frames to open its keyboard after a tap, so this waits for it, up to 15 s
// of game time.
void ScriptPlayer::Type(const std::string& text) {
    for (int frame = 0; NeedGame(), !Keyboard::IsShown(); ++frame) {
        if (frame == FramesIn(kReachSeconds)) throw ScriptError("no text field is being edited");
        Frame();
    }
    Input::PostText(text);
    Frame();
}

void ScriptPlayer::Press(Key key) {
    NeedGame();
    Input::PostKey(key);
    Frame();
}

void ScriptPlayer::SetFocus(bool focus) {
    NeedGame();
    Application::SetFocus(focus);
    Frame();
}

void ScriptPlayer::SetWrites(const std::string& cause, const std::string& pathPart) {
    NeedGame();
    // "ok" ends up with the empty code, which makes ObserveWrites take the observer away. The
    // members outlive the game, so a restart can apply them again.
    failingWrites = cause == "full"     ? make_error_code(std::errc::no_space_on_device)
                    : cause == "denied" ? make_error_code(std::errc::permission_denied)
                    : cause == "broken" ? make_error_code(std::errc::io_error)
                                        : std::error_code();
    failingPathPart = pathPart;
    ObserveWrites();
}

// A restart resets the engine, and with it the observer.
void ScriptPlayer::ObserveWrites() {
    if (!failingWrites) return Files::SetWriteObserver({});
    // Found here, on the game's thread: the observer runs on any.
    const Path folder = Files::DataFolder();
    // The observer holds copies, since it may run on another thread while SetWrites changes the
    // members. New values reach it only through another call of ObserveWrites.
    Files::SetWriteObserver(
        [folder, part = failingPathPart, error = failingWrites](Files::WriteStep, const Path& path) {
            // With the data folder /d, /d/save/a becomes "save/a", while /tmp/a becomes "../tmp/a"
            // and is left alone.
            const std::string name = path.lexically_relative(folder).string();
            const bool isInFolder = !name.empty() && !name.starts_with("..");
            return isInFolder && name.find(part) != std::string::npos ? error : std::error_code();
        });
}

// A jump, not a wait: a single frame follows, however many seconds are skipped.
void ScriptPlayer::MoveClock(double seconds) {
    NeedGame();
    Time::Skip(seconds);
    Frame();
}

Picture ScriptPlayer::Screenshot() {
    NeedGame();
    if (!Application::HasFocus()) throw ScriptError("nothing is drawn while the focus is lost");
    Frame(Drawing::Drawn);
    // The drawn frame may itself have quit the game, and then there is no picture to read.
    NeedGame();
    return Graphics::ReadScreen();
}

void ScriptPlayer::Shot(const std::filesystem::path& file) {
    const std::string png = Screenshot().EncodePng(PictureChannels::Rgb);
    // A bare file name has no parent folder to create.
    std::error_code error = file.has_parent_path() ? Files::CreateFolder(file.parent_path()) : std::error_code();
    if (!error) error = Files::WriteAtomically(std::filesystem::absolute(file), png);
    if (error) throw ScriptError("cannot write the picture: " + error.message());
}

void ScriptPlayer::Show() {
    NeedGame();
    fmt::print("{}\n", Sight::Describe());
    // Shows the text at once even when the output is a pipe, while the game plays on.
    std::fflush(stdout);
}

void ScriptPlayer::Quit() {
    // A game that was never started is started first, so that a script without other steps still
    // plays a start and a shutdown.
    if (!hasStarted) Frame();
    // A player does not close the window in the very frame that a request is out: its answer is let in and read, so
    // that a slow machine does not cut off, say, an upload that the portal has taken but the save has not yet noted.
    const auto deadline = std::chrono::steady_clock::now() + kLongestRequestAtQuit;
    while (game && Http::Busy() && std::chrono::steady_clock::now() < deadline) Frame();
    game.reset();
    FailOnErrors();
}

void ScriptPlayer::Restart() {
    Quit();
    // Quit has left `game` null. Clearing the flag makes that mean "not yet started", so that
    // Frame builds a new one.
    hasStarted = false;
    Frame();
}

}  // namespace wf
