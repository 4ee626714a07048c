/*
 * Turns script text into steps, each with an origin for messages and an action for a ScriptPlayer.
 * Read goes through the lines, Words eats a line from the left, and ReadAction picks the player's
 * method by the first word and binds the arguments. Parsing touches no player, and each step goes
 * to `take` at once, so a caller may play while reading, or collect first as LoadScript does.
 * Mistakes are thrown as ScriptError, and Read puts file, line number and text in front.
 */
#include "play/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>

#include "play/monkey.h"
#include "play/script_player.h"

namespace wf {
namespace {

namespace fs = std::filesystem;
using Action = std::function<void(ScriptPlayer&)>;
using TakeStep = std::function<void(ScriptStep)>;

// The first script has depth 0, so sixteen includes may nest and the seventeenth is refused. This
// also ends a script that includes itself.
constexpr int kDeepestInclude = 16;
// Limits seconds and also the monkey's steps, where it keeps the cast to int in range.
constexpr double kLongestPlay = 1e6;
constexpr double kLongestClockJump = 1e10;
// The carriage return is among them so that lines with Windows endings parse alike.
constexpr std::string_view kBlanks = " \t\r";

/// One line, consumed from the left.
class Words {
public:
    // From here on `rest` is either empty or starts with a word, because whatever takes a word
    // also skips the blanks after it. The tests below rely on this.
    explicit Words(std::string_view line) : rest(line) { SkipBlanks(); }

    // A # begins a comment only where a word could start, so 'a#b' is one word. A name that starts
    // with # needs quotes.
    bool AtEnd() const { return rest.empty() || rest.front() == '#'; }
    bool AtQuote() const { return rest.starts_with('"'); }
    bool AtNumber() const { return ToNumber(Peek()).has_value(); }

    std::string Word(std::string_view what) {
        if (AtEnd()) throw ScriptError(fmt::format("expected {}", what));
        // Quotes are allowed wherever a word is, so names and files may contain blanks.
        if (AtQuote()) return Quoted();
        const std::string word(Peek());
        rest.remove_prefix(word.size());
        SkipBlanks();
        return word;
    }

    /// Between the quotes, a backslash makes \n a line break and any other character itself.
    std::string Quoted() {
        if (!AtQuote()) throw ScriptError("expected a text in double quotes");
        std::string text;
        for (std::size_t i = 1; i < rest.size(); ++i) {
            if (rest[i] == '"') {
                rest.remove_prefix(i + 1);
                SkipBlanks();
                return text;
            }
            // A backslash that ends the line escapes nothing, and the loop then runs out to the
            // error about the closing quote. The text "a\"b\n" becomes a, a quote, b and a line
            // break.
            const bool escaped = rest[i] == '\\' && i + 1 < rest.size();
            if (escaped) ++i;
            text += escaped && rest[i] == 'n' ? '\n' : rest[i];
        }
        throw ScriptError("the closing quote is missing");
    }

    double Number(std::string_view what, double lowest, double highest) {
        const std::optional<double> number = ToNumber(Word(what));
        // Both limits are allowed. ToNumber has already refused infinity and NaN, which would slip
        // through these comparisons.
        if (!number || *number < lowest || *number > highest) {
            throw ScriptError(fmt::format("expected {} from {} to {}", what, lowest, highest));
        }
        return *number;
    }

    float Seconds() { return static_cast<float>(Number("seconds", 0, kLongestPlay)); }

    Vec2 Place() {
        const double x = Number("an X", 0, 1);
        return {x, Number("a Y", 0, 1)};
    }

    /// Whether the next word is `yes`; it has to be one of the two.
    bool Choice(std::string_view yes, std::string_view no) {
        const std::string choices = fmt::format("{} or {}", yes, no);
        const std::string word = Word(choices);
        if (word != yes && word != no) throw ScriptError("expected " + choices);
        return word == yes;
    }

    void End() const {
        // Read calls this after the arguments, so surplus words are an error while a comment
        // passes.
        if (!AtEnd()) throw ScriptError(fmt::format("unexpected '{}'", Peek()));
    }

private:
    static std::optional<double> ToNumber(std::string_view word) {
        double number = 0;
        const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
        // The number has to fill the whole word, so '3s' is none. `from_chars` ignores the locale,
        // so the decimal point is a point everywhere, and it takes no leading plus.
        if (error != std::errc() || end != word.end() || !std::isfinite(number)) return std::nullopt;
        return number;
    }

    std::string_view Peek() const { return rest.substr(0, rest.find_first_of(kBlanks)); }
    // With nothing but blanks left the search gives npos, which `min` turns into the full length.
    void SkipBlanks() { rest.remove_prefix(std::min(rest.find_first_not_of(kBlanks), rest.size())); }

    std::string_view rest;
};

/// Braces at the call keep the arguments in reading order.
struct Call : Action {
    // The arguments are copied into the action, so it can run long after its line is gone.
    // `invoke` takes methods of the player and free functions such as PlayMonkey alike. Drag reads
    // two places and a time from the same words, and with parentheses at the call they could be
    // read in another order.
    template <class Function, class... Arguments>
    explicit Call(Function function, Arguments... arguments)
        : Action([=](ScriptPlayer& player) { std::invoke(function, player, arguments...); }) {}
};

Expectation ReadExpectation(Words& words) {
    const std::string kind = words.Word("state, text, no-text, object or no-object");
    if (kind == "state") return {Expectation::Type::State, words.Word("a state's name")};
    if (kind == "text") return {Expectation::Type::Text, words.Quoted()};
    if (kind == "no-text") return {Expectation::Type::NoText, words.Quoted()};
    if (kind == "object") return {Expectation::Type::Object, words.Word("an object's name")};
    if (kind == "no-object") return {Expectation::Type::NoObject, words.Word("an object's name")};
    throw ScriptError("expected state, text, no-text, object or no-object");
}

Action ReadTap(Words& words) {
    if (words.AtQuote()) return Call{&ScriptPlayer::TapText, words.Quoted()};
    // Looks ahead on a copy, so nothing is consumed yet. A number with another word after it is a
    // place: 'tap 0.5 0.2' taps there, while 'tap 7' taps the object named 7 and 'tap "7"' the
    // text.
    if (Words ahead = words; ahead.AtNumber() && (ahead.Word("an X"), !ahead.AtEnd())) {
        return Call{&ScriptPlayer::TapAt, words.Place()};
    }
    return Call{&ScriptPlayer::TapObject, words.Word("a name, a text or a place")};
}

Key ReadKey(Words& words) {
    static constexpr std::pair<std::string_view, Key> kKeys[] = {
        {"back", Key::Back}, {"enter", Key::Enter},        {"tab", Key::Tab}, {"space", Key::Space}, {"up", Key::Up},
        {"down", Key::Down}, {"backspace", Key::Backspace}};
    const std::string word = words.Word("a key");
    for (const auto& [name, key] : kKeys) {
        if (name == word) return key;
    }
    throw ScriptError("expected back, enter, tab, space, up, down or backspace");
}

Action ReadWrites(Words& words) {
    const std::string cause = words.Word("ok, full, denied or broken");
    if (cause != "ok" && cause != "full" && cause != "denied" && cause != "broken") {
        throw ScriptError("expected ok, full, denied or broken");
    }
    // The path is optional, and 'writes full' passes an empty one.
    return Call{&ScriptPlayer::SetWrites, cause, words.AtEnd() ? std::string() : words.Word("a part of a path")};
}

Action ReadAction(const std::string& verb, Words& words) {
    using Player = ScriptPlayer;
    if (verb == "wait") return Call{&Player::Wait, words.Seconds()};
    if (verb == "until") return Call{&Player::Until, ReadExpectation(words)};
    if (verb == "expect") return Call{&Player::Expect, ReadExpectation(words)};
    if (verb == "allow-error") return Call{&Player::AllowError, words.Quoted()};
    if (verb == "tap") return ReadTap(words);
    if (verb == "drag") return Call{&Player::Drag, words.Place(), words.Place(), words.Seconds()};
    if (verb == "drag2") return Call{&Player::DragTwoFingers, words.Place(), words.Place(), words.Seconds()};
    if (verb == "hold") return Call{&Player::Hold, words.Place(), words.Seconds()};
    if (verb == "pinch") return Call{&Player::Pinch, static_cast<float>(words.Number("an amount", -10, 10))};
    if (verb == "twist") return Call{&Player::Twist, static_cast<float>(words.Number("degrees", -3600, 3600))};
    if (verb == "type") return Call{&Player::Type, words.Quoted()};
    if (verb == "key") return Call{&Player::Press, ReadKey(words)};
    if (verb == "focus") return Call{&Player::SetFocus, words.Choice("gained", "lost")};
    if (verb == "clock") return Call{&Player::MoveClock, words.Number("seconds", 0, kLongestClockJump)};
    if (verb == "writes") return ReadWrites(words);
    if (verb == "shot") return Call{&Player::Shot, fs::path(words.Word("a file name"))};
    if (verb == "show") return Call{&Player::Show};
    // The cast drops a fraction, so 2.9 steps are 2.
    if (verb == "monkey") return Call{&PlayMonkey, static_cast<int>(words.Number("steps", 0, kLongestPlay))};
    if (verb == "quit") return Call{&Player::Quit};
    throw ScriptError(fmt::format("unknown step '{}'", verb));
}

std::ifstream Open(const fs::path& file) {
    std::ifstream text(file);
    // On some platforms a folder opens as a stream without an error, so it is tested for by
    // itself.
    if (!text || fs::is_directory(file)) throw ScriptError(fmt::format("cannot read the script {}", file.string()));
    return text;
}

void Read(std::istream& text, const fs::path& file, int depth, const TakeStep& take) {
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        // The number grows before blank lines are skipped, so it matches what an editor shows.
        ScriptStep step{fmt::format("{}:{}: {}", file.string(), ++number, line), nullptr};
        fs::path included;
        std::ifstream includedText;
        try {
            Words words(line);
            if (words.AtEnd()) continue;
            if (const std::string verb = words.Word("a step"); verb != "include") {
                step.Action = ReadAction(verb, words);
            } else {
                if (depth == kDeepestInclude) throw ScriptError("scripts include each other without end");
                // Looked for beside the script that includes it, not in the working directory. An
                // absolute path replaces the folder.
                included = file.parent_path() / words.Word("a file name");
                includedText = Open(included);
            }
            words.End();
        } catch (const ScriptError& error) {
            throw ScriptError(fmt::format("{}: {}", step.Origin, error.what()));
        }
        // An empty action marks an include. This stands outside the try, so an error from playing
        // the step or from the included file does not get this line's origin in front.
        step.Action ? take(std::move(step)) : Read(includedText, included, depth + 1, take);
    }
}

}  // namespace

void ReadScript(std::istream& text, const fs::path& file, const TakeStep& take) {
    Read(text, file, 0, take);
}

std::vector<ScriptStep> LoadScript(const fs::path& file) {
    std::ifstream text = Open(file);
    std::vector<ScriptStep> steps;
    // The steps are returned after the whole file and its includes have parsed, so a mistake in
    // the last line yields none.
    ReadScript(text, file, [&](ScriptStep step) { steps.push_back(std::move(step)); });
    return steps;
}

}  // namespace wf
