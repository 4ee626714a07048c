/*
 * Plays random moves, written as lines of script, until their number is reached or a ScriptError
 * ends it. Monkey::Move chooses a line, plays it through ReadScript and often waits; then it
 * restarts a game that has quit, or else looks at the input lock, and finally notes the states in
 * the tree. One generator feeds all choices, so the order of the draws is part of what a seed
 * repeats. PlayMonkey adds the latest moves to an error.
 */
#include "play/monkey.h"

#include <fmt/format.h>

#include <array>
#include <deque>
#include <random>
#include <sstream>

#include "engine/core/clock.h"
#include "engine/platform/keyboard.h"
#include "engine/platform/screen.h"
#include "play/script.h"
#include "play/script_player.h"
#include "play/sight.h"

namespace wf {
namespace {

constexpr float kLongestLockSeconds = 60;
// Serves twice: as the length of the history, and as the number of locked moves in a row after
// which the monkey stands back.
constexpr std::size_t kRememberedMoves = 12;
/// So many moves, most of them taps on touchable things and one in twenty the back key, leave any state that a
/// player can leave.
constexpr std::size_t kLongestStay = 1500;

// These go between the quotes of a script line, so they carry the script's escapes as well as
// those of C++: the four characters \\\" here are \" in the line and a plain quote in the game.
constexpr std::array kThingsToType = {"hello",
                                      "a few quiet words about today",
                                      " ",
                                      "monkey@example.org",
                                      "Passw0rd!",
                                      "2001",
                                      "<b>&\\\"'</b> {0} %s",
                                      "../..",
                                      "é ñ ü नमस्ते 🌼",
                                      "one\\ntwo",
                                      "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

/// Its moves are lines of script, so that a failure can list what led to it.
class Monkey {
public:
    explicit Monkey(ScriptPlayer& player) : player(player) {
        // The frame count lets a second monkey in the same script move differently from the first,
        // while a repeated run with the same frames still gives the same moves.
        std::seed_seq seed{player.Options().Seed.value_or(0), static_cast<std::uint32_t>(Time::FrameCount())};
        random.seed(seed);
    }

    void Move() {
        Do(Choose());
        // Seven moves in ten are followed by a wait. It lasts up to half a second, or in a tenth
        // of the cases up to three.
        if (Chance(0.7f)) Do(fmt::format("wait {:.2f}", Between(0, Chance(0.1f) ? 3.f : 0.5f)));
        if (player.HasQuit()) {
            history.emplace_back("(restart)");
            player.Restart();
        } else {
            OutwaitInputLock();
        }
        NoteStay();
    }

    /// The longest run of moves after which the same states were in the tree, and those states.
    std::string LongestStay() const {
        return fmt::format("{} moves in {}", longestStay, fmt::join(longestStayStates, " "));
    }

    std::string History() const { return fmt::format("{}", fmt::join(history, "; ")); }

private:
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(random); }
    bool Chance(float share) { return Between(0, 1) < share; }
    // The list must not be empty, since the remainder by 0 is undefined. LikelyPlace tests for
    // that before it calls this.
    const auto& AnyOf(const auto& list) { return list[random() % list.size()]; }

    // A script refuses places outside 0 to 1, so a point beyond the screen's edge is moved onto
    // it: 1.03 becomes 1.0000.
    static std::string Place(Vec2 place) { return fmt::format("{:.4f} {:.4f}", Clamp01(place.x), Clamp01(place.y)); }
    std::string AnyPlace() { return Place({Between(0, 1), Between(0, 1)}); }

    std::string LikelyPlace() {
        const std::vector<Touchable> touchables = Sight::Touchables();
        // Dividing by the screen's size gives the share that scripts use: 540 on a width of 1080
        // becomes 0.5000.
        return touchables.empty() ? AnyPlace() : Place(AnyOf(touchables).Point / Screen::Size());
    }

    std::string DragFrom(const std::string& start) {
        // Drawn in a statement of its own, because C++ leaves the order of a call's arguments
        // open, and another order would give other drags for the same seed.
        const std::string end = AnyPlace();
        return fmt::format("drag {} {} {:.2f}", start, end, Between(0, 0.5f));
    }

    std::string Choose() {
        if (Keyboard::IsShown() && Chance(0.5f)) return fmt::format("type \"{}\"", AnyOf(kThingsToType));
        // The limits below are running sums, so a branch's share is the gap to the limit before
        // it: a drag from a touchable thing has 84 - 78 = 6 in 100. A new move has to shift the
        // limits after it.
        const float roll = Between(0, 100);
        if (roll < 55) return "tap " + LikelyPlace();
        if (roll < 62) return "tap " + AnyPlace();
        if (roll < 78) return DragFrom(AnyPlace());
        if (roll < 84) return DragFrom(LikelyPlace());
        if (roll < 87) return fmt::format("hold {} 1", LikelyPlace());
        if (roll < 89) return fmt::format("pinch {:.2f}", Between(-0.5f, 0.5f));
        if (roll < 91) return fmt::format("twist {:.0f}", Between(-120, 120));
        if (roll < 96) return "key back";
        if (roll < 98) return "key enter";
        // Three steps in one move, so that the clock jumps while the game has no focus.
        return fmt::format("focus lost\nclock {:.0f}\nfocus gained", Between(0, 30));
    }

    void Do(const std::string& script) {
        std::istringstream text(script);
        ReadScript(text, "monkey", [this](const ScriptStep& step) {
            // A step may quit the game, and the rest of the move's lines must then not be played.
            if (player.HasQuit()) return;
            // Noted before the action runs, so a step that throws is in the history. The cut at
            // the first blank turns 'monkey:1: tap 0.5 0.5' into 'tap 0.5 0.5'.
            history.push_back(step.Origin.substr(step.Origin.find(' ') + 1));
            if (history.size() > kRememberedMoves) history.pop_front();
            step.Action(player);
        });
    }

    /// Its own taps can keep the lock on, so it stands back for a while before it complains.
    void OutwaitInputLock() {
        lockedMoves = Sight::IsInputLocked() ? lockedMoves + 1 : 0;
        if (lockedMoves < kRememberedMoves) return;
        // Frames pass without input until the lock opens or the game quits. The limit counts
        // frames, not real time.
        for (int frame = 0; !player.HasQuit() && Sight::IsInputLocked(); ++frame) {
            if (frame > kLongestLockSeconds * kFramesPerSecond) throw ScriptError("the input lock stays on");
            player.Frame();
        }
        lockedMoves = 0;
    }

    void NoteStay() {
        std::vector<std::string> states = Sight::States();
        // The current move counts, so a new set of states starts at 1. A stay of 1500 passes and
        // 1501 throws.
        stay = states == stayStates ? stay + 1 : 1;
        if (stay > longestStay) {
            longestStay = stay;
            longestStayStates = states;
        }
        stayStates = std::move(states);
        if (stay > kLongestStay) {
            throw ScriptError(fmt::format("the game stays in {} whatever is done", fmt::join(stayStates, " ")));
        }
    }

    ScriptPlayer& player;
    std::mt19937 random;
    std::vector<std::string> stayStates;
    std::size_t stay = 0;
    std::size_t longestStay = 0;
    std::vector<std::string> longestStayStates;
    std::deque<std::string> history;
    std::size_t lockedMoves = 0;
};

}  // namespace

void PlayMonkey(ScriptPlayer& player, int steps) {
    // An earlier step of the script may have left the game without focus.
    player.SetFocus(true);
    Monkey monkey(player);
    for (int step = 1; step <= steps; ++step) {
        try {
            monkey.Move();
        } catch (const ScriptError& error) {
            throw ScriptError(fmt::format("at move {}: {}\nlast moves: {}", step, error.what(), monkey.History()));
        }
    }
    fmt::print("monkey: the longest stay was {}\n", monkey.LongestStay());
}

}  // namespace wf
