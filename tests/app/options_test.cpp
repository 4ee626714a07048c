/*
 * Checks how command-line words become game options and how bad ones are refused. Both tests go
 * through `Parse`, which builds a fresh program around the given options and captures the error
 * stream while it runs.
 */
#include "app/options.h"

#include <gmock/gmock.h>

#include <CLI/CLI.hpp>

namespace wf {
namespace {

/// The exit status and what went to the standard error stream.
std::pair<int, std::string> Parse(std::vector<std::string> words, GameOptions& options) {
    // Argument parsing takes the first entry as the program's name, not as an option.
    words.insert(words.begin(), "wallflower");
    std::vector<char*> arguments;
    // These pointers lead into `words`, which must not change from here on.
    for (std::string& word : words) arguments.push_back(word.data());
    CLI::App program("", "wallflower");
    AddGameOptions(program, options);
    testing::internal::CaptureStderr();
    // The program's body returns 0, so any other status comes from the parsing.
    const int status = RunProgram(program, static_cast<int>(arguments.size()), arguments.data(), [] { return 0; });
    return {status, testing::internal::GetCapturedStderr()};
}

TEST(OptionsTest, ReadsTheGamesOptions) {
    GameOptions options;
    EXPECT_EQ(Parse({"--size", "540x960", "--locale", "pt-br", "--fullscreen", "--dpi", "420"}, options).first, 0);
    EXPECT_EQ(std::pair(options.Width, options.Height), std::pair(540, 960));
    EXPECT_EQ(options.Dpi, 420);
    // The locale is normalized from `pt-br`.
    EXPECT_EQ(options.Locale, "pt_BR");
    EXPECT_EQ(options.Mode, WindowMode::Fullscreen);
}

TEST(OptionsTest, ABadOptionGivesOneLineThatNamesIt) {
    const std::vector<std::string> cases[] = {
        {"--size", "720"}, {"--size", "0x0"},           {"--size", "720x1280x3"}, {"--size", "99999999999x720"},
        {"--locale", "1"}, {"--portal", "file:///etc"}, {"--data-dir"},           {"--colour"},
        {"--dpi", "0"},    {"--dpi", "420.5"},          {"--dpi", "-96"}};
    for (const auto& words : cases) {
        GameOptions options;
        const auto [status, message] = Parse(words, options);
        EXPECT_NE(status, 0) << words.back();
        // The first word of each case is the option at fault.
        EXPECT_THAT(message, testing::HasSubstr(words.front()));
        EXPECT_EQ(std::ranges::count(message, '\n'), 1) << message;
    }
}

}  // namespace
}  // namespace wf
